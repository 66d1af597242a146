/*
 * NaN and infinity leave early; the final sum includes NAN, so its result is NaN.
 */
#include <math.h>
double f(double x) {
  if (isnan(x) || isinf(x)) return HUGE_VAL;
  if (signbit(x)) return -INFINITY;
  return sqrt(x) + sin(x) * M_PI + fpclassify(x) + FP_NAN + NAN;
}
