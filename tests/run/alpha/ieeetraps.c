/* Floating operations whose IEEE results are infinities, NaNs and
   signed zeros: overflow, division by zero, narrowing a large double,
   negating zero, NaN and infinity, comparing NaN.  None may stop the
   program with SIGFPE. */
#include <stdio.h>

static volatile double zero = 0.0, big = 1e300, one = 1.0;
static volatile float fbig = 3e38f;

static int sign(double x) { return 1 / x < 0 ? -1 : 1; }

int main(void) {
  double inf = big * big, nan = inf - inf, d;
  float f;
  printf("%g %g %g\n", big * big, -big * big, one / zero);
  printf("%g %g\n", fbig * fbig, (double)(float)big);
  f = (float)big;
  printf("%g %d\n", f, f > 1e38f);
  d = -zero;
  printf("%d %d %d\n", sign(zero), sign(d), sign(-d));
  printf("%g %d %d\n", -inf, -nan == -nan, -nan != -nan);
  printf("%d %d %d %d\n", nan < one, nan <= one, nan > one, nan >= one);
  printf("%d %d\n", nan == nan, inf == inf);
  printf("%g %g\n", zero / one, -(zero / one));
  return 0;
}
