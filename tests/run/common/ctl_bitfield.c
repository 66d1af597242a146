/* Bit fields signed and unsigned at the edges of their widths (1, the
   width of a char, 31 and 32 bits), packed across the word boundary,
   in unions beside whole words, in compound assignments, increments
   and comparisons, and passed and returned in structures. */
#include <stdio.h>

struct edges {
  signed int s1 : 1;
  unsigned int u1 : 1;
  signed int s7 : 7;
  unsigned int u8 : 8;
  signed int s15 : 15;
  unsigned int u17 : 17;
  signed int s31 : 31;
  unsigned int u32 : 32;
  int plain3 : 3;
  /* Closes the open unit, so after starts in a new one. */
  unsigned int : 0;
  unsigned int after : 5;
};

union overlay {
  unsigned int word;
  struct { unsigned int lo : 12, mid : 8, hi : 12; } f;
  struct { signed int a : 4, b : 28; } g;
};

struct bytes { unsigned int c : 3; unsigned int d : 5; unsigned char e; };

static void dump(const char *what, struct edges e)
{
  printf("%s: %d %u %d %u %d %u %d %u %d %u\n", what, e.s1, e.u1, e.s7,
         e.u8, e.s15, e.u17, e.s31, e.u32, e.plain3 < 0 ? -1 : e.plain3,
         e.after);
}

/* Stores one value in fields of many widths, each keeping what fits: 64 reads back as -64 from s7
   and 0 from u1. */
static struct edges fill(int v)
{
  struct edges e;
  e.s1 = v;
  e.u1 = v;
  e.s7 = v;
  e.u8 = v;
  e.s15 = v;
  e.u17 = v;
  e.s31 = v;
  e.u32 = v;
  /* 3 fits three bits whether the compiler takes a plain int field as signed or unsigned, so the
     output doesn't depend on that choice. */
  e.plain3 = 3;
  e.after = v;
  return e;
}

static void arith(void)
{
  struct edges e = fill(0);
  int i;
  e.s7 = 63;
  e.s7++;
  printf("s7 wraps %d\n", e.s7);
  e.s7 = -64;
  e.s7--;
  printf("s7 wraps %d\n", e.s7);
  e.u8 = 255;
  e.u8 += 2;
  printf("u8 %u\n", e.u8);
  e.u17 = 0x1ffff;
  /* 131071 * 3 is 393213, which modulo 2 to the 17th leaves 131069. */
  e.u17 *= 3;
  printf("u17 %u\n", e.u17);
  e.s15 = -16384;
  e.s15 >>= 3;
  printf("s15 %d\n", e.s15);
  e.s15 = 1;
  /* The single bit reaches the sign position after 14 shifts and leaves the field on the
     fifteenth, so 0 is printed. */
  for (i = 0; i < 16; i++)
    e.s15 <<= 1;
  printf("s15 %d\n", e.s15);
  e.s31 = 0x3fffffff;
  e.s31 = e.s31 + 1;
  printf("s31 %d\n", e.s31);
  e.u32 = 0;
  e.u32 -= 1;
  printf("u32 %u %d\n", e.u32, e.u32 > 0);
  e.u1 = 1;
  e.s1 = 1;
  printf("ones %d %d %d %d\n", e.u1 == 1, e.s1 == -1, e.s1 < e.u1,
         -e.u1 < 0);
  e.u8 = 200;
  printf("promote %d %d\n", e.u8 * 2, (e.u8 << 24) < 0);
  e.u17 = 100000;
  /* A 17-bit unsigned field fits in int and promotes to it, so the difference is -100000 and not a
     large unsigned number. */
  printf("promote %d\n", e.u17 - 200000 < 0);
}

static void unions(void)
{
  union overlay o;
  o.word = 0xfedcba98U;
  printf("%x %x %x %d %d\n", o.f.lo, o.f.mid, o.f.hi, o.g.a, o.g.b);
  /* Only the middle eight bits may change: where fields fill from the low end, fedcba98 becomes
     fed5aa98. */
  o.f.mid = 0x5a;
  printf("%08x\n", o.word);
  o.g.a = -1;
  o.g.b = -0x1234567;
  printf("%08x %d %d\n", o.word, o.g.a, o.g.b);
}

static void small(void)
{
  struct bytes b[3];
  int i;
  for (i = 0; i < 3; i++) {
    /* Values past the width wrap: for i = 2, c gets 10 and keeps 2, while d gets 33 and keeps 1. */
    b[i].c = i * 5;
    b[i].d = i * 13 + 7;
    b[i].e = 0xaa;
  }
  for (i = 0; i < 3; i++)
    printf("%u %u %u\n", b[i].c, b[i].d, b[i].e);
  printf("%d\n", b[1].c + b[2].d);
}

int main(void)
{
  static int vals[] = {0, 1, -1, 63, 64, -64, -65, 127, 128, 255, 256,
                       16383, -16384, 65535, 131071, 131072,
                       0x3fffffff, -0x40000000, 0x7fffffff,
                       -0x7fffffff - 1};
  unsigned i;
  for (i = 0; i < sizeof vals / sizeof vals[0]; i++) {
    /* The longest value, -2147483648, needs 12 bytes with its terminator. */
    char name[16];
    sprintf(name, "%d", vals[i]);
    dump(name, fill(vals[i]));
  }
  arith();
  unions();
  small();
  return 0;
}
