/* Structures assigned to themselves and to another part of the same
   object, large enough that the copy is a loop: one register then holds
   both addresses.  Found by csmith (sparc, fields set, seed 49), where
   such a copy walked both pointers in that register and stored far
   beyond the structure. */
#include <stdio.h>

struct big { int a[6]; short s; char c; };        /* 28 bytes */
struct huge { char t[3]; int v[25]; };            /* 104 bytes */
struct two { struct big x, y; int n; };

static struct big g = {{1, 2, 3, 4, 5, 6}, 7, 8};
static struct huge h;
static struct two w;
static int after = 99;

static void show(const char *what, struct big *b)
{
  int i, sum = 0;
  for (i = 0; i < 6; i++)
    sum = sum * 3 + b->a[i];
  printf("%s %d %d %d\n", what, sum, b->s, b->c);
}

static int huge_sum(struct huge *p)
{
  int i, sum = p->t[0] + p->t[1] + p->t[2];
  for (i = 0; i < 25; i++)
    sum = sum * 7 + p->v[i];
  return sum;
}

int main(void)
{
  struct big l = {{9, 8, 7, 6, 5, 4}, 3, 2}, *p = &l;
  struct huge lh, *q = &lh;
  int i;
  for (i = 0; i < 25; i++)
    h.v[i] = lh.v[i] = i * i - 3;
  for (i = 0; i < 3; i++)
    h.t[i] = lh.t[i] = (char)(i + 'a');
  g = g;
  show("global", &g);
  l = l;
  show("local", &l);
  *p = *p;
  show("pointer", p);
  h = h;
  *q = *q;
  printf("huge %d %d\n", huge_sum(&h), huge_sum(q));
  w.x = g;
  w.y = l;
  w.n = 5;
  w.y = w.x;
  show("member", &w.y);
  w.x = w.x;
  show("member", &w.x);
  printf("after %d %d\n", after, w.n);
  return 0;
}
