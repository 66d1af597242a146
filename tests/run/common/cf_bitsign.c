/* Bit fields of plain int, signed int and unsigned int: whether a plain
   int field is signed (the implementation's choice, printed), values
   stored out of a field's range (cut to its width), promotions of
   unsigned fields narrower than int (to int) and of full-width ones (to
   unsigned), in arithmetic, comparisons, shifts and conditionals. */
#include <stdio.h>

struct f {
  int p3 : 3;
  signed int s3 : 3;
  unsigned int u3 : 3;
  int p1 : 1;
  signed int s1 : 1;
  unsigned int u1 : 1;
  unsigned int u16 : 16;
  int p16 : 16;
  unsigned int u32 : 32;
  signed int s31 : 31;
  unsigned int : 0;
  unsigned int u31 : 31;
};

static struct f g;

int main(void)
{
  struct f x;
  volatile int seven = 7;
  x.p3 = seven;
  x.s3 = seven;
  x.u3 = seven;
  x.p1 = seven & 1;
  x.s1 = seven & 1;
  x.u1 = seven & 1;
  x.u16 = 65535;
  x.p16 = seven * 5000;
  x.u32 = 0;
  x.s31 = -1;
  x.u31 = 0x7fffffff;
  printf("plain int field signed: %d %d\n", x.p3 < 0, x.p1 < 0);
  printf("%d %d %d %d %d %d\n", x.p3, x.s3, x.u3, x.p1, x.s1, x.u1);
  printf("%d %d %d %d\n", x.u3 - 8 < 0, x.u16 - 65536 < 0, x.u32 - 1 > 0,
         x.u31 - 0x7fffffff - 1 < 0);
  printf("%d %d %d\n", (int)sizeof(x.u3 + 0), (int)sizeof(x.u32 + 0),
         x.p16);
  printf("%d %d %lu\n", -x.u3, x.s31, (unsigned long)x.u31 + 1);
  printf("%d %d\n", x.u16 << 15 < 0 ? 1 : 2, (x.u3 ? x.u3 : -1) * -1);
  x.s3 = -4;
  x.s3--;
  x.u3 += 6;
  x.u16 += 2;
  printf("%d %d %d\n", x.s3, x.u3, x.u16);
  g.s31 = 0x3fffffff;
  g.s31++;
  g.u32 = 0xffffffffu;
  g.u32 += 2;
  printf("%ld %lu %d\n", (long)g.s31, (unsigned long)g.u32, g.u31);
  x.u3 = 5;
  x.p3 = -1;
  printf("%d %d %u\n", x.u3 > x.p3, x.u32 > (unsigned)x.p3,
         x.u3 ^ 0xffffffffu);
  return 0;
}
