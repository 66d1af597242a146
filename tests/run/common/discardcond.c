/* A conversion whose value is dropped, of a conditional with side effects
   in its arms: each side effect happens once.  Double to unsigned is built
   as a conditional on the converted value, which the dropped value shares. */
#include <stdio.h>

long v = 1;
double d;
int n;

int bump(void) { return ++n; }

int main(void) {
  (unsigned)(v ? (d += 1.0) : 0);
  (unsigned)(v ? (double)bump() : 0.0);
  (unsigned)(!v ? 0.0 : (d += 4.0));
  (int)(v ? (d += 2.0) : 0);
  (unsigned)(v ? (d = d * 2) : 1.0);
  printf("%g %d\n", d, n);
  return 0;
}
