/* long and unsigned long at their boundaries (64 bits on alpha, 32
   elsewhere): constants at the edges of every width, conversions to and
   from the narrower types, comparisons, division and remainder, and
   shifts by constant counts up to the width less one. */
#include <stdio.h>
#include <limits.h>

/* The 32-bit minimum is built as -2147483647L - 1 because 2147483648 does not fit a 32-bit long. */
static long lvals[] = {0, 1, -1, 127, -128, 255, 32767, -32768, 65535,
                       65536, 2147483647L, -2147483647L - 1, LONG_MAX,
                       LONG_MIN, LONG_MAX - 1, LONG_MIN + 1};
static unsigned long uvals[] = {0, 1, 255, 65535, 65536, 4294967295UL,
                                ULONG_MAX, ULONG_MAX - 1, ULONG_MAX / 2,
                                ULONG_MAX / 2 + 1};
#define N(a) (sizeof(a) / sizeof(a[0]))

static unsigned long fold;

/* Folds each result into one running value. The product makes order count, so adding, dropping or
   moving a mix call changes the printed folds; unsigned arithmetic wraps harmlessly. */
static void mix(unsigned long v)
{
  fold = (fold ^ v) * 1000003UL + (fold >> 7);
}

static void conversions(long l)
{
  int i = (int)l;
  unsigned u = (unsigned)l;
  short s = (short)l;
  unsigned short us = (unsigned short)l;
  signed char c = (signed char)l;
  unsigned char uc = (unsigned char)l;
  double d = (double)l;
  /* The last two columns widen the 32-bit values again: with a 64-bit long and l = -1, u is
     zero-extended to 4294967295 while i is sign-extended to all ones. */
  printf("%ld: %d %u %d %u %d %u %.1f %ld %lu\n", l, i, u, s, us, c, uc, d,
         (long)u, (unsigned long)i);
}

static void compare(long a, long b, unsigned long ua, unsigned long ub)
{
  /* One bit per comparison, signed in bits 0 to 5 and unsigned in 6 to 9. For -1 and 0 the signed
     part gives 1 + 2 + 32 and the unsigned part 256 + 512, together 803, since -1 converts to
     ULONG_MAX. */
  int r = (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 |
          (a == b) << 4 | (a != b) << 5 | (ua < ub) << 6 |
          (ua <= ub) << 7 | (ua > ub) << 8 | (ua >= ub) << 9;
  mix(r);
}

static void divide(long a, long b)
{
  /* Division by zero is undefined, and so is LONG_MIN / -1, whose quotient does not fit. These
     pairs leave fold untouched. */
  if (b == 0 || (a == LONG_MIN && b == -1))
    return;
  mix(a / b);
  mix(a % b);
  mix((unsigned long)a / (unsigned long)b);
  mix((unsigned long)a % (unsigned long)b);
}

#define ALL8(X, b) X(b + 0) X(b + 1) X(b + 2) X(b + 3) X(b + 4) X(b + 5) \
  X(b + 6) X(b + 7)
#define ALL32(X) ALL8(X, 0) ALL8(X, 8) ALL8(X, 16) ALL8(X, 24)

static void constshifts(long l, unsigned long u)
{
#define LOW(k) mix(u << (k)); mix(u >> (k)); mix((unsigned long)(l >> (k)));
/* The if keeps this from running with a 32-bit long, but the shifts are still compiled there; the
   remainder keeps their constant counts below the width, turning 33 into 1. */
#define HIGH(k) if (sizeof(long) > 4) { \
    mix(u << (k + 32) % (sizeof(long) * 8)); \
    mix(u >> (k + 32) % (sizeof(long) * 8)); \
    mix((unsigned long)(l >> (k + 32) % (sizeof(long) * 8))); }
  ALL32(LOW)
  ALL32(HIGH)
#undef LOW
#undef HIGH
}

static void arith(long a, long b)
{
  /* Unsigned copies make overflow in the sums and products wrap instead of being undefined. */
  unsigned long ua = a, ub = b;
  mix(ua + ub);
  mix(ua - ub);
  mix(ua * ub);
  mix(~ua & ub);
  mix(ua | ~ub);
  mix(ua ^ ub);
  mix(-ua);
  mix(ua + 0x7fffffffUL);
  mix(ua * 0x10001UL);
  /* The shifts bind tighter than & and run left to right; with a 32-bit long the mask is
     0x00ffff00. */
  mix(ua & ULONG_MAX << 16 >> 8);
}

int main(void)
{
  unsigned i, j;
  for (i = 0; i < N(lvals); i++)
    conversions(lvals[i]);
  for (i = 0; i < N(uvals); i++)
    printf("%lu %lx %ld %.1f\n", uvals[i], uvals[i], (long)uvals[i],
           (double)uvals[i]);
  for (i = 0; i < N(lvals); i++)
    for (j = 0; j < N(lvals); j++) {
      compare(lvals[i], lvals[j], lvals[i], lvals[j]);
      divide(lvals[i], lvals[j]);
      arith(lvals[i], lvals[j]);
    }
  printf("fold %lx\n", fold);
  /* There are 16 signed values and 10 unsigned ones, so the index into uvals starts over at i =
     10. fold is not reset and carries on from the line above. */
  for (i = 0; i < N(lvals); i++)
    constshifts(lvals[i], uvals[i % N(uvals)]);
  printf("fold %lx\n", fold);
  printf("%ld %ld %lu %lu\n", LONG_MAX + LONG_MIN, LONG_MIN / 2,
         ULONG_MAX >> 1, (unsigned long)LONG_MIN);
  /* The first value depends on the width of long: 4294967295 with 64 bits, -1 with 32. */
  printf("%ld %ld\n", (long)(unsigned)-1, (long)(int)0x80000000U);
  /* In the second comparison -1L converts to unsigned long and becomes the largest value, so it
     prints 0. */
  printf("%d %d\n", (int)(LONG_MAX > 4294967295UL), (int)(-1L < 0UL));
  return 0;
}
