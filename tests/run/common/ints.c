/* 4-byte values in 64-bit registers: signed results sign-extended,
   unsigned ones zero-extended, across arithmetic, shifts, logic,
   conversions, comparisons and stores of every width. */
#include <stdio.h>

/* Prints 32-bit arithmetic next to conversions to long and to narrower types, so a wrong extension
   of a result would change the output. Helper functions repeat an addition and a mask with
   operands that arrive as parameters. */
static unsigned uadd(unsigned a, unsigned b) { return a + b; }
static int band(int a, int b) { return a & b; }

int main(void) {
  unsigned u = 4000000000u, v = 500000000u, w;
  int i = -7, j = 3, k;
  long l = -1234567L, m;
  unsigned long ul;
  signed char sc;
  unsigned char uc;
  short sh;
  unsigned short us;
  w = u + v;
  printf("%u %u %u %u\n", w, u - v * 9, u * 3, ~u);
  printf("%d %d %d %d %d\n", i / j, i % j, i * j, i << 3, i >> 1);
  printf("%u %u %u %u\n", u / 7, u % 7, u >> 3, u << 2);
  printf("%d %d %d %d\n", band(-1, 0x7fffffff), i | 0x100, i ^ -1, ~i);
  printf("%u\n", uadd(u, v));
  /* 4000000000 is above the int range and comes out as 4000000000 - 2^32 = -294967296, hence k <
     0. */
  k = (int)u;
  printf("%d %d %d\n", k, k < 0, (int)u < 0);
  ul = (unsigned long)i;
  printf("%lu %lu\n", ul, (unsigned long)u);
  m = l * 1000 / 3;
  printf("%ld %ld %ld\n", m, l % 1000, l >> 4);
  printf("%d %d\n", (int)l, (int)(unsigned)l);
  sc = (signed char)200;
  uc = (unsigned char)300;
  sh = (short)40000;
  us = (unsigned short)70000;
  printf("%d %d %d %d\n", sc, uc, sh, us);
  printf("%d %d %d\n", u > v, (unsigned)i > 5u, i < j);
  /* The unsigned difference v - u wraps to 794967296, so it tests above zero although v is
     smaller. */
  printf("%d %d\n", (int)(u >> 31), (int)(v - u > 0));
  {
    int a[5], n;
    long s = 0;
    for (n = 0; n < 5; n++)
      a[n] = n * n - 10;
    /* The elements are -10, -9, -6, -1 and 6, so the weighted sum is 24 - 3 - 12 - 9 + 0 = 0. */
    for (n = 4; n >= 0; n--)
      s += a[n] * (long)n;
    printf("%ld\n", s);
  }
  return 0;
}
