/* Doubles whose first word is the last register word of a convention and
   whose second is the first stacked one (on sparc the sixth and seventh
   argument words), and floats and doubles just before and after: named,
   and read by va_arg.
Two units: the callees are in the first, their callers in the second.
*/
#include <stdarg.h>
#include <stdio.h>

double split5(int a, int b, int c, int d, int e, double x);
double split4(int a, int b, int c, double x, double y);
float after(int a, int b, int c, int d, int e, float x, double y);
double varsplit(int n, ...);

#if !defined(UNIT) || UNIT == 1
double split5(int a, int b, int c, int d, int e, double x)
{
  return a + b * 2 + c * 3 + d * 4 + e * 5 + x;
}

double split4(int a, int b, int c, double x, double y)
{
  return a + b * 2 + c * 3 + x * 4 + y;
}

float after(int a, int b, int c, int d, int e, float x, double y)
{
  return a + b + c + d + e + x * 2 + y;
}

double varsplit(int n, ...)
{
  va_list ap;
  double t = 0;
  int k;
  va_start(ap, n);
  for (k = 0; k < n; k++)
    t = t * 4 + va_arg(ap, int);
  t += va_arg(ap, double);
  va_end(ap);
  return t;
}
#endif

#if !defined(UNIT) || UNIT == 2
int main(void)
{
  printf("%g\n", split5(1, 2, 3, 4, 5, 0.25));
  printf("%g\n", split4(1, 2, 3, 0.5, 0.125));
  printf("%g\n", after(1, 2, 3, 4, 5, 0.75f, 0.0625));
  printf("%g %g\n", varsplit(4, 1, 2, 3, 1, 0.5), varsplit(5, 1, 2, 3, 1, 2, 0.5));
  return 0;
}
#endif
