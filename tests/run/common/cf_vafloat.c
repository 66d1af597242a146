/* Variadic functions whose named floating parameters lie beyond the
   argument registers (after six words of integers or of a structure),
   the last named parameter among them or before them, read while the
   variable arguments after them are read by va_arg. */
#include <stdarg.h>
#include <stdio.h>

struct four { long a, b, c, d; };

static double afterints(int a, int b, int c, int d, int e, int g, double x,
                        float y, int n, ...)
{
  va_list ap;
  double t = a + b + c + d + e + g + x + y;
  va_start(ap, n);
  while (n-- > 0)
    t = t * 2 + va_arg(ap, double);
  va_end(ap);
  return t;
}

static double lastfloat(struct four s, long k, int m, float f, ...)
{
  va_list ap;
  double t = s.a + s.b + s.c + s.d + k + m + f;
  int i;
  va_start(ap, f);
  i = va_arg(ap, int);
  t = t * 10 + i + va_arg(ap, double);
  va_end(ap);
  return t;
}

static double lastdouble(double a, float b, int c, double d, ...)
{
  va_list ap;
  double t;
  va_start(ap, d);
  t = a + b + c + d + va_arg(ap, double) * 100;
  t += va_arg(ap, int);
  va_end(ap);
  return t;
}

static double farlast(int a, int b, int c, int d, int e, int g, int h,
                      double last, ...)
{
  va_list ap;
  double t = a + b + c + d + e + g + h + last;
  va_start(ap, last);
  t += va_arg(ap, double) * 1000;
  t += va_arg(ap, long);
  va_end(ap);
  return t;
}

int main(void)
{
  struct four s;
  s.a = 1;
  s.b = 2;
  s.c = 3;
  s.d = 4;
  printf("%.4f\n", afterints(1, 2, 3, 4, 5, 6, 0.5, 0.25f, 3, 1.5, 2.5, 3.5));
  printf("%.4f\n", lastfloat(s, 10L, 20, 0.75f, 7, 0.125));
  printf("%.4f\n", lastdouble(1.5, 2.25f, 3, 4.75, 0.5, 9));
  printf("%.4f\n", farlast(1, 2, 3, 4, 5, 6, 7, 0.5, 0.25, 33L));
  return 0;
}
