/* A signed bit field converted to a type of its own size (long on 32-bit
   targets, a typedef of int, unsigned) keeps its sign; unsigned fields
   stay non-negative. */
#include <stdio.h>

typedef int word;
struct s { int f : 17; unsigned u : 5; int g : 3; int w : 32; } q;
long v = -111;

int main(void) {
  q.f = v;
  q.u = 31;
  q.g = -3;
  q.w = -5;
  printf("%ld %u %d %ld\n", (long)q.f, (unsigned)q.f, (word)q.f, (long)q.u);
  printf("%lu %u %ld %d\n", (unsigned long)(unsigned)q.g, (unsigned)q.g,
         (long)q.g, (word)q.g * 2);
  printf("%ld %d %d\n", (long)q.w, (long)q.f < 0, (long)q.g + 10 > 0);
  return 0;
}
