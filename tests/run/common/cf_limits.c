/* The values of <limits.h> and <float.h>, used in expressions of their
   own types: the limits of each integer type and the wrap-around just
   past the unsigned ones, and the floating types' digits, epsilons and
   extremes (each epsilon is the gap above 1). */
#include <float.h>
#include <limits.h>
#include <stdio.h>

int main(void)
{
  volatile float fe = FLT_EPSILON;
  volatile double de = DBL_EPSILON;
  volatile float one = 1.0f;
  float f;
  double d;
  printf("%d %d %d %d %d\n", CHAR_BIT, SCHAR_MIN, SCHAR_MAX, UCHAR_MAX,
         MB_LEN_MAX > 0);
  printf("%d %d %d %d\n", CHAR_MIN, CHAR_MAX, (char)CHAR_MAX == CHAR_MAX,
         CHAR_MIN < 0);
  printf("%d %d %u %d\n", SHRT_MIN, SHRT_MAX, USHRT_MAX,
         (unsigned short)(USHRT_MAX + 1));
  printf("%d %d %u %u\n", INT_MIN, INT_MAX, UINT_MAX, UINT_MAX + 1);
  printf("%ld %ld %lu %lu\n", LONG_MIN, LONG_MAX, ULONG_MAX, ULONG_MAX + 1);
  printf("%d %d %d %d\n", (int)sizeof(INT_MIN), (int)sizeof(UINT_MAX),
         (int)sizeof(LONG_MIN), (int)sizeof(USHRT_MAX));
  printf("%d %d %d %d %d\n", FLT_RADIX, FLT_MANT_DIG, DBL_MANT_DIG, FLT_DIG,
         DBL_DIG);
  printf("%d %d %d %d\n", FLT_MIN_EXP, FLT_MAX_EXP, DBL_MIN_EXP, DBL_MAX_EXP);
  printf("%d %d %d %d\n", FLT_MIN_10_EXP, FLT_MAX_10_EXP, DBL_MIN_10_EXP,
         DBL_MAX_10_EXP);
  printf("%.9g %.9g %.9g\n", (double)FLT_EPSILON, (double)FLT_MIN,
         (double)FLT_MAX);
  printf("%.17g %.17g %.17g\n", DBL_EPSILON, DBL_MIN, DBL_MAX);
  f = one + fe;
  d = 1.0 + de;
  printf("%d %d %d %d\n", f > one, (float)(one + fe / 2) == one, d > 1.0,
         (double)(1.0 + de / 2) == 1.0);
  printf("%d %d\n", (int)sizeof(FLT_MAX), (int)sizeof(DBL_MAX));
  return 0;
}
