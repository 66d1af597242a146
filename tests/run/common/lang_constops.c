/* Operators with a constant operand, the forms that strength reduction
   and folding rewrite: division and remainder by powers of two and other
   constants on negative values, multiplication by constants, shifts by
   constant counts, and comparisons with the limits of each type. */
#include <stdio.h>

/* Applies operators with constant operands to two tables of values around zero, powers of two and
   the type limits. The signed and unsigned groups print quotients, remainders, products and
   shifts; another prints comparisons as rows of 0 and 1. The tables are only read, so the groups
   don't affect each other. */
static int iv[] = { -2147483647 - 1, -65537, -1000, -9, -8, -7, -2, -1, 0,
                    1, 2, 7, 8, 9, 1000, 65537, 2147483647 };
static unsigned uv[] = { 0, 1, 2, 7, 8, 9, 1000, 65537, 2147483647u,
                         2147483648u, 4294967294u, 4294967295u };

/* The count follows the table, but the expression works only on a real array, not on a pointer. */
#define NI ((int)(sizeof iv / sizeof iv[0]))
#define NU ((int)(sizeof uv / sizeof uv[0]))

static void signed_ops(void)
{
  int i;
  for (i = 0; i < NI; i++) {
    int x = iv[i];
    /* Division rounds toward zero and the remainder takes the sign of x: -9 / 4 is -2 and -9 % 4
       is -1. */
    printf("%d: %d %d %d %d %d %d %d %d", x, x / 2, x % 2, x / 4, x % 4,
           x / 8, x % 8, x / 65536, x % 65536);
    printf(" %d %d %d %d %d %d", x / 3, x % 3, x / 7, x % 7, x / -4, x % -4);
    /* An arithmetic right shift rounds down, so -9 >> 1 is -5 where -9 / 2 is -4; -9 & -8 is -16. */
    printf(" %d %d %d %d\n", x >> 1, x >> 31, x >> 16, x & -8);
    /* Keeps the products below within int, as 30000 * 65535 is still under 2147483647. */
    if (x > -30000 && x < 30000)
      printf("  %d %d %d %d %d %d %d\n", x * 3, x * -1, x * 10, x * 1024,
             x * -7, x * 65535, x * 16 + x * 2);
  }
}

static void unsigned_ops(void)
{
  int i;
  for (i = 0; i < NU; i++) {
    unsigned x = uv[i];
    printf("%u: %u %u %u %u %u %u %u", x, x / 2, x % 2, x / 8, x % 8,
           x / 3, x % 3, x / 1000000000u);
    /* Multiplying by 0xffffffff negates x modulo 2^32, and dividing by 0x80000000 gives its top
       bit. */
    printf(" %u %u %u %u %u %u\n", x * 3, x * 0xffffffffu, x << 31, x >> 31,
           x / 0x80000000u, x % 0x80000001u);
  }
}

static void limits(void)
{
  int i;
  for (i = 0; i < NI; i++) {
    int x = iv[i];
    printf("%d%d%d%d%d%d%d%d ", x < -2147483647, x <= -2147483647 - 1,
           x > 2147483646, x >= 0, x < 0, x == -1, x != 0, !x);
  }
  printf("\n");
  for (i = 0; i < NU; i++) {
    unsigned x = uv[i];
    printf("%d%d%d%d%d%d ", x > 0x7fffffffu, x >= 1u, x < 1u, x <= 0u,
           x == 4294967295u, x > 4294967294u);
  }
  printf("\n");
  for (i = -130; i < 260; i += 43) {
    /* The mask limits c to 0 through 127, so c < 0 prints 0 in each round; i = -1 gives 127. */
    signed char c = (signed char)(i & 0x7f);
    unsigned char u = (unsigned char)i;
    short s = (short)(i * 200);
    unsigned short us = (unsigned short)(i * 300);
    printf("%d%d%d%d%d%d%d%d ", c < 0, c == 127, u > 127, u == 255,
           s < -32767, s > 32766, us > 32767, us == 0);
  }
  printf("\n");
}

static int mixed(int a, unsigned b, short c, unsigned char d)
{
  return (int)((a * 5 + (int)b / 3) ^ (c * 7) ^ (d << 3) ^ (a / 16) ^
               (int)(b % 32) ^ (c >> 2) ^ (-d / 2));
}

int main(void)
{
  int i;
  signed_ops();
  unsigned_ops();
  limits();
  /* uv is shorter than iv, hence the modulo. Dividing iv[i] by 8 keeps a * 5 in range at both
     extremes. */
  for (i = 0; i < NI; i++)
    printf("%d ", mixed(iv[i] / 8, uv[i % NU], (short)(iv[i] / 3),
                        (unsigned char)iv[i]));
  printf("\n");
  return 0;
}
