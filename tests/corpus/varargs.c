/* Varargs prototypes and definitions with <stdarg.h>, function pointers
   and tables of them. */
#include <stdarg.h>
#include <stdio.h>

typedef int (*visitor)(const char *, int);

/* count must match the int arguments passed, since nothing else ends the list. */
static int sum(int count, ...) {
  va_list ap;
  int total = 0;
  va_start(ap, count);
  while (count-- > 0)
    total += va_arg(ap, int);
  va_end(ap);
  return total;
}

static double average(const char *fmt, ...) {
  va_list ap;
  double total = 0;
  int n = 0;
  va_start(ap, fmt);
  for (; *fmt; fmt++, n++)
    total += *fmt == 'd' ? va_arg(ap, double) : va_arg(ap, int);
  va_end(ap);
  /* Avoids dividing by zero for an empty fmt. */
  return n ? total / n : 0.0;
}

static int shout(const char *s, int n) { return printf("%s%d\n", s, n); }
static int quiet(const char *s, int n) { return (int)(s[0] + n); }

static visitor table[] = { shout, quiet };

static int apply(visitor v, const char *s) { return v(s, 1); }

/* The mask keeps the index within the two entries of table. */
static int (*choose(int i))(const char *, int) { return table[i & 1]; }

static void logf_(FILE *out, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(out, fmt, ap);
  va_end(ap);
}

int main(void) {
  int i, r = sum(3, 1, 2, 3);
  for (i = 0; i < 2; i++)
    r += apply(table[i], "x") + (*choose(i))("y", i);
  logf_(stdout, "%d %g\n", r, average("did", 1.0, 2, 3.0));
  return 0;
}
