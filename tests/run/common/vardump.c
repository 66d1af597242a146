/* Variadic functions read the argument registers that the prologue dumps
   next to the stacked arguments; dense switches jump through a table. */
#include <stdarg.h>
#include "print.h"

static int sum(int n, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, n);
  while (n-- > 0)
    s += va_arg(ap, int);
  va_end(ap);
  return s;
}

/* Arguments must be written as doubles: an int constant is not converted on its way through the
   ellipsis. */
static double dsum(int n, ...) {
  va_list ap;
  double s = 0;
  va_start(ap, n);
  while (n-- > 0)
    s += va_arg(ap, double);
  va_end(ap);
  return s;
}

/* The gap at 5 and values out of range share the default, so main's loop from -1 to 8 prints -1 10
   11 12 13 14 -1 16 17 -1. */
static int kind(int c) {
  switch (c) {
  case 0: return 10;
  case 1: return 11;
  case 2: return 12;
  case 3: return 13;
  case 4: return 14;
  case 6: return 16;
  case 7: return 17;
  case 100: return 1000;
  default: return -1;
  }
}

struct pair { int a, b; };

/* Pointers travel here, not structures: x and y give 3 * 4 + 5 * 6 = 42. */
static int pairs(int n, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, n);
  while (n-- > 0) {
    struct pair *p = va_arg(ap, struct pair *);
    s += p->a * p->b;
  }
  va_end(ap);
  return s;
}

int main(void) {
  struct pair x, y;
  int i;
  printi(sum(0)); nl();
  printi(sum(3, 1, 2, 3)); nl();
  printi(sum(9, 1, 2, 3, 4, 5, 6, 7, 8, 9)); nl();
  printd(dsum(3, 1.5, 2.25, -0.125)); nl();
  printd(dsum(4, 1.0, 2.0, 3.0, 4.5)); nl();
  x.a = 3; x.b = 4; y.a = 5; y.b = 6;
  printi(pairs(2, &x, &y)); nl();
  for (i = -1; i < 9; i++) {
    printi(kind(i)); putchar(' ');
  }
  printi(kind(100)); nl();
  /* The expected exit status is 42, not 0. */
  return sum(2, 20, 22);
}
