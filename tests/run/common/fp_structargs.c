/* Structures and unions of sizes 1 to 40 and alignments 1 to 8 passed
   and returned by value: through prototypes (between other arguments of
   every kind), old-style definitions, function pointers and variable
   argument lists, returned into a variable, a member and an argument. */
#include <stdio.h>
#include <stdarg.h>

/* Every named type has a make that derives contents from n, a show that takes a copy and prints
   it, a mix that takes two values among scalars and returns a third, and an old-style function
   that hands its values to mix in swapped order. main runs one block per type: it prints a direct
   result, an old-style one and one stored into a member through a pointer, then sends two values
   through vshow, which picks the type by case number. Scalars that arrive changed print a "bad"
   message, so a good run shows none. */
struct c1 { char a[1]; };
/* Like the other char arrays here it has alignment 1 and no padding, so its size is its element
   count. */
struct c2 { char a[2]; };
/* No single power-of-two load covers exactly three bytes, and reading a fourth would go past the
   object. */
struct c3 { char a[3]; };
/* As large as a 4-byte int, but aligned to 1, so its address need not suit an int. */
struct c4 { char a[4]; };
/* Splits into power-of-two pieces as 4 and 1. */
struct c5 { char a[5]; };
struct c6 { char a[6]; };
/* Splits into power-of-two pieces as 4, 2 and 1. */
struct c7 { char a[7]; };
/* As large as an 8-byte double, but made of chars alone and aligned to 1. */
struct c8 { char a[8]; };
/* One byte more than c8, so a single 8-byte unit no longer holds it. */
struct c9 { char a[9]; };
/* One full 8-byte unit and a tail of three bytes, itself not a power of two. */
struct c11 { char a[11]; };
struct c12 { char a[12]; };
/* One full 8-byte unit and a tail of five bytes. */
struct c13 { char a[13]; };
/* One byte short of two 8-byte units, with the tail splitting as 4, 2 and 1. */
struct c15 { char a[15]; };
/* Exactly two 8-byte units. */
struct c16 { char a[16]; };
/* One byte more than two 8-byte units. */
struct c17 { char a[17]; };
struct c20 { char a[20]; };
/* Exactly three 8-byte units. */
struct c24 { char a[24]; };
/* One byte short of 32; the pieces are 16, 8, 4, 2 and 1. */
struct c31 { char a[31]; };
/* One byte past 32, so together with c31 it brackets that size. */
struct c33 { char a[33]; };
/* The largest of the char arrays, five 8-byte units. */
struct c40 { char a[40]; };
/* The short's alignment adds a padding byte after c, so the size is 4 with a 2-byte short. */
struct sc { short s; char c; };
/* Here the padding byte sits between the members, so s starts at offset 2. */
struct cs { char c; short s; };
/* Padding follows both chars, which makes six bytes out of four bytes of data. */
struct csc { char c; short s; char d; };
/* Six bytes as in csc, but all of them data and all of one type. */
struct s3 { short a[3]; };
/* A lone float; some calling conventions pass such a structure like the bare float, others like an
   integer. */
struct f1 { float f; };
/* A lone double, the 8-byte counterpart of f1. */
struct d1 { double d; };
/* Two floats fill the space of one double, so a convention may pack both into one register. */
struct ff { float f, g; };
/* The char and the float share one 8-byte unit, so integer and floating data meet in it. */
struct cf { char c; float f; };
/* With an 8-byte aligned double, seven padding bytes separate c from d, and each member has its
   own 8-byte unit. */
struct cd { char c; double d; };
/* The members of cd the other way round, so the padding moves to the end. */
struct dc { double d; char c; };
/* Three bytes of tail padding bring it to 8 with a 4-byte int. */
struct ic { int i; char c; };
/* The double in the middle forces padding on both sides: 24 bytes for 11 bytes of data when double
   is aligned to 8. */
struct sdc { short s; double d; char c; };
/* The array ends at byte 7, so one byte of tail padding remains. */
struct fc3 { float f; char c[3]; };
/* Its size follows long: 16 bytes where long has 8, and 8 bytes where long has 4. */
struct cl { char c; long l; };
/* Floating members of two widths, with padding after f where double is aligned to 8. */
struct fd { float f; double d; };
/* Two doubles without padding, 16 bytes of floating data. */
struct dd { double d, e; };
/* Three floats make 12 bytes, so the last one sits alone in the second 8-byte unit. */
struct fff { float f, g, h; };
/* The inner structure keeps its own size of 4, so t comes after it at offset 4 and not inside its
   padding. */
struct nest { struct { char c; short s; } in; char t; };
/* The fields take 10 bits together, so z can follow in the third byte of the same unsigned-sized
   unit. */
struct bits { unsigned a : 3, b : 7; unsigned char z; };
/* Nine ints and a char, 40 bytes with tail padding, as large as c40 but aligned like an int. */
struct big { int i[9]; char c; };
/* Its size and alignment come from d; the char array lies over the first three bytes. */
union ud { double d; char c[3]; };
/* c reaches one byte past a 4-byte int, and the int's alignment then rounds the size up to 8. */
union ui { int i; char c[5]; };
/* The char lies over one byte of the short, so the union is no larger than s. */
union us { short s; char c; };

/* Element i is (n * 7 + i * 13) & 0x7f, as in the other char-array makers. The mask keeps it in 0
   to 127, so it prints alike whether plain char is signed or not: make_c1(1) gives 7 and
   make_c1(5) gives 35. */
static struct c1 make_c1(int n) {
  struct c1 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  return r;
}
/* Taking v by value makes this call a test of its own. The tag names the route the value came by:
   proto, old, member or va. */
static void show_c1(const char *tag, struct c1 v) {
  printf("%s c1:", tag);
  printf("%d ", (int)v.a[0]);
  printf("\n");
}
/* The structures sit among a char, a double and a short, so a misplaced argument also disturbs its
   neighbours. Bytes are cut to 0..63 before the sum: 7 and 35 with k 1 give 43. All callers pass
   2.5 and -7, which the check expects. */
static struct c1 mix_c1(char k, struct c1 a, double d, struct c1 b, short s) {
  struct c1 r;
  /* The whole-structure copy has to come first, because the stores after it replace the copied
     contents with the sums. */
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c1: bad scalars %g %d\n", d, s);
  return r;
}
/* Without a prototype f travels as a double and is narrowed back to float on entry; 1.5 survives
   that exactly, so the != test is sound. The structures go on swapped: 35 + 7 + 3 gives 45. */
static struct c1 old_c1(a, f, b) struct c1 a; float f; struct c1 b; {
  if (f != 1.5f) printf("old_c1: bad float\n");
  return mix_c1(3, b, 2.5, a, -7);
}
/* make_c2(2) gives 14 27 and make_c2(6) gives 42 55, with neighbours 13 apart. */
static struct c2 make_c2(int n) {
  struct c2 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  return r;
}
static void show_c2(const char *tag, struct c2 v) {
  printf("%s c2:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("\n");
}
/* 27 and 55 with k 1 give 83; when that result is mixed again, the mask first cuts it to 19. */
static struct c2 mix_c2(char k, struct c2 a, double d, struct c2 b, short s) {
  struct c2 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c2: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapping does not change a char sum, since addition is symmetric, so the result differs from
   proto's just by k: 59 against 57. */
static struct c2 old_c2(a, f, b) struct c2 a; float f; struct c2 b; {
  if (f != 1.5f) printf("old_c2: bad float\n");
  return mix_c2(3, b, 2.5, a, -7);
}
/* make_c3(3) gives 21 34 47 and make_c3(7) gives 49 62 75. */
static struct c3 make_c3(int n) {
  struct c3 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  return r;
}
static void show_c3(const char *tag, struct c3 v) {
  printf("%s c3:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("\n");
}
/* In element 2 the mask matters: 75 becomes 11, so 47 + 11 + 1 gives 59. */
static struct c3 mix_c3(char k, struct c3 a, double d, struct c3 b, short s) {
  struct c3 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c3: bad scalars %g %d\n", d, s);
  return r;
}
/* Called with 1.5f, it reaches mix_c3 with k 3 and returns 73 99 61. */
static struct c3 old_c3(a, f, b) struct c3 a; float f; struct c3 b; {
  if (f != 1.5f) printf("old_c3: bad float\n");
  return mix_c3(3, b, 2.5, a, -7);
}
/* make_c4(4) gives 28 41 54 67 and make_c4(8) gives 56 69 82 95. */
static struct c4 make_c4(int n) {
  struct c4 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  return r;
}
static void show_c4(const char *tag, struct c4 v) {
  printf("%s c4:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("\n");
}
/* Element 3 takes 67 and 95, masked to 3 and 31, and with k 1 returns 35. */
static struct c4 mix_c4(char k, struct c4 a, double d, struct c4 b, short s) {
  struct c4 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c4: bad scalars %g %d\n", d, s);
  return r;
}
/* The last element comes to 31 + 3 + 3 = 37. */
static struct c4 old_c4(a, f, b) struct c4 a; float f; struct c4 b; {
  if (f != 1.5f) printf("old_c4: bad float\n");
  return mix_c4(3, b, 2.5, a, -7);
}
/* make_c5(5) gives 35 48 61 74 87 and make_c5(9) gives 63 76 89 102 115. */
static struct c5 make_c5(int n) {
  struct c5 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  return r;
}
/* The proto line reads 99 61 87 49 75; the fifth number is the byte beyond the first four. */
static void show_c5(const char *tag, struct c5 v) {
  printf("%s c5:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("\n");
}
/* The fifth byte takes 87 and 115, masked to 23 and 51, so k 1 gives 75. */
static struct c5 mix_c5(char k, struct c5 a, double d, struct c5 b, short s) {
  struct c5 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c5: bad scalars %g %d\n", d, s);
  return r;
}
/* The fifth byte comes back as 51 + 23 + 3 = 77. */
static struct c5 old_c5(a, f, b) struct c5 a; float f; struct c5 b; {
  if (f != 1.5f) printf("old_c5: bad float\n");
  return mix_c5(3, b, 2.5, a, -7);
}
/* make_c6(10) is the first call in main whose sum passes 127: element 5 is 70 + 65 = 135, cut to
   7. */
static struct c6 make_c6(int n) {
  struct c6 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  return r;
}
/* The proto line reads 49 75 37 63 89 51. */
static void show_c6(const char *tag, struct c6 v) {
  printf("%s c6:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("\n");
}
/* Element 5 takes 107 and 7; 107 is masked to 43, and k 1 makes 51. */
static struct c6 mix_c6(char k, struct c6 a, double d, struct c6 b, short s) {
  struct c6 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c6: bad scalars %g %d\n", d, s);
  return r;
}
/* Its line reads 51 77 39 65 91 53, two above proto throughout. */
static struct c6 old_c6(a, f, b) struct c6 a; float f; struct c6 b; {
  if (f != 1.5f) printf("old_c6: bad float\n");
  return mix_c6(3, b, 2.5, a, -7);
}
/* make_c7(7) ends exactly at the limit, 49 + 78 = 127, while make_c7(11) wraps from element 4 on,
   where 129 becomes 1. */
static struct c7 make_c7(int n) {
  struct c7 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  return r;
}
/* The proto line reads 63 89 51 77 39 65 91. */
static void show_c7(const char *tag, struct c7 v) {
  printf("%s c7:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("\n");
}
/* The last byte takes 127 and 27: the mask gives 63 and 27, and k 1 makes 91. */
static struct c7 mix_c7(char k, struct c7 a, double d, struct c7 b, short s) {
  struct c7 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c7: bad scalars %g %d\n", d, s);
  return r;
}
/* The seventh byte comes back as 27 + 63 + 3 = 93. */
static struct c7 old_c7(a, f, b) struct c7 a; float f; struct c7 b; {
  if (f != 1.5f) printf("old_c7: bad float\n");
  return mix_c7(3, b, 2.5, a, -7);
}
/* make_c8(8) wraps at element 6, where 56 + 78 = 134 becomes 6, and ends with 19. */
static struct c8 make_c8(int n) {
  struct c8 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  return r;
}
/* The proto line reads 77 39 65 91 53 79 41 67. */
static void show_c8(const char *tag, struct c8 v) {
  printf("%s c8:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("\n");
}
/* The last byte takes 19 and 47, both under 64, so k 1 gives 67 without the mask changing
   anything. */
static struct c8 mix_c8(char k, struct c8 a, double d, struct c8 b, short s) {
  struct c8 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c8: bad scalars %g %d\n", d, s);
  return r;
}
/* The last byte comes back as 47 + 19 + 3 = 69. */
static struct c8 old_c8(a, f, b) struct c8 a; float f; struct c8 b; {
  if (f != 1.5f) printf("old_c8: bad float\n");
  return mix_c8(3, b, 2.5, a, -7);
}
/* Element 8, the byte beyond the first eight, is 39 for make_c9(9) and 67 for make_c9(13). */
static struct c9 make_c9(int n) {
  struct c9 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 91 and ends with 43; a lost ninth byte would show in that last
   number. */
static void show_c9(const char *tag, struct c9 v) {
  printf("%s c9:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("\n");
}
/* For the ninth byte 67 is masked to 3, so 39 + 3 + 1 gives 43. */
static struct c9 mix_c9(char k, struct c9 a, double d, struct c9 b, short s) {
  struct c9 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c9: bad scalars %g %d\n", d, s);
  return r;
}
/* The ninth byte comes back as 3 + 39 + 3 = 45. */
static struct c9 old_c9(a, f, b) struct c9 a; float f; struct c9 b; {
  if (f != 1.5f) printf("old_c9: bad float\n");
  return mix_c9(3, b, 2.5, a, -7);
}
/* Element 10 is 70 + 130 = 200, cut to 72, for n 10 and 100 for n 14. */
static struct c11 make_c11(int n) {
  struct c11 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 41 and ends with 45. */
static void show_c11(const char *tag, struct c11 v) {
  printf("%s c11:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("\n");
}
/* The last byte takes 72 and 100, masked to 8 and 36, and k 1 makes 45. */
static struct c11 mix_c11(char k, struct c11 a, double d, struct c11 b, short s) {
  struct c11 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c11: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 43 and the last as 47. */
static struct c11 old_c11(a, f, b) struct c11 a; float f; struct c11 b; {
  if (f != 1.5f) printf("old_c11: bad float\n");
  return mix_c11(3, b, 2.5, a, -7);
}
/* Element 11 is 77 + 143 = 220, cut to 92, for n 11 and 120 for n 15. */
static struct c12 make_c12(int n) {
  struct c12 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 55 and ends with 85. */
static void show_c12(const char *tag, struct c12 v) {
  printf("%s c12:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("\n");
}
/* The last byte takes 92 and 120, masked to 28 and 56, and k 1 makes 85. */
static struct c12 mix_c12(char k, struct c12 a, double d, struct c12 b, short s) {
  struct c12 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c12: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 57 and the last as 87. */
static struct c12 old_c12(a, f, b) struct c12 a; float f; struct c12 b; {
  if (f != 1.5f) printf("old_c12: bad float\n");
  return mix_c12(3, b, 2.5, a, -7);
}
/* Element 12 is 84 + 156 = 240, cut to 112, for n 12; for n 16 the sum 268 wraps twice, to 12. */
static struct c13 make_c13(int n) {
  struct c13 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 69 and ends with 61. */
static void show_c13(const char *tag, struct c13 v) {
  printf("%s c13:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("\n");
}
/* The last byte takes 112, masked to 48, and 12, so k 1 makes 61. */
static struct c13 mix_c13(char k, struct c13 a, double d, struct c13 b, short s) {
  struct c13 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c13: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 71 and the last as 63. */
static struct c13 old_c13(a, f, b) struct c13 a; float f; struct c13 b; {
  if (f != 1.5f) printf("old_c13: bad float\n");
  return mix_c13(3, b, 2.5, a, -7);
}
/* Element 14 is 91 + 182 = 273, cut to 17, for n 13 and 45 for n 17. */
static struct c15 make_c15(int n) {
  struct c15 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 83 and ends with 63. */
static void show_c15(const char *tag, struct c15 v) {
  printf("%s c15:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("\n");
}
/* The last byte adds 17, 45 and k; k 1 gives 63 and k 3 gives 65. */
static struct c15 mix_c15(char k, struct c15 a, double d, struct c15 b, short s) {
  struct c15 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c15: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 85 and the last as 65. */
static struct c15 old_c15(a, f, b) struct c15 a; float f; struct c15 b; {
  if (f != 1.5f) printf("old_c15: bad float\n");
  return mix_c15(3, b, 2.5, a, -7);
}
/* Element 15 is 98 + 195 = 293, cut to 37, for n 14 and 65 for n 18. */
static struct c16 make_c16(int n) {
  struct c16 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  r.a[15] = (char)((n * 7 + 15 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 97 and ends with 39. */
static void show_c16(const char *tag, struct c16 v) {
  printf("%s c16:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("%d ", (int)v.a[15]);
  printf("\n");
}
/* The last byte takes 37 and 65; 65 is masked to 1, and k 1 makes 39. */
static struct c16 mix_c16(char k, struct c16 a, double d, struct c16 b, short s) {
  struct c16 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  r.a[15] = (char)((a.a[15] & 0x3f) + (b.a[15] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c16: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 99 and the last as 41. */
static struct c16 old_c16(a, f, b) struct c16 a; float f; struct c16 b; {
  if (f != 1.5f) printf("old_c16: bad float\n");
  return mix_c16(3, b, 2.5, a, -7);
}
/* Element 16, the byte beyond the first sixteen, is 57 for n 15 and 85 for n 19. */
static struct c17 make_c17(int n) {
  struct c17 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  r.a[15] = (char)((n * 7 + 15 * 13) & 0x7f);
  r.a[16] = (char)((n * 7 + 16 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 47 and ends with 79, the seventeenth byte. */
static void show_c17(const char *tag, struct c17 v) {
  printf("%s c17:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("%d ", (int)v.a[15]);
  printf("%d ", (int)v.a[16]);
  printf("\n");
}
/* The last byte takes 57 and 85; 85 is masked to 21, and k 1 makes 79. */
static struct c17 mix_c17(char k, struct c17 a, double d, struct c17 b, short s) {
  struct c17 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  r.a[15] = (char)((a.a[15] & 0x3f) + (b.a[15] & 0x3f) + k);
  r.a[16] = (char)((a.a[16] & 0x3f) + (b.a[16] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c17: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 49 and the last as 81. */
static struct c17 old_c17(a, f, b) struct c17 a; float f; struct c17 b; {
  if (f != 1.5f) printf("old_c17: bad float\n");
  return mix_c17(3, b, 2.5, a, -7);
}
/* Element 19 is 112 + 247 = 359, cut to 103, for n 16 and 3 for n 20. */
static struct c20 make_c20(int n) {
  struct c20 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  r.a[15] = (char)((n * 7 + 15 * 13) & 0x7f);
  r.a[16] = (char)((n * 7 + 16 * 13) & 0x7f);
  r.a[17] = (char)((n * 7 + 17 * 13) & 0x7f);
  r.a[18] = (char)((n * 7 + 18 * 13) & 0x7f);
  r.a[19] = (char)((n * 7 + 19 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 61 and ends with 43. */
static void show_c20(const char *tag, struct c20 v) {
  printf("%s c20:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("%d ", (int)v.a[15]);
  printf("%d ", (int)v.a[16]);
  printf("%d ", (int)v.a[17]);
  printf("%d ", (int)v.a[18]);
  printf("%d ", (int)v.a[19]);
  printf("\n");
}
/* The last byte takes 103, masked to 39, and 3, so k 1 makes 43. */
static struct c20 mix_c20(char k, struct c20 a, double d, struct c20 b, short s) {
  struct c20 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  r.a[15] = (char)((a.a[15] & 0x3f) + (b.a[15] & 0x3f) + k);
  r.a[16] = (char)((a.a[16] & 0x3f) + (b.a[16] & 0x3f) + k);
  r.a[17] = (char)((a.a[17] & 0x3f) + (b.a[17] & 0x3f) + k);
  r.a[18] = (char)((a.a[18] & 0x3f) + (b.a[18] & 0x3f) + k);
  r.a[19] = (char)((a.a[19] & 0x3f) + (b.a[19] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c20: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 63 and the last as 45. */
static struct c20 old_c20(a, f, b) struct c20 a; float f; struct c20 b; {
  if (f != 1.5f) printf("old_c20: bad float\n");
  return mix_c20(3, b, 2.5, a, -7);
}
/* Element 23 is 119 + 299 = 418, cut to 34, for n 17 and 62 for n 21. */
static struct c24 make_c24(int n) {
  struct c24 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  r.a[15] = (char)((n * 7 + 15 * 13) & 0x7f);
  r.a[16] = (char)((n * 7 + 16 * 13) & 0x7f);
  r.a[17] = (char)((n * 7 + 17 * 13) & 0x7f);
  r.a[18] = (char)((n * 7 + 18 * 13) & 0x7f);
  r.a[19] = (char)((n * 7 + 19 * 13) & 0x7f);
  r.a[20] = (char)((n * 7 + 20 * 13) & 0x7f);
  r.a[21] = (char)((n * 7 + 21 * 13) & 0x7f);
  r.a[22] = (char)((n * 7 + 22 * 13) & 0x7f);
  r.a[23] = (char)((n * 7 + 23 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 75 and ends with 97. */
static void show_c24(const char *tag, struct c24 v) {
  printf("%s c24:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("%d ", (int)v.a[15]);
  printf("%d ", (int)v.a[16]);
  printf("%d ", (int)v.a[17]);
  printf("%d ", (int)v.a[18]);
  printf("%d ", (int)v.a[19]);
  printf("%d ", (int)v.a[20]);
  printf("%d ", (int)v.a[21]);
  printf("%d ", (int)v.a[22]);
  printf("%d ", (int)v.a[23]);
  printf("\n");
}
/* The last byte adds 34, 62 and k, both bytes being under 64; k 1 gives 97. */
static struct c24 mix_c24(char k, struct c24 a, double d, struct c24 b, short s) {
  struct c24 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  r.a[15] = (char)((a.a[15] & 0x3f) + (b.a[15] & 0x3f) + k);
  r.a[16] = (char)((a.a[16] & 0x3f) + (b.a[16] & 0x3f) + k);
  r.a[17] = (char)((a.a[17] & 0x3f) + (b.a[17] & 0x3f) + k);
  r.a[18] = (char)((a.a[18] & 0x3f) + (b.a[18] & 0x3f) + k);
  r.a[19] = (char)((a.a[19] & 0x3f) + (b.a[19] & 0x3f) + k);
  r.a[20] = (char)((a.a[20] & 0x3f) + (b.a[20] & 0x3f) + k);
  r.a[21] = (char)((a.a[21] & 0x3f) + (b.a[21] & 0x3f) + k);
  r.a[22] = (char)((a.a[22] & 0x3f) + (b.a[22] & 0x3f) + k);
  r.a[23] = (char)((a.a[23] & 0x3f) + (b.a[23] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c24: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 77 and the last as 99. */
static struct c24 old_c24(a, f, b) struct c24 a; float f; struct c24 b; {
  if (f != 1.5f) printf("old_c24: bad float\n");
  return mix_c24(3, b, 2.5, a, -7);
}
/* Element 30 is 126 + 390 = 516, cut to 4, for n 18 and 32 for n 22. */
static struct c31 make_c31(int n) {
  struct c31 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  r.a[15] = (char)((n * 7 + 15 * 13) & 0x7f);
  r.a[16] = (char)((n * 7 + 16 * 13) & 0x7f);
  r.a[17] = (char)((n * 7 + 17 * 13) & 0x7f);
  r.a[18] = (char)((n * 7 + 18 * 13) & 0x7f);
  r.a[19] = (char)((n * 7 + 19 * 13) & 0x7f);
  r.a[20] = (char)((n * 7 + 20 * 13) & 0x7f);
  r.a[21] = (char)((n * 7 + 21 * 13) & 0x7f);
  r.a[22] = (char)((n * 7 + 22 * 13) & 0x7f);
  r.a[23] = (char)((n * 7 + 23 * 13) & 0x7f);
  r.a[24] = (char)((n * 7 + 24 * 13) & 0x7f);
  r.a[25] = (char)((n * 7 + 25 * 13) & 0x7f);
  r.a[26] = (char)((n * 7 + 26 * 13) & 0x7f);
  r.a[27] = (char)((n * 7 + 27 * 13) & 0x7f);
  r.a[28] = (char)((n * 7 + 28 * 13) & 0x7f);
  r.a[29] = (char)((n * 7 + 29 * 13) & 0x7f);
  r.a[30] = (char)((n * 7 + 30 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 89 and ends with 37. */
static void show_c31(const char *tag, struct c31 v) {
  printf("%s c31:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("%d ", (int)v.a[15]);
  printf("%d ", (int)v.a[16]);
  printf("%d ", (int)v.a[17]);
  printf("%d ", (int)v.a[18]);
  printf("%d ", (int)v.a[19]);
  printf("%d ", (int)v.a[20]);
  printf("%d ", (int)v.a[21]);
  printf("%d ", (int)v.a[22]);
  printf("%d ", (int)v.a[23]);
  printf("%d ", (int)v.a[24]);
  printf("%d ", (int)v.a[25]);
  printf("%d ", (int)v.a[26]);
  printf("%d ", (int)v.a[27]);
  printf("%d ", (int)v.a[28]);
  printf("%d ", (int)v.a[29]);
  printf("%d ", (int)v.a[30]);
  printf("\n");
}
/* The last byte adds 4, 32 and k, so k 1 gives 37; the first takes 126 as 62. */
static struct c31 mix_c31(char k, struct c31 a, double d, struct c31 b, short s) {
  struct c31 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  r.a[15] = (char)((a.a[15] & 0x3f) + (b.a[15] & 0x3f) + k);
  r.a[16] = (char)((a.a[16] & 0x3f) + (b.a[16] & 0x3f) + k);
  r.a[17] = (char)((a.a[17] & 0x3f) + (b.a[17] & 0x3f) + k);
  r.a[18] = (char)((a.a[18] & 0x3f) + (b.a[18] & 0x3f) + k);
  r.a[19] = (char)((a.a[19] & 0x3f) + (b.a[19] & 0x3f) + k);
  r.a[20] = (char)((a.a[20] & 0x3f) + (b.a[20] & 0x3f) + k);
  r.a[21] = (char)((a.a[21] & 0x3f) + (b.a[21] & 0x3f) + k);
  r.a[22] = (char)((a.a[22] & 0x3f) + (b.a[22] & 0x3f) + k);
  r.a[23] = (char)((a.a[23] & 0x3f) + (b.a[23] & 0x3f) + k);
  r.a[24] = (char)((a.a[24] & 0x3f) + (b.a[24] & 0x3f) + k);
  r.a[25] = (char)((a.a[25] & 0x3f) + (b.a[25] & 0x3f) + k);
  r.a[26] = (char)((a.a[26] & 0x3f) + (b.a[26] & 0x3f) + k);
  r.a[27] = (char)((a.a[27] & 0x3f) + (b.a[27] & 0x3f) + k);
  r.a[28] = (char)((a.a[28] & 0x3f) + (b.a[28] & 0x3f) + k);
  r.a[29] = (char)((a.a[29] & 0x3f) + (b.a[29] & 0x3f) + k);
  r.a[30] = (char)((a.a[30] & 0x3f) + (b.a[30] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c31: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 91 and the last as 39. */
static struct c31 old_c31(a, f, b) struct c31 a; float f; struct c31 b; {
  if (f != 1.5f) printf("old_c31: bad float\n");
  return mix_c31(3, b, 2.5, a, -7);
}
/* Element 32, the byte beyond the first 32, is 37 for n 19 and 65 for n 23. */
static struct c33 make_c33(int n) {
  struct c33 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  r.a[15] = (char)((n * 7 + 15 * 13) & 0x7f);
  r.a[16] = (char)((n * 7 + 16 * 13) & 0x7f);
  r.a[17] = (char)((n * 7 + 17 * 13) & 0x7f);
  r.a[18] = (char)((n * 7 + 18 * 13) & 0x7f);
  r.a[19] = (char)((n * 7 + 19 * 13) & 0x7f);
  r.a[20] = (char)((n * 7 + 20 * 13) & 0x7f);
  r.a[21] = (char)((n * 7 + 21 * 13) & 0x7f);
  r.a[22] = (char)((n * 7 + 22 * 13) & 0x7f);
  r.a[23] = (char)((n * 7 + 23 * 13) & 0x7f);
  r.a[24] = (char)((n * 7 + 24 * 13) & 0x7f);
  r.a[25] = (char)((n * 7 + 25 * 13) & 0x7f);
  r.a[26] = (char)((n * 7 + 26 * 13) & 0x7f);
  r.a[27] = (char)((n * 7 + 27 * 13) & 0x7f);
  r.a[28] = (char)((n * 7 + 28 * 13) & 0x7f);
  r.a[29] = (char)((n * 7 + 29 * 13) & 0x7f);
  r.a[30] = (char)((n * 7 + 30 * 13) & 0x7f);
  r.a[31] = (char)((n * 7 + 31 * 13) & 0x7f);
  r.a[32] = (char)((n * 7 + 32 * 13) & 0x7f);
  return r;
}
/* The proto line starts and ends with 39, although the bytes behind the two numbers differ. */
static void show_c33(const char *tag, struct c33 v) {
  printf("%s c33:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("%d ", (int)v.a[15]);
  printf("%d ", (int)v.a[16]);
  printf("%d ", (int)v.a[17]);
  printf("%d ", (int)v.a[18]);
  printf("%d ", (int)v.a[19]);
  printf("%d ", (int)v.a[20]);
  printf("%d ", (int)v.a[21]);
  printf("%d ", (int)v.a[22]);
  printf("%d ", (int)v.a[23]);
  printf("%d ", (int)v.a[24]);
  printf("%d ", (int)v.a[25]);
  printf("%d ", (int)v.a[26]);
  printf("%d ", (int)v.a[27]);
  printf("%d ", (int)v.a[28]);
  printf("%d ", (int)v.a[29]);
  printf("%d ", (int)v.a[30]);
  printf("%d ", (int)v.a[31]);
  printf("%d ", (int)v.a[32]);
  printf("\n");
}
/* The first byte is 5 + 33 + 1 = 39; the last is 37 + 1 + 1 = 39, with 65 masked to 1. */
static struct c33 mix_c33(char k, struct c33 a, double d, struct c33 b, short s) {
  struct c33 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  r.a[15] = (char)((a.a[15] & 0x3f) + (b.a[15] & 0x3f) + k);
  r.a[16] = (char)((a.a[16] & 0x3f) + (b.a[16] & 0x3f) + k);
  r.a[17] = (char)((a.a[17] & 0x3f) + (b.a[17] & 0x3f) + k);
  r.a[18] = (char)((a.a[18] & 0x3f) + (b.a[18] & 0x3f) + k);
  r.a[19] = (char)((a.a[19] & 0x3f) + (b.a[19] & 0x3f) + k);
  r.a[20] = (char)((a.a[20] & 0x3f) + (b.a[20] & 0x3f) + k);
  r.a[21] = (char)((a.a[21] & 0x3f) + (b.a[21] & 0x3f) + k);
  r.a[22] = (char)((a.a[22] & 0x3f) + (b.a[22] & 0x3f) + k);
  r.a[23] = (char)((a.a[23] & 0x3f) + (b.a[23] & 0x3f) + k);
  r.a[24] = (char)((a.a[24] & 0x3f) + (b.a[24] & 0x3f) + k);
  r.a[25] = (char)((a.a[25] & 0x3f) + (b.a[25] & 0x3f) + k);
  r.a[26] = (char)((a.a[26] & 0x3f) + (b.a[26] & 0x3f) + k);
  r.a[27] = (char)((a.a[27] & 0x3f) + (b.a[27] & 0x3f) + k);
  r.a[28] = (char)((a.a[28] & 0x3f) + (b.a[28] & 0x3f) + k);
  r.a[29] = (char)((a.a[29] & 0x3f) + (b.a[29] & 0x3f) + k);
  r.a[30] = (char)((a.a[30] & 0x3f) + (b.a[30] & 0x3f) + k);
  r.a[31] = (char)((a.a[31] & 0x3f) + (b.a[31] & 0x3f) + k);
  r.a[32] = (char)((a.a[32] & 0x3f) + (b.a[32] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c33: bad scalars %g %d\n", d, s);
  return r;
}
/* The first and the last byte both come back as 41. */
static struct c33 old_c33(a, f, b) struct c33 a; float f; struct c33 b; {
  if (f != 1.5f) printf("old_c33: bad float\n");
  return mix_c33(3, b, 2.5, a, -7);
}
/* Element 39 is 140 + 507 = 647, cut to 7, for n 20 and 35 for n 24. */
static struct c40 make_c40(int n) {
  struct c40 r;
  r.a[0] = (char)((n * 7 + 0 * 13) & 0x7f);
  r.a[1] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.a[2] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.a[3] = (char)((n * 7 + 3 * 13) & 0x7f);
  r.a[4] = (char)((n * 7 + 4 * 13) & 0x7f);
  r.a[5] = (char)((n * 7 + 5 * 13) & 0x7f);
  r.a[6] = (char)((n * 7 + 6 * 13) & 0x7f);
  r.a[7] = (char)((n * 7 + 7 * 13) & 0x7f);
  r.a[8] = (char)((n * 7 + 8 * 13) & 0x7f);
  r.a[9] = (char)((n * 7 + 9 * 13) & 0x7f);
  r.a[10] = (char)((n * 7 + 10 * 13) & 0x7f);
  r.a[11] = (char)((n * 7 + 11 * 13) & 0x7f);
  r.a[12] = (char)((n * 7 + 12 * 13) & 0x7f);
  r.a[13] = (char)((n * 7 + 13 * 13) & 0x7f);
  r.a[14] = (char)((n * 7 + 14 * 13) & 0x7f);
  r.a[15] = (char)((n * 7 + 15 * 13) & 0x7f);
  r.a[16] = (char)((n * 7 + 16 * 13) & 0x7f);
  r.a[17] = (char)((n * 7 + 17 * 13) & 0x7f);
  r.a[18] = (char)((n * 7 + 18 * 13) & 0x7f);
  r.a[19] = (char)((n * 7 + 19 * 13) & 0x7f);
  r.a[20] = (char)((n * 7 + 20 * 13) & 0x7f);
  r.a[21] = (char)((n * 7 + 21 * 13) & 0x7f);
  r.a[22] = (char)((n * 7 + 22 * 13) & 0x7f);
  r.a[23] = (char)((n * 7 + 23 * 13) & 0x7f);
  r.a[24] = (char)((n * 7 + 24 * 13) & 0x7f);
  r.a[25] = (char)((n * 7 + 25 * 13) & 0x7f);
  r.a[26] = (char)((n * 7 + 26 * 13) & 0x7f);
  r.a[27] = (char)((n * 7 + 27 * 13) & 0x7f);
  r.a[28] = (char)((n * 7 + 28 * 13) & 0x7f);
  r.a[29] = (char)((n * 7 + 29 * 13) & 0x7f);
  r.a[30] = (char)((n * 7 + 30 * 13) & 0x7f);
  r.a[31] = (char)((n * 7 + 31 * 13) & 0x7f);
  r.a[32] = (char)((n * 7 + 32 * 13) & 0x7f);
  r.a[33] = (char)((n * 7 + 33 * 13) & 0x7f);
  r.a[34] = (char)((n * 7 + 34 * 13) & 0x7f);
  r.a[35] = (char)((n * 7 + 35 * 13) & 0x7f);
  r.a[36] = (char)((n * 7 + 36 * 13) & 0x7f);
  r.a[37] = (char)((n * 7 + 37 * 13) & 0x7f);
  r.a[38] = (char)((n * 7 + 38 * 13) & 0x7f);
  r.a[39] = (char)((n * 7 + 39 * 13) & 0x7f);
  return r;
}
/* The proto line starts with 53 and ends with 43. */
static void show_c40(const char *tag, struct c40 v) {
  printf("%s c40:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("%d ", (int)v.a[3]);
  printf("%d ", (int)v.a[4]);
  printf("%d ", (int)v.a[5]);
  printf("%d ", (int)v.a[6]);
  printf("%d ", (int)v.a[7]);
  printf("%d ", (int)v.a[8]);
  printf("%d ", (int)v.a[9]);
  printf("%d ", (int)v.a[10]);
  printf("%d ", (int)v.a[11]);
  printf("%d ", (int)v.a[12]);
  printf("%d ", (int)v.a[13]);
  printf("%d ", (int)v.a[14]);
  printf("%d ", (int)v.a[15]);
  printf("%d ", (int)v.a[16]);
  printf("%d ", (int)v.a[17]);
  printf("%d ", (int)v.a[18]);
  printf("%d ", (int)v.a[19]);
  printf("%d ", (int)v.a[20]);
  printf("%d ", (int)v.a[21]);
  printf("%d ", (int)v.a[22]);
  printf("%d ", (int)v.a[23]);
  printf("%d ", (int)v.a[24]);
  printf("%d ", (int)v.a[25]);
  printf("%d ", (int)v.a[26]);
  printf("%d ", (int)v.a[27]);
  printf("%d ", (int)v.a[28]);
  printf("%d ", (int)v.a[29]);
  printf("%d ", (int)v.a[30]);
  printf("%d ", (int)v.a[31]);
  printf("%d ", (int)v.a[32]);
  printf("%d ", (int)v.a[33]);
  printf("%d ", (int)v.a[34]);
  printf("%d ", (int)v.a[35]);
  printf("%d ", (int)v.a[36]);
  printf("%d ", (int)v.a[37]);
  printf("%d ", (int)v.a[38]);
  printf("%d ", (int)v.a[39]);
  printf("\n");
}
/* The last byte adds 7, 35 and k, so k 1 gives 43; the first adds 12 and 40 for 53. */
static struct c40 mix_c40(char k, struct c40 a, double d, struct c40 b, short s) {
  struct c40 r;
  r = a;
  r.a[0] = (char)((a.a[0] & 0x3f) + (b.a[0] & 0x3f) + k);
  r.a[1] = (char)((a.a[1] & 0x3f) + (b.a[1] & 0x3f) + k);
  r.a[2] = (char)((a.a[2] & 0x3f) + (b.a[2] & 0x3f) + k);
  r.a[3] = (char)((a.a[3] & 0x3f) + (b.a[3] & 0x3f) + k);
  r.a[4] = (char)((a.a[4] & 0x3f) + (b.a[4] & 0x3f) + k);
  r.a[5] = (char)((a.a[5] & 0x3f) + (b.a[5] & 0x3f) + k);
  r.a[6] = (char)((a.a[6] & 0x3f) + (b.a[6] & 0x3f) + k);
  r.a[7] = (char)((a.a[7] & 0x3f) + (b.a[7] & 0x3f) + k);
  r.a[8] = (char)((a.a[8] & 0x3f) + (b.a[8] & 0x3f) + k);
  r.a[9] = (char)((a.a[9] & 0x3f) + (b.a[9] & 0x3f) + k);
  r.a[10] = (char)((a.a[10] & 0x3f) + (b.a[10] & 0x3f) + k);
  r.a[11] = (char)((a.a[11] & 0x3f) + (b.a[11] & 0x3f) + k);
  r.a[12] = (char)((a.a[12] & 0x3f) + (b.a[12] & 0x3f) + k);
  r.a[13] = (char)((a.a[13] & 0x3f) + (b.a[13] & 0x3f) + k);
  r.a[14] = (char)((a.a[14] & 0x3f) + (b.a[14] & 0x3f) + k);
  r.a[15] = (char)((a.a[15] & 0x3f) + (b.a[15] & 0x3f) + k);
  r.a[16] = (char)((a.a[16] & 0x3f) + (b.a[16] & 0x3f) + k);
  r.a[17] = (char)((a.a[17] & 0x3f) + (b.a[17] & 0x3f) + k);
  r.a[18] = (char)((a.a[18] & 0x3f) + (b.a[18] & 0x3f) + k);
  r.a[19] = (char)((a.a[19] & 0x3f) + (b.a[19] & 0x3f) + k);
  r.a[20] = (char)((a.a[20] & 0x3f) + (b.a[20] & 0x3f) + k);
  r.a[21] = (char)((a.a[21] & 0x3f) + (b.a[21] & 0x3f) + k);
  r.a[22] = (char)((a.a[22] & 0x3f) + (b.a[22] & 0x3f) + k);
  r.a[23] = (char)((a.a[23] & 0x3f) + (b.a[23] & 0x3f) + k);
  r.a[24] = (char)((a.a[24] & 0x3f) + (b.a[24] & 0x3f) + k);
  r.a[25] = (char)((a.a[25] & 0x3f) + (b.a[25] & 0x3f) + k);
  r.a[26] = (char)((a.a[26] & 0x3f) + (b.a[26] & 0x3f) + k);
  r.a[27] = (char)((a.a[27] & 0x3f) + (b.a[27] & 0x3f) + k);
  r.a[28] = (char)((a.a[28] & 0x3f) + (b.a[28] & 0x3f) + k);
  r.a[29] = (char)((a.a[29] & 0x3f) + (b.a[29] & 0x3f) + k);
  r.a[30] = (char)((a.a[30] & 0x3f) + (b.a[30] & 0x3f) + k);
  r.a[31] = (char)((a.a[31] & 0x3f) + (b.a[31] & 0x3f) + k);
  r.a[32] = (char)((a.a[32] & 0x3f) + (b.a[32] & 0x3f) + k);
  r.a[33] = (char)((a.a[33] & 0x3f) + (b.a[33] & 0x3f) + k);
  r.a[34] = (char)((a.a[34] & 0x3f) + (b.a[34] & 0x3f) + k);
  r.a[35] = (char)((a.a[35] & 0x3f) + (b.a[35] & 0x3f) + k);
  r.a[36] = (char)((a.a[36] & 0x3f) + (b.a[36] & 0x3f) + k);
  r.a[37] = (char)((a.a[37] & 0x3f) + (b.a[37] & 0x3f) + k);
  r.a[38] = (char)((a.a[38] & 0x3f) + (b.a[38] & 0x3f) + k);
  r.a[39] = (char)((a.a[39] & 0x3f) + (b.a[39] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_c40: bad scalars %g %d\n", d, s);
  return r;
}
/* The first byte comes back as 55 and the last as 45. */
static struct c40 old_c40(a, f, b) struct c40 a; float f; struct c40 b; {
  if (f != 1.5f) printf("old_c40: bad float\n");
  return mix_c40(3, b, 2.5, a, -7);
}
/* From here on, numbers in the makers count members, so no two members of a value use the same
   offset. make_sc(21) gives 21000 and 160 & 0x7f = 32. */
static struct sc make_sc(int n) {
  struct sc r;
  r.s = n * 1000 + 0;
  r.c = (char)((n * 7 + 1 * 13) & 0x7f);
  return r;
}
/* The proto line reads -27535 93 where short has 16 bits. */
static void show_sc(const char *tag, struct sc v) {
  printf("%s sc:", tag);
  printf("%d ", (int)v.s);
  printf("%d ", (int)v.c);
  printf("\n");
}
/* The short part is not symmetric, so exchanged arguments would show. With 21000, 25000 and k 1 it
   makes 38001, which a 16-bit short that keeps the low bits stores as -27535. */
static struct sc mix_sc(char k, struct sc a, double d, struct sc b, short s) {
  struct sc r;
  r = a;
  r.s = (short)(a.s * 3 - b.s + k);
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_sc: bad scalars %g %d\n", d, s);
  return r;
}
/* Here the swap is visible: 25000 * 3 - 21000 + 3 is 54003, stored as -11533, where proto has
   -27535. */
static struct sc old_sc(a, f, b) struct sc a; float f; struct sc b; {
  if (f != 1.5f) printf("old_sc: bad float\n");
  return mix_sc(3, b, 2.5, a, -7);
}
/* The short is member 1 here, so it gets the offset 1: make_cs(22) gives 26 and 22001. */
static struct cs make_cs(int n) {
  struct cs r;
  r.c = (char)((n * 7 + 0 * 13) & 0x7f);
  r.s = n * 1000 + 1;
  return r;
}
/* The proto line reads 81 -25533 with a 16-bit short. */
static void show_cs(const char *tag, struct cs v) {
  printf("%s cs:", tag);
  printf("%d ", (int)v.c);
  printf("%d ", (int)v.s);
  printf("\n");
}
/* 22001 * 3 - 26001 + 1 is 40003, which wraps to -25533; the char part is 26 + 54 + 1 = 81. */
static struct cs mix_cs(char k, struct cs a, double d, struct cs b, short s) {
  struct cs r;
  r = a;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  r.s = (short)(a.s * 3 - b.s + k);
  if (d != 2.5 || s != -7) printf("mix_cs: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, the short is 78003 - 22001 + 3 = 56005, stored as -9531, and the char is 83. */
static struct cs old_cs(a, f, b) struct cs a; float f; struct cs b; {
  if (f != 1.5f) printf("old_cs: bad float\n");
  return mix_cs(3, b, 2.5, a, -7);
}
/* make_csc(23) gives 33 23001 59; d uses the offset 2 * 13. */
static struct csc make_csc(int n) {
  struct csc r;
  r.c = (char)((n * 7 + 0 * 13) & 0x7f);
  r.s = n * 1000 + 1;
  r.d = (char)((n * 7 + 2 * 13) & 0x7f);
  return r;
}
/* The proto line reads 95 -23533 83 with a 16-bit short. */
static void show_csc(const char *tag, struct csc v) {
  printf("%s csc:", tag);
  printf("%d ", (int)v.c);
  printf("%d ", (int)v.s);
  printf("%d ", (int)v.d);
  printf("\n");
}
/* The parameter d is the double to check, while a.d and b.d are chars: 59 and 87, masked to 23,
   give 83 with k 1. */
static struct csc mix_csc(char k, struct csc a, double d, struct csc b, short s) {
  struct csc r;
  r = a;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  r.s = (short)(a.s * 3 - b.s + k);
  r.d = (char)((a.d & 0x3f) + (b.d & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_csc: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 97 -7531 85; the short comes from 81003 - 23001 + 3 = 58005. */
static struct csc old_csc(a, f, b) struct csc a; float f; struct csc b; {
  if (f != 1.5f) printf("old_csc: bad float\n");
  return mix_csc(3, b, 2.5, a, -7);
}
/* Elements differ by 1, so a shift by one element shows: make_s3(24) gives 24000 24001 24002. */
static struct s3 make_s3(int n) {
  struct s3 r;
  r.a[0] = n * 1000 + 0;
  r.a[1] = n * 1000 + 1;
  r.a[2] = n * 1000 + 2;
  return r;
}
/* The proto line reads -21535 -21533 -21531; the elements are 2 apart because of 3 * a - b. */
static void show_s3(const char *tag, struct s3 v) {
  printf("%s s3:", tag);
  printf("%d ", (int)v.a[0]);
  printf("%d ", (int)v.a[1]);
  printf("%d ", (int)v.a[2]);
  printf("\n");
}
/* Element 0 is 72000 - 28000 + 1 = 44001, which wraps to -21535 in a 16-bit short. */
static struct s3 mix_s3(char k, struct s3 a, double d, struct s3 b, short s) {
  struct s3 r;
  r = a;
  r.a[0] = (short)(a.a[0] * 3 - b.a[0] + k);
  r.a[1] = (short)(a.a[1] * 3 - b.a[1] + k);
  r.a[2] = (short)(a.a[2] * 3 - b.a[2] + k);
  if (d != 2.5 || s != -7) printf("mix_s3: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, element 0 is 84000 - 24000 + 3 = 60003, stored as -5533. */
static struct s3 old_s3(a, f, b) struct s3 a; float f; struct s3 b; {
  if (f != 1.5f) printf("old_s3: bad float\n");
  return mix_s3(3, b, 2.5, a, -7);
}
/* Multiples of 1.25 have short binary fractions, so a float holds them exactly: make_f1(25) gives
   31.25. */
static struct f1 make_f1(int n) {
  struct f1 r;
  r.f = n * 1.25 + 0;
  return r;
}
/* The cast to double spells out the promotion a float gets in a variable argument list; the proto
   line reads 50.875. */
static void show_f1(const char *tag, struct f1 v) {
  printf("%s f1:", tag);
  printf("%g ", (double)v.f);
  printf("\n");
}
/* Here k is subtracted and a is halved, so exchanged arguments show: 15.625 + 36.25 - 1 gives
   50.875. */
static struct f1 mix_f1(char k, struct f1 a, double d, struct f1 b, short s) {
  struct f1 r;
  r = a;
  r.f = a.f * 0.5 + b.f - k;
  if (d != 2.5 || s != -7) printf("mix_f1: bad scalars %g %d\n", d, s);
  return r;
}
/* f and the structure are both floats in memory, but f arrives widened and a does not. The result
   is 18.125 + 31.25 - 3 = 46.375. */
static struct f1 old_f1(a, f, b) struct f1 a; float f; struct f1 b; {
  if (f != 1.5f) printf("old_f1: bad float\n");
  return mix_f1(3, b, 2.5, a, -7);
}
/* make_d1(26) gives 32.5 and make_d1(30) gives 37.5. */
static struct d1 make_d1(int n) {
  struct d1 r;
  r.d = n * 1.25 + 0;
  return r;
}
static void show_d1(const char *tag, struct d1 v) {
  printf("%s d1:", tag);
  printf("%g ", (double)v.d);
  printf("\n");
}
/* The double parameter stands between two structures that each hold a double: 16.25 + 37.5 - 1
   gives 52.75. */
static struct d1 mix_d1(char k, struct d1 a, double d, struct d1 b, short s) {
  struct d1 r;
  r = a;
  r.d = a.d * 0.5 + b.d - k;
  if (d != 2.5 || s != -7) printf("mix_d1: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, it makes 18.75 + 32.5 - 3 = 48.25. */
static struct d1 old_d1(a, f, b) struct d1 a; float f; struct d1 b; {
  if (f != 1.5f) printf("old_d1: bad float\n");
  return mix_d1(3, b, 2.5, a, -7);
}
/* make_ff(27) gives 33.75 34.75; the offsets 0 and 1 tell the two floats apart. */
static struct ff make_ff(int n) {
  struct ff r;
  r.f = n * 1.25 + 0;
  r.g = n * 1.25 + 1;
  return r;
}
/* The proto line reads 54.625 56.125, so exchanged halves would show. */
static void show_ff(const char *tag, struct ff v) {
  printf("%s ff:", tag);
  printf("%g ", (double)v.f);
  printf("%g ", (double)v.g);
  printf("\n");
}
/* g is 17.375 + 39.75 - 1 = 56.125, worked out in double and then narrowed without loss. */
static struct ff mix_ff(char k, struct ff a, double d, struct ff b, short s) {
  struct ff r;
  r = a;
  r.f = a.f * 0.5 + b.f - k;
  r.g = a.g * 0.5 + b.g - k;
  if (d != 2.5 || s != -7) printf("mix_ff: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 50.125 51.625; both members come from the swapped values with k 3. */
static struct ff old_ff(a, f, b) struct ff a; float f; struct ff b; {
  if (f != 1.5f) printf("old_ff: bad float\n");
  return mix_ff(3, b, 2.5, a, -7);
}
/* make_cf(28) gives 68 and 36; the char is 196 cut by the mask. */
static struct cf make_cf(int n) {
  struct cf r;
  r.c = (char)((n * 7 + 0 * 13) & 0x7f);
  r.f = n * 1.25 + 1;
  return r;
}
/* The proto line reads 37 58. */
static void show_cf(const char *tag, struct cf v) {
  printf("%s cf:", tag);
  printf("%d ", (int)v.c);
  printf("%g ", (double)v.f);
  printf("\n");
}
/* The char adds 4, 32 and 1 for 37, and the float is 18 + 41 - 1 = 58. */
static struct cf mix_cf(char k, struct cf a, double d, struct cf b, short s) {
  struct cf r;
  r = a;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  r.f = a.f * 0.5 + b.f - k;
  if (d != 2.5 || s != -7) printf("mix_cf: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 39 and 20.5 + 36 - 3 = 53.5. */
static struct cf old_cf(a, f, b) struct cf a; float f; struct cf b; {
  if (f != 1.5f) printf("old_cf: bad float\n");
  return mix_cf(3, b, 2.5, a, -7);
}
/* make_cd(29) gives 75 and 37.25. */
static struct cd make_cd(int n) {
  struct cd r;
  r.c = (char)((n * 7 + 0 * 13) & 0x7f);
  r.d = n * 1.25 + 1;
  return r;
}
/* The proto line reads 51 59.875. */
static void show_cd(const char *tag, struct cd v) {
  printf("%s cd:", tag);
  printf("%d ", (int)v.c);
  printf("%g ", (double)v.d);
  printf("\n");
}
/* The char adds 11, 39 and 1, and the double is 18.625 + 42.25 - 1 = 59.875. */
static struct cd mix_cd(char k, struct cd a, double d, struct cd b, short s) {
  struct cd r;
  r = a;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  r.d = a.d * 0.5 + b.d - k;
  if (d != 2.5 || s != -7) printf("mix_cd: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 53 and 21.125 + 37.25 - 3 = 55.375. */
static struct cd old_cd(a, f, b) struct cd a; float f; struct cd b; {
  if (f != 1.5f) printf("old_cd: bad float\n");
  return mix_cd(3, b, 2.5, a, -7);
}
/* The offsets follow member order, so d now gets 0 and c gets 13: make_dc(30) gives 37.5 and 95. */
static struct dc make_dc(int n) {
  struct dc r;
  r.d = n * 1.25 + 0;
  r.c = (char)((n * 7 + 1 * 13) & 0x7f);
  return r;
}
/* The proto line reads 60.25 91. */
static void show_dc(const char *tag, struct dc v) {
  printf("%s dc:", tag);
  printf("%g ", (double)v.d);
  printf("%d ", (int)v.c);
  printf("\n");
}
/* The double is 18.75 + 42.5 - 1 = 60.25; the char takes 95 as 31 and 123 as 59 for 91. */
static struct dc mix_dc(char k, struct dc a, double d, struct dc b, short s) {
  struct dc r;
  r = a;
  r.d = a.d * 0.5 + b.d - k;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_dc: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 21.25 + 37.5 - 3 = 55.75 and 93. */
static struct dc old_dc(a, f, b) struct dc a; float f; struct dc b; {
  if (f != 1.5f) printf("old_dc: bad float\n");
  return mix_dc(3, b, 2.5, a, -7);
}
/* make_ic(31) gives 31000 and 230 & 0x7f = 102. */
static struct ic make_ic(int n) {
  struct ic r;
  r.i = n * 1000 + 0;
  r.c = (char)((n * 7 + 1 * 13) & 0x7f);
  return r;
}
/* The proto line reads 189999 41. */
static void show_ic(const char *tag, struct ic v) {
  printf("%s ic:", tag);
  printf("%d ", (int)v.i);
  printf("%d ", (int)v.c);
  printf("\n");
}
/* The int part weighs a by 5, so the order of arguments shows: 155000 + 35000 - 1 gives 189999. */
static struct ic mix_ic(char k, struct ic a, double d, struct ic b, short s) {
  struct ic r;
  r = a;
  r.i = a.i * 5 + b.i - k;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_ic: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, the int is 175000 + 31000 - 3 = 205997, and the char is 43. */
static struct ic old_ic(a, f, b) struct ic a; float f; struct ic b; {
  if (f != 1.5f) printf("old_ic: bad float\n");
  return mix_ic(3, b, 2.5, a, -7);
}
/* make_sdc(32) still fits a 16-bit short with 32000, but make_sdc(36) makes 36000, which is stored
   as -29536. */
static struct sdc make_sdc(int n) {
  struct sdc r;
  r.s = n * 1000 + 0;
  r.d = n * 1.25 + 1;
  r.c = (char)((n * 7 + 2 * 13) & 0x7f);
  return r;
}
/* The proto line reads -5535 65.5 81 with a 16-bit short. */
static void show_sdc(const char *tag, struct sdc v) {
  printf("%s sdc:", tag);
  printf("%d ", (int)v.s);
  printf("%g ", (double)v.d);
  printf("%d ", (int)v.c);
  printf("\n");
}
/* With b.s stored as -29536 the short part is 96000 + 29536 + 1 = 125537, which wraps to -5535,
   the same as 60001 would. */
static struct sdc mix_sdc(char k, struct sdc a, double d, struct sdc b, short s) {
  struct sdc r;
  r = a;
  r.s = (short)(a.s * 3 - b.s + k);
  r.d = a.d * 0.5 + b.d - k;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_sdc: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 10467, 23 + 41 - 3 = 61 and 83; the short is 76003 after wrapping. */
static struct sdc old_sdc(a, f, b) struct sdc a; float f; struct sdc b; {
  if (f != 1.5f) printf("old_sdc: bad float\n");
  return mix_sdc(3, b, 2.5, a, -7);
}
/* The array continues the member count at 1, so make_fc3(33) gives 41.25 and then 116 1 14. */
static struct fc3 make_fc3(int n) {
  struct fc3 r;
  r.f = n * 1.25 + 0;
  r.c[0] = (char)((n * 7 + 1 * 13) & 0x7f);
  r.c[1] = (char)((n * 7 + 2 * 13) & 0x7f);
  r.c[2] = (char)((n * 7 + 3 * 13) & 0x7f);
  return r;
}
/* The proto line reads 65.875 69 31 57. */
static void show_fc3(const char *tag, struct fc3 v) {
  printf("%s fc3:", tag);
  printf("%g ", (double)v.f);
  printf("%d ", (int)v.c[0]);
  printf("%d ", (int)v.c[1]);
  printf("%d ", (int)v.c[2]);
  printf("\n");
}
/* The float is 20.625 + 46.25 - 1 = 65.875; the first char takes 116 as 52 and adds 16 and 1 for
   69. */
static struct fc3 mix_fc3(char k, struct fc3 a, double d, struct fc3 b, short s) {
  struct fc3 r;
  r = a;
  r.f = a.f * 0.5 + b.f - k;
  r.c[0] = (char)((a.c[0] & 0x3f) + (b.c[0] & 0x3f) + k);
  r.c[1] = (char)((a.c[1] & 0x3f) + (b.c[1] & 0x3f) + k);
  r.c[2] = (char)((a.c[2] & 0x3f) + (b.c[2] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_fc3: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 23.125 + 41.25 - 3 = 61.375 and 71 33 59. */
static struct fc3 old_fc3(a, f, b) struct fc3 a; float f; struct fc3 b; {
  if (f != 1.5f) printf("old_fc3: bad float\n");
  return mix_fc3(3, b, 2.5, a, -7);
}
/* make_cl(34) gives 110 and 34001. */
static struct cl make_cl(int n) {
  struct cl r;
  r.c = (char)((n * 7 + 0 * 13) & 0x7f);
  r.l = n * 1000 + 1;
  return r;
}
/* l is printed with %ld and needs no cast; the proto line reads 57 -232005. */
static void show_cl(const char *tag, struct cl v) {
  printf("%s cl:", tag);
  printf("%d ", (int)v.c);
  printf("%ld ", v.l);
  printf("\n");
}
/* The long part goes negative, which tests sign handling in the full width: 34001 - 38001 * 7 + 1
   gives -232005. */
static struct cl mix_cl(char k, struct cl a, double d, struct cl b, short s) {
  struct cl r;
  r = a;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  r.l = a.l - b.l * 7 + k;
  if (d != 2.5 || s != -7) printf("mix_cl: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, the long is 38001 - 238007 + 3 = -200003, and the char is 59. */
static struct cl old_cl(a, f, b) struct cl a; float f; struct cl b; {
  if (f != 1.5f) printf("old_cl: bad float\n");
  return mix_cl(3, b, 2.5, a, -7);
}
/* make_fd(35) gives 43.75 in the float and 44.75 in the double. */
static struct fd make_fd(int n) {
  struct fd r;
  r.f = n * 1.25 + 0;
  r.d = n * 1.25 + 1;
  return r;
}
/* The proto line reads 69.625 71.125. */
static void show_fd(const char *tag, struct fd v) {
  printf("%s fd:", tag);
  printf("%g ", (double)v.f);
  printf("%g ", (double)v.d);
  printf("\n");
}
/* Both members use one formula at different widths: f is 21.875 + 48.75 - 1 and d is 22.375 +
   49.75 - 1. */
static struct fd mix_fd(char k, struct fd a, double d, struct fd b, short s) {
  struct fd r;
  r = a;
  r.f = a.f * 0.5 + b.f - k;
  r.d = a.d * 0.5 + b.d - k;
  if (d != 2.5 || s != -7) printf("mix_fd: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 65.125 and 66.625. */
static struct fd old_fd(a, f, b) struct fd a; float f; struct fd b; {
  if (f != 1.5f) printf("old_fd: bad float\n");
  return mix_fd(3, b, 2.5, a, -7);
}
/* make_dd(36) gives 45 and 46. */
static struct dd make_dd(int n) {
  struct dd r;
  r.d = n * 1.25 + 0;
  r.e = n * 1.25 + 1;
  return r;
}
/* The proto line reads 71.5 73. */
static void show_dd(const char *tag, struct dd v) {
  printf("%s dd:", tag);
  printf("%g ", (double)v.d);
  printf("%g ", (double)v.e);
  printf("\n");
}
/* d is 22.5 + 50 - 1 = 71.5 and e is 23 + 51 - 1 = 73, with the scalar double passed between the
   two pairs. */
static struct dd mix_dd(char k, struct dd a, double d, struct dd b, short s) {
  struct dd r;
  r = a;
  r.d = a.d * 0.5 + b.d - k;
  r.e = a.e * 0.5 + b.e - k;
  if (d != 2.5 || s != -7) printf("mix_dd: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 25 + 45 - 3 = 67 and 25.5 + 46 - 3 = 68.5. */
static struct dd old_dd(a, f, b) struct dd a; float f; struct dd b; {
  if (f != 1.5f) printf("old_dd: bad float\n");
  return mix_dd(3, b, 2.5, a, -7);
}
/* make_fff(37) gives 46.25 47.25 48.25. */
static struct fff make_fff(int n) {
  struct fff r;
  r.f = n * 1.25 + 0;
  r.g = n * 1.25 + 1;
  r.h = n * 1.25 + 2;
  return r;
}
/* The proto line reads 73.375 74.875 76.375. */
static void show_fff(const char *tag, struct fff v) {
  printf("%s fff:", tag);
  printf("%g ", (double)v.f);
  printf("%g ", (double)v.g);
  printf("%g ", (double)v.h);
  printf("\n");
}
/* h, the float in the second 8-byte unit, is 24.125 + 53.25 - 1 = 76.375. */
static struct fff mix_fff(char k, struct fff a, double d, struct fff b, short s) {
  struct fff r;
  r = a;
  r.f = a.f * 0.5 + b.f - k;
  r.g = a.g * 0.5 + b.g - k;
  r.h = a.h * 0.5 + b.h - k;
  if (d != 2.5 || s != -7) printf("mix_fff: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 68.875 70.375 71.875, so the members stay 1.5 apart as in proto. */
static struct fff old_fff(a, f, b) struct fff a; float f; struct fff b; {
  if (f != 1.5f) printf("old_fff: bad float\n");
  return mix_fff(3, b, 2.5, a, -7);
}
/* make_nest(38) gives 10, 38001 and 36; the short is stored as -27535 when it has 16 bits. */
static struct nest make_nest(int n) {
  struct nest r;
  r.in.c = (char)((n * 7 + 0 * 13) & 0x7f);
  r.in.s = n * 1000 + 1;
  r.t = (char)((n * 7 + 2 * 13) & 0x7f);
  return r;
}
/* Members count straight through the inner structure; the proto line reads 49 6467 37. */
static void show_nest(const char *tag, struct nest v) {
  printf("%s nest:", tag);
  printf("%d ", (int)v.in.c);
  printf("%d ", (int)v.in.s);
  printf("%d ", (int)v.t);
  printf("\n");
}
/* The short is -82605 + 23535 + 1 = -59069, which wraps to 6467, and t takes 64 as 0 for 36 + 0 +
   1 = 37. */
static struct nest mix_nest(char k, struct nest a, double d, struct nest b, short s) {
  struct nest r;
  r = a;
  r.in.c = (char)((a.in.c & 0x3f) + (b.in.c & 0x3f) + k);
  r.in.s = (short)(a.in.s * 3 - b.in.s + k);
  r.t = (char)((a.t & 0x3f) + (b.t & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_nest: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 51 22469 39; the short is 88005 after wrapping. */
static struct nest old_nest(a, f, b) struct nest a; float f; struct nest b; {
  if (f != 1.5f) printf("old_nest: bad float\n");
  return mix_nest(3, b, 2.5, a, -7);
}
/* The masks 7 and 127 equal the field widths of 3 and 7 bits: make_bits(39) gives 7, 118 and 43. */
static struct bits make_bits(int n) {
  struct bits r;
  r.a = (n + 0) & 7;
  r.b = (n * 3 + 1) & 127;
  r.z = (char)((n * 7 + 2 * 13) & 0x7f);
  return r;
}
/* The fields are cast to unsigned to suit %u, because narrow fields promote to int; the proto line
   reads 3 123 51. */
static void show_bits(const char *tag, struct bits v) {
  printf("%s bits:", tag);
  printf("%u ", (unsigned)v.a);
  printf("%u ", (unsigned)v.b);
  printf("%d ", (int)v.z);
  printf("\n");
}
/* The sums can pass the field widths, so they are cut explicitly: 7 + 3 + 1 = 11 leaves 3 in a,
   and 118 + 4 + 1 = 123 just fits b. */
static struct bits mix_bits(char k, struct bits a, double d, struct bits b, short s) {
  struct bits r;
  r = a;
  r.a = (a.a + b.a + k) & 7;
  r.b = (a.b + b.b * 2 + k) & 127;
  r.z = (char)((a.z & 0x3f) + (b.z & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_bits: bad scalars %g %d\n", d, s);
  return r;
}
/* Doubling b makes the swap visible: 2 + 236 + 3 = 241 leaves 113 in the field, where proto has
   123. */
static struct bits old_bits(a, f, b) struct bits a; float f; struct bits b; {
  if (f != 1.5f) printf("old_bits: bad float\n");
  return mix_bits(3, b, 2.5, a, -7);
}
/* make_big(40) gives 40000 to 40008 and then 397 & 0x7f = 13 for member 9. */
static struct big make_big(int n) {
  struct big r;
  r.i[0] = n * 1000 + 0;
  r.i[1] = n * 1000 + 1;
  r.i[2] = n * 1000 + 2;
  r.i[3] = n * 1000 + 3;
  r.i[4] = n * 1000 + 4;
  r.i[5] = n * 1000 + 5;
  r.i[6] = n * 1000 + 6;
  r.i[7] = n * 1000 + 7;
  r.i[8] = n * 1000 + 8;
  r.c = (char)((n * 7 + 9 * 13) & 0x7f);
  return r;
}
/* The proto line runs from 243999 to 244047 in steps of 6 and ends with 55. */
static void show_big(const char *tag, struct big v) {
  printf("%s big:", tag);
  printf("%d ", (int)v.i[0]);
  printf("%d ", (int)v.i[1]);
  printf("%d ", (int)v.i[2]);
  printf("%d ", (int)v.i[3]);
  printf("%d ", (int)v.i[4]);
  printf("%d ", (int)v.i[5]);
  printf("%d ", (int)v.i[6]);
  printf("%d ", (int)v.i[7]);
  printf("%d ", (int)v.i[8]);
  printf("%d ", (int)v.c);
  printf("\n");
}
/* Element 8 is 200040 + 44008 - 1 = 244047, and the char adds 13, 41 and 1. */
static struct big mix_big(char k, struct big a, double d, struct big b, short s) {
  struct big r;
  r = a;
  r.i[0] = a.i[0] * 5 + b.i[0] - k;
  r.i[1] = a.i[1] * 5 + b.i[1] - k;
  r.i[2] = a.i[2] * 5 + b.i[2] - k;
  r.i[3] = a.i[3] * 5 + b.i[3] - k;
  r.i[4] = a.i[4] * 5 + b.i[4] - k;
  r.i[5] = a.i[5] * 5 + b.i[5] - k;
  r.i[6] = a.i[6] * 5 + b.i[6] - k;
  r.i[7] = a.i[7] * 5 + b.i[7] - k;
  r.i[8] = a.i[8] * 5 + b.i[8] - k;
  r.c = (char)((a.c & 0x3f) + (b.c & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_big: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, element 0 is 220000 + 40000 - 3 = 259997, and the char is 57. */
static struct big old_big(a, f, b) struct big a; float f; struct big b; {
  if (f != 1.5f) printf("old_big: bad float\n");
  return mix_big(3, b, 2.5, a, -7);
}
/* Sets d alone, which covers the three bytes of c: make_ud(41) gives 51.25. */
static union ud make_ud(int n) {
  union ud r;
  r.d = n * 1.25 + 0;
  return r;
}
/* Reads back the member that make_ud and mix_ud store; the proto line reads 80.875. */
static void show_ud(const char *tag, union ud v) {
  printf("%s ud:", tag);
  printf("%g ", (double)v.d);
  printf("\n");
}
/* 25.625 + 56.25 - 1 gives 80.875. */
static union ud mix_ud(char k, union ud a, double d, union ud b, short s) {
  union ud r;
  r = a;
  r.d = a.d * 0.5 + b.d - k;
  if (d != 2.5 || s != -7) printf("mix_ud: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, it makes 28.125 + 51.25 - 3 = 76.375. */
static union ud old_ud(a, f, b) union ud a; float f; union ud b; {
  if (f != 1.5f) printf("old_ud: bad float\n");
  return mix_ud(3, b, 2.5, a, -7);
}
/* c[4] lies beyond a 4-byte int, so it can be set after i without disturbing it: make_ui(42) gives
   42000 and 51. */
static union ui make_ui(int n) {
  union ui r;
  r.i = n * 1000 + 0;
  r.c[4] = (char)((n * 7 + 1 * 13) & 0x7f);
  return r;
}
/* Prints the two parts that do not overlap; the proto line reads 255999 67. */
static void show_ui(const char *tag, union ui v) {
  printf("%s ui:", tag);
  printf("%d ", (int)v.i);
  printf("%d ", (int)v.c[4]);
  printf("\n");
}
/* The int is 210000 + 46000 - 1 = 255999; the char takes 79 as 15 and adds 51 and 1 for 67. */
static union ui mix_ui(char k, union ui a, double d, union ui b, short s) {
  union ui r;
  r = a;
  r.i = a.i * 5 + b.i - k;
  r.c[4] = (char)((a.c[4] & 0x3f) + (b.c[4] & 0x3f) + k);
  if (d != 2.5 || s != -7) printf("mix_ui: bad scalars %g %d\n", d, s);
  return r;
}
/* Returns 230000 + 42000 - 3 = 271997 and 69, so both the int and the byte after it have to come
   through. */
static union ui old_ui(a, f, b) union ui a; float f; union ui b; {
  if (f != 1.5f) printf("old_ui: bad float\n");
  return mix_ui(3, b, 2.5, a, -7);
}
/* make_us(43) makes 43000, which a 16-bit short stores as -22536. */
static union us make_us(int n) {
  union us r;
  r.s = n * 1000 + 0;
  return r;
}
/* The proto line reads 16465 with a 16-bit short. */
static void show_us(const char *tag, union us v) {
  printf("%s us:", tag);
  printf("%d ", (int)v.s);
  printf("\n");
}
/* 3 * -22536 + 18536 + 1 is -49071, which wraps to 16465. */
static union us mix_us(char k, union us a, double d, union us b, short s) {
  union us r;
  r = a;
  r.s = (short)(a.s * 3 - b.s + k);
  if (d != 2.5 || s != -7) printf("mix_us: bad scalars %g %d\n", d, s);
  return r;
}
/* Swapped, it makes -55608 + 22536 + 3 = -33069, which wraps to 32467. */
static union us old_us(a, f, b) union us a; float f; union us b; {
  if (f != 1.5f) printf("old_us: bad float\n");
  return mix_us(3, b, 2.5, a, -7);
}

/* Reads n groups, each a case number, a value of that case's type and a double. The numbers follow
   the order of the declarations, from 0 for c1 to 42 for us. A caller's number has to name the
   type it really passes, because va_arg cannot check it and a mismatch is undefined. */
static void vshow(int n, ...) {
  va_list ap;
  int i;
  va_start(ap, n);
  for (i = 0; i < n; i++) {
    /* There is no default, so a number outside 0 to 42 would leave its structure unread in front
       of the double. */
    switch (va_arg(ap, int)) {
    /* Fetching by structure type has to move ap past the whole object as the caller laid it out,
       whatever its size, padding and register class. */
    case 0: show_c1("va", va_arg(ap, struct c1)); break;
    case 1: show_c2("va", va_arg(ap, struct c2)); break;
    case 2: show_c3("va", va_arg(ap, struct c3)); break;
    case 3: show_c4("va", va_arg(ap, struct c4)); break;
    case 4: show_c5("va", va_arg(ap, struct c5)); break;
    case 5: show_c6("va", va_arg(ap, struct c6)); break;
    case 6: show_c7("va", va_arg(ap, struct c7)); break;
    case 7: show_c8("va", va_arg(ap, struct c8)); break;
    case 8: show_c9("va", va_arg(ap, struct c9)); break;
    case 9: show_c11("va", va_arg(ap, struct c11)); break;
    case 10: show_c12("va", va_arg(ap, struct c12)); break;
    case 11: show_c13("va", va_arg(ap, struct c13)); break;
    case 12: show_c15("va", va_arg(ap, struct c15)); break;
    case 13: show_c16("va", va_arg(ap, struct c16)); break;
    case 14: show_c17("va", va_arg(ap, struct c17)); break;
    case 15: show_c20("va", va_arg(ap, struct c20)); break;
    case 16: show_c24("va", va_arg(ap, struct c24)); break;
    case 17: show_c31("va", va_arg(ap, struct c31)); break;
    case 18: show_c33("va", va_arg(ap, struct c33)); break;
    case 19: show_c40("va", va_arg(ap, struct c40)); break;
    case 20: show_sc("va", va_arg(ap, struct sc)); break;
    case 21: show_cs("va", va_arg(ap, struct cs)); break;
    case 22: show_csc("va", va_arg(ap, struct csc)); break;
    case 23: show_s3("va", va_arg(ap, struct s3)); break;
    case 24: show_f1("va", va_arg(ap, struct f1)); break;
    case 25: show_d1("va", va_arg(ap, struct d1)); break;
    case 26: show_ff("va", va_arg(ap, struct ff)); break;
    case 27: show_cf("va", va_arg(ap, struct cf)); break;
    case 28: show_cd("va", va_arg(ap, struct cd)); break;
    case 29: show_dc("va", va_arg(ap, struct dc)); break;
    case 30: show_ic("va", va_arg(ap, struct ic)); break;
    case 31: show_sdc("va", va_arg(ap, struct sdc)); break;
    case 32: show_fc3("va", va_arg(ap, struct fc3)); break;
    case 33: show_cl("va", va_arg(ap, struct cl)); break;
    case 34: show_fd("va", va_arg(ap, struct fd)); break;
    case 35: show_dd("va", va_arg(ap, struct dd)); break;
    case 36: show_fff("va", va_arg(ap, struct fff)); break;
    case 37: show_nest("va", va_arg(ap, struct nest)); break;
    case 38: show_bits("va", va_arg(ap, struct bits)); break;
    case 39: show_big("va", va_arg(ap, struct big)); break;
    case 40: show_ud("va", va_arg(ap, union ud)); break;
    case 41: show_ui("va", va_arg(ap, union ui)); break;
    case 42: show_us("va", va_arg(ap, union us)); break;
    }
    /* A wrong step over the structure shows here. main sends the case number plus 0.5 after the
       first value and -1 after the second. */
    printf("  then %g\n", va_arg(ap, double));
  }
  /* Has to follow the last va_arg and pair with va_start before the function returns. */
  va_end(ap);
}

int main(void) {
  {
    /* The argument of make rises by one per block, from 1 here to 43 for us, and y uses a number 4
       higher, so the two values differ. */
    struct c1 x = make_c1(1), y = make_c1(5), z;
    /* A call through fp takes its argument layout from the pointer's type, not from the function's
       name. */
    struct c1 (*fp)(char, struct c1, double, struct c1, short) = mix_c1;
    /* pad puts m at an offset other than zero, so the result has to be stored inside a larger
       object. */
    struct { int pad; struct c1 m; } h;
    /* The direct call returns into a plain variable, which the pointer call below then reads as an
       argument. */
    z = mix_c1(1, x, 2.5, y, -7);
    show_c1("proto", z);
    show_c1("old", old_c1(x, 1.5f, y));
    /* The inner result goes straight on as an argument, without a named variable, while the outer
       call is being set up. With 43 in z and 46 from the inner call the member gets 91. */
    h.m = fp(2, z, 2.5, mix_c1(4, y, 2.5, x, -7), -7);
    show_c1("member", h.m);
    /* The first group passes a variable and the second a fresh result, so the list prints 7 then
       0.5, and 47 then -1. */
    vshow(2, 0, x, 0.5, 0, mix_c1(5, x, 2.5, y, -7), -1.0);
  }
  {
    /* x is 14 27 and y is 42 55. */
    struct c2 x = make_c2(2), y = make_c2(6), z;
    struct c2 (*fp)(char, struct c2, double, struct c2, short) = mix_c2;
    struct { int pad; struct c2 m; } h;
    z = mix_c2(1, x, 2.5, y, -7);
    show_c2("proto", z);
    show_c2("old", old_c2(x, 1.5f, y));
    /* z holds 57 83 and the inner call gives 60 86, so the member gets 119 and 19 + 22 + 2 = 43. */
    h.m = fp(2, z, 2.5, mix_c2(4, y, 2.5, x, -7), -7);
    show_c2("member", h.m);
    /* Case 1 prints 14 27, then 61 87. */
    vshow(2, 1, x, 1.5, 1, mix_c2(5, x, 2.5, y, -7), -1.0);
  }
  {
    /* x is 21 34 47 and y is 49 62 75. */
    struct c3 x = make_c3(3), y = make_c3(7), z;
    struct c3 (*fp)(char, struct c3, double, struct c3, short) = mix_c3;
    struct { int pad; struct c3 m; } h;
    z = mix_c3(1, x, 2.5, y, -7);
    show_c3("proto", z);
    show_c3("old", old_c3(x, 1.5f, y));
    /* z holds 71 97 59 and the inner call gives 74 100 62, so the member gets 19 71 123. */
    h.m = fp(2, z, 2.5, mix_c3(4, y, 2.5, x, -7), -7);
    show_c3("member", h.m);
    /* The second value is 75 101 63, four above z because k is 5. */
    vshow(2, 2, x, 2.5, 2, mix_c3(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c4 x = make_c4(4), y = make_c4(8), z;
    struct c4 (*fp)(char, struct c4, double, struct c4, short) = mix_c4;
    struct { int pad; struct c4 m; } h;
    z = mix_c4(1, x, 2.5, y, -7);
    show_c4("proto", z);
    show_c4("old", old_c4(x, 1.5f, y));
    /* z holds 85 47 73 35 and the inner call gives 88 50 76 38, so the member gets 47 99 23 75. */
    h.m = fp(2, z, 2.5, mix_c4(4, y, 2.5, x, -7), -7);
    show_c4("member", h.m);
    /* Case 3 prints 28 41 54 67, then 89 51 77 39. */
    vshow(2, 3, x, 3.5, 3, mix_c4(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c5 x = make_c5(5), y = make_c5(9), z;
    struct c5 (*fp)(char, struct c5, double, struct c5, short) = mix_c5;
    struct { int pad; struct c5 m; } h;
    z = mix_c5(1, x, 2.5, y, -7);
    show_c5("proto", z);
    show_c5("old", old_c5(x, 1.5f, y));
    /* The inner call gives 102 64 90 52 78, and its 64 is masked to 0; the member becomes 75 63 51
       103 27. */
    h.m = fp(2, z, 2.5, mix_c5(4, y, 2.5, x, -7), -7);
    show_c5("member", h.m);
    /* The second value is 103 65 91 53 79. */
    vshow(2, 4, x, 4.5, 4, mix_c5(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c6 x = make_c6(6), y = make_c6(10), z;
    struct c6 (*fp)(char, struct c6, double, struct c6, short) = mix_c6;
    struct { int pad; struct c6 m; } h;
    z = mix_c6(1, x, 2.5, y, -7);
    show_c6("proto", z);
    show_c6("old", old_c6(x, 1.5f, y));
    /* The inner call gives 52 78 40 66 92 54, and the member becomes 103 27 79 67 55 107. */
    h.m = fp(2, z, 2.5, mix_c6(4, y, 2.5, x, -7), -7);
    show_c6("member", h.m);
    /* The second value is 53 79 41 67 93 55. */
    vshow(2, 5, x, 5.5, 5, mix_c6(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c7 x = make_c7(7), y = make_c7(11), z;
    struct c7 (*fp)(char, struct c7, double, struct c7, short) = mix_c7;
    struct { int pad; struct c7 m; } h;
    z = mix_c7(1, x, 2.5, y, -7);
    show_c7("proto", z);
    show_c7("old", old_c7(x, 1.5f, y));
    /* The inner call gives 66 92 54 80 42 68 94, and the member becomes 67 55 107 31 83 7 59. */
    h.m = fp(2, z, 2.5, mix_c7(4, y, 2.5, x, -7), -7);
    show_c7("member", h.m);
    /* The second value is 67 93 55 81 43 69 95. */
    vshow(2, 6, x, 6.5, 6, mix_c7(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c8 x = make_c8(8), y = make_c8(12), z;
    struct c8 (*fp)(char, struct c8, double, struct c8, short) = mix_c8;
    struct { int pad; struct c8 m; } h;
    z = mix_c8(1, x, 2.5, y, -7);
    show_c8("proto", z);
    show_c8("old", old_c8(x, 1.5f, y));
    /* The first byte is 13 + 16 + 2 = 31 and the last 3 + 6 + 2 = 11, after masking 77, 80, 67 and
       70. */
    h.m = fp(2, z, 2.5, mix_c8(4, y, 2.5, x, -7), -7);
    show_c8("member", h.m);
    /* The last byte is 19 in the first value and 19 + 47 + 5 = 71 in the second. */
    vshow(2, 7, x, 7.5, 7, mix_c8(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c9 x = make_c9(9), y = make_c9(13), z;
    struct c9 (*fp)(char, struct c9, double, struct c9, short) = mix_c9;
    struct { int pad; struct c9 m; } h;
    z = mix_c9(1, x, 2.5, y, -7);
    show_c9("proto", z);
    show_c9("old", old_c9(x, 1.5f, y));
    /* The ninth byte of the member is 43 + 46 + 2 = 91. */
    h.m = fp(2, z, 2.5, mix_c9(4, y, 2.5, x, -7), -7);
    show_c9("member", h.m);
    /* The ninth byte is 39 in the first value and 47 in the second. */
    vshow(2, 8, x, 8.5, 8, mix_c9(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c11 x = make_c11(10), y = make_c11(14), z;
    struct c11 (*fp)(char, struct c11, double, struct c11, short) = mix_c11;
    struct { int pad; struct c11 m; } h;
    z = mix_c11(1, x, 2.5, y, -7);
    show_c11("proto", z);
    show_c11("old", old_c11(x, 1.5f, y));
    /* The first byte of the member is 41 + 44 + 2 = 87 and the last 45 + 48 + 2 = 95. */
    h.m = fp(2, z, 2.5, mix_c11(4, y, 2.5, x, -7), -7);
    show_c11("member", h.m);
    /* Case 9 is c11, since no c10 exists; its last byte is 72, then 49. */
    vshow(2, 9, x, 9.5, 9, mix_c11(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c12 x = make_c12(11), y = make_c12(15), z;
    struct c12 (*fp)(char, struct c12, double, struct c12, short) = mix_c12;
    struct { int pad; struct c12 m; } h;
    z = mix_c12(1, x, 2.5, y, -7);
    show_c12("proto", z);
    show_c12("old", old_c12(x, 1.5f, y));
    /* The first byte of the member is 55 + 58 + 2 = 115; the last takes 85 and 88 as 21 and 24 for
       47. */
    h.m = fp(2, z, 2.5, mix_c12(4, y, 2.5, x, -7), -7);
    show_c12("member", h.m);
    /* The last byte is 92 in the first value and 89 in the second. */
    vshow(2, 10, x, 10.5, 10, mix_c12(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c13 x = make_c13(12), y = make_c13(16), z;
    struct c13 (*fp)(char, struct c13, double, struct c13, short) = mix_c13;
    struct { int pad; struct c13 m; } h;
    z = mix_c13(1, x, 2.5, y, -7);
    show_c13("proto", z);
    show_c13("old", old_c13(x, 1.5f, y));
    /* The inner call's last byte is 64, which the mask clears, so the member ends with 61 + 0 + 2
       = 63. */
    h.m = fp(2, z, 2.5, mix_c13(4, y, 2.5, x, -7), -7);
    show_c13("member", h.m);
    /* The last byte is 112 in the first value and 65 in the second. */
    vshow(2, 11, x, 11.5, 11, mix_c13(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c15 x = make_c15(13), y = make_c15(17), z;
    struct c15 (*fp)(char, struct c15, double, struct c15, short) = mix_c15;
    struct { int pad; struct c15 m; } h;
    z = mix_c15(1, x, 2.5, y, -7);
    show_c15("proto", z);
    show_c15("old", old_c15(x, 1.5f, y));
    /* The first byte of the member is 19 + 22 + 2 = 43 and the last 63 + 2 + 2 = 67. */
    h.m = fp(2, z, 2.5, mix_c15(4, y, 2.5, x, -7), -7);
    show_c15("member", h.m);
    /* The last byte is 17 in the first value and 67 in the second. */
    vshow(2, 12, x, 12.5, 12, mix_c15(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c16 x = make_c16(14), y = make_c16(18), z;
    struct c16 (*fp)(char, struct c16, double, struct c16, short) = mix_c16;
    struct { int pad; struct c16 m; } h;
    z = mix_c16(1, x, 2.5, y, -7);
    show_c16("proto", z);
    show_c16("old", old_c16(x, 1.5f, y));
    /* The first byte of the member is 33 + 36 + 2 = 71 and the last 39 + 42 + 2 = 83. */
    h.m = fp(2, z, 2.5, mix_c16(4, y, 2.5, x, -7), -7);
    show_c16("member", h.m);
    /* The last byte is 37 in the first value and 43 in the second. */
    vshow(2, 13, x, 13.5, 13, mix_c16(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c17 x = make_c17(15), y = make_c17(19), z;
    struct c17 (*fp)(char, struct c17, double, struct c17, short) = mix_c17;
    struct { int pad; struct c17 m; } h;
    z = mix_c17(1, x, 2.5, y, -7);
    show_c17("proto", z);
    show_c17("old", old_c17(x, 1.5f, y));
    /* The first byte of the member is 47 + 50 + 2 = 99 and the seventeenth 15 + 18 + 2 = 35. */
    h.m = fp(2, z, 2.5, mix_c17(4, y, 2.5, x, -7), -7);
    show_c17("member", h.m);
    /* The seventeenth byte is 57 in the first value and 83 in the second. */
    vshow(2, 14, x, 14.5, 14, mix_c17(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c20 x = make_c20(16), y = make_c20(20), z;
    struct c20 (*fp)(char, struct c20, double, struct c20, short) = mix_c20;
    struct { int pad; struct c20 m; } h;
    z = mix_c20(1, x, 2.5, y, -7);
    show_c20("proto", z);
    show_c20("old", old_c20(x, 1.5f, y));
    /* The first byte of the member is 61 + 0 + 2 = 63, with 64 masked away, and the last 43 + 46 +
       2 = 91. */
    h.m = fp(2, z, 2.5, mix_c20(4, y, 2.5, x, -7), -7);
    show_c20("member", h.m);
    /* The last byte is 103 in the first value and 47 in the second. */
    vshow(2, 15, x, 15.5, 15, mix_c20(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c24 x = make_c24(17), y = make_c24(21), z;
    struct c24 (*fp)(char, struct c24, double, struct c24, short) = mix_c24;
    struct { int pad; struct c24 m; } h;
    z = mix_c24(1, x, 2.5, y, -7);
    show_c24("proto", z);
    show_c24("old", old_c24(x, 1.5f, y));
    /* The first byte of the member is 11 + 14 + 2 = 27 and the last 33 + 36 + 2 = 71. */
    h.m = fp(2, z, 2.5, mix_c24(4, y, 2.5, x, -7), -7);
    show_c24("member", h.m);
    /* The last byte is 34 in the first value and 101 in the second. */
    vshow(2, 16, x, 16.5, 16, mix_c24(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c31 x = make_c31(18), y = make_c31(22), z;
    struct c31 (*fp)(char, struct c31, double, struct c31, short) = mix_c31;
    struct { int pad; struct c31 m; } h;
    z = mix_c31(1, x, 2.5, y, -7);
    show_c31("proto", z);
    show_c31("old", old_c31(x, 1.5f, y));
    /* The first byte of the member is 25 + 28 + 2 = 55 and the last 37 + 40 + 2 = 79. */
    h.m = fp(2, z, 2.5, mix_c31(4, y, 2.5, x, -7), -7);
    show_c31("member", h.m);
    /* The last byte is 4 in the first value and 41 in the second. */
    vshow(2, 17, x, 17.5, 17, mix_c31(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c33 x = make_c33(19), y = make_c33(23), z;
    struct c33 (*fp)(char, struct c33, double, struct c33, short) = mix_c33;
    struct { int pad; struct c33 m; } h;
    z = mix_c33(1, x, 2.5, y, -7);
    show_c33("proto", z);
    show_c33("old", old_c33(x, 1.5f, y));
    /* The first and the last byte of the member are both 39 + 42 + 2 = 83. */
    h.m = fp(2, z, 2.5, mix_c33(4, y, 2.5, x, -7), -7);
    show_c33("member", h.m);
    /* The last byte is 37 in the first value and 43 in the second. */
    vshow(2, 18, x, 18.5, 18, mix_c33(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct c40 x = make_c40(20), y = make_c40(24), z;
    struct c40 (*fp)(char, struct c40, double, struct c40, short) = mix_c40;
    struct { int pad; struct c40 m; } h;
    z = mix_c40(1, x, 2.5, y, -7);
    show_c40("proto", z);
    show_c40("old", old_c40(x, 1.5f, y));
    /* The first byte of the member is 53 + 56 + 2 = 111 and the last 43 + 46 + 2 = 91. */
    h.m = fp(2, z, 2.5, mix_c40(4, y, 2.5, x, -7), -7);
    show_c40("member", h.m);
    /* The last byte is 7 in the first value and 47 in the second. */
    vshow(2, 19, x, 19.5, 19, mix_c40(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct sc x = make_sc(21), y = make_sc(25), z;
    struct sc (*fp)(char, struct sc, double, struct sc, short) = mix_sc;
    struct { int pad; struct sc m; } h;
    z = mix_sc(1, x, 2.5, y, -7);
    show_sc("proto", z);
    show_sc("old", old_sc(x, 1.5f, y));
    /* With wrapped shorts -27535 and -11532 going in, the member's short is -71071, stored as
       -5535; its char is 29 + 32 + 2 = 63. */
    h.m = fp(2, z, 2.5, mix_sc(4, y, 2.5, x, -7), -7);
    show_sc("member", h.m);
    /* The first value is 21000 32 and the second -27531 97. */
    vshow(2, 20, x, 20.5, 20, mix_sc(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct cs x = make_cs(22), y = make_cs(26), z;
    struct cs (*fp)(char, struct cs, double, struct cs, short) = mix_cs;
    struct { int pad; struct cs m; } h;
    z = mix_cs(1, x, 2.5, y, -7);
    show_cs("proto", z);
    show_cs("old", old_cs(x, 1.5f, y));
    /* The shorts -25533 and -9530 make -67067, stored as -1531; the char is 17 + 20 + 2 = 39. */
    h.m = fp(2, z, 2.5, mix_cs(4, y, 2.5, x, -7), -7);
    show_cs("member", h.m);
    /* The first value is 26 22001 and the second 85 -25529. */
    vshow(2, 21, x, 21.5, 21, mix_cs(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct csc x = make_csc(23), y = make_csc(27), z;
    struct csc (*fp)(char, struct csc, double, struct csc, short) = mix_csc;
    struct { int pad; struct csc m; } h;
    z = mix_csc(1, x, 2.5, y, -7);
    show_csc("proto", z);
    show_csc("old", old_csc(x, 1.5f, y));
    /* The shorts -23533 and -7530 make -63067, stored as 2469; the chars become 67 and 43. */
    h.m = fp(2, z, 2.5, mix_csc(4, y, 2.5, x, -7), -7);
    show_csc("member", h.m);
    /* The first value is 33 23001 59 and the second 99 -23529 87. */
    vshow(2, 22, x, 22.5, 22, mix_csc(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct s3 x = make_s3(24), y = make_s3(28), z;
    struct s3 (*fp)(char, struct s3, double, struct s3, short) = mix_s3;
    struct { int pad; struct s3 m; } h;
    z = mix_s3(1, x, 2.5, y, -7);
    show_s3("proto", z);
    show_s3("old", old_s3(x, 1.5f, y));
    /* Element 0 is 3 * -21535 + 5532 + 2 = -59071, stored as 6465. */
    h.m = fp(2, z, 2.5, mix_s3(4, y, 2.5, x, -7), -7);
    show_s3("member", h.m);
    /* Element 0 is 24000 in the first value and 44005, stored as -21531, in the second. */
    vshow(2, 23, x, 23.5, 23, mix_s3(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct f1 x = make_f1(25), y = make_f1(29), z;
    struct f1 (*fp)(char, struct f1, double, struct f1, short) = mix_f1;
    struct { int pad; struct f1 m; } h;
    z = mix_f1(1, x, 2.5, y, -7);
    show_f1("proto", z);
    show_f1("old", old_f1(x, 1.5f, y));
    /* 50.875 / 2 + 45.375 - 2 gives 68.8125, still exact in a float. */
    h.m = fp(2, z, 2.5, mix_f1(4, y, 2.5, x, -7), -7);
    show_f1("member", h.m);
    /* The float inside the structure keeps its width in the list, unlike a bare float; the values
       are 31.25 and 46.875. */
    vshow(2, 24, x, 24.5, 24, mix_f1(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct d1 x = make_d1(26), y = make_d1(30), z;
    struct d1 (*fp)(char, struct d1, double, struct d1, short) = mix_d1;
    struct { int pad; struct d1 m; } h;
    z = mix_d1(1, x, 2.5, y, -7);
    show_d1("proto", z);
    show_d1("old", old_d1(x, 1.5f, y));
    /* 52.75 / 2 + 47.25 - 2 gives 71.625. */
    h.m = fp(2, z, 2.5, mix_d1(4, y, 2.5, x, -7), -7);
    show_d1("member", h.m);
    /* A double in a structure and a bare double follow each other here: 32.5 then 25.5, and 48.75
       then -1. */
    vshow(2, 25, x, 25.5, 25, mix_d1(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct ff x = make_ff(27), y = make_ff(31), z;
    struct ff (*fp)(char, struct ff, double, struct ff, short) = mix_ff;
    struct { int pad; struct ff m; } h;
    z = mix_ff(1, x, 2.5, y, -7);
    show_ff("proto", z);
    show_ff("old", old_ff(x, 1.5f, y));
    /* The inner call gives 49.125 50.625, and the member becomes 74.4375 76.6875. */
    h.m = fp(2, z, 2.5, mix_ff(4, y, 2.5, x, -7), -7);
    show_ff("member", h.m);
    /* The first value is 33.75 34.75 and the second 50.625 52.125. */
    vshow(2, 26, x, 26.5, 26, mix_ff(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct cf x = make_cf(28), y = make_cf(32), z;
    struct cf (*fp)(char, struct cf, double, struct cf, short) = mix_cf;
    struct { int pad; struct cf m; } h;
    z = mix_cf(1, x, 2.5, y, -7);
    show_cf("proto", z);
    show_cf("old", old_cf(x, 1.5f, y));
    /* The char is 37 + 40 + 2 = 79 and the float 29 + 52.5 - 2 = 79.5. */
    h.m = fp(2, z, 2.5, mix_cf(4, y, 2.5, x, -7), -7);
    show_cf("member", h.m);
    /* The first value is 68 36 and the second 41 54. */
    vshow(2, 27, x, 27.5, 27, mix_cf(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct cd x = make_cd(29), y = make_cd(33), z;
    struct cd (*fp)(char, struct cd, double, struct cd, short) = mix_cd;
    struct { int pad; struct cd m; } h;
    z = mix_cd(1, x, 2.5, y, -7);
    show_cd("proto", z);
    show_cd("old", old_cd(x, 1.5f, y));
    /* The char is 51 + 54 + 2 = 107 and the double 29.9375 + 54.375 - 2 = 82.3125. */
    h.m = fp(2, z, 2.5, mix_cd(4, y, 2.5, x, -7), -7);
    show_cd("member", h.m);
    /* The first value is 75 37.25 and the second 55 55.875. */
    vshow(2, 28, x, 28.5, 28, mix_cd(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct dc x = make_dc(30), y = make_dc(34), z;
    struct dc (*fp)(char, struct dc, double, struct dc, short) = mix_dc;
    struct { int pad; struct dc m; } h;
    z = mix_dc(1, x, 2.5, y, -7);
    show_dc("proto", z);
    show_dc("old", old_dc(x, 1.5f, y));
    /* The double is 30.125 + 54.75 - 2 = 82.875 and the char 27 + 30 + 2 = 59. */
    h.m = fp(2, z, 2.5, mix_dc(4, y, 2.5, x, -7), -7);
    show_dc("member", h.m);
    /* The first value is 37.5 95 and the second 56.25 95; the chars agree by coincidence of the
       sums. */
    vshow(2, 29, x, 29.5, 29, mix_dc(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct ic x = make_ic(31), y = make_ic(35), z;
    struct ic (*fp)(char, struct ic, double, struct ic, short) = mix_ic;
    struct { int pad; struct ic m; } h;
    z = mix_ic(1, x, 2.5, y, -7);
    show_ic("proto", z);
    show_ic("old", old_ic(x, 1.5f, y));
    /* The int is 949995 + 205996 - 2 = 1155989 and the char 41 + 44 + 2 = 87. */
    h.m = fp(2, z, 2.5, mix_ic(4, y, 2.5, x, -7), -7);
    show_ic("member", h.m);
    /* The first value is 31000 102 and the second 189995 45. */
    vshow(2, 30, x, 30.5, 30, mix_ic(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct sdc x = make_sdc(32), y = make_sdc(36), z;
    struct sdc (*fp)(char, struct sdc, double, struct sdc, short) = mix_sdc;
    struct { int pad; struct sdc m; } h;
    z = mix_sdc(1, x, 2.5, y, -7);
    show_sdc("proto", z);
    show_sdc("old", old_sdc(x, 1.5f, y));
    /* The short is -16605 - 10468 + 2 = -27071, in range without wrapping; the double is 90.75 and
       the char 39. */
    h.m = fp(2, z, 2.5, mix_sdc(4, y, 2.5, x, -7), -7);
    show_sdc("member", h.m);
    /* The first value is 32000 41 122 and the second -5531 61.5 85. */
    vshow(2, 31, x, 31.5, 31, mix_sdc(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct fc3 x = make_fc3(33), y = make_fc3(37), z;
    struct fc3 (*fp)(char, struct fc3, double, struct fc3, short) = mix_fc3;
    struct { int pad; struct fc3 m; } h;
    z = mix_fc3(1, x, 2.5, y, -7);
    show_fc3("proto", z);
    show_fc3("old", old_fc3(x, 1.5f, y));
    /* The float is 32.9375 + 60.375 - 2 = 91.3125, and the chars are 15 67 119. */
    h.m = fp(2, z, 2.5, mix_fc3(4, y, 2.5, x, -7), -7);
    show_fc3("member", h.m);
    /* The first value is 41.25 116 1 14 and the second 61.875 73 35 61. */
    vshow(2, 32, x, 32.5, 32, mix_fc3(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct cl x = make_cl(34), y = make_cl(38), z;
    struct cl (*fp)(char, struct cl, double, struct cl, short) = mix_cl;
    struct { int pad; struct cl m; } h;
    z = mix_cl(1, x, 2.5, y, -7);
    show_cl("proto", z);
    show_cl("old", old_cl(x, 1.5f, y));
    /* Subtracting a negative long turns the sign: -232005 + 1400014 + 2 gives 1168011, and the
       char is 119. */
    h.m = fp(2, z, 2.5, mix_cl(4, y, 2.5, x, -7), -7);
    show_cl("member", h.m);
    /* The first value is 110 34001 and the second 61 -232001. */
    vshow(2, 33, x, 33.5, 33, mix_cl(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct fd x = make_fd(35), y = make_fd(39), z;
    struct fd (*fp)(char, struct fd, double, struct fd, short) = mix_fd;
    struct { int pad; struct fd m; } h;
    z = mix_fd(1, x, 2.5, y, -7);
    show_fd("proto", z);
    show_fd("old", old_fd(x, 1.5f, y));
    /* The float is 34.8125 + 64.125 - 2 = 96.9375 and the double 35.5625 + 65.625 - 2 = 99.1875. */
    h.m = fp(2, z, 2.5, mix_fd(4, y, 2.5, x, -7), -7);
    show_fd("member", h.m);
    /* The first value is 43.75 44.75 and the second 65.625 67.125. */
    vshow(2, 34, x, 34.5, 34, mix_fd(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct dd x = make_dd(36), y = make_dd(40), z;
    struct dd (*fp)(char, struct dd, double, struct dd, short) = mix_dd;
    struct { int pad; struct dd m; } h;
    z = mix_dd(1, x, 2.5, y, -7);
    show_dd("proto", z);
    show_dd("old", old_dd(x, 1.5f, y));
    /* The inner call gives 66 67.5, and the member becomes 99.75 102. */
    h.m = fp(2, z, 2.5, mix_dd(4, y, 2.5, x, -7), -7);
    show_dd("member", h.m);
    /* The first value is 45 46 and the second 67.5 69. */
    vshow(2, 35, x, 35.5, 35, mix_dd(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct fff x = make_fff(37), y = make_fff(41), z;
    struct fff (*fp)(char, struct fff, double, struct fff, short) = mix_fff;
    struct { int pad; struct fff m; } h;
    z = mix_fff(1, x, 2.5, y, -7);
    show_fff("proto", z);
    show_fff("old", old_fff(x, 1.5f, y));
    /* h is 38.1875 + 70.875 - 2 = 107.0625; %g then rounds it to six digits. */
    h.m = fp(2, z, 2.5, mix_fff(4, y, 2.5, x, -7), -7);
    show_fff("member", h.m);
    /* The first value is 46.25 47.25 48.25 and the second 69.375 70.875 72.375. */
    vshow(2, 36, x, 36.5, 36, mix_fff(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct nest x = make_nest(38), y = make_nest(42), z;
    struct nest (*fp)(char, struct nest, double, struct nest, short) = mix_nest;
    struct { int pad; struct nest m; } h;
    z = mix_nest(1, x, 2.5, y, -7);
    show_nest("proto", z);
    show_nest("old", old_nest(x, 1.5f, y));
    /* The short is 19401 - 22470 + 2 = -3067, and the chars are 103 and 79. */
    h.m = fp(2, z, 2.5, mix_nest(4, y, 2.5, x, -7), -7);
    show_nest("member", h.m);
    /* The first value is 10 -27535 36 with a 16-bit short, and the second 53 6471 41. */
    vshow(2, 37, x, 37.5, 37, mix_nest(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct bits x = make_bits(39), y = make_bits(43), z;
    struct bits (*fp)(char, struct bits, double, struct bits, short) = mix_bits;
    struct { int pad; struct bits m; } h;
    z = mix_bits(1, x, 2.5, y, -7);
    show_bits("proto", z);
    show_bits("old", old_bits(x, 1.5f, y));
    /* a is 3 + 6 + 2 = 11, cut to 3, and b is 123 + 228 + 2 = 353, cut to 97; z is 107. */
    h.m = fp(2, z, 2.5, mix_bits(4, y, 2.5, x, -7), -7);
    show_bits("member", h.m);
    /* The second value fills both fields: 15 leaves 7 in a, and b is 118 + 4 + 5 = 127. */
    vshow(2, 38, x, 38.5, 38, mix_bits(5, x, 2.5, y, -7), -1.0);
  }
  {
    struct big x = make_big(40), y = make_big(44), z;
    struct big (*fp)(char, struct big, double, struct big, short) = mix_big;
    struct { int pad; struct big m; } h;
    z = mix_big(1, x, 2.5, y, -7);
    show_big("proto", z);
    show_big("old", old_big(x, 1.5f, y));
    /* Element 0 is 1219995 + 259996 - 2 = 1479989 and the char 55 + 58 + 2 = 115. */
    h.m = fp(2, z, 2.5, mix_big(4, y, 2.5, x, -7), -7);
    show_big("member", h.m);
    /* Element 0 is 40000 in the first value and 243995 in the second; the chars are 13 and 59. */
    vshow(2, 39, x, 39.5, 39, mix_big(5, x, 2.5, y, -7), -1.0);
  }
  {
    /* From here on the types are unions, taken through the same steps as the structures. */
    union ud x = make_ud(41), y = make_ud(45), z;
    union ud (*fp)(char, union ud, double, union ud, short) = mix_ud;
    struct { int pad; union ud m; } h;
    z = mix_ud(1, x, 2.5, y, -7);
    show_ud("proto", z);
    show_ud("old", old_ud(x, 1.5f, y));
    /* 80.875 / 2 + 75.375 - 2 gives 113.8125, which %g rounds to six digits. */
    h.m = fp(2, z, 2.5, mix_ud(4, y, 2.5, x, -7), -7);
    show_ud("member", h.m);
    /* The first value is 51.25 and the second 76.875. */
    vshow(2, 40, x, 40.5, 40, mix_ud(5, x, 2.5, y, -7), -1.0);
  }
  {
    union ui x = make_ui(42), y = make_ui(46), z;
    union ui (*fp)(char, union ui, double, union ui, short) = mix_ui;
    struct { int pad; union ui m; } h;
    z = mix_ui(1, x, 2.5, y, -7);
    show_ui("proto", z);
    show_ui("old", old_ui(x, 1.5f, y));
    /* The int is 1279995 + 271996 - 2 = 1551989, and c[4] takes 67 and 70 as 3 and 6 for 11. */
    h.m = fp(2, z, 2.5, mix_ui(4, y, 2.5, x, -7), -7);
    show_ui("member", h.m);
    /* The first value is 42000 51 and the second 255995 71. */
    vshow(2, 41, x, 41.5, 41, mix_ui(5, x, 2.5, y, -7), -1.0);
  }
  {
    union us x = make_us(43), y = make_us(47), z;
    union us (*fp)(char, union us, double, union us, short) = mix_us;
    struct { int pad; union us m; } h;
    z = mix_us(1, x, 2.5, y, -7);
    show_us("proto", z);
    show_us("old", old_us(x, 1.5f, y));
    /* 3 * 16465 - 32468 + 2 gives 16929, which fits without wrapping. */
    h.m = fp(2, z, 2.5, mix_us(4, y, 2.5, x, -7), -7);
    show_us("member", h.m);
    /* The first value is -22536 and the second 82005, stored as 16469, with a 16-bit short. */
    vshow(2, 42, x, 42.5, 42, mix_us(5, x, 2.5, y, -7), -1.0);
  }
  /* The status is 0 even after a "bad" message, so a failure shows in the printed text and not in
     the exit code. */
  return 0;
}
