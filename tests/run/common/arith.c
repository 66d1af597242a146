/* Integer arithmetic: every operator at char, short, int and unsigned
   width, shifts by constants and by variables, division and remainder of
   negative numbers, conversions between the widths. */
#include <stdio.h>

/* b must not be zero because of / and %; vals contains no zero. */
static int ops(int a, int b) {
  return (a + b) ^ (a - b) * 3 ^ (a * b) ^ (a / b) ^ (a % b) ^ (a & b) ^
         (a | b) ^ ~a ^ -b;
}

static unsigned uops(unsigned a, unsigned b) {
  return (a + b) ^ (a - b) ^ (a * b) ^ (a / b) ^ (a % b) ^ (a >> 3) ^
         (b << 5) ^ (a & ~b);
}

int main(void) {
  static const int vals[] = {1, -1, 7, -7, 100, -100, 12345, -98765,
                             0x7fffffff, 3};
  int i, j, n = sizeof vals / sizeof vals[0];
  /* Unsigned, so the running hash wraps with defined behaviour; multiplying by 31 makes it depend
     on the order of results. */
  unsigned sum = 0;
  signed char c = -100;
  unsigned char uc = 200;
  short s = -30000;
  unsigned short us = 60000;
  int sh;
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++) {
      sum = sum * 31 + ops(vals[i], vals[j]);
      sum = sum * 31 + uops(vals[i], vals[j]);
    }
  printf("sum %u\n", sum);
  printf("div %d %d %d %d\n", -7 / 2, -7 % 2, 7 / -2, 7 % -2);
  printf("widths %d %d %d %d\n", c, uc, s, us);
  /* Operands promote to int and the store narrows: -300 becomes -44, 300 becomes 44, -40000
     becomes 25536 and 70000 becomes 4464. */
  c = c * 3;
  uc = uc + 100;
  s = s - 10000;
  us = us + 10000;
  printf("wrapped %d %d %d %d\n", c, uc, s, us);
  /* Steps of 5 end at 30, keeping each count below the 32-bit width. */
  for (sh = 0; sh < 32; sh += 5)
    printf("shift %d: %d %u %d\n", sh, -12345 >> sh, 0xdeadbeefu >> sh,
           1 << sh);
  printf("const shifts %d %u %d\n", -256 >> 4, 0x80000000u >> 31, 3 << 30);
  /* -1 < 1u is false because -1 converts to the largest unsigned value; the others are true. */
  printf("compare %d %d %d %d\n", -1 < 1, -1 < 1u, (unsigned char)-1 > 0,
         (short)-1 < 0);
  printf("big consts %d %u %d\n", 0x12345678 + 1, 65536u * 3, -32769);
  return sum % 100;
}
