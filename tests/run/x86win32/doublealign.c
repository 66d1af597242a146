/* Structures holding doubles are laid out as Windows compilers lay them
   out (double aligned to 8), so they agree with the C library and with
   code built by any other Windows compiler; copies, arguments and results
   keep every member. */
#include <stdio.h>
#include <stddef.h>

struct cd { char c; double d; };
struct icd { int i; char c; double d; short s; };
struct arr { char tag; struct cd v[3]; };

static struct icd make(int i, double d) {
  struct icd r;
  r.i = i; r.c = 'k'; r.d = d; r.s = (short)-i;
  return r;
}

static double sum(struct arr a) {
  return a.v[0].d + a.v[1].d + a.v[2].d + a.tag;
}

int main(void) {
  struct arr a;
  struct icd x = make(7, 2.5);
  int i;
  printf("%d %d %d %d %d\n", (int)sizeof(struct cd), (int)offsetof(struct cd, d),
         (int)sizeof(struct icd), (int)offsetof(struct icd, d),
         (int)offsetof(struct icd, s));
  printf("%d %d\n", (int)sizeof(struct arr), (int)offsetof(struct arr, v));
  a.tag = 1;
  for (i = 0; i < 3; i++) { a.v[i].c = (char)('a' + i); a.v[i].d = i * 1.25; }
  printf("%d %c %.2f %d %.2f\n", x.i, x.c, x.d, x.s, sum(a));
  return 0;
}
