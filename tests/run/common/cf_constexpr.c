/* Integer constant expressions of every allowed form where the language
   asks for one: array sizes, case labels, enumeration values, bit-field
   widths and static initializers, built from casts of floating
   constants, sizeof, character constants, conditional and comma-free
   arithmetic with unsigned wrap-around, shifts, and comparisons; and
   address constants with casts and offsets in static initializers. */
#include <stdio.h>

enum { E1 = (int)3.7, E2 = (char)300, E3 = (unsigned char)-1, E4 = -E1 * 2,
       E5 = sizeof(double) * 2 + (1 ? 3 : 4), E6 = 'z' - 'a' + (3 > 2),
       E7 = (int)((0u - 1u) >> 28), E8 = -(int)(~0u >> 31), E9 = 07777 & 0x1ff0 };

struct bf { int a : (int)4.9; unsigned b : sizeof(short) * 4; int c : E1; };
static char sized[(int)2.9 + sizeof(int) * E1];
static int table[E6 < 26 ? -1 : 3] = {1, 2, 3};
static long folded = (long)(unsigned short)-3 * 2 + (long)(2.5 * 4);
static unsigned wrap = 0u - 5u + (unsigned)(-1) / 2;
static int negmod[] = {-7 / 2, -7 % 2, 7 / -2, 7 % -2, (-7) >> 1 < 0};
static char buf[10];
static char *pbuf = buf + sizeof(int);
static char *pend = (char *)&buf[9] + 1;
static long addrdiff;

static int classify(int c)
{
  switch (c) {
  case (int)65.9: return 1;
  case E2: return 2;
  case 'a' + 1: return 3;
  case sizeof(struct bf) * 100: return 4;
  case (char)-1 == -1 ? 1000 : 2000: return 5;
  case E8: return 6;
  }
  return 0;
}

int main(void)
{
  struct bf b;
  static const int probes[] = {65, 44, 'b', 400, 800, 1000, 2000, -1, 0};
  unsigned k;
  b.a = 7;
  b.b = 255;
  b.c = -3;
  addrdiff = pend - pbuf;
  printf("%d %d %d %d %d %d %d %d %d\n", E1, E2, E3, E4, E5, E6, E7, E8, E9);
  printf("%d %u %d %d %d\n", b.a, b.b, b.c, (int)sizeof sized,
         (int)sizeof table / (int)sizeof table[0]);
  printf("%ld %u %ld\n", folded, wrap, addrdiff);
  for (k = 0; k < sizeof negmod / sizeof negmod[0]; k++)
    printf("%d ", negmod[k]);
  for (k = 0; k < sizeof probes / sizeof probes[0]; k++)
    printf("%d", classify(probes[k]));
  printf("\n");
  return 0;
}
