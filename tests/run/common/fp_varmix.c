/* Variable argument lists of mixed types: char, short and float
   arguments promoted, doubles at odd word positions, structures between
   scalars, long double, pointers; a va_list handed on to a second
   function and to vsprintf; and float arguments of functions called
   without a prototype. */
#include <stdio.h>
#include <stdarg.h>

struct pt { short x; char tag; };
struct big { double d; int n[3]; };

/* Each letter of fmt names the type of the next argument, so letters and arguments must agree in
   order and type; va_arg cannot check it. A letter with no case consumes nothing. */
static void walk(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  for (; *fmt; fmt++) {
    switch (*fmt) {
    /* Char and short arguments arrive promoted to int, so 'c' serves both: c prints as -5 and s as
       -1234. */
    case 'c': printf("c%d ", va_arg(ap, int)); break;
    case 'u': printf("u%u ", va_arg(ap, unsigned)); break;
    case 'l': printf("l%ld ", va_arg(ap, long)); break;
    case 'd': printf("d%.17g ", va_arg(ap, double)); break;
    case 'L': printf("L%.17g ", (double)va_arg(ap, long double)); break;
    case 's': printf("s%s ", va_arg(ap, char *)); break;
    case 'p': { struct pt p = va_arg(ap, struct pt);
                printf("p%d,%c ", p.x, p.tag); break; }
    case 'b': { struct big b = va_arg(ap, struct big);
                printf("b%g,%d,%d,%d ", b.d, b.n[0], b.n[1], b.n[2]); break; }
    }
  }
  va_end(ap);
  printf("\n");
}

/* Folds n doubles as decimal digits, so a misplaced or swapped argument changes the result: 2, 3,
   4 give 234. */
static double sum_rest(int n, va_list ap)
{
  double s = 0;
  while (n-- > 0)
    s = s * 10 + va_arg(ap, double);
  return s;
}

static double sums(int n, ...)
{
  va_list ap;
  double first, rest;
  va_start(ap, n);
  first = va_arg(ap, double);
  /* After this call ap is indeterminate here, since sum_rest has used va_arg on it; only va_end
     may follow. */
  rest = sum_rest(n - 1, ap);
  va_end(ap);
  /* For sums(4, 1.0, 2.0, 3.0, 4.0) this is 1000 + 234 = 1234. */
  return first * 1000 + rest;
}

static void say(char *buf, const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vsprintf(buf, fmt, ap);
  va_end(ap);
}

/* Empty parentheses give no parameter types, so callers pass float as double and the old-style
   definitions below convert it back. scaled(f, 3) gives (int)125 * 3 = 375. */
double halve();
int scaled();

int main(void)
{
  char c = -5, buf[200];
  unsigned char uc = 250;
  short s = -1234;
  unsigned short us = 65000;
  float f = 1.25f;
  long double ld = 2.5;
  struct pt p;
  struct big b;
  p.x = -77; p.tag = 'q';
  b.d = 0.125; b.n[0] = 1; b.n[1] = -2; b.n[2] = 3;
  walk("cucudd", c, uc, s, us, f, 1e300);
  walk("cdcdld", 'a', 0.1, 'b', -0.0, 70000l, f * 2);
  walk("pdpcb", p, 3.5, p, 9, b);
  walk("bpbL", b, p, b, ld);
  walk("Lcdsu", ld * ld, c, (double)f, "str", 4000000000u);
  printf("%.17g\n", sums(4, 1.0, 2.0, 3.0, 4.0));
  printf("%.17g\n", sums(3, f, (double)s, 0.5));
  say(buf, "%d %.3f %s %c %5.2e %u %g", s, 3.14159, "x", 'z', 12345.678, us,
      f);
  printf("%s\n", buf);
  printf("%g %d %g %d\n", halve(f), scaled(f, 3), halve(3.0f), scaled(0.5f, c));
  printf("%.6f %.10e %g %g %g %.0f %.20g\n", 1.0 / 3, -2.0 / 3, 1e-5, 123456789.0,
         1e15, 2.5, 0.1);
  printf("%8.3f|%-8.2f|%+g|% g|%#g|%e\n", 3.14159, 2.5, 1.0, 2.0, 3.0, 0.0);
  return 0;
}

double halve(x) float x; { return x / 2; }
int scaled(x, k) float x; int k; { return (int)(x * 100) * k; }
