/* Many values live across calls: ints and doubles (more than the
   registers a callee must preserve), computed before calls and used
   after them, through nested calls in arguments, and in a loop whose
   body calls; and deep recursion with many arguments of mixed types. */
#include <stdio.h>

static volatile int calls;
static int id(int x) { calls++; return x; }
static double did(double x) { calls++; return x; }

static double live(int n, double s)
{
  int a = id(n), b = id(n + 1), c = id(n + 2), d = id(n + 3), e = id(n + 4),
      f = id(n + 5), g = id(n + 6), h = id(n + 7), i = id(n + 8),
      j = id(n + 9), k = id(n + 10), l = id(n + 11);
  double x = did(s), y = did(s * 2), z = did(s * 3), w = did(s * 4),
         u = did(s * 5), v = did(s * 6), q = did(s * 7), r = did(s * 8),
         t = did(s * 9), o = did(s * 10), m = did(s * 11);
  double acc = 0;
  int it;
  for (it = 0; it < 3; it++) {
    acc += did(x + y) * id(a + b) + did(z - w) * id(c - d);
    acc += id(e * f) + id(g ^ h) + id(i | j) + did(u * v) + did(q / r);
    acc += did(t + o + m) * id(k - l);
    a++; x += 0.5; l--; m -= 0.25;
  }
  return acc + a + b + c + d + e + f + g + h + i + j + k + l + x + y + z + w +
         u + v + q + r + t + o + m;
}

static double deep(int n, char c, short s, long l, float f, double d,
                   int a6, int a7, double a8, int a9, double a10)
{
  if (n == 0)
    return c + s + l + f + d + a6 + a7 + a8 + a9 + a10;
  return deep(n - 1, (char)(c + 1), (short)(s - 1), l + n, f * 1.0f,
              d + 0.5, a7, a6, a10, a9 + 1, a8) + (n % 7);
}

static int nest(int a, int b, int c, int d, int e, int f, int g, int h)
{
  return a - b + c - d + e - f + g - h;
}

int main(void)
{
  printf("%.4f\n", live(3, 0.75));
  printf("%.4f\n", deep(2000, 1, 2, 3, 4.0f, 5.0, 6, 7, 8.0, 9, 10.0));
  printf("%d\n", nest(id(1), nest(1, 2, 3, 4, 5, 6, 7, id(8)), id(3),
                      nest(id(8), 7, 6, 5, 4, 3, 2, 1), id(5), id(6),
                      nest(0, 0, 0, 0, 0, 0, 0, id(-1)), id(8)));
  printf("%d\n", calls);
  return 0;
}
