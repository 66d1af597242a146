/* 32-bit unsigned and int results widened to long and compared, shifted
   and divided after operations that wrap at 32 bits (sums, products,
   differences, negation, shifts, complements), so that a machine whose
   registers are wider than int must cut each result to its type before
   it is widened, zero-extended for unsigned and sign-extended for int;
   and conversions between long, unsigned long, int and unsigned at the
   32-bit boundaries. */
#include <stdio.h>

static volatile unsigned big = 0xfffffff0u, three = 3, top = 0x80000000u;
static volatile int neg = -5, ibig = 0x7ffffff0;
static volatile long lbig = 0x7fffffffL;

static long widen(unsigned u) { return (long)u; }
static unsigned long uwiden(unsigned u) { return u; }
static long iwiden(int i) { return i; }

int main(void)
{
  unsigned u;
  int i;
  long l;
  printf("%ld %ld %ld %ld\n", widen(big + 0x20u), widen(big * three),
         widen(three - big), widen(-three));
  printf("%lu %lu %lu\n", uwiden(top << 1), uwiden(~big), uwiden(top + top));
  printf("%ld %ld\n", iwiden((int)(big + 0x20u)), iwiden(neg * 3));
  u = big + 0x20u;
  printf("%d %d %d\n", u < 0x20u, (long)u == 0x10L, (unsigned long)u >> 4 == 1);
  u = top * 2u;
  printf("%d %lu\n", u == 0, (unsigned long)(top * 2u) / 2);
  printf("%lu %ld\n", (unsigned long)(big + big) >> 1, (long)(big << 4) / 16);
  l = (long)(unsigned)neg;
  printf("%ld %ld\n", l / 2, (long)(unsigned)(neg * 2) % 100);
  i = (int)((unsigned)ibig + 0x10u);
  printf("%d %ld %ld\n", i, (long)ibig - 0x10, (long)(i >> 4));
  printf("%ld %lu %d %u\n", (long)(int)lbig, (unsigned long)(unsigned)lbig,
         (int)((unsigned long)lbig + 1 > 0x7fffffffUL),
         (unsigned)lbig + 1u);
  printf("%ld %ld\n", (long)((unsigned)neg >> 1), (long)(neg >> 1));
  printf("%d %d\n", (unsigned)neg > 0x7fffffffu, (long)(unsigned)neg > 0);
  printf("%ld\n", (long)(big / three) + (long)(big % three) * 1000000000L);
  return 0;
}
