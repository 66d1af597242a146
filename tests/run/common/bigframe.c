/* Structure copies of many sizes and alignments, arrays and pointers,
   locals in a frame larger than the 13-bit offset range. */
#include "print.h"

/* The structures differ in alignment as well as size: char arrays need none, while short and int
   members do. */
struct s3 { unsigned char c[3]; };
struct s7 { unsigned char c[7]; };
struct s6 { short h[3]; };
struct s20 { int i[5]; };
struct s100 { unsigned char c[100]; };
struct s5000 { int i[1250]; };

/* A position-dependent hash, so bytes copied to the wrong place change it, not just bytes lost. */
static unsigned sum(const unsigned char *p, int n) {
  unsigned h = 0;
  while (n-- > 0)
    h = h * 31 + *p++;
  return h;
}

/* The seed sets the first byte and each next one adds 7 modulo 256, so neighbours differ. */
static void fill(unsigned char *p, int n, int seed) {
  int i;
  for (i = 0; i < n; i++)
    p[i] = (unsigned char)(seed + i * 7);
}

struct s5000 gbig;

static int bigframe(int k) {
  /* With 4-byte ints this array takes 12000 bytes, beyond what a 13-bit offset can reach. */
  int a[3000];
  int i, t = 0;
  for (i = 0; i < 3000; i++)
    a[i] = i ^ k;
  for (i = 0; i < 3000; i += 7)
    t += a[i];
  return t;
}

int main(void) {
  struct s3 a3, b3;
  struct s7 a7, b7;
  struct s6 a6, b6;
  struct s20 a20, b20;
  struct s100 a100, b100;
  struct s5000 *p = &gbig;
  static struct s5000 copy;
  fill(a3.c, 3, 1); b3 = a3; printx(sum(b3.c, 3)); nl();
  fill(a7.c, 7, 2); b7 = a7; printx(sum(b7.c, 7)); nl();
  fill((unsigned char *)a6.h, 6, 3); b6 = a6;
  printx(sum((unsigned char *)b6.h, 6)); nl();
  fill((unsigned char *)a20.i, 20, 4); b20 = a20;
  printx(sum((unsigned char *)b20.i, 20)); nl();
  fill(a100.c, 100, 5); b100 = a100; printx(sum(b100.c, 100)); nl();
  fill((unsigned char *)p->i, sizeof *p, 6);
  /* Copies 5000 bytes between static objects, one of them reached through a pointer. */
  copy = *p;
  printx(sum((unsigned char *)copy.i, sizeof copy)); nl();
  printi(bigframe(5)); nl();
  return 0;
}
