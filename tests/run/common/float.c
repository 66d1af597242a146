/* Floating arithmetic: float and double, mixed with integers, conversions
   both ways, comparisons including equality, negation and function results.
*/
#include <stdio.h>

double gd = 2.5;
float gf = 1.25f;

/* Nested evaluation; at 1.5 the steps are 2.5, 4.25 and then 6.375 - 7 = -0.625. */
static double poly(double x) { return ((3.0 * x - 2.0) * x + 0.5) * x - 7.0; }
static float half(float x) { return x / 2; }
/* The conversion truncates toward zero, so 3.99 gives 3 and -3.99 gives -3. */
static int ftoi(double d) { return (int)d; }

int main(void) {
  double a = 3.75, b = -0.5, s = 0;
  float f = 0.1f;
  int i, n = 7;
  printf("%g %g %g %g\n", a + b, a - b, a * b, a / b);
  printf("%.10f\n", poly(1.5));
  printf("%g %g\n", half(gf), (double)f * 3);
  printf("%d %d %d %d\n", ftoi(3.99), ftoi(-3.99), (int)gd, (int)(gd * n));
  printf("%g %g\n", (double)n / 2, n * gd);
  for (i = 1; i <= 10; i++)
    s += 1.0 / i;
  printf("harmonic %.12f\n", s);
  printf("%d %d %d %d %d %d\n", a < b, a > b, a <= 3.75, a >= 4.0, a == 3.75,
         a != 3.75);
  if (b < 0)
    printf("negative %g\n", -b);
  /* Changes the globals only after the lines above have used them; the next line prints -2.5 and
     1.5625 + 1 = 2.5625. */
  gd = -gd;
  gf = gf * gf + 1;
  printf("%g %g\n", gd, gf);
  printf("%e %f\n", 1e100 / 3, 1.0 / 3);
  printf("%g\n", (float)1 / 3);
  {
    unsigned u = 3000000000u;
    /* The step through int matters: 3000000000 becomes -1294967296 with a 32-bit int before it
       turns into a double. */
    double d = (double)(int)u;
    printf("%g\n", d);
  }
  return 0;
}
