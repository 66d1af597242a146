/* A call of a function not declared yet declares it `extern int f()',
   wherever the "(" of the call stands: on the name's line, after blanks,
   or on a later line (as long calls are often written). */
#include <stdio.h>

int main(void)
{
  int a = twice (21), b = twice
    (4), c;

  c = sum3
  (
    1,
    2,
    3) + twice

    (1);
  printf("%d %d %d\n", a, b, c);
  return 0;
}

int twice(x)
int x;
{
  return 2 * x;
}

int sum3(x, y, z)
int x, y, z;
{
  return x + y + z;
}
