/* Control flow: switch with dense and sparse cases and a default, loops of
   every kind with break and continue, goto, recursion and the conditional
   operator. */
#include <stdio.h>

static const char *name(int n) {
  switch (n) {
  case 0: return "zero";
  case 1: return "one";
  case 2: return "two";
  case 3: return "three";
  case 5: return "five";
  case 100: return "hundred";
  case -7: return "minus seven";
  default: return "other";
  }
}

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static int ack(int m, int n) {
  if (m == 0)
    return n + 1;
  if (n == 0)
    return ack(m - 1, 1);
  /* The inner call runs first and its result becomes the new n, so ack(2, 3) gives 9. */
  return ack(m - 1, ack(m, n - 1));
}

static int gcd(int a, int b) {
  /* Each pass turns (a, b) into (b, a % b): 1071, 462 becomes 462, 147, then 147, 21, then 21, 0,
     giving 21. */
  while (b) {
    int t = a % b;
    a = b;
    b = t;
  }
  return a;
}

int main(void) {
  int i, j, n = 0;
  for (i = -8; i <= 101; i++) {
    const char *s = name(i);
    /* The first letter rejects "other" and with it "one", so 1 prints no line. */
    if (s[0] != 'o')
      printf("%d %s\n", i, s);
  }
  printf("fib %d %d\n", fib(10), fib(20));
  printf("ack %d\n", ack(2, 3));
  printf("gcd %d %d\n", gcd(1071, 462), gcd(17, 5));
  for (i = 0; i < 10; i++) {
    if (i == 3)
      continue;
    if (i == 8)
      break;
    n += i;
  }
  j = 0;
  do {
    n += j;
  } while (++j < 5);
  /* n is 35 here, 25 from the for loop and 10 from the do loop; three doublings make it 280. */
  i = 0;
again:
  if (i < 3) {
    i++;
    n *= 2;
    goto again;
  }
  printf("n=%d\n", n);
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++)
      printf("%c", i == j ? '\\' : i < j ? '>' : '<');
  printf("\n");
  return 0;
}
