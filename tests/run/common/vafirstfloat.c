/* Variadic functions whose named parameters are floating: a double or a
   float first, a double after an int, a structure before a double, then
   doubles, ints and a structure among the variable arguments.  The
   callees are called directly, through a pointer, among the arguments of
   other calls and with their results assigned, stored and compared, and the v*printf of the C library reads floating
   arguments handed on by a va_list.
Two units: the callees are in the first, their callers in the second, so
that a caller built by one compiler reaches a callee built by the other.
*/
#include <stdarg.h>
#include <stdio.h>

struct c3 { char c[3]; };
struct di { double d; int i; };

double fdouble(double one, ...);
double ffloat(float one, ...);
double fintdouble(int a, double b, ...);
double fstruct(struct c3 s, double d, ...);
double ftwo(double a, double b, ...);
double fsum(int n, ...);
void fprint(const char *fmt, ...);

#if !defined(UNIT) || UNIT == 1
double fdouble(double one, ...)
{
  va_list ap;
  double v;
  va_start(ap, one);
  v = va_arg(ap, double);
  va_end(ap);
  return one + v * 10;
}

double ffloat(float one, ...)
{
  va_list ap;
  double v;
  int k;
  va_start(ap, one);
  v = va_arg(ap, double);
  k = va_arg(ap, int);
  va_end(ap);
  return one + v * 10 + k * 100;
}

double fintdouble(int a, double b, ...)
{
  va_list ap;
  int k;
  double v;
  va_start(ap, b);
  k = va_arg(ap, int);
  v = va_arg(ap, double);
  va_end(ap);
  return a + b * 10 + v * 100 + k * 1000;
}

double fstruct(struct c3 s, double d, ...)
{
  va_list ap;
  struct di x;
  double v;
  va_start(ap, d);
  x = va_arg(ap, struct di);
  v = va_arg(ap, double);
  va_end(ap);
  return s.c[0] + s.c[2] * 2 + d * 10 + x.d * 100 + x.i * 1000 + v * 10000;
}

double ftwo(double a, double b, ...)
{
  va_list ap;
  double v;
  va_start(ap, b);
  v = va_arg(ap, double);
  va_end(ap);
  return a + b * 10 + v * 100;
}

double fsum(int n, ...)
{
  va_list ap;
  double t = 0;
  va_start(ap, n);
  while (n-- > 0)
    t = t * 10 + va_arg(ap, double);
  va_end(ap);
  return t;
}

void fprint(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
}
#endif

#if !defined(UNIT) || UNIT == 2
int main(void)
{
  struct c3 s;
  struct di x;
  double (*p)(double, ...) = fdouble;
  float f = 1.5f;
  s.c[0] = 1, s.c[1] = 2, s.c[2] = 3;
  x.d = 0.5, x.i = 7;
  printf("%g %g\n", fdouble(1.0, 2.0), p(0.25, -3.0));
  printf("%g %g\n", ffloat(f, 2.0, 3), ffloat(0.75f, f, -4));
  printf("%g\n", fintdouble(1, 2.0, 4, 3.0));
  printf("%g\n", fstruct(s, 0.125, x, 6.0));
  printf("%g\n", ftwo(1.0, 2.0, 3.0));
  printf("%g %g\n", fsum(3, 1.0, 2.0, 3.0), fsum(5, 1.0, 2.0, 3.0, f, 0.5));
  fprint("%g %d %g %s %g\n", 1.25, 9, f, "x", -0.5);
  /* Calls among the arguments of calls, some of them conditional. */
  printf("%g\n", fsum(3, ftwo(1.0, 2.0, 3.0), s.c[0] ? fsum(1, 2.0) : 0.5,
                      fdouble(0.5, fsum(2, 1.0, f))));
  printf("%g\n", ftwo(fsum(2, 1.0, 2.0), x.i ? 1.0 : fdouble(f, f), f));
  /* Results assigned, stored through an index and compared. */
  {
    double r[2];
    int k = (int)fdouble(1.0, 0.25);
    r[k % 2] = ftwo(0.5, 1.5, 2.5);
    if (fdouble(1.0, 1.0) > 10.5)
      r[1 - k % 2] = fsum(1, 0.75);
    printf("%d %g %g\n", k, r[0], r[1]);
  }
  return 0;
}
#endif
