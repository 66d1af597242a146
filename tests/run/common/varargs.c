/* Variable arguments through the project's <stdarg.h>: ints, doubles,
   pointers and a structure, and vprintf forwarding. */
#include <stdarg.h>
#include <stdio.h>

/* Passed by value through the ellipsis in mix, not by pointer. */
struct pair { int a, b; };

/* A zero or negative n reads nothing and gives 0. */
static int sum(int n, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, n);
  while (n-- > 0)
    s += va_arg(ap, int);
  va_end(ap);
  return s;
}

/* The letters i, d and s pick the type va_arg reads, so they must match the arguments in order;
   other letters consume none. "idsi" with 1, 2.5, {3, 4}, 7 gives 1 + 2.5 + 304 + 7 = 314.5. */
static double mix(const char *fmt, ...) {
  va_list ap;
  double d = 0;
  va_start(ap, fmt);
  for (; *fmt; fmt++) {
    if (*fmt == 'i')
      d += va_arg(ap, int);
    else if (*fmt == 'd')
      d += va_arg(ap, double);
    else if (*fmt == 's') {
      struct pair p = va_arg(ap, struct pair);
      d += p.a * 100 + p.b;
    }
  }
  va_end(ap);
  return d;
}

static void say(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
}

int main(void) {
  struct pair p;
  p.a = 3;
  p.b = 4;
  printf("%d %d\n", sum(3, 1, 2, 3), sum(5, 10, 20, 30, 40, 50));
  printf("%g\n", mix("idsi", 1, 2.5, p, 7));
  say("%s %d %c %5.2f|%-4d|%x\n", "said", 12, 'z', 3.14159, 5, 255);
  return 0;
}
