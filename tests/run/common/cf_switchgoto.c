/* switch with huge, negative and sparse cases (and the extremes of the
   selector's type), with the default first or in the middle, without
   one, and fallthrough; goto forward and backward, into blocks and out
   of them and of loops; labels that share names with variables and
   structure members. */
#include <limits.h>
#include <stdio.h>

static int sparse(long v)
{
  switch (v) {
  case LONG_MIN: return 1;
  case -2147483647L: return 2;
  case -1000000: return 3;
  case -1: return 4;
  default: return 0;
  case 0: return 5;
  case 7: case 8: return 6;
  case 1000: return 7;
  case 65536: return 8;
  case 2147483646L: return 9;
  case LONG_MAX: return 10;
  }
}

static int unsig(unsigned v)
{
  int r = 0;
  switch (v) {
  case 0xffffffffu: r += 1;
  case 0x80000000u: r += 10; break;
  case 3: r += 100;
  case 4: r += 1000;
  }
  return r;
}

static int chars(int c)
{
  switch ((signed char)c) {
  case -128: return 1;
  case -1: return 2;
  case 127: return 3;
  case 'a': return 4;
  }
  switch ((unsigned char)c) {
  case 255: return 5;
  case 128: return 6;
  }
  return 0;
}

static int dense(int v)
{
  switch (v - 100) {
  default: return -1;
  case 0: return 10; case 1: return 11; case 2: return 12;
  case 3: return 13; case 4: return 14; case 6: return 16;
  case 7: return 17; case 8: return 18; case 9: return 19;
  }
}

struct lab { int x; };

static int gotos(int n)
{
  int x = 0, i = 0;
  struct lab lab;
  lab.x = 0;
  if (n > 2)
    goto inside;
x:
  x++;
  {
    int k = 10;
  inside:
    x += 2;
    lab.x++;
    k = 5;
    i += k;
  }
  if (x < 6)
    goto x;
  for (i = 0;; i++) {
    int j;
    for (j = 0; j < 10; j++)
      if (i * j > 12)
        goto out;
  }
out:
  return x * 1000 + i * 10 + lab.x;
lab:
  return -1;
}

static int intoloop(int n)
{
  int t = 0;
  goto mid;
  while (n > 0) {
    t += 100;
  mid:
    t++;
    n--;
  }
  return t;
}

int main(void)
{
  static const long vals[] = {LONG_MIN, -2147483647L, -1000000, -1, 0, 7,
                              8, 1000, 65536, 2147483646L, LONG_MAX, 5,
                              -999999, 2147483645L};
  static const unsigned us[] = {0xffffffffu, 0x80000000u, 3, 4, 5};
  static const int cs[] = {-128, 128, -1, 255, 127, 'a', 1, 0x161};
  unsigned k;
  for (k = 0; k < sizeof vals / sizeof vals[0]; k++)
    printf("%d ", sparse(vals[k]));
  printf("\n");
  for (k = 0; k < sizeof us / sizeof us[0]; k++)
    printf("%d ", unsig(us[k]));
  printf("\n");
  for (k = 0; k < sizeof cs / sizeof cs[0]; k++)
    printf("%d ", chars(cs[k]));
  printf("\n");
  for (k = 98; k < 112; k++)
    printf("%d ", dense((int)k));
  printf("\n%d %d %d %d\n", gotos(0), gotos(5), intoloop(3), intoloop(0));
  return 0;
}
