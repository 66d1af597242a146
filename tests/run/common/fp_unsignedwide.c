/* Unsigned integers of every width converted to float and double with
   one rounding, as a direct conversion rounds: values whose low bits
   decide the rounding (just above a half unit of the last place), with
   the high bit set.  Where unsigned long has 64 bits, its values need
   more bits than double holds, so the conversion must not round its
   upper part first and the lowest bit after. */
#include <stdio.h>

static volatile unsigned long one = 1;

/* high * 2^shift + low, built at run time so that each target's width
   of unsigned long serves. */
static unsigned long make(unsigned long high, int shift, unsigned long low)
{
  int i;
  for (i = 0; i < shift; i++)
    high <<= 1;
  return high | low;
}

/* float too for values of 32 bits; wider ones become float through
   double, whose rounding float's may undo. */
static void show(unsigned long u)
{
  float f = (float)u;
  double d = (double)u;
  printf("%.17g %d", d, d >= 2.0 * (double)(u >> 1));
  if (u == (unsigned)u)
    printf(" %.9g", (double)f);
  printf("\n");
}

int main(void)
{
  int wide = sizeof(unsigned long) > 4;
  int top = wide ? 63 : 31;
  static volatile unsigned u32[] = {0x80000081u, 0x80000080u, 0x80000180u,
                                    0xffffff7fu, 0xffffff80u, 0xffffffffu};
  unsigned k;
  for (k = 0; k < sizeof u32 / sizeof u32[0]; k++)
    show(u32[k]);
  /* just above half of double's last place, exactly half, half of an
     odd last place, and above half of float's last place */
  show(make(one, top, wide ? 0x401ul : 0x81ul));
  show(make(one, top, wide ? 0x400ul : 0x80ul));
  show(make(one, top, wide ? 0xc00ul : 0x180ul));
  show(make(one, top, wide ? make(1, 39, 1) : 0x81ul));
  show(make(3, top - 1, 1));
  show(~0ul);
  show(~0ul - 0x7ff);
  return 0;
}
