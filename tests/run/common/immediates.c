/* Integer arithmetic: every operator on int, unsigned, short and char,
   immediates inside and outside the 13-bit range, shifts, division. */
#include "print.h"

/* The smallest int is written as a subtraction because 2147483648 itself does not fit in int. */
int vals[] = {0, 1, -1, 7, -7, 4091, 4092, -4096, -4097, 100000, -123456,
              2147483647, -2147483647 - 1};
unsigned uvals[] = {0u, 1u, 5u, 4095u, 65535u, 65536u, 0x80000000u,
                    0xffffffffu, 123456789u};

static void ints(int a, int b) {
  printi(a + b); putchar(' ');
  printi(a - b); putchar(' ');
  printi(a * b); putchar(' ');
  /* Skips a zero divisor and the one quotient, 2147483648, that int cannot hold; such a row prints
     two numbers fewer. */
  if (b != 0 && !(a == -2147483647 - 1 && b == -1)) {
    printi(a / b); putchar(' ');
    printi(a % b); putchar(' ');
  }
  printi(a & b); putchar(' ');
  printi(a | b); putchar(' ');
  printi(a ^ b); putchar(' ');
  printi(a & ~b); putchar(' ');
  printi(a | ~b); putchar(' ');
  printi(a ^ ~b); putchar(' ');
  printi(-a); putchar(' ');
  printi(~a); putchar(' ');
  printi(a < b); printi(a <= b); printi(a > b); printi(a >= b);
  printi(a == b); printi(a != b);
  nl();
}

static void uns(unsigned a, unsigned b) {
  printu(a + b); putchar(' ');
  printu(a - b); putchar(' ');
  printu(a * b); putchar(' ');
  if (b != 0) {
    printu(a / b); putchar(' ');
    printu(a % b); putchar(' ');
  }
  /* Masking keeps the count within 0 to 31, as a shift by the full width is undefined: 65535
     shifts by 31, 0x80000000 by 0. */
  printu(a >> (b & 31)); putchar(' ');
  printu(a << (b & 31)); putchar(' ');
  printi(a < b); printi(a <= b); printi(a > b); printi(a >= b);
  nl();
}

/* The right operands are literals here, unlike in ints, so the compiler sees their values. */
static void consts(int a) {
  printi(a + 4091); putchar(' ');
  printi(a + 4092); putchar(' ');
  printi(a - 4096); putchar(' ');
  printi(a - 4097); putchar(' ');
  printi(a * 3); putchar(' ');
  printi(a / 7); putchar(' ');
  printi(a % 7); putchar(' ');
  printi(a >> 3); putchar(' ');
  printi(a << 31); putchar(' ');
  /* The cast makes the shift bring in zeros, giving 1 for negative a and 0 otherwise. */
  printi((unsigned)a >> 31); putchar(' ');
  printi(a & 0xff); putchar(' ');
  printi(a | 0x12345); putchar(' ');
  printi(a > 4091); printi(a < -4096); printi(a == 0); printi(a != 100000);
  nl();
}

/* Each initializer keeps only the low bits: 4091 (0xffb) becomes -5 in c and 251 in uc, but stays
   4091 in s and us. */
static void narrow(int a) {
  signed char c = a;
  unsigned char uc = a;
  short s = a;
  unsigned short us = a;
  printi(c); putchar(' ');
  printi(uc); putchar(' ');
  printi(s); putchar(' ');
  printi(us); putchar(' ');
  printi((signed char)(c + 1)); putchar(' ');
  /* The product is computed as int, then cut to 16 bits: 100000 gives us = 34464, and 103392
     becomes 37856. */
  printu((unsigned short)(us * 3)); putchar(' ');
  nl();
}

int main(void) {
  int i, j, n = sizeof vals / sizeof vals[0];
  int un = sizeof uvals / sizeof uvals[0];
  /* The step of 3 limits b to 0, 7, 4092, 100000 and the smallest int, making 13 * 5 = 65 rows. */
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j += 3)
      ints(vals[i], vals[j]);
  for (i = 0; i < un; i++)
    for (j = 0; j < un; j += 2)
      uns(uvals[i], uvals[j]);
  for (i = 0; i < n; i++) {
    consts(vals[i]);
    narrow(vals[i]);
  }
  return 42;
}
