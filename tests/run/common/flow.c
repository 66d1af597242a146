/* Control flow: switch (dense and sparse), loops, goto, break and
   continue, conditional expressions and short-circuit operators. */
#include <stdio.h>

/* Maps a dense run of cases, a few outliers and a default to strings; main drives it over -5 to 6
   and 100, then checks loops and jumps through printed totals. */
static const char *name(int n) {
  switch (n) {
  case 0: return "zero";
  case 1: return "one";
  case 2: return "two";
  case 3: return "three";
  case 5: return "five";
  case 100: return "hundred";
  case -4: return "minus four";
  default: return "other";
  }
}

static int collatz(long n) {
  int steps = 0;
  while (n != 1) {
    n = n % 2 ? 3 * n + 1 : n / 2;
    steps++;
  }
  return steps;
}

int main(void) {
  int i, j, n = 0;
  for (i = -5; i <= 6; i++)
    printf("%d %s\n", i, name(i));
  printf("%s\n", name(100));
  for (i = 0; i < 10; i++) {
    if (i == 2)
      continue;
    if (i == 8)
      break;
    for (j = 0; j < i; j++)
      n += (i & 1) && j > 2 ? j : 1;
  }
  printf("%d\n", n);
  i = 0;
/* Leaves i at 5; the do loop then takes it to 20. */
again:
  if (++i < 5)
    goto again;
  do
    i += 3;
  while (i < 20);
  printf("%d %d %d\n", i, collatz(27), collatz(97));
  /* With i at 20, neither n / 0 is evaluated. */
  printf("%d %d\n", i > 3 || n / 0, i < 3 && n / 0);
  return 0;
}
