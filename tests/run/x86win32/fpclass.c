/* <math.h>'s classification macros (isnan, isinf, isfinite, isnormal,
   fpclassify, signbit), which mingw-w64 defines through gcc's builtins
   that choose a function by the argument's type: applied to float, double
   and long double values of every class, and used as cJSON does, which
   defines isinf from isnan only when <math.h> has not.  The values come
   from <float.h>, whose characteristics mingw-w64 gives only to gcc. */
#include <stdio.h>
#include <float.h>
#include <math.h>

#ifndef isinf
#define isinf(d) (isnan((d - d)) && !isnan(d))
#endif

static const char *classname(int c) {
  switch (c) {
  case FP_NAN: return "nan";
  case FP_INFINITE: return "infinite";
  case FP_ZERO: return "zero";
  case FP_SUBNORMAL: return "subnormal";
  case FP_NORMAL: return "normal";
  }
  return "?";
}

static void show(const char *what, double d, float f, long double l) {
  printf("%-10s double: %d %d %d %d %-9s %d | float: %d %d %-9s %d |"
         " long double: %d %d %-9s %d\n", what,
         isnan(d) != 0, isinf(d) != 0, isfinite(d) != 0, isnormal(d) != 0,
         classname(fpclassify(d)), signbit(d) != 0,
         isnan(f) != 0, isinf(f) != 0, classname(fpclassify(f)),
         signbit(f) != 0,
         isnan(l) != 0, isinf(l) != 0, classname(fpclassify(l)),
         signbit(l) != 0);
}

int main(void) {
  volatile double zero = 0.0, big = DBL_MAX;
  double inf = big * 10.0, nan = zero / zero;
  double tiny = DBL_MIN / 4.0;
  show("zero", zero, (float)zero, zero);
  show("-zero", -zero, (float)-zero, -zero);
  show("one", 1.0, 1.0f, 1.0);
  show("-2.5", -2.5, -2.5f, -2.5);
  show("inf", inf, (float)inf, inf);
  show("-inf", -inf, (float)-inf, -inf);
  show("nan", nan, (float)nan, nan);
  /* A long double is a double here and x87's 10 bytes for mingw-w64's gcc,
     where the double's subnormal is normal. */
  show("subnormal", tiny, FLT_MIN / 4.0f, DBL_MIN);
  show("largest", big, FLT_MAX, big);
  printf("radix %d, digits %d %d, mantissa %d %d, exponents %d..%d %d..%d\n",
         FLT_RADIX, FLT_DIG, DBL_DIG, FLT_MANT_DIG, DBL_MANT_DIG,
         FLT_MIN_EXP, FLT_MAX_EXP, DBL_MIN_10_EXP, DBL_MAX_10_EXP);
  printf("%.17g %.9g %.17g %.9g\n", DBL_EPSILON, (double)FLT_EPSILON,
         1.0 + DBL_EPSILON, (double)(1.0f + FLT_EPSILON));
  printf("%s\n", isnan(nan) || isinf(inf) ? "null" : "number");
  return 0;
}
