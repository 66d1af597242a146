/* Bit fields as the Windows headers declare them: of BYTE, WORD, DWORD and
   signed types, laid out in units of their own type (sizes, offsets and
   the bits stored), read, written, compared and initialized statically. */
#include <windows.h>
#include <stdio.h>
#include <string.h>
#include <stddef.h>

/* Stores known values in bit fields, then prints both the fields and the raw bytes, so that layout
   and access are checked separately. dump shows the static initializers first, then the structures
   that main fills at run time. A field whose type differs in size from the one before starts a new
   unit, which is what the size and offset lines show. */
struct bytes { BYTE a : 1; BYTE b : 2; BYTE c : 5; BYTE d : 3; };
struct words { WORD rev; WORD lo : 8; WORD mid : 3; WORD hi : 5; DWORD w; };
/* The three types differ in size, so each field opens a unit: x at 0, y at 2, z at 4, and tail at
   8. */
struct mixed { BYTE x : 4; WORD y : 4; DWORD z : 4; BYTE tail; };
/* l and i have types of equal size and share the unit at offset 4, 7 + 9 bits. */
struct signs { SHORT s : 5; signed char t : 3; LONG l : 7; INT i : 9; };
struct after { DWORD f : 3; char c; };
struct flex { DWORD n; BYTE data[]; };
union flags { WORD all; struct { WORD on : 1; WORD off : 1; WORD rest : 14; } b; };

static struct bytes ib = {1, 2, 17, 5};
static struct mixed im = {9, 6, 3, 200};
/* i holds -100 as 412 in 9 bits; shifted by 7 and joined with 50 that is 0xce32, stored as 32 ce. */
static struct signs is = {-7, -2, 50, -100};

static void dump(const char *what, const void *p, size_t n) {
  const unsigned char *b = (const unsigned char *)p;
  size_t i;
  printf("%s:", what);
  for (i = 0; i < n; i++)
    printf(" %02x", b[i]);
  printf("\n");
}

int main(void) {
  struct bytes b;
  struct words w;
  struct signs s;
  union flags f;
  LDT_ENTRY ldt;
  printf("sizes %u %u %u %u %u %u %u\n", (unsigned)sizeof(struct bytes),
         (unsigned)sizeof(struct words), (unsigned)sizeof(struct mixed),
         (unsigned)sizeof(struct signs), (unsigned)sizeof(struct after),
         (unsigned)sizeof(struct flex), (unsigned)sizeof(union flags));
  printf("offsets %u %u %u\n", (unsigned)offsetof(struct mixed, tail),
         (unsigned)offsetof(struct after, c), (unsigned)offsetof(struct flex, data));
  dump("ib", &ib, sizeof ib);
  dump("im", &im, sizeof im);
  dump("is", &is, sizeof is);
  /* Starting from all ones shows that a store leaves its neighbours alone: d = 2 turns the second
     byte into fa, its upper five bits still set. */
  memset(&b, 0xff, sizeof b);
  b.a = 0; b.b = 1; b.c = 30; b.d = 2;
  dump("b", &b, sizeof b);
  printf("b %u %u %u %u\n", b.a, b.b, b.c, b.d);
  memset(&w, 0, sizeof w);
  w.rev = 0x1234; w.lo = 0xab; w.mid = 5; w.hi = 17; w.w = 0xdeadbeef;
  dump("w", &w, sizeof w);
  /* mid has 3 bits, so 5 + 3 wraps to 0 without carrying into hi, which drops to 16. */
  w.mid += 3; w.hi--;
  printf("w %x %u %u %u\n", w.rev, w.lo, w.mid, w.hi);
  memset(&s, 0, sizeof s);
  /* These are end points of the signed ranges, and the next group takes the opposite ends: 5 bits
     hold -16 to 15. */
  s.s = -16; s.t = 3; s.l = -64; s.i = 255;
  printf("s %d %d %d %d\n", s.s, s.t, s.l, s.i);
  s.s = 15; s.t = -4; s.l = 63; s.i = -256;
  printf("s %d %d %d %d %d\n", s.s, s.t, s.l, s.i, s.s > s.t);
  dump("s", &s, sizeof s);
  f.all = 0;
  /* rest starts at bit 2, so all reads (0x2aaa << 2) | 1 = 0xaaa9. */
  f.b.on = 1; f.b.rest = 0x2aaa;
  printf("flags %04x %u %u\n", f.all, f.b.on, f.b.off);
  memset(&ldt, 0, sizeof ldt);
  ldt.HighWord.Bits.Type = 0x1b; ldt.HighWord.Bits.Dpl = 3;
  ldt.HighWord.Bits.Pres = 1; ldt.HighWord.Bits.LimitHi = 0xf;
  ldt.HighWord.Bits.Granularity = 1;
  printf("ldt %u %08lx %u\n", (unsigned)sizeof ldt,
         (unsigned long)ldt.HighWord.Bits.Type << 8 |
             ldt.HighWord.Bytes.Flags1, ldt.HighWord.Bytes.Flags2);
  return 0;
}
