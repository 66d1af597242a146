/* va_start after a named parameter that is a structure: the variable
   arguments follow the structure's argument words, whatever way the
   convention passes it.
*/
#include <stdarg.h>
#include <stdio.h>

struct c3 { char a, b, c; };
struct i4 { int v[4]; };

static int after3(struct c3 s, ...)
{
  va_list ap;
  int a, b;
  va_start(ap, s);
  a = va_arg(ap, int);
  b = va_arg(ap, int);
  va_end(ap);
  return s.a + s.b + s.c + a * 10 + b * 100;
}

static double after4(int k, struct i4 s, ...)
{
  va_list ap;
  double d;
  char *t;
  va_start(ap, s);
  d = va_arg(ap, double);
  t = va_arg(ap, char *);
  va_end(ap);
  return k + s.v[0] + s.v[3] + d + t[1];
}

int main(void)
{
  struct c3 c = {1, 2, 3};
  struct i4 i = {{4, 5, 6, 7}};
  printf("%d %.2f\n", after3(c, 4, 5), after4(8, i, 0.25, "xy"));
  return 0;
}
