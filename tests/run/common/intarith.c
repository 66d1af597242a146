/* Integer arithmetic of every width and signedness, shifts by constants and
   by variables, division and remainder of negative numbers, and in-place
   updates of globals. */
#include <stdio.h>

/* Prints the results of integer operators on signed and unsigned operands, then puts globals of
   several widths through in-place updates. The three helper functions take the shift count as a
   parameter, while main also shifts by constants. Each update works on the value the previous one
   left, so their order fixes the output. */
int g = 10;
unsigned ug = 0xfffffff0u;
short gs = -300;
unsigned char guc = 200;
signed char gsc = -56;

static int shl(int x, int n) { return x << n; }
static int sar(int x, int n) { return x >> n; }
static unsigned shr(unsigned x, int n) { return x >> n; }

int main(void) {
  int a = 1234567, b = -89, i;
  unsigned u = 4000000000u, v = 7;
  printf("%d %d %d %d %d\n", a + b, a - b, a * b, a / b, a % b);
  printf("%d %d\n", -17 / 5, -17 % 5);
  printf("%u %u %u %u\n", u + v, u / v, u % v, u * v);
  printf("%d %d %d\n", a & 0xff, a | 0x10000000, a ^ b);
  printf("%d %d %u\n", ~a, -a, ~u);
  printf("%d %d %u %d\n", a << 3, b >> 2, u >> 5, b << 1);
  for (i = 0; i < 32; i += 7)
    printf("shift %d: %d %d %u\n", i, shl(3, i), sar(-1000000, i),
           shr(0x80000000u, i));
  /* From 10 the steps give 11, 16, 14, 42, 168, 84, 1, 257 and 257. */
  g++;
  g += 5;
  g -= 2;
  g *= 3;
  g <<= 2;
  g >>= 1;
  g ^= 0x55;
  g |= 0x100;
  g &= 0x1ff;
  printf("g=%d\n", g);
  /* Unsigned addition wraps: 0xfffffff0 + 0x20 leaves 0x10, which the shift halves to 8. */
  ug += 0x20;
  ug >>= 1;
  printf("ug=%u\n", ug);
  gs = gs * 2;
  printf("gs=%d guc=%d gsc=%d\n", gs, guc, gsc);
  /* The sum is formed in int and cut on storing: 300 becomes 44, and -156 becomes 100. */
  guc += 100;
  gsc -= 100;
  printf("guc=%d gsc=%d\n", guc, gsc);
  printf("%d %d\n", (short)70000, (unsigned short)70000);
  printf("%d %d\n", (signed char)300, (unsigned char)300);
  printf("%ld %lu\n", 2147483647L, 4294967295UL);
  printf("%d\n", a > b && u > v || a == 0);
  printf("%d %d %d %d\n", a < b, u < v, a >= b, u >= v);
  return 0;
}
