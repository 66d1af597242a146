/* Variadic functions with mixed argument types: int, long, double, char
   pointers and structures, read with va_arg and handed on with va_list. */
#include <stdarg.h>
#include <stdio.h>

/* Reads variable arguments of several types and prints totals that depend on each one being
   fetched correctly. sum is led by a format string, count and twice by a number, and say passes
   its list on to vprintf. None of them can check the arguments, so the caller must match type and
   number. */
struct pair { int a, b; };
struct tiny { char c; };
struct mix { double d; char tag; };

static double sum(const char *fmt, ...)
{
  va_list ap;
  double total = 0;
  va_start(ap, fmt);
  for (; *fmt; fmt++)
    switch (*fmt) {
    /* Narrow arguments arrive promoted: char and short are read with 'i', float with 'd'. */
    case 'i': total += va_arg(ap, int); break;
    case 'u': total += va_arg(ap, unsigned); break;
    case 'l': total += va_arg(ap, long); break;
    case 'd': total += va_arg(ap, double); break;
    /* Adds only the string's first character, not its length or whole content. */
    case 's': total += *va_arg(ap, char *); break;
    case 'p': { struct pair p = va_arg(ap, struct pair); total += p.a * 10 + p.b; break; }
    case 't': total += va_arg(ap, struct tiny).c; break;
    case 'm': { struct mix m = va_arg(ap, struct mix); total += m.d + m.tag; break; }
    }
  va_end(ap);
  return total;
}

static int count(int n, ...)
{
  va_list ap;
  int i, r = 0;
  va_start(ap, n);
  /* Earlier values weigh more, so order matters: 1, 0, 1 gives 5. */
  for (i = 0; i < n; i++)
    r = r * 2 + va_arg(ap, int);
  va_end(ap);
  return r;
}

static void say(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
}

static double twice(int n, ...)
{
  va_list ap;
  double a = 0, b = 0;
  int i;
  va_start(ap, n);
  for (i = 0; i < n; i++)
    a += va_arg(ap, double);
  va_end(ap);
  /* Restarting after va_end reads the same arguments from the first again: 1, 2, 4 give 7 * 1000 -
     7 = 6993. */
  va_start(ap, n);
  for (i = 0; i < n; i++)
    b -= va_arg(ap, double);
  va_end(ap);
  return a * 1000 + b;
}

int main(void)
{
  struct pair p;
  struct tiny t;
  struct mix m;
  char c = 'A';
  short s = -5;
  float f = 2.5f;
  p.a = 3; p.b = 4; t.c = 9; m.d = 0.25; m.tag = 2;
  printf("%g\n", sum("iduls", 1, 2.5, 7u, 100000L, "x"));
  printf("%g\n", sum("dididid", 0.5, 1, 1.5, 2, 2.5, 3, 3.5));
  printf("%g\n", sum("ipdti", 5, p, 0.125, t, 6));
  printf("%g\n", sum("mim", m, 1, m));
  printf("%g\n", sum("iid", c, s, f));
  printf("%d %d\n", count(3, 1, 0, 1), count(10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
  say("%d %s %c %.2f %ld %u\n", -3, "str", 'z', 3.14159, -123456L, 4000000000u);
  printf("%g\n", twice(3, 1.0, 2.0, 4.0));
  return 0;
}
