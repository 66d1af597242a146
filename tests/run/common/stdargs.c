/* <stdarg.h> on every target: doubles (aligned or not in the argument
   area), longs, pointers, structures of several sizes among them, more
   arguments than travel in registers, and a va_list handed to the C
   library's vprintf and vsprintf. */
#include <stdarg.h>
#ifndef LIBRARY_DECLARED
#include <stdio.h>
#include <string.h>
#endif

struct pt { int x, y; };
struct big { double d; char name[13]; int n; };
struct tiny { char c; };

static double sumd(int n, ...) {
  va_list ap;
  double s = 0;
  va_start(ap, n);
  while (n--)
    s += va_arg(ap, double);
  va_end(ap);
  return s;
}

static long suml(int n, ...) {
  va_list ap;
  long s = 0;
  va_start(ap, n);
  while (n--)
    s = s * 3 + va_arg(ap, long);
  va_end(ap);
  return s;
}

/* i int, d double, l long, p struct pt, b struct big, t struct tiny,
   s string */
static void mixed(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  for (; *fmt; fmt++) {
    switch (*fmt) {
    case 'i': printf(" i%d", va_arg(ap, int)); break;
    case 'd': printf(" d%.3f", va_arg(ap, double)); break;
    case 'l': printf(" l%ld", va_arg(ap, long)); break;
    case 's': printf(" s%s", va_arg(ap, char *)); break;
    case 'p': {
      struct pt p = va_arg(ap, struct pt);
      printf(" p(%d,%d)", p.x, p.y);
      break;
    }
    case 'b': {
      struct big b = va_arg(ap, struct big);
      printf(" b(%.2f,%s,%d)", b.d, b.name, b.n);
      break;
    }
    case 't': printf(" t%c", va_arg(ap, struct tiny).c); break;
    }
  }
  va_end(ap);
  printf("\n");
}

/* A floating first parameter, then unnamed words of every kind. */
static double after(double first, ...) {
  va_list ap;
  double s;
  int k;
  va_start(ap, first);
  s = first;
  k = va_arg(ap, int);
  s += k * va_arg(ap, double);
  s += va_arg(ap, long);
  va_end(ap);
  return s;
}

/* Integer and floating conversions between the reads, with the sixth and
   later words floating. */
static double convert(int n, ...) {
  va_list ap;
  double s = 0;
  long t = 0;
  int i;
  va_start(ap, n);
  for (i = 0; i < n; i++) {
    s += i;
    t += (long)(s * 1.5);
    s += va_arg(ap, double) * 100;
  }
  va_end(ap);
  return s + t;
}

static void say(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
}

static int format(char *buf, const char *fmt, ...) {
  va_list ap;
  int n;
  va_start(ap, fmt);
  n = vsprintf(buf, fmt, ap);
  va_end(ap);
  return n;
}

int main(void) {
  struct pt p;
  struct big b;
  struct tiny t;
  char buf[200];
  int n;
  p.x = 3;
  p.y = -4;
  b.d = 2.5;
  strcpy(b.name, "twelve chars");
  b.n = 99;
  t.c = 'q';
  printf("%g %g %g\n", sumd(3, 1.5, 2.5, 3.0), sumd(0),
         sumd(9, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 0.125));
  printf("%ld %ld\n", suml(3, 1L, 2L, 3L), suml(8, 1L, -2L, 3L, 4L, 5L, 6L, 7L, 8L));
  printf("%ld\n", suml(2, (long)(~0UL >> 1), -1L));
  mixed("idlp", 7, 0.25, 123456L, p);
  mixed("pdpid", p, -1.5, p, 42, 1e10);
  mixed("ibdt", 1, b, 3.75, t);
  mixed("tpbsdl", t, p, b, "str", 0.5, -77L);
  mixed("dddddddddi", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10);
  mixed("iiiiiiiiid", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.5);
  printf("%g\n", after(0.5, 2, 1.25, 40L));
  printf("%g\n", convert(7, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0));
  say("%s %d %c %5.2f|%-4d|%x|%ld|%e\n", "said", 12, 'z', 3.14159, 5, 255,
      -1234567L, 6.02e23);
  say("%d %d %d %d %d %d %d %g %s\n", 1, 2, 3, 4, 5, 6, 7, 8.5, "end");
  n = format(buf, "[%8.3f|%-6s|%05d|%g]", -2.0 / 3, "ab", 42, 1e-5);
  printf("%d %s\n", n, buf);
  return 0;
}
