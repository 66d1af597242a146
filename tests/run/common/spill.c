/* Register pressure: more live values than free registers force spills and
   reloads; floating expressions nest up to the depth of the x87 stack;
   calls, divisions and variable shifts claim fixed registers while other
   values are live. */
#include <stdio.h>

static int id(int x) { return x; }

static int pressure(int a, int b, int c, int d) {
  int e = a * b, f = b * c, g = c * d, h = d * a, i = a + c, j = b + d;
  int k = (e + f) * (g + h) - (i << (j & 7)) + (e ^ g) / (f | 1) +
          (h % (i + 1)) * id(j) - (e >> (a & 3));
  return k + e + f + g + h + i + j;
}

static double deep(double a, double b) {
  return (a + b) * ((a - b) * ((a + 2) * ((b + 3) * ((a * b) * (b - 1.5)))));
}

static unsigned mixed(unsigned x, unsigned y, int n) {
  unsigned q = x / (y | 1), r = x % (y | 1);
  return (q << n) + (r >> (n & 15)) + x * y + (x >> n) * id(3);
}

int main(void) {
  int i;
  for (i = 0; i < 5; i++)
    printf("%d %g %u\n", pressure(i + 1, i * 3 - 2, 7 - i, i * i + 1),
           deep(i + 0.5, 1.25 * i), mixed(4000000000u - i, 12345u + i, i));
  return 0;
}
