/* Calling convention: argument word k travels in $(16+k) or $f(16+k)
   whatever the types before it; words beyond the sixth go on the stack;
   structures are passed word by word; leaf functions keep parameters in
   their argument registers; recursion. */
#include <stdio.h>

struct big { char tag[3]; int a, b, c; double d; long e, f, g; };
struct odd { char c[13]; };

static double mixed(int i, double d, float f) { return i + d * f; }

static long many(int a, long b, double c, int d, float e, long f, int g,
                 double h, long i) {
  return a + b + (long)c + d + (long)e + f + g * 10 + (long)(h * 100) + i;
}

static long sumbig(int k, struct big s, int after) {
  return k + s.tag[0] + s.tag[2] + s.a + s.b + s.c + (long)s.d + s.e + s.f +
         s.g + after * 1000;
}

static struct odd mkodd(int seed) {
  struct odd o;
  int i;
  for (i = 0; i < 13; i++)
    o.c[i] = (char)('a' + (seed + i) % 26);
  return o;
}

static int oddsum(struct odd o) {
  int i, s = 0;
  for (i = 0; i < 13; i++)
    s += o.c[i];
  return s;
}

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static long fact(long n) { return n <= 1 ? 1 : n * fact(n - 1); }

static int ack(int m, int n) {
  if (m == 0)
    return n + 1;
  if (n == 0)
    return ack(m - 1, 1);
  return ack(m - 1, ack(m, n - 1));
}

static double leaf(double x, float y, int z) {
  double t = x * y;
  return t + z;
}

int main(void) {
  struct big s;
  struct odd o;
  s.tag[0] = 'A';
  s.tag[1] = 'B';
  s.tag[2] = 'C';
  s.a = 1;
  s.b = 20;
  s.c = 300;
  s.d = 4000.75;
  s.e = 50000;
  s.f = 600000;
  s.g = 7000000;
  printf("%g\n", mixed(3, 2.5, 4.0f));
  printf("%ld\n", many(1, 2, 3.5, 4, 5.25f, 6, 7, 8.125, 9));
  printf("%ld\n", sumbig(5, s, 7));
  o = mkodd(3);
  printf("%.13s %d\n", o.c, oddsum(o));
  printf("%d %ld %d\n", fib(20), fact(15), ack(2, 3));
  printf("%g\n", leaf(1.5, 2.0f, 3));
  printf("%d %s %c %g %ld %u %x %g %d\n", 1, "two", '3', 4.5, 5L, 6u, 255,
         8.25, 9);
  return fib(10) % 256;
}
