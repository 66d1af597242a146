/* Structures and pointers: block copies of aligned and unaligned
   structures (short, tail and looped), arrays of structures, pointer
   arithmetic and differences, byte and halfword stores, locals that
   outnumber the registers. */
#include <stdio.h>
#include <string.h>

/* The odd-length name makes block copies finish with a tail after the aligned members. */
struct rec { long id; double w; int tag; char name[21]; };
struct tiny { char c[7]; };
struct rec table[4];

/* Returns the whole structure by value. name must fit in 20 characters plus the terminator, since
   strcpy does not check. */
static struct rec make(long id, const char *name) {
  struct rec r;
  r.id = id;
  r.w = id * 1.5;
  r.tag = (int)(id % 3) - 1;
  strcpy(r.name, name);
  return r;
}

static long walk(const struct rec *p, const struct rec *end) {
  long s = 0;
  for (; p < end; p++)
    s += p->id * 100 + p->tag + (long)p->w + (long)strlen(p->name);
  /* Subtracting the global table gives an element count, so end must point into table or just past
     it; here it adds 4. */
  return s + (end - table);
}

int main(void) {
  struct rec a, b;
  struct tiny t1, t2;
  short hs[5];
  char bytes[9];
  int i;
  long x1 = 1, x2 = 2, x3 = 3, x4 = 4, x5 = 5, x6 = 6, x7 = 7, x8 = 8,
       x9 = 9, x10 = 10;
  a = make(7, "seven");
  b = a;
  /* Changing b's name must not alter a's, which shows that the assignment copied the array. */
  b.name[0] = 'S';
  for (i = 0; i < 4; i++)
    table[i] = make(i + 40, i & 1 ? "odd" : "even-numbered");
  printf("%ld %g %d %s %s\n", b.id, b.w, b.tag, a.name, b.name);
  printf("%ld\n", walk(table, table + 4));
  memset(t1.c, 'q', sizeof t1.c);
  t1.c[6] = 0;
  t2 = t1;
  t2.c[2] = 'r';
  printf("%s %s %d\n", t1.c, t2.c, (int)sizeof(struct rec));
  for (i = 0; i < 5; i++)
    hs[i] = (short)(i * -3000);
  /* Values past 127 are narrowed to char: 7 * 37 = 259 becomes 3, and 8 * 37 = 296 becomes 40. */
  for (i = 0; i < 9; i++)
    bytes[i] = (char)(i * 37);
  printf("%d %d %d %d\n", hs[4], hs[1], bytes[7], (unsigned char)bytes[8]);
  /* Later statements use values updated earlier in the same pass, so their order matters, and all
     ten variables stay live across the loop. */
  for (i = 0; i < 3; i++) {
    x1 += x2 * x3; x2 += x4 - x5; x3 ^= x6 + x7; x4 += x8 * x9;
    x5 -= x10; x6 += x1; x7 += x2; x8 += x3; x9 += x4; x10 += x5;
  }
  printf("%ld %ld %ld %ld %ld\n", x1 + x2, x3 + x4, x5 + x6, x7 + x8,
         x9 + x10);
  return 0;
}
