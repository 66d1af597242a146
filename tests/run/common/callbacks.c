/* Calls: recursion, function pointers, library callbacks, many arguments,
   structures passed by value, atexit. */
#include "decls.h"

struct pt { int x, y; };
struct big { double d; int v[5]; };

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static int sum8(int a, int b, int c, int d, int e, int f, int g, int h) {
  return a - b + c - d + e - f + g - h * 2;
}

static double mix(int a, double b, float c, char d, short e) {
  return a * b + c - d * e;
}

/* x is a sum but y a product, so the two members can't be confused: {3, 4} and {-10, 7} give {-7,
   28}. */
static struct pt add(struct pt a, struct pt b) {
  struct pt r;
  r.x = a.x + b.x;
  r.y = a.y * b.y;
  return r;
}

/* b is the callee's own copy, so main gets 3.75 back in c.d while its own b.d still prints 1.25. */
static struct big scale(struct big b, int k) {
  int i;
  b.d *= k;
  for (i = 0; i < 5; i++)
    b.v[i] *= k;
  return b;
}

/* The sign of the difference gives the order; the values sorted here, -8 to 27, keep it within
   int. */
static int cmp(const void *a, const void *b) {
  return *(const int *)a - *(const int *)b;
}

static void bye(void) { puts("bye"); }

int main(void) {
  int (*op)(int) = fib;
  int v[] = {9, -3, 27, 0, 14, 14, -8};
  int key = 14, *hit, i;
  struct pt p = {3, 4}, q = {-10, 7}, r;
  struct big b = {1.25, {1, 2, 3, 4, 5}}, c;
  char *end;
  double d;
  /* Registered first but run after main returns, so its line comes last. */
  atexit(bye);
  printf("%d %d\n", op(15), sum8(1, 2, 3, 4, 5, 6, 7, 8));
  printf("%.4f\n", mix(7, 2.5, 0.25f, 'A', -3));
  r = add(p, q);
  printf("%d %d\n", r.x, r.y);
  c = scale(b, 3);
  printf("%g %d %d %g\n", c.d, c.v[0], c.v[4], b.d);
  qsort(v, 7, sizeof v[0], cmp);
  for (i = 0; i < 7; i++)
    printf("%d ", v[i]);
  /* bsearch relies on the ascending order qsort has just made with the same cmp. */
  hit = bsearch(&key, v, 7, sizeof v[0], cmp);
  printf("| %d\n", hit ? (int)(hit - v) : -1);
  d = strtod("6.02e1rest", &end);
  printf("%.3f %s %ld\n", d, end, strtol("-0x7f", 0, 16));
  printf("%.6f %.1f %.1f %d\n", sqrt(2.0), floor(-1.5), pow(3.0, 4.0),
         abs(-9));
  return 5;
}
