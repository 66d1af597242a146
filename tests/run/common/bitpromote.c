/* Unsigned bit fields narrower than int promote to int as operands (their
   values all fit in an int); fields as wide as int stay unsigned.  Each
   width in arithmetic, comparisons, shifts, compound assignment,
   complement, unary minus, the conditional operator and arguments without
   a prototype; a cast to unsigned gives an unsigned value again. */
#include "print.h"

/* Each value followed by a space. */
static void showi(int i) {
  printi(i);
  putchar(' ');
}

struct fields {
  unsigned w1 : 1, w7 : 7, w15 : 15;
  unsigned w16 : 16, w31 : 31;
  unsigned w32 : 32;
  int s5 : 5;
} b;

/* Without a prototype the argument is promoted: an int for the narrow
   fields, so it prints as negative after the subtraction below. */
int sub3();
int sub3(x) int x; { return x - 3; }

/* Every row applies the same operations to one field's value v (narrow
   fields pass through int, the 32-bit one through unsigned). */
#define ROW(F, V)                                                        \
  b.F = (V);                                                             \
  i = -13;                                                               \
  showi(i % b.F);                                                       \
  showi(i / (int)(b.F | 1) == i / b.F);                                 \
  showi(i < b.F);                                                       \
  showi(m1 < b.F);                                                      \
  showi(b.F - 100 < zero);                                              \
  showi((b.F - 100) >> 1);                                              \
  showi(~b.F < zero);                                                   \
  showi((c ? b.F : m1) < zero);                                         \
  showi((i = 0, b.F) - 200 < zero);                                     \
  showi((b.F = 2) - 5 < zero);                                          \
  b.F = (V);                                                             \
  i = -13;                                                               \
  i %= b.F;                                                              \
  showi(i);                                                             \
  b.F = (V);                                                             \
  b.F -= 1000;                                                           \
  showi(b.F & 0x7fffffff);                                              \
  b.F = (V);                                                             \
  b.F /= -2;                                                             \
  showi(b.F & 0x7fffffff);                                              \
  showi(sub3(b.F) < zero);                                              \
  putchar('\n')

/* Unary minus, for the narrow fields only (it is a warning on unsigned). */
#define NEGATE(F, V)                                                     \
  b.F = (V);                                                             \
  showi(-b.F < zero);                                                   \
  showi(-b.F);                                                          \
  putchar('\n')

/* A cast of the field to unsigned is unsigned, and a switch selects on
   the promoted value. */
#define CAST(F, V)                                                       \
  b.F = (V);                                                             \
  i = -13;                                                               \
  showi((unsigned)b.F - 100 < zero);                                    \
  showi((int)((unsigned)i % (unsigned)b.F));                            \
  showi((unsigned)b.F > m1);                                            \
  showi((int)b.F - 100 < zero);                                         \
  showi((int)(((unsigned)b.F - 100) >> 20));                            \
  switch ((b.F - 100) >> 20) {                                           \
  case -1: showi(1); break;                                              \
  case 0: showi(2); break;                                               \
  default: showi(3);                                                     \
  }                                                                      \
  putchar('\n')

int main(void) {
  int i, c = 0, zero = 0, m1 = -1;
  ROW(w1, 1);
  ROW(w7, 61);
  ROW(w15, 20000);
  ROW(w16, 40000);
  ROW(w31, 0x7ffffff0);
  ROW(w32, 61);
  ROW(w32, 0xfffffff0u);
  c = 1;
  ROW(w7, 5);
  ROW(s5, 9);
  ROW(s5, -7);
  NEGATE(w1, 1);
  NEGATE(w7, 61);
  NEGATE(w31, 0x7ffffff0);
  NEGATE(s5, -7);
  CAST(w1, 1);
  CAST(w7, 61);
  CAST(w16, 40000);
  CAST(w31, 0x7ffffff0);
  CAST(w32, 61);
  return 0;
}
