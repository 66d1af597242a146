/* Division and remainder by constants, which a compiler may turn into
   shifts and multiplications: powers of two, others, their negatives,
   1 and -1, applied to values of each signedness and width at the ends
   of their ranges (quotients round toward zero, remainders take the
   dividend's sign); and the same divisors held in variables, which
   must agree. */
#include <limits.h>
#include <stdio.h>

#define DIVS(F) F(1) F(2) F(3) F(4) F(5) F(7) F(8) F(10) F(16) F(100) \
  F(256) F(1000) F(32768) F(65536) F(0x40000000) F(-1) F(-2) F(-3) F(-8) \
  F(-10) F(-65536)
#define UDIVS(F) F(1u) F(2u) F(3u) F(7u) F(8u) F(10u) F(641u) F(65536u) \
  F(0x80000000u) F(0xfffffffeu) F(0xffffffffu)

static volatile int divisor;
static volatile unsigned udivisor;

static unsigned mix;
static void note(long q, long r)
{
  mix = mix * 31 + (unsigned)q;
  mix = mix * 31 + (unsigned)r;
}

#define SDIV(d) divisor = d; note(x / d, x % d); \
  if (x / d != x / divisor || x % d != x % divisor) \
    printf("differs: %d / %d\n", x, d);
#define UDIV(d) udivisor = d; note((long)(u / d), (long)(u % d)); \
  if (u / d != u / udivisor || u % d != u % udivisor) \
    printf("differs: %u / %u\n", u, d);
#define CDIV(d) note(c / d, c % d); note(s / d, s % d);

int main(void)
{
  static const int xs[] = {0, 1, -1, 2, -2, 7, -7, 99, -99, 32767, -32768,
                           65535, -65536, 1000000, -1000001, INT_MAX,
                           INT_MIN + 1, INT_MAX - 1, -INT_MAX / 3};
  static const unsigned us[] = {0, 1, 2, 3, 0x7fffffffu, 0x80000000u,
                                0xfffffffeu, 0xffffffffu, 123456789u};
  unsigned k;
  for (k = 0; k < sizeof xs / sizeof xs[0]; k++) {
    int x = xs[k];
    signed char c = (signed char)(x & 0x7f);
    short s = (short)(x % 32768);
    DIVS(SDIV)
    DIVS(CDIV)
    printf("%d: %u  %d %d %d %d\n", x, mix, x / 4, x % 4, x / -16, x % -16);
  }
  for (k = 0; k < sizeof us / sizeof us[0]; k++) {
    unsigned u = us[k];
    UDIVS(UDIV)
    printf("%u: %u  %u %u %u\n", u, mix, u / 10, u % 10, u / 0x80000000u);
  }
  {
    volatile int m = INT_MIN;
    volatile long lm = LONG_MIN;
    printf("%d %d %d %d\n", m / 2, m % 2, m / 65536, m % 3);
    printf("%ld %ld %ld\n", lm / 4, lm % 10, lm / 2 / 2);
  }
  return 0;
}
