/* Floating point: float and double arithmetic, conversions to and from
   integers of both signs and sizes, comparisons, zero constants, floating
   globals and arrays. */
#include <stdio.h>

float gf = 1.5f;
double gd[4] = {0.5, -2.25, 1e10, 3.0};

static double poly(double x) { return ((2 * x - 3) * x + 0.5) * x - 7; }

int main(void) {
  float f = 2.75f, z = 0.0f;
  double d = -3.125, s = 0;
  int i;
  long l;
  unsigned u;
  printf("%g %g %g %g\n", f + gf, f - d, f * d, d / f);
  printf("%g %g\n", -f, -d);
  for (i = 0; i < 4; i++)
    s += gd[i] * (i + 1);
  printf("%.3f\n", s);
  printf("%.6f %.6f\n", poly(1.25), poly(-0.5));
  i = (int)d;
  /* A value long can hold (converting one it cannot is undefined). */
  l = sizeof(long) > 4 ? (long)(gd[2] * 3) : (long)(gd[2] / 8);
  u = (unsigned)(f * 1000);
  printf("%d %ld %u %d\n", i, l, u, (int)-f);
  d = i;
  f = (float)l;
  printf("%g %g %g\n", d, f, (double)u);
  printf("%d %d %d %d %d %d\n", f > d, f < d, d <= -3, d >= -3, d == -3,
         z != 0);
  printf("%d %d\n", z == 0.0f, 0.0 < gd[0]);
  {
    long big = 3000000000L;
    int n = -12;
    printf("%g %g %g\n", (double)n, (float)n, (double)(big / 7));
  }
  return (int)(gf * 2);
}
