/* Calls: old-style definitions whose char, short and float parameters
   are promoted, twenty and more mixed arguments, thirty live values,
   long expressions, 100 KB stack frames, and setjmp and longjmp. */
#include <stdio.h>
#include <setjmp.h>

/* Sends values through calls with promoted parameters, long argument lists, many live locals and
   large frames, and prints a number that depends on the operands. The last part leaves nested
   calls by longjmp instead of returning. That part shares env and level: setjmp must fill env, and
   its caller must still be active, before anything jumps through it. */
int oldc(c, s, f, d, u) char c; short s; float f; double d; unsigned char u;
{
  return (int)(c * 1000 + s * 10 + f * 4 + d + u);
}

double oldf(f, g) float f, g;
{
  /* f keeps its declared type inside the body even though callers pass a double, so the comparison
     adds 1. */
  return f * g + (sizeof f == sizeof(float));
}

double oldfx(n, f, g) int n; float f, g;
{
  return n + f * g + oldc(1, 2, f, g, 3);
}

unsigned short olds(a, b) unsigned short a; short b;
{
  /* 65535 + 3 is computed in int and cut to 16 bits, giving 2. */
  return (unsigned short)(a + b);
}

/* Floating and integer arguments are summed apart, and the factors 1000, 7, 3 and -1 make a
   misplaced argument likely to change the result. With main's values s1 is 113.375 and s2 is 382,
   which gives 116028. */
long many(int a, double b, int c, double d, char e, float f, short g,
          long h, int i, double j, unsigned k, int l, double m, int n,
          float o, int p, double q, int r, char s, double t, int u,
          long v, double w, int x)
{
  double s1 = b + d + f + j + m + o + q + t + w;
  long s2 = a + c + e + g + h + i + (long)k + l + n + p + r + s + u + v + x;
  return (long)(s1 * 1000) + s2 * 7 + a * 3 - x;
}

static unsigned pressure(unsigned *v)
{
  /* v must hold at least 30 elements. Unsigned arithmetic lets the sums and products wrap freely. */
  unsigned a0 = v[0], a1 = v[1], a2 = v[2], a3 = v[3], a4 = v[4], a5 = v[5];
  unsigned a6 = v[6], a7 = v[7], a8 = v[8], a9 = v[9], b0 = v[10], b1 = v[11];
  unsigned b2 = v[12], b3 = v[13], b4 = v[14], b5 = v[15], b6 = v[16];
  unsigned b7 = v[17], b8 = v[18], b9 = v[19], c0 = v[20], c1 = v[21];
  unsigned c2 = v[22], c3 = v[23], c4 = v[24], c5 = v[25], c6 = v[26];
  unsigned c7 = v[27], c8 = v[28], c9 = v[29];
  int i;
  for (i = 0; i < 3; i++) {
    /* Each statement uses values already changed by those before it, so the statements can't be
       reordered. */
    a0 += a1 * b2 - c3; a1 ^= a2 + b3; a2 -= a3 * c4; a3 += a4 - b5;
    a4 = a5 + c6 * 2; a5 += a6 - b7; a6 ^= a7 + c8; a7 -= a8 * b9;
    a8 += a9 + c9; a9 = a0 - b0; b0 += b1 * c0; b1 ^= b2 + c1;
    b2 -= b3 - c2; b3 += b4 * a1; b4 ^= b5 - a2; b5 += b6 + a3;
    b6 -= b7 * a4; b7 += b8 - a5; b8 ^= b9 + a6; b9 += c0 - a7;
    c0 -= c1 * a8; c1 += c2 + a9; c2 ^= c3 - b0; c3 += c4 * b1;
    c4 -= c5 + b2; c5 += c6 - b3; c6 ^= c7 * b4; c7 += c8 + b5;
    c8 -= c9 - b6; c9 += a0 ^ b7;
  }
  return a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + b0 + b1 + b2 +
         b3 + b4 + b5 + b6 + b7 + b8 + b9 + c0 + c1 + c2 + c3 + c4 + c5 +
         c6 + c7 + c8 + c9;
}

static double fpressure(double x)
{
  double a = x, b = x * 2, c = x + 3, d = x - 4, e = x / 5, f = a * b;
  double g = c - d, h = e + f, i = g * h, j = a - i, k = b + j, l = c * k;
  return (a + b) * (c - d) + (e * f - g) / (h + 1) + i - j * k + l / 1000 +
         (a * (b + (c * (d - (e * (f + (g - h))))))) / (i + j + k + l + 1);
}

static unsigned long_expression(unsigned a, unsigned b, int c, int d)
{
  /* The term (a | b) & ~(a ^ b) equals a & b. */
  return ((a * 3 + b) ^ (a >> 3)) + ((b << 2) | (a & 0xff)) -
         (unsigned)((c * d) % 97) + ((a | b) & ~(a ^ b)) * 5u +
         (unsigned)(c > d ? c - d : d - c) + ((a + b + (unsigned)c) >> 1) *
         ((b - a) >> 2) + (unsigned)(-c * 3 + d / 7 - (c ^ d)) +
         ((a % 13 + b % 17) << 3) + (a && b) + (!c || d);
}

static int big_frame(int n)
{
  /* Each level owns its own buffer, so n = 3 nests four of them, about 400 KB of stack. */
  char buf[100000];
  int i, sum = 0;
  for (i = 0; i < (int)sizeof buf; i++)
    buf[i] = (char)(i * n);
  /* Samples every 997th element; sum then has to survive the recursive call. */
  for (i = 0; i < (int)sizeof buf; i += 997)
    sum += buf[i];
  if (n > 0)
    sum += big_frame(n - 1);
  return sum;
}

static int big_array_arg(int a, int b)
{
  int big[25000];
  big[0] = a;
  big[24999] = b;
  big[12345] = a * b;
  return big[0] + big[24999] + big[12345];
}

static jmp_buf env;
static int level;

static void dive(int n)
{
  char pad[1000];
  pad[n] = (char)n;
  /* level is static, so its value outlives the jump; at n = 7 it is 14. */
  level = n + pad[n];
  if (n == 7)
    longjmp(env, n * 3);
  dive(n + 1);
}

static void jumps(void)
{
  /* volatile is needed because tries changes between setjmp and longjmp; an ordinary local could
     have an indeterminate value afterwards. */
  volatile int tries = 0;
  /* Control comes through here three times: r is 0, then 21 from dive, then 22 from the second
     jump. By then tries is 3 and the line below prints. */
  int r = setjmp(env);
  tries++;
  if (r == 0)
    dive(0);
  else if (tries < 3)
    longjmp(env, r + 1);
  printf("setjmp %d %d %d\n", r, tries, level);
  /* longjmp turns a value of 0 into 1, so the condition fails on the second return and the loop of
     jumps ends. */
  if (setjmp(env) == 0)
    longjmp(env, 0);
  printf("zero value\n");
}

int main(void)
{
  unsigned v[30];
  int i;
  for (i = 0; i < 30; i++)
    v[i] = (unsigned)(i * 37 - 300);
  printf("%d %d\n", oldc('A', 30000, 2.75f, 3.5, 255), oldc(-3, -2, -0.5f, 1.0, 1));
  printf("%g %g %d\n", oldf(1.5f, 2.25f), oldfx(1, 1.5f, 2.25f),
         olds(65535, 3));
  printf("%ld\n", many(1, 2.5, 3, 4.25, 'e', 6.5f, 7, 8L, 9, 10.125, 11u, 12,
                       13.5, 14, 15.75f, 16, 17.0, 18, 's', 20.5, 21, 22L,
                       23.25, 24));
  printf("%u %.6g %.6g\n", pressure(v), fpressure(1.5), fpressure(-7.25));
  printf("%u %u\n", long_expression(123456u, 7890u, -45, 67),
         long_expression(4000000000u, 3u, 1000, -1000));
  printf("%d %d\n", big_frame(3), big_array_arg(6, 7));
  jumps();
  return 0;
}
