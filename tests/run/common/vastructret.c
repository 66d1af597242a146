/* Variadic functions that return a structure, which some conventions
   pass as a hidden first argument word: the variable arguments after it,
   doubles and ints across the last register words and into the stacked
   ones, are read where the caller put them, by va_arg and by vprintf.
Two units: the callees are in the first, their callers in the second.
*/
#include <stdarg.h>
#include <stdio.h>

struct pair { int a, b; };
struct big { double d; int v[5]; };

struct pair sumdoubles(float x, int n, ...);
struct big mixed(int n, ...);
struct pair format(const char *fmt, ...);

#if !defined(UNIT) || UNIT == 1
struct pair sumdoubles(float x, int n, ...)
{
  va_list ap;
  struct pair r;
  r.a = (int)x;
  r.b = n;
  va_start(ap, n);
  while (n-- > 0) {
    double d = va_arg(ap, double);
    printf("%g ", d);
    r.a = r.a * 3 + (int)d;
  }
  va_end(ap);
  printf("\n");
  return r;
}

struct big mixed(int n, ...)
{
  va_list ap;
  struct big r;
  int i;
  va_start(ap, n);
  r.d = 0;
  for (i = 0; i < 5; i++)
    r.v[i] = 0;
  for (i = 0; i < n; i++)
    if (i % 2)
      r.d = r.d * 2 + va_arg(ap, double);
    else
      r.v[i / 2 % 5] += va_arg(ap, int);
  va_end(ap);
  return r;
}

struct pair format(const char *fmt, ...)
{
  va_list ap;
  struct pair r;
  va_start(ap, fmt);
  r.a = vprintf(fmt, ap);
  va_end(ap);
  r.b = -1;
  return r;
}
#endif

#if !defined(UNIT) || UNIT == 2
int main(void)
{
  struct pair p = sumdoubles(1.5f, 6, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0);
  struct big b = mixed(9, 1, 0.5, 2, 0.25, 3, 0.125, 4, 1.0, 5);
  printf("%d %d\n", p.a, p.b);
  printf("%g %d %d %d %d %d\n", b.d, b.v[0], b.v[1], b.v[2], b.v[3], b.v[4]);
  p = format("%d %g %d %g %d %g %s\n", 1, 2.5, 3, 4.5, 5, 6.5, "end");
  printf("%d %d\n", p.a, p.b);
  return 0;
}
#endif
