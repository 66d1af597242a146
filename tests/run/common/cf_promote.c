/* Integer promotions and the usual arithmetic conversions at the types'
   limits: unsigned short and unsigned char promote to int (so their
   products and differences are signed), char arithmetic and its
   wrapping on conversion back, mixed signed/unsigned comparisons and
   divisions, long against unsigned int, and / and % of negative
   operands (which round toward zero), shifts of promoted operands. */
#include <limits.h>
#include <stdio.h>

int main(void)
{
  volatile unsigned short us = 65535, us2 = 2;
  volatile unsigned char uc = 255;
  volatile signed char sc = -128;
  volatile char c = 100;
  volatile short s = SHRT_MIN;
  volatile int i = -7, j = 2, imin = INT_MIN;
  volatile unsigned u = 3;
  volatile long l = -1;
  volatile unsigned long ul = 1;
  static const int num[] = {7, -7, 7, -7, 0, -1, 1, INT_MAX, INT_MIN + 1};
  static const int den[] = {2, 2, -2, -2, -5, 3, -3, -1, -1};
  unsigned k;
  char cc;
  unsigned char ucc;
  printf("%d %d %d\n", us - us2 > 0, us2 - us < 0, uc - 256 < 0);
  printf("%d %d %ld\n", us * us2, us2 * us2 * us2, (long)uc * uc * uc);
  printf("%d %d %d\n", (int)(us2 * us2 - 5) < 0, uc + uc, sc - 1);
  printf("%d %d %d %d\n", u > -1, i < u, l < u, l < ul);
  printf("%u %u %lu\n", i / u, i % u, (unsigned long)(i + u));
  printf("%d %d %d\n", c + c, (char)(c + c) == (char)200, sc * sc);
  cc = (char)(c * 3);
  ucc = (unsigned char)(uc + 2);
  printf("%d %d %d\n", cc == (char)300, ucc, (unsigned char)-1);
  printf("%d %d %d\n", s - 1, -s, (short)(s - 1));
  printf("%d %u %d\n", imin / 1, (unsigned)imin / 2, imin % 7);
  for (k = 0; k < sizeof num / sizeof num[0]; k++)
    printf("%d,%d ", num[k] / den[k], num[k] % den[k]);
  printf("\n%d %d %d %d\n", i / j, i % j, -i / -j, i % -j);
  printf("%d %d %u %d\n", uc << 23 > 0, us << 15 > 0, u << 31, 1 << 30);
  printf("%d %ld %lu\n", -1 < 0u, -1L < 1u ? 1L : 0L, -1L + 0ul);
  printf("%d %d\n", (unsigned char)(sc + uc), (signed char)(uc + 1));
  printf("%d\n", ~uc);
  return 0;
}
