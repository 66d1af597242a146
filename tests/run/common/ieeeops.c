/* IEEE arithmetic at its edges in every floating operation: zero
   divisors, NaN and infinite operands, overflow and underflow (to zero
   and to denormals), denormal operands, negated zeros, and conversions
   between float and double of values outside float's range.  NaNs are
   printed as "nan" with no sign, since a NaN's sign differs between
   machines. */
#include <stdio.h>

static volatile double dz = 0.0, d1 = 1.0, dbig = 1e300, dtiny = 1e-300;
static volatile float fz = 0.0f, f1 = 1.0f, fbig = 3e38f, ftiny = 1e-38f;

static void show(const char *what, double d)
{
  if (d != d)
    printf("%s nan\n", what);
  else if (d == 0)
    printf("%s %s0\n", what, 1 / d < 0 ? "-" : "+");
  else
    printf("%s %.17g\n", what, d);
}

static void doubles(void)
{
  double inf = d1 / dz, nan = dz / dz, den;
  show("1/0", d1 / dz);
  show("-1/0", -d1 / dz);
  show("0/0", dz / dz);
  show("1/-0", d1 / -dz);
  show("inf-inf", inf - inf);
  show("inf*0", inf * dz);
  show("inf/inf", inf / inf);
  show("nan+1", nan + 1);
  show("nan*0", nan * dz);
  show("1-nan", d1 - nan);
  show("big*big", dbig * dbig);
  show("-big*big", -dbig * dbig);
  show("tiny*tiny", dtiny * dtiny);
  den = dtiny * 1e-10;
  show("denormal", den);
  show("denormal*2", den * 2);
  show("denormal/4", den / 4);
  show("denormal+denormal", den + den);
  show("1/denormal", d1 / den);
  show("-0", -dz);
  show("-(0-0)", -(dz - dz));
  show("-nan", -nan);
  show("-inf", -inf);
  printf("%d %d %d %d\n", den > 0, den < dtiny, -den < 0, den == den);
  printf("%d %d %d\n", inf > dbig, -inf < -dbig, nan == nan);
}

static void floats(void)
{
  float inf = f1 / fz, nan = fz / fz, den;
  double back;
  show("f 1/0", f1 / fz);
  show("f 0/0", fz / fz);
  show("f inf-inf", inf - inf);
  show("f big*10", fbig * 10);
  show("f tiny*tiny", ftiny * ftiny);
  den = ftiny * 1e-3f;
  show("f denormal", den);
  show("f denormal*3", den * 3);
  show("f -0", -fz);
  show("f -nan", -nan);
  show("(float)1e300", (float)dbig);
  show("(float)-1e300", (float)-dbig);
  show("(float)1e-300", (float)dtiny);
  show("(float)1e-40", (float)(dtiny * 1e260));
  back = inf;
  show("(double)finf", back);
  back = nan;
  show("(double)fnan", back);
  back = den;
  show("(double)fdenormal", back);
  printf("%d %d %d\n", nan != nan, inf > fbig, den > 0);
}

int main(void)
{
  doubles();
  floats();
  return 0;
}
