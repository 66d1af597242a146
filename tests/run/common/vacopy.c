/* Copies of a va_list (va_copy and its older spelling __va_copy): the
   copy resumes where the original stood when it was made, each one steps
   on its own, and a copy can be handed to vprintf.  Integers, doubles and
   pointers are mixed so that every word kind of each target's va_list is
   read through a copy, in registers and beyond them. */
#include <stdarg.h>
#include <stdio.h>

static double walk(int n, va_list ap)
{
  va_list again;
  double sum = 0;
  int k;

  va_copy(again, ap);
  for (k = 0; k < n; k++)
    sum += k % 2 ? va_arg(ap, double) : va_arg(ap, int);
  for (k = 0; k < n; k++)
    sum -= k % 2 ? va_arg(again, double) / 2 : va_arg(again, int) / 2;
  va_end(again);
  return sum;
}

static void sums(int n, ...)
{
  va_list ap, mid, whole;
  int first;

  va_start(ap, n);
  va_copy(whole, ap);
  printf("walk %g\n", walk(n, whole));
  va_end(whole);
  first = va_arg(ap, int);
  __va_copy(mid, ap);
  printf("first %d then %g and %g\n", first, va_arg(ap, double),
         va_arg(mid, double));
  va_end(mid);
  va_end(ap);
}

static void show(const char *format, ...)
{
  va_list ap, copy;

  va_start(ap, format);
  va_copy(copy, ap);
  vprintf(format, ap);
  vprintf(format, copy);
  va_end(copy);
  va_end(ap);
}

int main(void)
{
  sums(2, 7, 2.5);
  sums(10, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5);
  show("%d %s %.3f %ld\n", 42, "text", 3.25, 123456L);
  show("%c%c %u %x %e\n", 'o', 'k', 7u, 255, 1e10);
  return 0;
}
