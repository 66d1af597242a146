/* Control flow: goto into and out of blocks, loops with break and
   continue in every position, deep and mutual recursion, and the comma
   and conditional operators. */
#include <stdio.h>

/* Moves control through jumps, loops, recursion and conditional operators and prints counters that
   reveal the path taken. In the loop tests, i is printed with the sum to show where the loop
   stopped, and some loops start from the i an earlier one left. The recursive functions return
   values built from their nested calls. */
static int gotos(int n)
{
  int r = 0, i = 0;
  if (n > 5)
    goto inside;
  r += 1;
  {
    /* A jump to the label below skips this initialiser, which is harmless as nothing after the
       label reads k. */
    int k = 3;
    r += k;
  inside:
    r += 10;
    /* Adds 10 three times in all, so r is 34 here for n up to 5 and 30 when the first lines were
       jumped over. */
    if (++i < 3)
      goto inside;
  }
  if (n == 0)
    goto done;
  {
    int j;
    for (j = 0; j < 100; j++) {
      /* n = 3 adds 0 + 1 + 2 to 34, and doubling gives 74. */
      if (j == n)
        goto escaped;
      r += j;
    }
  }
escaped:
  r *= 2;
done:
  return r;
}

static void loops(void)
{
  int i, j, r;
  r = 0;
  for (i = 0; i < 10; i++) {
    if (i == 2) continue;
    if (i == 7) break;
    /* i = 2 is left out and 7 ends the loop, so r runs 0, 1, 6, 22, 71, 219. */
    r = r * 3 + i;
  }
  printf("for %d %d\n", r, i);
  r = 0; i = 0;
  while (1) {
    i++;
    if (i % 3 == 0) continue;
    r += i;
    if (r > 40) break;
  }
  printf("while %d %d\n", r, i);
  r = 0; i = 0;
  do {
    /* continue goes to the loop condition, not past it, so i must be advanced here first or the
       loop would never end. */
    if (i & 1) { i++; continue; }
    r += i;
    i++;
  } while (i < 15);
  printf("do %d %d\n", r, i);
  r = 0;
  for (i = 0; i < 5; i++)
    for (j = 0; ; j++) {
      if (j > i) break;
      if ((i + j) % 2) continue;
      r += i * 10 + j;
    }
  printf("nested %d\n", r);
  for (i = 0, r = 0; i < 3; i++, r += 100)
    ;
  printf("empty %d %d\n", i, r);
  i = 10;
  while (i-- > 0)
    if (i == 4) break;
  printf("post %d\n", i);
  for (;;) {
    do {
      /* Leaves only the inner loop; the break after it ends the outer one. i goes 4, 2, 0, -2. */
      if (i < 0) break;
      i -= 2;
      continue;
    } while (1);
    break;
  }
  printf("breaks %d\n", i);
  r = 0;
  for (i = 0; i < 4; i++) {
    switch (i) {
    /* continue acts on the for loop and skips the sum, while break below only leaves the switch,
       giving 0 + 2 + 3. */
    case 1: continue;
    case 2: break;
    }
    r += i;
  }
  printf("switch %d\n", r);
}

static int depth(int n) { return n == 0 ? 0 : 1 + depth(n - 1); }
static long fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
/* Declared ahead because the two functions call each other. */
static int is_odd(int n);
static int is_even(int n) { return n == 0 ? 1 : is_odd(n - 1); }
static int is_odd(int n) { return n == 0 ? 0 : is_even(n - 1); }
static int ack(int m, int n)
{
  if (m == 0) return n + 1;
  if (n == 0) return ack(m - 1, 1);
  return ack(m - 1, ack(m, n - 1));
}
static double frames(int n, double acc, int a, int b, int c)
{
  char pad[64];
  /* The remainder keeps the index inside pad for non-negative n. */
  pad[n % 64] = (char)n;
  if (n == 0)
    return acc + a + b + c;
  return frames(n - 1, acc * 0.5 + pad[n % 64], b, c, a + 1);
}

static void operators(void)
{
  int a = 1, b = 2, c = 3, x, *p;
  int arr[4];
  x = (a++, b++, a + b);
  printf("comma %d %d %d\n", x, a, b);
  x = a > b ? a : b > c ? b : c;
  printf("cond %d\n", x);
  *(a < b ? &a : &b) = 50;
  printf("lv %d %d\n", a, b);
  p = (a = 3, &b);
  *p = 7;
  printf("%d %d\n", a, b);
  arr[0] = 0; arr[1] = 1; arr[2] = 2; arr[3] = 3;
  x = arr[(a, 2)] + arr[b > 5 ? 3 : 0];
  printf("%d\n", x);
  x = (a == 3) ? (b = 1, c) : (b = 2, a);
  printf("%d %d\n", x, b);
  x = c ? 0 : 1 ? 2 : 3;
  printf("%d %d %d\n", x, 0 ? 1 : 2, (1, 2) ? 3 : 4);
  printf("%d %d\n", a && b || !c, !a || (b && c) ? c : a);
  a = 0;
  /* Stops at the first true operand: the second a++ yields 1, leaving a at 2. */
  x = a++ || a++ || a++;
  printf("%d %d\n", x, a);
  a = 5;
  /* All four operands are non-zero, so each one runs and a drops from 5 to 1. */
  x = a-- && a-- && --a && a--;
  printf("%d %d\n", x, a);
}

int main(void)
{
  int i;
  for (i = 0; i < 8; i++)
    printf("%d ", gotos(i));
  printf("\n");
  loops();
  printf("%d %ld %d %d %d\n", depth(20000), fib(20), is_even(3001),
         is_odd(3001), ack(2, 3));
  printf("%.6f\n", frames(500, 1.0, 1, 2, 3));
  operators();
  return 0;
}
