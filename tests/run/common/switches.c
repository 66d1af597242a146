/* Control flow: dense and sparse switches (the dense one becomes a jump
   table), loops of every kind with break and continue, goto, the
   short-circuit and conditional operators, and recursion. */
#include <stdio.h>

/* Prints results of switches, loops, logical operators and recursive functions, whose values
   depend on the path control takes. dense and sparse return from inside their cases, and both give
   a fallback for unlisted keys, such as 6. */
static const char *dense(int k) {
  switch (k) {
  case 0: return "zero";
  case 1: return "one";
  case 2: return "two";
  case 3: return "three";
  case 4: return "four";
  case 5: return "five";
  case 7: return "seven";
  default: return "other";
  }
}

static int sparse(int k) {
  switch (k) {
  case -1000: return 1;
  case 5: return 2;
  case 100000: return 3;
  case 77: return 4;
  }
  return 0;
}

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

/* Ends because each call lowers m, or keeps m and lowers n; both must start non-negative. */
static int ackermann(int m, int n) {
  if (m == 0)
    return n + 1;
  if (n == 0)
    return ackermann(m - 1, 1);
  return ackermann(m - 1, ackermann(m, n - 1));
}

static int hanoi(int n, int from, int to, int via) {
  if (n == 0)
    return 0;
  return hanoi(n - 1, from, via, to) + 1 + hanoi(n - 1, via, to, from);
}

int main(void) {
  int i, j, n = 0;
  for (i = -1; i < 9; i++)
    printf("%d %s %d\n", i, dense(i), sparse(i == 8 ? 77 : i * 5));
  printf("sparse %d %d\n", sparse(-1000), sparse(100000));
  for (i = 0; i < 10; i++) {
    if (i == 3)
      continue;
    if (i == 8)
      break;
    n += i;
  }
  j = 0;
  /* j runs 1, 3, 7, 15, 31, 63, 127; the next loop then adds 127 down to 121 to n = 25, giving 893
     and leaving j at 120. */
  while (j < 100)
    j = j * 2 + 1;
  do
    n += j--;
  while (j > 120);
  i = 0;
again:
  if (++i < 5)
    goto again;
  printf("loops %d %d %d\n", n, j, i);
  for (i = 0; i < 4; i++)
    printf("logic %d %d %d\n", i > 1 && i < 3, i == 0 || i == 3, !i ? 10 : 20);
  printf("fib %d ack %d hanoi %d\n", fib(20), ackermann(2, 3),
         hanoi(10, 1, 3, 2));
  /* The exit status is 55, not 0. */
  return fib(10);
}
