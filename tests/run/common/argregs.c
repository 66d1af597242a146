/* Calls: leaf functions, more than six argument words, floating
   arguments in integer registers and on the stack, recursion, function
   pointers, struct arguments and results, static locals. */
#include "print.h"

struct big { int a[9]; char c; };
struct small { short s; char c; };

static int leaf(int a, int b) { return a * 2 + b; }
/* Distinct weights make swapped arguments show: passing 1 to 8 in order gives the sum of squares,
   204. */
static int eight(int a, int b, int c, int d, int e, int f, int g, int h) {
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h;
}
/* Interleaves integer and floating types; the call in main gives 1 + 5 + 0.75 + 16 + 5.625 - 18 =
   10.375. */
static double mixed(int a, double b, float c, int d, double e, double f) {
  return a + b * 2 + c * 3 + d * 4 + e * 5 + f * 6;
}
/* Where a double takes two argument words, f straddles the sixth and seventh, part in registers
   and part on the stack. */
static double dlast(int a, int b, int c, int d, int e, double f) {
  return a + b + c + d + e + f;
}
static float fsum(float a, float b, float c, float d, float e, float f,
                  float g) {
  return a + b + c + d + e + f + g;
}
static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
/* Returns the value before the increment and keeps n between calls: 10, 11, 12. */
static int counter(void) {
  static int n = 10;
  return n++;
}
static struct big makebig(int k) {
  struct big b;
  int i;
  for (i = 0; i < 9; i++)
    b.a[i] = k * i;
  b.c = 'A' + k;
  return b;
}
/* For makebig(3) the elements add up to 108 and c is 'D', 68 in ASCII, so the result is 176. */
static int sumbig(struct big b) {
  int i, s = b.c;
  for (i = 0; i < 9; i++)
    s += b.a[i];
  b.a[0] = 999; /* a copy: the caller's struct is unchanged */
  return s;
}
/* Building the result in y keeps x.s intact until it is read. */
static struct small swap(struct small x) {
  struct small y;
  y.s = x.c;
  y.c = (char)x.s;
  return y;
}
static int apply(int (*fn)(int, int), int x, int y) { return fn(x, y); }
/* Taking x's address means the write through p must be seen by the return: 37 becomes 42. */
static int addressed(int x) {
  int *p = &x;
  *p += 5;
  return x;
}

int main(void) {
  struct big b;
  struct small s;
  int i;
  printi(leaf(3, 4)); nl();
  printi(eight(1, 2, 3, 4, 5, 6, 7, 8)); nl();
  printd(mixed(1, 2.5, 0.25f, 4, 1.125, -3.0)); nl();
  printd(dlast(1, 2, 3, 4, 5, 0.5)); nl();
  printd(fsum(1, 2, 3, 4, 5, 6, 7.5f)); nl();
  printi(fib(15)); nl();
  for (i = 0; i < 3; i++)
    printi(counter());
  nl();
  b = makebig(3);
  printi(sumbig(b)); putchar(' '); printi(b.a[0]); putchar(b.c); nl();
  s.s = 66;
  s.c = 'x';
  s = swap(s);
  printi(s.s); putchar(' '); printi(s.c); nl();
  printi(apply(leaf, 10, 20)); nl();
  printi(addressed(37)); nl();
  /* The exit status is checked data too: fib(10) is 55. */
  return fib(10);
}
