/* Enumerations with negative, large and repeated values, implicit
   values following explicit ones, enumeration constants in constant
   expressions (array sizes, case labels, bit-field widths,
   initializers), enum objects in arithmetic, comparisons and switch,
   and the size of an enum type. */
#include <limits.h>
#include <stdio.h>

enum neg { NA = -3, NB, NC, ND = -100, NE, NF = INT_MIN, NG };
enum big { BA = INT_MAX - 2, BB, BC, BD = 0x40000000, BE = BD * 1 };
enum rep { RA = 1, RB = 1, RC, RD = RA + RC, RE = sizeof(enum neg) };
enum { SZ = 5, WIDTH = 3 };

static int table[SZ * 2 - ND / 100];
struct bf { unsigned v : WIDTH; int n : WIDTH + 1; };

static const char *name(enum neg n)
{
  switch (n) {
  case NA: return "NA";
  case NB: return "NB";
  case NC: return "NC";
  case ND: return "ND";
  case NE: return "NE";
  case NF: return "NF";
  case NG: return "NG";
  }
  return "?";
}

int main(void)
{
  enum neg n = NA;
  enum big b = BC;
  enum rep r;
  struct bf x;
  static const enum neg all[] = {NA, NB, NC, ND, NE, NF, NG};
  unsigned k;
  for (k = 0; k < sizeof all / sizeof all[0]; k++)
    printf("%s=%d ", name(all[k]), (int)all[k]);
  printf("\n%d %d %d %d %d\n", BA, BB, BC, BD, BE);
  printf("%d %d %d %d %d\n", RA, RB, RC, RD, RE);
  printf("%d %d %d\n", (int)sizeof table / (int)sizeof table[0],
         (int)sizeof(enum big), (int)sizeof n);
  n = (enum neg)(n + 2);
  printf("%s %d %d %d\n", name(n), n < NA, b > BA, NF < NG);
  r = RC;
  r = (enum rep)(r * 3);
  x.v = RC + 5;
  x.n = NA;
  printf("%d %d %d\n", (int)r, x.v, x.n);
  printf("%ld %d\n", (long)NF + 1, (unsigned)NG > 0x80000000u);
  return 0;
}
