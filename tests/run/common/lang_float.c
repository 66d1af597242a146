/* Floating arithmetic: float and double mixes, rounding of constants
   and of folded expressions, compound assignment and increments. */
#include <stdio.h>

/* Prints float and double results with enough digits to expose where rounding to the narrower type
   happens. zero is volatile, so its test reads memory at run time. */
static volatile double zero = 0.0;

static void arithmetic(void)
{
  float f = 1.0f / 3.0f, g = 16777216.0f;
  double d = 1.0 / 3.0;
  volatile float h;
  int i = 7;
  unsigned u = 4000000000u;
  /* 16777217 needs 25 bits, so the float store rounds it back to 16777216. */
  h = g + 1.0f;
  printf("%.9g %.17g %.9g\n", f, d, h);
  printf("%.17g %.17g\n", f * 3.0, d * 3);
  printf("%.9g %.9g\n", (double)(f + f), i / 2.0f);
  printf("%.1f %.1f %.1f\n", u + 0.5, u * 2.0, -(double)u);
  printf("%.6f %.6f\n", 10.0 / 4, (double)(10 / 4));
  printf("%d %d %d\n", 0.1 + 0.2 == 0.3, 0.5 + 0.25 == 0.75, 0.1f == 0.1);
  printf("%d %d %d\n", f < d, (float)d == f, 2.5 > 2);
  {
    double s = 0;
    float t = 0;
    for (i = 1; i <= 100; i++) {
      s += 1.0 / i;
      t += 1.0f / (float)i;
    }
    printf("%.15g %.7g\n", s, t);
  }
  d = 2.5;
  /* d goes 10, 9.5, 4.75; f becomes 7.75, and the cast cuts -4.75 to -4. */
  d *= 4;
  d -= 0.5;
  d /= 2;
  f = 3;
  f += d;
  printf("%g %g %d\n", d, f, (int)-d);
  printf("%g %g\n", d++, ++f);
  printf("%g %g", d--, --f);
  printf(" %d %d\n", !d, !zero);
}

static double poly(double x)
{
  /* Horner's form of 2x^3 - 3x^2 + 0.5x - 7.25. */
  return ((2.0 * x - 3.0) * x + 0.5) * x - 7.25;
}

int main(void)
{
  int i;
  arithmetic();
  for (i = -3; i <= 3; i++)
    printf("%.10g %.6g\n", poly(i * 1.5), (float)poly(i / 4.0));
  return 0;
}
