/* setjmp and longjmp from nested calls and back into loops, with
   locals that the jump must keep (volatile) and values that travel
   through longjmp (including 0, which arrives as 1); function pointers
   in tables, returned and passed, called through casts of the same
   type; and deep recursion that keeps values across thousands of
   frames. */
#include <stdio.h>
#include <setjmp.h>

static jmp_buf env, inner;
static int depth;

/* Does not return: it goes n frames deep and jumps to env from the bottom, so jumps must still be
   active and have called setjmp. */
static void unwind(int n, int v)
{
  if (n > 0) {
    depth++;
    unwind(n - 1, v);
  }
  longjmp(env, v);
}

/* Uses its own buffer and leaves env alone. nested(4) steps saved from 40 to 41 and returns 4 + 41
   = 45; nested(0) returns 1 + 1 = 2. */
static int nested(int v)
{
  volatile int saved = v * 10;
  int r = setjmp(inner);
  if (r == 0) {
    saved++;
    longjmp(inner, v);
  }
  return r + saved;
}

static void jumps(void)
{
  volatile int count = 0;
  volatile double d = 1.5;
  int r;
  r = setjmp(env);
  printf("setjmp %d count %d d %.1f depth %d\n", r, count, d, depth);
  /* Execution resumes at the setjmp above, so this test acts as a loop of five jumps. Depth grows
     by 3, 6, 9, 12 and 15, and the last line shows setjmp 35, count 5, d 48.0, depth 45. */
  if (count < 5) {
    count++;
    d *= 2;
    unwind(count * 3, count == 3 ? 0 : count * 7);
  }
  printf("nested %d %d\n", nested(4), nested(0));
}

typedef int (*binop)(int, int);
static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }
/* The mask holds the count to 0..15. */
static int shl(int a, int b) { return a << (b & 15); }
/* The null entry stops the loop in pointers; pick takes i % 4 and so does not reach it for i of
   zero or more. */
static binop ops[] = {add, sub, mul, shl, 0};
static struct { char name; binop f; } named[] = {{'+', add}, {'-', sub},
                                                 {'*', &mul}};

static binop pick(int i) { return ops[i % 4]; }
static int apply(binop f, int a, int b) { return (*f)(a, b); }
/* Starts from v[0], so n must be at least 1. With sub the order shows: 3 - 5 - 7 - 11 = -20. */
static int fold(int (*f)(int, int), const int *v, int n)
{
  int r = v[0], i;
  for (i = 1; i < n; i++)
    r = f(r, v[i]);
  return r;
}

static void pointers(void)
{
  static const int v[] = {3, 5, 7, 11};
  int i;
  binop local[4];
  for (i = 0; ops[i]; i++)
    printf("%d ", ops[i](i + 9, 3));
  for (i = 0; i < 3; i++)
    printf("%c%d ", named[i].name, named[i].f(20, i + 2));
  /* Stored in reverse, so local[0] is shl and local[3] is add; the calls print 100 100 98 103. */
  for (i = 0; i < 4; i++)
    local[3 - i] = pick(i);
  for (i = 0; i < 4; i++)
    printf("%d ", apply(local[i], 100, i));
  printf("%d %d %d\n", fold(add, v, 4), fold(mul, v, 4), fold(pick(1), v, 4));
  /* pick(6) is ops[2], which is mul, so the second comparison prints 0. */
  printf("%d %d\n", ops[0] == add, pick(6) == sub);
}

static long sumdown(long n, long acc, long k)
{
  if (n == 0)
    return acc + k;
  /* The addition after the call keeps this from being a plain tail call, so each frame must
     preserve n. */
  return sumdown(n - 1, acc + n * (n & 7), k) + (n % 3 == 0);
}

static int ackermann(int m, int n)
{
  if (m == 0)
    return n + 1;
  if (n == 0)
    return ackermann(m - 1, 1);
  return ackermann(m - 1, ackermann(m, n - 1));
}

static double harmonic(int n, double x)
{
  /* here is computed before the recursion and must survive it in every frame. */
  double here = x / n;
  return n == 1 ? here : here + harmonic(n - 1, x);
}

static int mutualb(int);
static int mutuala(int n) { return n == 0 ? 1 : mutualb(n - 1) + 1; }
/* The remainder keeps results below 1000 through the thousands of alternating calls. */
static int mutualb(int n) { return n == 0 ? 0 : mutuala(n - 1) * 2 % 1000; }

int main(void)
{
  jumps();
  pointers();
  printf("%ld %d %.6f %d\n", sumdown(20000, 0, 5), ackermann(2, 300),
         harmonic(5000, 2.0), mutuala(9999));
  return 0;
}
