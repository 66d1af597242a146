/* Shifts by every count from 0 to the width less one, of signed and
   unsigned operands of every integer type, by constant and by variable
   counts, and the compound forms. */
#include <stdio.h>

static unsigned long ulbits(void)
{
  return sizeof(unsigned long) * 8;
}

static void byvariable(void)
{
  unsigned long ul = 0xfedcba98UL, ulh = 0;
  long l = -123456789L;
  unsigned u = 0x89abcdefU;
  int i = -987654321;
  unsigned short us = 0xbeef;
  short s = -12345;
  unsigned char uc = 0xa5;
  signed char sc = -77;
  unsigned n;
  unsigned long sum = 0;
  /* Two shifts by 16 stand in for one by 32, which would be undefined on a 32-bit long even though
     this branch is not taken there. Otherwise ulh stays 0. */
  if (ulbits() > 32)
    ulh = (ul << 16) << 16 | 0x13579bdfUL;
  for (n = 0; n < 32; n++) {
    printf("%2u u %08x %08x i %08x %08x\n", n, u << n, u >> n,
           (unsigned)(i << n), (unsigned)(i >> n));
    /* The narrow operands promote to int, so counts up to 31 are valid for them: us >> 16 is 0,
       while s >> 16 is filled from the sign. */
    printf("   us %08x %08x s %08x %08x uc %08x %08x sc %08x %08x\n",
           (unsigned)(us << n), (unsigned)(us >> n), (unsigned)(s << n),
           (unsigned)(s >> n), (unsigned)(uc << n), (unsigned)(uc >> n),
           (unsigned)(sc << n), (unsigned)(sc >> n));
  }
  /* Long results are summed rather than printed one by one; multiplying by 31 makes the order of
     counts matter. */
  for (n = 0; n < ulbits(); n++) {
    sum = sum * 31 + (ul << n) + (ul >> n) + (unsigned long)(l << n) +
          (unsigned long)(l >> n) + (ulh << n) + (ulh >> n);
    /* With a 64-bit long ulh has its top bit set, so the cast turns this into a right shift of a
       negative value. */
    sum ^= (unsigned long)((long)ulh >> n);
  }
  printf("long sum %lx\n", sum % 0xfffffffbUL);
}

/* Pastes literal counts, so each shift has a constant operand, unlike the loops above. */
#define ALL(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) \
  X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) \
  X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31)

/* Neither fold is cleared between calls, so the second "constant" line also depends on the first
   call. */
static unsigned ufold;
static unsigned ifold;

static void byconstant(unsigned u, int i)
{
#define ONE(k) ufold = ufold * 3 + (u << k) + (u >> k); \
  ifold = ifold * 5 + (unsigned)(i << k) + (unsigned)(i >> k);
  ALL(ONE)
#undef ONE
  printf("constant %08x %08x\n", ufold, ifold);
}

static void compound(void)
{
  unsigned u;
  int i;
  unsigned char uc;
  signed char sc;
  short s;
  int n;
  for (n = 0; n < 32; n += 3) {
    u = 0xdeadbeefU;
    i = -0x1234567;
    u <<= n;
    i >>= n;
    uc = 0x96;
    sc = -0x55;
    s = -0x1235;
    /* The mask keeps the count within 0..7, and the result is cut back to 8 bits: at n = 3, 0x96
       << 3 is 0x4b0 and uc becomes 0xb0, printed as 176. */
    uc <<= n & 7;
    sc >>= n & 7;
    /* A wider mask suits the 16-bit operand; bits shifted past its width are dropped when s is
       stored. */
    s <<= n & 15;
    printf("compound %d %08x %d %d %d %d\n", n, u, i, uc, sc, s);
    u = 0xdeadbeefU;
    u >>= n;
    i = 0x1234567;
    i <<= n & 7;
    printf("compound %d %08x %d\n", n, u, i);
  }
}

/* A shift count held in a narrower or wider type than the operand. */
static void counttypes(void)
{
  unsigned char c;
  unsigned long lc;
  unsigned u = 0x80000001U;
  for (c = 0; c < 32; c += 7)
    printf("char count %u %08x %08x\n", c, u << c, u >> c);
  /* The result takes the type of the promoted left operand, not of the count, so -65536 >> lc is
     an int and matches %d. */
  for (lc = 1; lc < 32; lc += 9)
    printf("long count %lu %08x %d\n", lc, u >> lc, -65536 >> lc);
}

int main(void)
{
  byvariable();
  byconstant(0x89abcdefU, -987654321);
  byconstant(1, -1);
  compound();
  counttypes();
  return 0;
}
