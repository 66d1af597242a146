/* Structures: assignment of small, odd-sized, unaligned and large
   structures, structures as arguments and results, arrays of them, nested
   members and bit-fields. */
#include <stdio.h>
#include <string.h>

/* Fills structures of different sizes and alignments, copies, passes and returns them by value,
   and prints members from the copies, so a lost or misplaced byte changes the output. */
struct small { char a; short b; };
struct odd { char c[7]; };
struct big { int v[10]; double d; };
struct bits { unsigned a : 3, b : 7; int c : 5; unsigned d : 17; };
struct nest { struct small s; struct odd o; int tail; };

static struct big makebig(int k) {
  struct big b;
  int i;
  for (i = 0; i < 10; i++)
    b.v[i] = k * i;
  b.d = k / 4.0;
  return b;
}

static int sumbig(struct big b) {
  int i, s = 0;
  for (i = 0; i < 10; i++)
    s += b.v[i];
  /* For makebig(3) the array sums to 3 * 45 = 135 and 0.75 * 8 adds 6, giving 141. */
  return s + (int)(b.d * 8);
}

static int smallarg(struct small s, int x, struct odd o) {
  return s.a * 1000 + s.b + x + o.c[0] + o.c[6];
}

static struct odd mkodd(const char *s) {
  struct odd o;
  /* Copies exactly 7 bytes with no terminator, so s needs at least 7 and printing uses %.7s. */
  memcpy(o.c, s, 7);
  return o;
}

int main(void) {
  struct small s = {3, 400}, t;
  struct odd o = mkodd("abcdefg"), p;
  struct big b = makebig(3), c;
  struct bits bf;
  struct nest n[3];
  int i;
  t = s;
  p = o;
  c = b;
  printf("small %d %d\n", t.a, t.b);
  printf("odd %.7s\n", p.c);
  printf("big %d %d %g\n", c.v[9], sumbig(c), c.d);
  printf("smallarg %d\n", smallarg(s, 5, o));
  bf.a = 5; bf.b = 100; bf.c = -3; bf.d = 99999;
  printf("bits %u %u %d %u\n", bf.a, bf.b, bf.c, bf.d);
  /* a holds 3 bits, so 5 + 4 = 9 is stored as 1; 15 is the largest value a signed 5-bit c can
     hold. */
  bf.a += 4; bf.c = 15; bf.b = 0;
  printf("bits %u %u %d %u\n", bf.a, bf.b, bf.c, bf.d);
  for (i = 0; i < 3; i++) {
    n[i].s = s;
    n[i].s.b += i;
    n[i].o = o;
    n[i].o.c[i] = 'X';
    n[i].tail = i * i;
  }
  /* After this n[0] prints as 3 402 abXdefg 4. */
  n[0] = n[2];
  for (i = 0; i < 3; i++)
    printf("nest %d %d %.7s %d\n", n[i].s.a, n[i].s.b, n[i].o.c, n[i].tail);
  printf("sizes %d %d %d\n", (int)sizeof(struct small), (int)sizeof(struct odd),
         (int)sizeof(struct nest));
  return 0;
}
