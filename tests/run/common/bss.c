/* Uninitialized data of mixed alignments: each object must land on its
   own alignment (a misaligned double faults on sparc). */
#include <stdio.h>

static char flag;
static double area[3];
static short half;
static double more[2];
char gflag;
double gsum;
int gcount;

static double accumulate(double x) {
  static char seen;
  static double total;
  seen++;
  total += x;
  return total * seen;
}

int main(void) {
  int i;
  flag = 1;
  half = 2;
  gflag = 3;
  for (i = 0; i < 3; i++)
    area[i] = i * 1.5 + flag;
  more[0] = area[2] * half;
  more[1] = accumulate(more[0]) + accumulate(0.25);
  for (i = 0; i < 3; i++)
    gsum += area[i];
  gcount = (int)gsum + gflag;
  printf("%g %g %g %g %d\n", area[2], more[0], more[1], gsum, gcount);
  return 0;
}
