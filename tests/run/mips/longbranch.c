/* Branches around a body of over 128 KB of code, beyond the 16-bit word
   offset of a mips branch: the loop's test and exit and an if's skip
   must still reach.  Found by csmith (fields set, seed 204), whose
   program GNU as refused with "branch out of range". */
#include <stdio.h>

static volatile int v[8];
#define S(n) v[(k + n) & 7] += k ^ n;
#define S8(n) S(n) S(n + 1) S(n + 2) S(n + 3) S(n + 4) S(n + 5) S(n + 6) S(n + 7)
#define S64(n) S8(n) S8(n + 8) S8(n + 16) S8(n + 24) S8(n + 32) S8(n + 40) \
  S8(n + 48) S8(n + 56)
#define S512(n) S64(n) S64(n + 64) S64(n + 128) S64(n + 192) S64(n + 256) \
  S64(n + 320) S64(n + 384) S64(n + 448)
#define S4096 S512(0) S512(512) S512(1024) S512(1536) S512(2048) S512(2560) \
  S512(3072) S512(3584)

static int body(int n)
{
  int k, sum = 0;
  for (k = 0; k < n; k++) {
    if (k == 1)
      continue;
    S4096
  }
  if (n > 2) {
    k = n;
    S4096
  }
  for (k = 0; k < 8; k++)
    sum = sum * 31 + v[k];
  return sum;
}

int main(void)
{
  printf("%d\n", body(3));
  printf("%d\n", body(1));
  return 0;
}
