/* The types of unsuffixed octal and hexadecimal constants: int,
   unsigned int, long, unsigned long (decimal ones skip unsigned int; the
   oracles' C99 rules give large decimal ones another type, so they are
   not shown here).  On a target with 8-byte longs, 0x97315BB9 is unsigned int, so
   comparing a negative int with it is false.  Found by csmith (alpha,
   nopointers set, seed 37), where the constant was a long. */
#include <stdio.h>

static short mul(short a, short b) { return (short)(a * b); }
static volatile int minus = -5;

int main(void)
{
  int g;
  printf("%d %d\n", minus < 0x97315BB9, minus < 037777777777);
  g = mul((short)minus, 0x48ED) < 0x97315BB9;
  printf("%d\n", g);
  printf("%d %d %d %d\n", (int)sizeof(0x7FFFFFFF), (int)sizeof(0x80000000),
         (int)sizeof(0xFFFFFFFF) == (int)sizeof(unsigned),
         (int)sizeof(017777777777));
  printf("%d %d\n", 0x80000000 > 0, -0x80000000 > 0);
  printf("%lu %lu\n", (unsigned long)(0xFFFFFFFF + 1),
         (unsigned long)(-1 + 0xFFFFFFFF));
  return 0;
}
