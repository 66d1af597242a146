/* Calling conventions: many integer arguments (some on the stack),
   structures passed by value in registers and on the stack, functions
   with and without calls, register pressure across calls, and a variadic
   function of our own forwarding to vprintf. */
#include <stdarg.h>
#include <stdio.h>

struct pt { int x, y; };
struct three { char c[3]; };
struct big { int v[6]; };

static int eight(int a, int b, int c, int d, int e, int f, int g, int h) {
  return a - b + c * d - e + f * g - h;
}

static int ptsum(struct pt p, int k, struct pt q) {
  return p.x * 1000 + p.y * 100 + k * 10 + q.x - q.y;
}

static int chars(struct three t, char c, struct big b) {
  return t.c[0] + t.c[1] + t.c[2] + c + b.v[0] + b.v[5];
}

static int leaf(int a, int b) { return a * b + a; }

static int pressure(int a) {
  int b = a + 1, c = a + 2, d = a + 3, e = a + 4, f = a + 5, g = a + 6;
  int h = leaf(b, c) + leaf(d, e);
  return a + b + c + d + e + f + g + h + leaf(f, g);
}

static int sum(int n, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, n);
  while (n-- > 0)
    s += va_arg(ap, int);
  va_end(ap);
  return s;
}

static void say(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vprintf(fmt, ap);
  va_end(ap);
}

int main(void) {
  struct pt p = {1, 2}, q = {30, 4};
  struct three t = {{1, 2, 3}};
  struct big b = {{10, 20, 30, 40, 50, 60}};
  printf("eight %d\n", eight(1, 2, 3, 4, 5, 6, 7, 8));
  printf("ptsum %d\n", ptsum(p, 7, q));
  printf("chars %d\n", chars(t, 4, b));
  printf("pressure %d\n", pressure(10));
  printf("sum %d %d\n", sum(3, 1, 2, 3), sum(6, 1, 2, 3, 4, 5, 6));
  say("say %d %s %c %g\n", 42, "str", 'z', 2.5);
  return 0;
}
