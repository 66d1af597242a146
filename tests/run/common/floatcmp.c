/* Floating point: float and double arithmetic, comparisons of both
   kinds (with the inverted branches), conversions to and from int,
   float and double arguments in every register position, results, and
   register parameters. */
#include <stdio.h>

static double dd(double a, double b) { return a * b - a / b; }
static float ff(float a, float b) { return a + b * 2; }
static double df(double a, float b) { return a - b; }
static double id(int a, double b) { return a + b; }
static float fi(float a, int b) { return a * b; }
static double many(double a, int b, double c, float d, int e) {
  return a + b + c + d + e;
}

/* Register parameters of functions with calls move from their argument
   registers to variables' registers in the prologue. */
static double twice(double d) { return 2 * d; }
static double regd(register int a, register double d) {
  double s = 0;
  while (a-- > 0)
    s += twice(d);
  return s;
}
static double regf(int a, register float f, register double d) {
  return twice(f) + twice(d) + a;
}

static int cmps(double a, double b) {
  return (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 |
         (a == b) << 4 | (a != b) << 5;
}

static int fcmps(float a, float b) {
  return (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 |
         (a == b) << 4 | (a != b) << 5;
}

int main(void) {
  double x = 1.5, y = -2.25, z;
  float f = 0.1f, g = 3.0f;
  int i;
  printf("%g %g %g\n", x + y, x * y, x / y);
  printf("%g %g\n", f + g, f * g);
  printf("dd %g ff %g df %g id %g fi %g\n", dd(x, y), ff(f, g), df(x, g),
         id(3, y), fi(g, 7));
  printf("many %g\n", many(1.0, 2, 3.5, 4.25f, 5));
  printf("regd %g regf %g\n", regd(3, 1.25), regf(1, 0.5f, 8.0));
  printf("cmp %d %d %d\n", cmps(x, y), cmps(y, x), cmps(x, x));
  printf("fcmp %d %d %d\n", fcmps(f, g), fcmps(g, f), fcmps(g, g));
  for (i = -3; i <= 3; i++) {
    z = i * 1.75;
    printf("conv %d %d %d %g\n", i, (int)z, (int)(float)z, (double)(float)i);
  }
  z = 0;
  for (i = 1; i <= 100; i++)
    z += 1.0 / i;
  printf("harmonic %.10f\n", z);
  f = -x;
  printf("neg %g %g %d\n", -x, (double)f, (unsigned char)(int)(x * 100));
  return (int)(z * 10);
}
