/* Floating values stored into bit fields and bit fields converted to
   floating: unsigned fields of 32 bits keep their high bit as a value,
   narrower unsigned fields promote to int, signed fields keep their sign;
   floating values reach fields, chars and shorts through compound
   assignment and through function results. */
#include <stdio.h>

struct bf { unsigned u32 : 32; unsigned u31 : 31; int s7 : 7; unsigned u5 : 5;
            int s32 : 32; unsigned char c; short s; };

static double half(double x) { return x / 2; }
static float third(float x) { return x / 3; }
static double (*pick(int k))(double) { return k ? half : 0; }

int main(void)
{
  struct bf b, *p = &b;
  double d;
  float f;
  b.u32 = 0xfffffff0u; b.u31 = 0x7ffffff0u; b.s7 = -50; b.u5 = 30;
  b.s32 = -2000000000; b.c = 250; b.s = -31000;
  printf("%.17g %.17g %g %g %.17g %g %g\n", (double)b.u32, (double)b.u31,
         (double)b.s7, (double)b.u5, (double)b.s32, (double)b.c, (double)b.s);
  f = p->u32; d = p->u31 + 0.5;
  printf("%.9g %.17g %.9g %.9g\n", (double)f, d, (double)(p->u5 * 0.5f),
         (double)(p->s7 / 4.0f));
  p->u32 = 4000000000.75; p->u31 = 2e9; p->s7 = -63.9; p->u5 = 31.99f;
  p->s32 = -2147483647.5; p->c = 255.5f; p->s = -32768.25;
  printf("%u %u %d %u %d %u %d\n", (unsigned)b.u32, (unsigned)b.u31, (int)b.s7,
         (unsigned)b.u5, (int)b.s32, b.c, b.s);
  p->u32 = half(3e9); p->u5 = third(90.0f); p->s7 = pick(1)(-100);
  p->c = half(p->c); p->s = third(p->s);
  printf("%u %u %d %u %d\n", (unsigned)b.u32, (unsigned)b.u5, (int)b.s7, b.c,
         b.s);
  p->u32 += 0.5; p->u31 *= 0.5; p->u5 -= 0.75; p->s7 /= 2.5; p->c *= 0.25f;
  printf("%u %u %d %u %u\n", (unsigned)b.u32, (unsigned)b.u31, (int)b.s7,
         (unsigned)b.u5, b.c);
  printf("%d %d %d\n", b.u32 > 1e9, (double)b.u31 < 0, b.u5 == 28.0);
  return 0;
}
