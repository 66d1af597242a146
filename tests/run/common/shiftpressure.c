/* Evaluates long integer expressions that keep many operands live across shifts, divisions and
   calls; big needs j + 1 nonzero and shift counts within int's width. */
int a[16], g;
unsigned u = 1234567;
int id(int x) { return x; }
int big(int i, int j, int k) {
  return (a[0]+i)*(a[1]-j) + ((a[2]<<k) ^ (a[3]>>j)) - (a[4]/(j+1)) % 7
       + ((a[5]*i + a[6]*j) * (a[7]*k - a[8]*i)) + id(a[9]) * (a[10] + id(i + j + k));
}
int shifts(int x, int n, int m) { return (x << n) + (x >> m) + ((x << m) >> n) + (u >> n) + (u % (n+1)); }

#include <stdio.h>
int main(void) {
  int i;
  for (i = 0; i < 16; i++)
    a[i] = i * 7 - 20;
  printf("%d %d\n", big(3, 4, 5), shifts(1000, 3, 2));
  return 0;
}
