/* Constants as wide as the alpha's 8-byte long: literals beyond 32 bits,
   conversions of -1, folding that carries past bit 31, shifts, masks and
   divisions of longs, and longs and pointers in initialized data. */
#include <stdio.h>

unsigned long a = -1;
long big = 0x123456789abcdefL, neg = -0x100000000L;
unsigned long masks[] = {0xffffffff00000000UL, 1UL << 40, ~0UL >> 4};
long sum = 4000000000L + 4000000000L;
char *p = (char *)0 + 0x100000000L;
int small = -5;
unsigned usmall = 4000000000u;

/* Case labels beyond 32 bits, dense (a table) and sparse (compares). */
static const char *kind(long v) {
  switch (v) {
  case 0x123456789abcdefL: return "big";
  case -0x100000000L: return "neg";
  case 1: return "one";
  case 0x100000001L: return "one+2^32";
  case 0x100000002L: return "two+2^32";
  case 0x100000003L: return "three+2^32";
  case 0x100000004L: return "four+2^32";
  case 0x100000005L: return "five+2^32";
  default: return "other";
  }
}

int main(void) {
  unsigned long b = -1;
  long c = 2147483647;
  printf("%lx %lx %d %d\n", a, b, a == (unsigned long)(long)-1, b == a);
  printf("%ld %ld %ld\n", big, neg, sum);
  printf("%lx %lx %lx\n", masks[0], masks[1], masks[2]);
  printf("%ld %ld %ld\n", c + 1, c * 4, (c + 1) * (c + 1));
  printf("%lu %lu\n", 18446744073709551615UL / 3, 0x8000000000000000UL >> 63);
  printf("%ld %ld\n", -9223372036854775807L - 1, 9223372036854775807L % 1000);
  printf("%ld %ld %ld\n", 1L << 35, -1L >> 40, (long)(unsigned)-1);
  printf("%lx %lx\n", 0x123456789L & 0xf0f0f0f0f0L, 0x123456789L ^ -1L);
  printf("%d %u %ld %lu\n", small, usmall, (long)usmall, (unsigned long)small);
  printf("%lx %d\n", (unsigned long)p, sizeof(long) == 8);
  printf("%d %d\n", (int)0xffffffffL, (int)(0x7fffffffL + 1 == 2147483648L));
  printf("%d %d\n", big > 0xffffffffL, neg < -4294967295L);
  printf("%s %s %s %s %s %s\n", kind(big), kind(neg), kind(1),
         kind(0x100000003L), kind(3), kind(0x100000006L));
  return 0;
}
