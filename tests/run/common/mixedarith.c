/* Integer and floating arithmetic, conversions and a switch. */
#include "decls.h"

/* The cases leave a gap at 5 and 6; main's calls from -1 to 8 reach that gap and both ends, where
   the default gives -1. */
static int classify(int c) {
  switch (c) {
  case 0: return 10;
  case 1: return 11;
  case 2: return 13;
  case 3: return 17;
  case 4: return 19;
  case 7: return 23;
  default: return -1;
  }
}

int main(void) {
  int i, a = -1000003, b = 97;
  unsigned u = 0xF0000001u;
  double x = 1.0, y = -2.75;
  float f = 0.1f;
  long acc = 0;
  /* Division truncates toward zero: the quotient is -10309 and the remainder -30. */
  printf("%d %d %d %d\n", a / b, a % b, a >> 3, a * b);
  printf("%u %u %u %x\n", u / 7, u % 1000, u >> 28, u * 3);
  for (i = 0; i < 10; i++) {
    x = x * 1.5 + y / (i + 1);
    acc += (long)(x * 100) ^ (i << 4);
  }
  printf("%.6f %ld\n", x, acc);
  printf("%d %u %d\n", (int)y, (unsigned)(x * 1000), (int)(f * 100));
  printf("%g %g %.10g\n", f * 3.0, (double)f, 1.0 / 3);
  for (i = -1; i < 9; i++)
    printf("%d ", classify(i));
  printf("\n");
  /* The mask keeps the exit status within 0 to 127, even for a negative x. */
  return (int)(x / 100) & 0x7f;
}
