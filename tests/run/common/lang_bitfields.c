/* Bit fields: signed and unsigned, widths 1 to 32, packing across words,
   the values of assignments, compound assignment, ++ and --, and
   promotion in expressions. */
#include <stdio.h>

/* Stores values in bit-fields, changes them in place and prints them, so that truncation, sign
   extension and damage to neighbouring fields show up. main runs four groups that share no data.
   Within a group the steps build on what earlier ones left in the structure, so moving one changes
   later output. */
struct narrow {
  unsigned a : 1, b : 2, c : 3;
  signed d : 4;
  unsigned e : 5;
  int f : 7;
  unsigned g : 9;
  /* One signed bit can hold only 0 and -1. */
  signed h : 1;
};

struct wide {
  unsigned x : 17;
  unsigned y : 17;   /* does not fit in the word x uses */
  int z : 31;
  unsigned w : 32;
  int v : 32;
  char after;
};

struct mixed {
  char c;
  unsigned p : 3;
  /* A zero-width field ends the current unit, so q starts in a new one. */
  unsigned : 0;
  unsigned q : 5;
  int : 3;
  int r : 6;
  short s;
};

static void show(struct narrow *n)
{
  printf("%u %u %u %d %u %d %u %d\n", n->a, n->b, n->c, n->d, n->e, n->f,
         n->g, n->h);
}

static void narrow_fields(void)
{
  struct narrow n;
  int i, v;
  n.a = 1; n.b = 3; n.c = 5; n.d = -8; n.e = 31; n.f = -64; n.g = 511; n.h = -1;
  show(&n);
  n.a = 0; n.b = 1; n.c = 1; n.d = 7; n.e = 0; n.f = 63; n.g = 0; n.h = 0;
  show(&n);
  v = (n.c = 7);
  printf("%d %d\n", v, (n.d = -7));
  printf("%d %d\n", n.b = 2, n.f = -60);
  n.c = 6;
  /* Results are cut to the field width: c goes from 9 to 1, e from -1 to 31, d from 10 to -6, and
     f ends as 17. */
  n.c += 3;
  n.e -= 1;
  n.d = 5;
  n.d *= 2;
  n.g |= 0x100;
  n.f ^= 0x55;
  show(&n);
  n.b = 3;
  /* v gets the old 3 while b wraps to 0; the next increment makes it 1. */
  v = n.b++;
  printf("%d %u", v, n.b);
  printf(" %d\n", ++n.b);
  n.d = -8;
  /* Going below -8 wraps the four-bit field to 7. */
  v = n.d--;
  printf("%d %d", v, n.d);
  printf(" %d\n", --n.d);
  n.e = 1; n.g = 1; n.c = 7;
  for (i = 0; i < 20; i++) {
    /* The single set bit leaves e after five shifts, while g keeps 3g + 7 modulo 512. */
    n.e <<= 1;
    n.g = n.g * 3 + n.c;
  }
  show(&n);
  n.c = 5; n.e = 20; n.h = -1;
  /* Unsigned fields narrower than int promote to int, so 5 / -1 is -5 and e - 21 is -1; with 21u
     the same difference becomes 4294967295. */
  printf("%d %d %d\n", n.f - 6 < 0, n.h * 7, n.c / n.h);
  printf("%u %u %d\n", n.e - 21u, (unsigned)n.e - n.g, n.e - 21 < 0);
}

static void wide_fields(void)
{
  struct wide w;
  w.x = 0x1ffff; w.y = 0x12345; w.z = -1000000000; w.w = 0xdeadbeefu;
  w.v = -2147483647 - 1; w.after = 'k';
  printf("%x %x %d %x %d %c\n", w.x, w.y, w.z, w.w, w.v, w.after);
  /* 0x1ffff + 2 keeps 17 bits and leaves 1. */
  w.x += 2;
  w.y = w.x + w.y;
  /* -2000000000 does not fit 31 signed bits and is stored as 147483648. */
  w.z = w.z * 2;
  w.w >>= 4;
  w.v = w.v / 3;
  printf("%x %x %d %x %d %c\n", w.x, w.y, w.z, w.w, w.v, w.after);
  printf("%u %d\n", (unsigned)(w.w + 1), w.x < w.y);
}

static void mixed_fields(void)
{
  struct mixed m[3];
  int i;
  for (i = 0; i < 3; i++) {
    m[i].c = (char)('a' + i);
    m[i].p = (unsigned)(i + 6);
    m[i].q = (unsigned)(i * 13);
    m[i].r = -i * 11;
    m[i].s = (short)(i * 1000);
  }
  for (i = 0; i < 3; i++)
    printf("%c %u %u %d %d\n", m[i].c, m[i].p, m[i].q, m[i].r, m[i].s);
  m[0] = m[2];
  m[1].r += m[0].q;
  printf("%c %u %u %d %d\n", m[0].c, m[0].p, m[0].q, m[0].r, m[1].r);
}

static void through_pointers(void)
{
  /* Static storage starts as zero, which the first printout relies on for c. */
  static struct narrow table[4];
  struct narrow *p;
  int i;
  for (i = 0, p = table; p < table + 4; p++, i++) {
    p->g = (unsigned)(i * 100);
    p->d = i - 3;
    p->a = i & 1;
  }
  for (i = 0; i < 4; i++)
    printf("%u %d %u %u\n", table[i].g, table[i].d, table[i].a, table[i].c);
  p = &table[1];
  p->g++;
  (*p).d--;
  /* g is 101 by now, and 102 cut to three bits is 6. */
  p[1].c = (unsigned)(p->g + 1);
  printf("%u %d %u\n", p->g, p->d, p[1].c);
}

int main(void)
{
  narrow_fields();
  wide_fields();
  mixed_fields();
  through_pointers();
  return 0;
}
