/* long double values: constants with the L suffix, arithmetic, mixed
   with the other floating types and with integers of both signs,
   conversions in both directions, arguments and results of functions,
   members of structures and elements of arrays, and comparisons. */
#include <stdio.h>

struct hold { char c; long double x; short s; };

static long double ld_add(long double a, double b, float c) { return a + b + c; }
static long double ld_scale(long double a, int k) { return a * k; }
static long double ld_pick(int k, long double a, long double b) { return k ? a : b; }

int main(void)
{
  long double x = 1.5L, y = -2.25L, arr[4];
  long double big = 4000000000.0L;
  struct hold h;
  unsigned u;
  int i;
  long l;
  double d;
  float f;
  arr[0] = x; arr[1] = y; arr[2] = x * y; arr[3] = x / y;
  for (i = 0; i < 4; i++)
    printf("%.17g ", (double)arr[i]);
  printf("\n");
  h.c = 'h'; h.x = ld_add(x, 0.125, 0.5f); h.s = -3;
  printf("%c %.17g %d\n", h.c, (double)h.x, h.s);
  printf("%.17g %.17g\n", (double)ld_scale(h.x, -3), (double)ld_pick(0, x, y));
  u = (unsigned)big;
  i = (int)y;
  l = (long)(y * 1000);
  d = x * 0.375L;
  f = (float)(x / 3);
  printf("%u %d %ld %.17g %.9g\n", u, i, l, d, (double)f);
  x = u; y = -7; x += 0.5L;
  printf("%.17g %.17g %.17g\n", (double)x, (double)y, (double)(x + u - i));
  printf("%d %d %d %d %d %d\n", x < y, x > y, x == x, x != y, y <= -7, y >= -7.0f);
  printf("%.17g %.17g\n", (double)(1.0L / 3), (double)(long double)(1.0f / 3));
  return 0;
}
