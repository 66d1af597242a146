/* 4-byte unsigned quotients and remainders must come out zero-extended in
   their 64-bit registers: shifts and comparisons of the result see every
   bit above the 32 as zero. */
#include <stdio.h>

unsigned a = 0xFFFFFFFF, one = 1, seven = 7;

int main(void) {
  unsigned q = (a << 7) / one, r = (a << 7) % seven;
  printf("%u\n", ((a << 7) / one) >> 8);
  printf("%d\n", (unsigned)-1 < (a << 7) / one);
  printf("%u %u %u\n", q, r, (a % seven) >> 1);
  printf("%d %d\n", (a / seven) > 0x7fffffffu, (a / one) == a);
  printf("%u\n", (a / one + a % seven) >> 4);
  return 0;
}
