/* A structure of more than 64 KB passed and returned by value, copied
   and assigned, and two of them passed to one call beside a double:
   copies and argument areas beyond the reach of 16-bit offsets. */
#include <stdio.h>
struct huge { char pad[70001]; int tail; };
static struct huge g;
static struct huge pass(struct huge h, int k)
{
  h.pad[k] = 'x';
  h.tail += k;
  return h;
}
static int sum(struct huge a, double d, struct huge b)
{
  return a.pad[5] + b.pad[70000] + a.tail + b.tail + (int)d;
}
int main(void)
{
  struct huge local, r;
  int i;
  for (i = 0; i < 70001; i++)
    g.pad[i] = (char)(i % 100);
  g.tail = 7;
  local = g;
  r = pass(local, 69999);
  printf("%c %d %d %d\n", r.pad[69999], r.pad[70000], r.tail, local.tail);
  printf("%d\n", sum(r, 2.5, pass(g, 5)));
  return 0;
}
