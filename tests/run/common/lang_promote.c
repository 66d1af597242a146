/* Integer promotions, the usual arithmetic conversions, division and
   remainder signs, and shifts, on values at the edges of each type. */
#include <stdio.h>

/* Applies operators to tables of limit values and prints the results, so a wrong conversion shows
   as a wrong number. mixes pairs the narrow tables with each other and the int table with the
   unsigned one. division uses the narrow tables again beside its own operand lists, while
   comparisons and shifts work on local values. */
static signed char sc[] = { -128, -1, 0, 1, 127 };
static unsigned char uc[] = { 0, 1, 127, 128, 255 };
static short ss[] = { -32768, -1, 0, 1, 32767 };
static unsigned short us[] = { 0, 1, 32767, 32768, 65535 };
static int si[] = { -2147483647 - 1, -7, -1, 0, 1, 7, 2147483647 };
static unsigned ui[] = { 0, 1, 7, 2147483647u, 2147483648u, 4294967295u };

static void mixes(void)
{
  int i, j;
  for (i = 0; i < 5; i++)
    for (j = 0; j < 5; j++)
      printf("%d %d %d %d | %d %d %d %d\n", sc[i] + uc[j], sc[i] * uc[j],
             sc[i] < uc[j], ss[i] - us[j], ss[i] < us[j], uc[i] - uc[j],
             us[i] * 2 > us[j], (int)(sc[i] ^ ss[j]));
  /* Here the int operand becomes unsigned, so -1 turns into 4294967295: it is not less than 0u and
     equals the last entry of ui. */
  for (i = 0; i < 7; i++)
    for (j = 0; j < 6; j++)
      printf("%u %u %d %d %u\n", si[i] + ui[j], si[i] * ui[j],
             si[i] < ui[j], si[i] == ui[j], ui[j] - si[i]);
}

static void comparisons(void)
{
  int m = -1;
  unsigned short u16 = 65535;
  unsigned char u8 = 200;
  printf("%d %d %d %d\n", -1 < 0u, m < 0u, (unsigned)m > 0, -1 < (int)0u);
  /* Both narrow operands promote to int, so unlike the 0u tests above, 65535 > -1 holds. */
  printf("%d %d %d %d\n", u16 > m, u8 > m, (unsigned char)m == 255,
         (signed char)u8 == -56);
  printf("%d %d %d\n", ~u8, ~u16, -u8);
  printf("%u %u\n", (unsigned)~0u >> 1, -(unsigned)1);
  printf("%d %d\n", (int)sizeof(u8 + u8), (int)sizeof(+u16));
  printf("%d\n", (u8 << 23) > 0 ? 1 : 0 == 0);
}

static void division(void)
{
  /* Quotients truncate toward zero and the remainder takes the dividend's sign: -7/2 is -3 r -1.
     The smallest int is paired with 2, since dividing it by -1 would overflow. */
  int a[] = { 7, -7, 7, -7, 0, 1, -2147483647 - 1, 2147483647 };
  int b[] = { 2, 2, -2, -2, 3, -1, 2, -3 };
  unsigned ua[] = { 7, 4294967289u, 4294967295u, 100, 2147483648u };
  unsigned ub[] = { 2, 2, 16, 4294967295u, 3 };
  int i;
  for (i = 0; i < 8; i++)
    printf("%d/%d = %d r %d\n", a[i], b[i], a[i] / b[i], a[i] % b[i]);
  for (i = 0; i < 5; i++)
    printf("%u/%u = %u r %u\n", ua[i], ub[i], ua[i] / ub[i], ua[i] % ub[i]);
  for (i = 0; i < 5; i++)
    printf("%d %d %d %d\n", sc[i] / 3, sc[i] % 3, ss[i] / -7, ss[i] % -7);
  for (i = 0; i < 5; i++)
    printf("%d %d %u\n", uc[i] / -3, us[i] % -3, us[i] / 3u);
}

static void shifts(void)
{
  int n, x = -12345;
  unsigned u = 0x80000001u;
  unsigned char c = 0x81;
  /* n stops at 30, below the width of int. The guard skips c << n from 24 on, where 129 << 24
     would overflow int. */
  for (n = 0; n < 32; n += 3)
    printf("%d %08x %08x %d %d\n", n, u >> n, u << n, x >> n,
           n < 23 ? (c << n) == (int)((unsigned)c << n) : -1);
  printf("%d %d %d\n", c >> 1, c << 1, (signed char)c >> 1);
  printf("%d %d\n", 1 << 30, (int)(1u << 31 >> 31));
  n = 5;
  printf("%u %u\n", u >> n, 0xffffffffu << (n + 26));
}

int main(void)
{
  mixes();
  comparisons();
  division();
  shifts();
  return 0;
}
