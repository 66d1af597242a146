/* A program for the debugger test: the test breaks on the marked line and
   reads the local and the parameter there. */
#include <stdio.h>

static int scale(int n) {
  int k = n * 3;
  k = k + 1; /* BREAK */
  return k;
}

int main(void) {
  printf("%d\n", scale(14));
  return 0;
}
