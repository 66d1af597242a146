/* Old-style float parameters arrive as doubles: a leaf function that keeps
   one in its argument register must convert it, not read the register as a
   single.  Prototyped float parameters arrive as singles. */
#include <stdio.h>

float fx(x) float x; { return x + 1; }
float fy(a, x, y) int a; float x; float y; { return a + x * y; }
double fz(x, d) float x; double d; { return x + d; }
float fp(float x) { return x * 2; }
float fq(float x, float y) { return x - y; }

int main(void) {
  printf("%g %g %g\n", fx(4.0), fy(2, 1.5, 3.0), fz(2.25, 0.5));
  printf("%g %g\n", fp(1.25), fq(7.5f, 0.25f));
  return 0;
}
