/* Floating parameters and results through prototypes: float and double
   in every position among integer arguments, float results, and calls
   through pointers and in nested argument lists. */
#include <stdio.h>

/* Passes float and double arguments in varying positions among integers and prints results that
   depend on each one. Calls are made directly, through function pointers and as arguments of other
   calls, where a result is converted to the next parameter's type. */
static float ff(float a) { return a * 2.0f; }
static float ffi(float a, int b) { return a + (float)b; }
static float fif(int a, float b) { return (float)a - b; }
static double dfd(float a, double b) { return a * b; }
static double ddf(double a, float b) { return a / b; }
static double did(int a, double b, int c) { return a + b * c; }
static double dffff(float a, float b, float c, float d) { return a - b + c * d; }
static double dmix(int a, float b, double c, int d, float e, double f, int g)
{
  /* The weights give most arguments a decimal digit of their own: 1 to 7 in order produce 654328,
     with a and g sharing the units. */
  return a + b * 10 + c * 100 + d * 1000 + e * 10000 + f * 100000 + g;
}
static double dddd(double a, double b, double c, double d, double e)
{
  return ((a * b + c) * d) - e;
}
static int ifd(float a, double b) { return (int)(a * 100) + (int)b; }
static float (*fp)(float, int) = ffi;
/* The second entry is null, so only index 0 may be called. */
static double (*table[])(float, double) = { dfd, 0 };

static float fsum(const float *v, int n)
{
  float s = 0;
  /* A count of zero or less returns 0 without reading v. */
  while (n-- > 0)
    s += *v++;
  return s;
}

int main(void)
{
  float v[5];
  int i;
  for (i = 0; i < 5; i++)
    v[i] = (float)i / 4;
  printf("%g %g %g\n", ff(1.25f), ffi(0.5f, 3), fif(3, 0.5f));
  printf("%g %g %g\n", dfd(1.5f, 2.0), ddf(9.0, 2.0f), did(1, 2.5, 4));
  printf("%g\n", dffff(1.0f, 2.0f, 3.0f, 4.0f));
  printf("%.10g\n", dmix(1, 2.0f, 3.0, 4, 5.0f, 6.0, 7));
  printf("%g %d\n", dddd(1, 2, 3, 4, 5), ifd(0.25f, 7.9));
  printf("%g %g\n", fp(2.5f, 2), table[0](2.0f, 0.25));
  /* From the inside out: 1, then 1, then 1 + 6 = 7, and finally 14. */
  printf("%g\n", ff(ffi(fif(2, ff(0.5f)), (int)dfd(2.0f, 3.0))));
  printf("%g %g\n", fsum(v, 5), dmix(ifd(1.0f, 2.0), ff(1), ddf(1, 4),
                                     (int)ff(3), fif(1, 1), dddd(1, 1, 1, 1, 1), 0));
  {
    float x = ff(3.0f);
    double y = ff(x) + ffi(x, 1);
    float z = (float)y;
    printf("%g %g %g\n", x, y, z);
  }
  return 0;
}
