/* Structures of generated layouts (chars, shorts, ints, longs, floats,
   doubles and small arrays of them, one to five members) passed by value
   among scalars and returned by value: directly, through function
   pointers, and read back by va_arg; each callee folds what it gets into
   a number that it prints and returns inside a structure of another
   layout.  Generated from a fixed seed; the program is its own. */
#include <math.h>
#include <stdarg.h>
#include <stdio.h>

/* Sends structures of sixteen layouts through by-value calls and returns, and prints a number for
   each call. main builds arguments with the mk functions from small seeds; f0 through f29 reduce
   each structure with its matching fold function, combine the results with the scalar arguments
   into h, print h, and return a structure built from h / 1000. main folds that returned structure
   as well and adds it to a total printed at the end, so both directions of a call are covered.
   Each mk and fold pair must stay in step with the members of its structure. */
struct s0 { short m0; char m1; float m2[2]; double m3; };
struct s1 { float m0; long m1; short m2; short m3[2]; };
struct s2 { char m0; char m1[3]; short m2; short m3; };
struct s3 { char m0[3]; unsigned char m1; char m2; short m3; short m4[2]; };
struct s4 { short m0; float m1; };
struct s5 { short m0; };
struct s6 { float m0[2]; int m1; };
struct s7 { char m0; long m1; float m2; char m3; };
struct s8 { short m0; short m1[2]; float m2; };
struct s9 { float m0[2]; double m1; double m2; };
struct s10 { long m0; short m1; float m2; };
struct s11 { short m0[2]; char m1[3]; long m2; char m3[3]; unsigned char m4; };
struct s12 { long m0; short m1; float m2[2]; short m3; };
struct s13 { char m0[3]; long m1; unsigned char m2; };
struct s14 { double m0; };
struct s15 { char m0[3]; char m1[3]; int m2; char m3[3]; };
static struct s0 mk0(double v)
{
  struct s0 r;
  /* fmod brings any finite seed into the range between -1000 and 1000, so the cast cannot overflow
     an int. The fraction is dropped, so 7.5 gives s = 7, and a negative v gives a zero or negative
     s. */
  int s = (int)fmod(v, 1000.0);
  /* The mk functions share one pattern. An integer member with index i uses s * (i + 2) % 100
     minus i, and a floating member uses s * 0.5 plus 10 * i; array elements shift the result by
     one more each. The remainder keeps integers small enough for a signed char, whose lowest case
     here is -99 - 5 = -104. */
  r.m0 = (short)(s * 2 % 100 - 0);
  r.m1 = (char)(s * 3 % 100 - 1);
  /* Halves of small integers are exact in float as well as double, so storing the value in a float
     member loses nothing. */
  r.m2[0] = (float)(s * 0.5 + 20);
  r.m2[1] = (float)(s * 0.5 + 21);
  r.m3 = (double)(s * 0.5 + 30);
  return r;
}
static double fold0(struct s0 x)
{
  double h = 0;
  /* Reads the members one by one and never the raw bytes, so indeterminate padding cannot affect
     the result. For mk0(7.5) the members are 14, 20, 23.5, 24.5 and 33.5, and h runs through 14,
     62, 209.5, 653 and 1992.5. */
  h = h * 3 + x.m0;
  h = h * 3 + x.m1;
  h = h * 3 + x.m2[0];
  h = h * 3 + x.m2[1];
  h = h * 3 + x.m3;
  return h;
}
static struct s1 mk1(double v)
{
  struct s1 r;
  int s = (int)fmod(v, 1000.0);
  /* For s = 8 the members become 4, 23, 30, 37 and 36, which fold1 turns into 1362. */
  r.m0 = (float)(s * 0.5 + 0);
  r.m1 = (long)(s * 3 % 100 - 1);
  r.m2 = (short)(s * 4 % 100 - 2);
  r.m3[0] = (short)(s * 5 % 100 - 3);
  r.m3[1] = (short)(s * 5 % 100 - 4);
  return r;
}
static double fold1(struct s1 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  h = h * 3 + x.m1;
  h = h * 3 + x.m2;
  h = h * 3 + x.m3[0];
  h = h * 3 + x.m3[1];
  return h;
}
static struct s2 mk2(double v)
{
  struct s2 r;
  int s = (int)fmod(v, 1000.0);
  r.m0 = (char)(s * 2 % 100 - 0);
  r.m1[0] = (char)(s * 3 % 100 - 1);
  r.m1[1] = (char)(s * 3 % 100 - 2);
  r.m1[2] = (char)(s * 3 % 100 - 3);
  r.m2 = (short)(s * 4 % 100 - 2);
  r.m3 = (short)(s * 5 % 100 - 3);
  return r;
}
static double fold2(struct s2 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  h = h * 3 + x.m1[0];
  h = h * 3 + x.m1[1];
  h = h * 3 + x.m1[2];
  h = h * 3 + x.m2;
  h = h * 3 + x.m3;
  return h;
}
static struct s3 mk3(double v)
{
  struct s3 r;
  int s = (int)fmod(v, 1000.0);
  r.m0[0] = (char)(s * 2 % 100 - 0);
  r.m0[1] = (char)(s * 2 % 100 - 1);
  r.m0[2] = (char)(s * 2 % 100 - 2);
  /* A negative result wraps when stored in an unsigned char: s = 0 gives -1, kept as 255 with
     8-bit chars. The seeds main passes to this function all give positive values here. */
  r.m1 = (unsigned char)(s * 3 % 100 - 1);
  r.m2 = (char)(s * 4 % 100 - 2);
  r.m3 = (short)(s * 5 % 100 - 3);
  r.m4[0] = (short)(s * 6 % 100 - 4);
  r.m4[1] = (short)(s * 6 % 100 - 5);
  return r;
}
static double fold3(struct s3 x)
{
  double h = 0;
  h = h * 3 + x.m0[0];
  h = h * 3 + x.m0[1];
  h = h * 3 + x.m0[2];
  h = h * 3 + x.m1;
  h = h * 3 + x.m2;
  h = h * 3 + x.m3;
  h = h * 3 + x.m4[0];
  h = h * 3 + x.m4[1];
  return h;
}
static struct s4 mk4(double v)
{
  struct s4 r;
  int s = (int)fmod(v, 1000.0);
  /* With s = 20 both members are 20 * 2 = 40 and 10 + 10 = 20, so fold4 returns 40 * 3 + 20 = 140. */
  r.m0 = (short)(s * 2 % 100 - 0);
  r.m1 = (float)(s * 0.5 + 10);
  return r;
}
static double fold4(struct s4 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  h = h * 3 + x.m1;
  return h;
}
static struct s5 mk5(double v)
{
  struct s5 r;
  int s = (int)fmod(v, 1000.0);
  r.m0 = (short)(s * 2 % 100 - 0);
  return r;
}
static double fold5(struct s5 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  return h;
}
static struct s6 mk6(double v)
{
  struct s6 r;
  int s = (int)fmod(v, 1000.0);
  /* Seed 6.5 gives 3, 4 and 17, which fold6 combines to (3 * 3 + 4) * 3 + 17 = 56. */
  r.m0[0] = (float)(s * 0.5 + 0);
  r.m0[1] = (float)(s * 0.5 + 1);
  r.m1 = (int)(s * 3 % 100 - 1);
  return r;
}
static double fold6(struct s6 x)
{
  double h = 0;
  h = h * 3 + x.m0[0];
  h = h * 3 + x.m0[1];
  h = h * 3 + x.m1;
  return h;
}
static struct s7 mk7(double v)
{
  struct s7 r;
  int s = (int)fmod(v, 1000.0);
  r.m0 = (char)(s * 2 % 100 - 0);
  r.m1 = (long)(s * 3 % 100 - 1);
  r.m2 = (float)(s * 0.5 + 20);
  /* The multiplier 5 comes from the member's index 3, although only two integer members precede
     it. With s = 3 the value is 15 - 3 = 12. */
  r.m3 = (char)(s * 5 % 100 - 3);
  return r;
}
static double fold7(struct s7 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  h = h * 3 + x.m1;
  h = h * 3 + x.m2;
  h = h * 3 + x.m3;
  return h;
}
static struct s8 mk8(double v)
{
  struct s8 r;
  int s = (int)fmod(v, 1000.0);
  r.m0 = (short)(s * 2 % 100 - 0);
  r.m1[0] = (short)(s * 3 % 100 - 1);
  r.m1[1] = (short)(s * 3 % 100 - 2);
  r.m2 = (float)(s * 0.5 + 20);
  return r;
}
static double fold8(struct s8 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  h = h * 3 + x.m1[0];
  h = h * 3 + x.m1[1];
  h = h * 3 + x.m2;
  return h;
}
static struct s9 mk9(double v)
{
  struct s9 r;
  int s = (int)fmod(v, 1000.0);
  /* With s = 0 the members are 0, 1, 10 and 20, so even the smallest seed leaves them distinct;
     fold9 then gives 59. */
  r.m0[0] = (float)(s * 0.5 + 0);
  r.m0[1] = (float)(s * 0.5 + 1);
  r.m1 = (double)(s * 0.5 + 10);
  r.m2 = (double)(s * 0.5 + 20);
  return r;
}
static double fold9(struct s9 x)
{
  double h = 0;
  h = h * 3 + x.m0[0];
  h = h * 3 + x.m0[1];
  h = h * 3 + x.m1;
  h = h * 3 + x.m2;
  return h;
}
static struct s10 mk10(double v)
{
  struct s10 r;
  int s = (int)fmod(v, 1000.0);
  /* The value stays below 100 in size, so the result does not depend on whether long has four or
     eight bytes. */
  r.m0 = (long)(s * 2 % 100 - 0);
  r.m1 = (short)(s * 3 % 100 - 1);
  r.m2 = (float)(s * 0.5 + 20);
  return r;
}
static double fold10(struct s10 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  h = h * 3 + x.m1;
  h = h * 3 + x.m2;
  return h;
}
static struct s11 mk11(double v)
{
  struct s11 r;
  int s = (int)fmod(v, 1000.0);
  r.m0[0] = (short)(s * 2 % 100 - 0);
  r.m0[1] = (short)(s * 2 % 100 - 1);
  r.m1[0] = (char)(s * 3 % 100 - 1);
  r.m1[1] = (char)(s * 3 % 100 - 2);
  r.m1[2] = (char)(s * 3 % 100 - 3);
  /* The long sits between two char arrays whose sizes are not multiples of its usual alignment, so
     the layout normally contains padding that mk11 leaves unset. */
  r.m2 = (long)(s * 4 % 100 - 2);
  r.m3[0] = (char)(s * 5 % 100 - 3);
  r.m3[1] = (char)(s * 5 % 100 - 4);
  r.m3[2] = (char)(s * 5 % 100 - 5);
  r.m4 = (unsigned char)(s * 6 % 100 - 4);
  return r;
}
static double fold11(struct s11 x)
{
  double h = 0;
  h = h * 3 + x.m0[0];
  h = h * 3 + x.m0[1];
  h = h * 3 + x.m1[0];
  h = h * 3 + x.m1[1];
  h = h * 3 + x.m1[2];
  h = h * 3 + x.m2;
  h = h * 3 + x.m3[0];
  h = h * 3 + x.m3[1];
  h = h * 3 + x.m3[2];
  h = h * 3 + x.m4;
  return h;
}
static struct s12 mk12(double v)
{
  struct s12 r;
  int s = (int)fmod(v, 1000.0);
  r.m0 = (long)(s * 2 % 100 - 0);
  r.m1 = (short)(s * 3 % 100 - 1);
  r.m2[0] = (float)(s * 0.5 + 20);
  r.m2[1] = (float)(s * 0.5 + 21);
  r.m3 = (short)(s * 5 % 100 - 3);
  return r;
}
static double fold12(struct s12 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  h = h * 3 + x.m1;
  h = h * 3 + x.m2[0];
  h = h * 3 + x.m2[1];
  h = h * 3 + x.m3;
  return h;
}
static struct s13 mk13(double v)
{
  struct s13 r;
  int s = (int)fmod(v, 1000.0);
  r.m0[0] = (char)(s * 2 % 100 - 0);
  r.m0[1] = (char)(s * 2 % 100 - 1);
  r.m0[2] = (char)(s * 2 % 100 - 2);
  r.m1 = (long)(s * 3 % 100 - 1);
  /* Seeds below 1 reach this case: s = 0 gives -2, stored as 254. With signed char the other
     members are 0, -1, -2 and -1, and fold13 returns -16 * 3 + 254 = 206. */
  r.m2 = (unsigned char)(s * 4 % 100 - 2);
  return r;
}
static double fold13(struct s13 x)
{
  double h = 0;
  h = h * 3 + x.m0[0];
  h = h * 3 + x.m0[1];
  h = h * 3 + x.m0[2];
  h = h * 3 + x.m1;
  h = h * 3 + x.m2;
  return h;
}
static struct s14 mk14(double v)
{
  struct s14 r;
  int s = (int)fmod(v, 1000.0);
  /* The structure holds a single double, and seed 26.5 yields exactly 13. */
  r.m0 = (double)(s * 0.5 + 0);
  return r;
}
static double fold14(struct s14 x)
{
  double h = 0;
  h = h * 3 + x.m0;
  return h;
}
static struct s15 mk15(double v)
{
  struct s15 r;
  int s = (int)fmod(v, 1000.0);
  r.m0[0] = (char)(s * 2 % 100 - 0);
  r.m0[1] = (char)(s * 2 % 100 - 1);
  r.m0[2] = (char)(s * 2 % 100 - 2);
  r.m1[0] = (char)(s * 3 % 100 - 1);
  r.m1[1] = (char)(s * 3 % 100 - 2);
  r.m1[2] = (char)(s * 3 % 100 - 3);
  /* An int follows six chars, so with the usual four-byte alignment two padding bytes precede it. */
  r.m2 = (int)(s * 4 % 100 - 2);
  r.m3[0] = (char)(s * 5 % 100 - 3);
  r.m3[1] = (char)(s * 5 % 100 - 4);
  r.m3[2] = (char)(s * 5 % 100 - 5);
  return r;
}
static double fold15(struct s15 x)
{
  double h = 0;
  h = h * 3 + x.m0[0];
  h = h * 3 + x.m0[1];
  h = h * 3 + x.m0[2];
  h = h * 3 + x.m1[0];
  h = h * 3 + x.m1[1];
  h = h * 3 + x.m1[2];
  h = h * 3 + x.m2;
  h = h * 3 + x.m3[0];
  h = h * 3 + x.m3[1];
  h = h * 3 + x.m3[2];
  return h;
}
static struct s7 f0(struct s13 p0, struct s7 p1, struct s6 p2, int p3, int p4)
{
  double h = 0;
  /* The callees weight their arguments by powers of 5, while the fold functions use powers of 3
     for members. For the call in main, with signed char, the folds are 206, 310.5 and 56, and with
     15 and 20 added h ends as 169057.5. */
  h = h * 5 + fold13(p0);
  h = h * 5 + fold7(p1);
  h = h * 5 + fold6(p2);
  h = h * 5 + p3;
  h = h * 5 + p4;
  printf("f0 %.10g\n", h);
  /* Dividing by 1000 makes the returned structure depend on the thousands of h. For h = 169057.5
     the seed is 169.0575, so mk7 works with s = 169; an h below 1000 in size gives s = 0. */
  return mk7(h / 1000);
}
static struct s6 f1(struct s0 p0, double p1, float p2, struct s8 p3)
{
  double h = 0;
  h = h * 5 + fold0(p0);
  h = h * 5 + p1;
  h = h * 5 + p2;
  h = h * 5 + fold8(p3);
  printf("f1 %.10g\n", h);
  return mk6(h / 1000);
}
static struct s13 f2(short p0, struct s13 p1)
{
  double h = 0;
  h = h * 5 + p0;
  /* For 26 and mk13(17.5) this gives 26 * 5 + 4149 = 4279, and the returned structure is built
     with s = 4. */
  h = h * 5 + fold13(p1);
  printf("f2 %.10g\n", h);
  return mk13(h / 1000);
}
static struct s0 f3(double p0, float p1, struct s11 p2, int p3, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + p0;
  h = h * 5 + p1;
  h = h * 5 + fold11(p2);
  h = h * 5 + p3;
  va_start(ap, p3);
  /* Two structures of the same type follow each other in the variable part. The second read is
     right only if the first advanced ap by exactly the space its argument took. */
  h = h * 5 + fold0(va_arg(ap, struct s0));
  h = h * 5 + fold0(va_arg(ap, struct s0));
  va_end(ap);
  printf("f3 %.10g\n", h);
  return mk0(h / 1000);
}
static struct s5 f4(struct s6 p0, struct s11 p1, short p2, struct s14 p3, struct s0 p4)
{
  double h = 0;
  h = h * 5 + fold6(p0);
  h = h * 5 + fold11(p1);
  h = h * 5 + p2;
  h = h * 5 + fold14(p3);
  h = h * 5 + fold0(p4);
  printf("f4 %.10g\n", h);
  return mk5(h / 1000);
}
static struct s9 f5(short p0, struct s5 p1)
{
  double h = 0;
  h = h * 5 + p0;
  /* 65 * 5 + 76 = 401, so the seed for the returned structure is 0.401 and s is 0. */
  h = h * 5 + fold5(p1);
  printf("f5 %.10g\n", h);
  return mk9(h / 1000);
}
static struct s4 f6(struct s2 p0, int p1, struct s14 p2, short p3, struct s5 p4, struct s14 p5)
{
  double h = 0;
  h = h * 5 + fold2(p0);
  h = h * 5 + p1;
  h = h * 5 + fold14(p2);
  h = h * 5 + p3;
  h = h * 5 + fold5(p4);
  h = h * 5 + fold14(p5);
  printf("f6 %.10g\n", h);
  return mk4(h / 1000);
}
static struct s12 f7(struct s3 p0, short p1, long p2, short p3)
{
  double h = 0;
  h = h * 5 + fold3(p0);
  h = h * 5 + p1;
  h = h * 5 + p2;
  h = h * 5 + p3;
  printf("f7 %.10g\n", h);
  return mk12(h / 1000);
}
static struct s12 f8(struct s8 p0, int p1, long p2, struct s10 p3, int p4, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + fold8(p0);
  h = h * 5 + p1;
  h = h * 5 + p2;
  h = h * 5 + fold10(p3);
  h = h * 5 + p4;
  va_start(ap, p4);
  h = h * 5 + fold12(va_arg(ap, struct s12));
  /* Although this structure holds only one short, it is not promoted to int as a bare short would
     be, so it must be read as struct s5. */
  h = h * 5 + fold5(va_arg(ap, struct s5));
  h = h * 5 + fold4(va_arg(ap, struct s4));
  h = h * 5 + fold4(va_arg(ap, struct s4));
  va_end(ap);
  printf("f8 %.10g\n", h);
  return mk12(h / 1000);
}
static struct s10 f9(struct s7 p0, struct s3 p1, struct s7 p2, char p3, long p4, struct s5 p5)
{
  double h = 0;
  h = h * 5 + fold7(p0);
  h = h * 5 + fold3(p1);
  h = h * 5 + fold7(p2);
  h = h * 5 + p3;
  h = h * 5 + p4;
  h = h * 5 + fold5(p5);
  printf("f9 %.10g\n", h);
  return mk10(h / 1000);
}
static struct s14 f10(struct s4 p0, int p1, char p2, char p3)
{
  double h = 0;
  h = h * 5 + fold4(p0);
  h = h * 5 + p1;
  h = h * 5 + p2;
  /* From fold4 = 140 and the scalars 35, 40 and 45, h goes through 735 and 3715 to 18620; the
     returned double is then 18 * 0.5 = 9. */
  h = h * 5 + p3;
  printf("f10 %.10g\n", h);
  return mk14(h / 1000);
}
static struct s7 f11(short p0, float p1, struct s13 p2, struct s8 p3, float p4)
{
  double h = 0;
  h = h * 5 + p0;
  h = h * 5 + p1;
  h = h * 5 + fold13(p2);
  h = h * 5 + fold8(p3);
  h = h * 5 + p4;
  printf("f11 %.10g\n", h);
  return mk7(h / 1000);
}
static struct s14 f12(struct s2 p0, struct s4 p1, struct s9 p2, short p3, struct s13 p4, int p5, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + fold2(p0);
  h = h * 5 + fold4(p1);
  h = h * 5 + fold9(p2);
  h = h * 5 + p3;
  h = h * 5 + fold13(p4);
  h = h * 5 + p5;
  /* Six named arguments, four of them structures, come before the variable part, so va_start has
     to skip all of them and the first va_arg must find the struct s9. */
  va_start(ap, p5);
  h = h * 5 + fold9(va_arg(ap, struct s9));
  h = h * 5 + fold0(va_arg(ap, struct s0));
  h = h * 5 + fold7(va_arg(ap, struct s7));
  h = h * 5 + fold8(va_arg(ap, struct s8));
  va_end(ap);
  printf("f12 %.10g\n", h);
  return mk14(h / 1000);
}
static struct s13 f13(long p0, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + p0;
  /* A single long is named here, so the variable part starts almost at once, unlike in f12. */
  va_start(ap, p0);
  h = h * 5 + fold0(va_arg(ap, struct s0));
  h = h * 5 + fold10(va_arg(ap, struct s10));
  h = h * 5 + fold0(va_arg(ap, struct s0));
  h = h * 5 + fold8(va_arg(ap, struct s8));
  va_end(ap);
  printf("f13 %.10g\n", h);
  return mk13(h / 1000);
}
static struct s8 f14(struct s1 p0, struct s11 p1, struct s4 p2)
{
  double h = 0;
  h = h * 5 + fold1(p0);
  h = h * 5 + fold11(p1);
  h = h * 5 + fold4(p2);
  printf("f14 %.10g\n", h);
  return mk8(h / 1000);
}
static struct s5 f15(long p0, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + p0;
  va_start(ap, p0);
  /* These three reads cover structures with floats and doubles, two of them without any integer
     member. */
  h = h * 5 + fold9(va_arg(ap, struct s9));
  h = h * 5 + fold14(va_arg(ap, struct s14));
  h = h * 5 + fold0(va_arg(ap, struct s0));
  va_end(ap);
  printf("f15 %.10g\n", h);
  return mk5(h / 1000);
}
static struct s0 f16(struct s12 p0, struct s8 p1, char p2, char p3, struct s3 p4)
{
  double h = 0;
  h = h * 5 + fold12(p0);
  h = h * 5 + fold8(p1);
  h = h * 5 + p2;
  h = h * 5 + p3;
  h = h * 5 + fold3(p4);
  printf("f16 %.10g\n", h);
  return mk0(h / 1000);
}
static struct s5 f17(struct s0 p0, int p1, double p2, int p3, long p4)
{
  double h = 0;
  h = h * 5 + fold0(p0);
  h = h * 5 + p1;
  h = h * 5 + p2;
  h = h * 5 + p3;
  h = h * 5 + p4;
  printf("f17 %.10g\n", h);
  return mk5(h / 1000);
}
static struct s1 f18(struct s14 p0, short p1)
{
  double h = 0;
  h = h * 5 + fold14(p0);
  /* 13 * 5 + 39 = 104, which makes s = 0 for the result; its members are then 0, -1, -2, -3 and
     -4, so negative values are returned too. */
  h = h * 5 + p1;
  printf("f18 %.10g\n", h);
  return mk1(h / 1000);
}
static struct s12 f19(struct s6 p0, int p1, char p2, struct s6 p3, struct s11 p4, struct s10 p5)
{
  double h = 0;
  h = h * 5 + fold6(p0);
  h = h * 5 + p1;
  h = h * 5 + p2;
  h = h * 5 + fold6(p3);
  h = h * 5 + fold11(p4);
  h = h * 5 + fold10(p5);
  printf("f19 %.10g\n", h);
  return mk12(h / 1000);
}
static struct s0 f20(struct s14 p0, struct s5 p1, struct s10 p2, int p3, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + fold14(p0);
  h = h * 5 + fold5(p1);
  h = h * 5 + fold10(p2);
  h = h * 5 + p3;
  va_start(ap, p3);
  h = h * 5 + fold7(va_arg(ap, struct s7));
  va_end(ap);
  printf("f20 %.10g\n", h);
  return mk0(h / 1000);
}
static struct s0 f21(struct s0 p0)
{
  double h = 0;
  /* With one parameter h is just the fold, 9272.5 for seed 47.5, and a structure of the same type
     goes back, built with s = 9. */
  h = h * 5 + fold0(p0);
  printf("f21 %.10g\n", h);
  return mk0(h / 1000);
}
static struct s11 f22(int p0, struct s10 p1, short p2)
{
  double h = 0;
  h = h * 5 + p0;
  h = h * 5 + fold10(p1);
  /* The call in main gives (86 * 5 + 209.5) * 5 + 96 = 3293.5, so the ten elements of the returned
     structure come from s = 3. */
  h = h * 5 + p2;
  printf("f22 %.10g\n", h);
  return mk11(h / 1000);
}
static struct s13 f23(int p0, char p1, struct s15 p2, struct s10 p3)
{
  double h = 0;
  h = h * 5 + p0;
  h = h * 5 + p1;
  h = h * 5 + fold15(p2);
  h = h * 5 + fold10(p3);
  printf("f23 %.10g\n", h);
  return mk13(h / 1000);
}
static struct s13 f24(long p0)
{
  double h = 0;
  h = h * 5 + p0;
  /* 12 is printed and 0.012 becomes the seed, so the returned structure is the s = 0 case of mk13. */
  printf("f24 %.10g\n", h);
  return mk13(h / 1000);
}
static struct s2 f25(long p0, double p1, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + p0;
  h = h * 5 + p1;
  va_start(ap, p1);
  /* Four different layouts are read in a row; swapping two of these lines would read arguments
     with the wrong type. */
  h = h * 5 + fold8(va_arg(ap, struct s8));
  h = h * 5 + fold1(va_arg(ap, struct s1));
  h = h * 5 + fold11(va_arg(ap, struct s11));
  h = h * 5 + fold3(va_arg(ap, struct s3));
  va_end(ap);
  printf("f25 %.10g\n", h);
  return mk2(h / 1000);
}
static struct s4 f26(float p0, struct s13 p1, struct s3 p2, short p3)
{
  double h = 0;
  h = h * 5 + p0;
  h = h * 5 + fold13(p1);
  h = h * 5 + fold3(p2);
  h = h * 5 + p3;
  printf("f26 %.10g\n", h);
  return mk4(h / 1000);
}
static struct s0 f27(struct s13 p0, short p1, short p2, struct s15 p3, long p4)
{
  double h = 0;
  h = h * 5 + fold13(p0);
  h = h * 5 + p1;
  h = h * 5 + p2;
  h = h * 5 + fold15(p3);
  h = h * 5 + p4;
  printf("f27 %.10g\n", h);
  return mk0(h / 1000);
}
static struct s14 f28(int p0, struct s0 p1, struct s1 p2, struct s6 p3, char p4, struct s13 p5, int p6, ...)
{
  va_list ap;
  double h = 0;
  h = h * 5 + p0;
  h = h * 5 + fold0(p1);
  h = h * 5 + fold1(p2);
  h = h * 5 + fold6(p3);
  h = h * 5 + p4;
  h = h * 5 + fold13(p5);
  h = h * 5 + p6;
  va_start(ap, p6);
  /* Only this structure is variable. It follows seven named arguments, so its position depends on
     where all of those were placed. */
  h = h * 5 + fold7(va_arg(ap, struct s7));
  va_end(ap);
  printf("f28 %.10g\n", h);
  return mk14(h / 1000);
}
static struct s1 f29(struct s10 p0, int p1, struct s7 p2)
{
  double h = 0;
  h = h * 5 + fold10(p0);
  h = h * 5 + p1;
  /* The folds are 99.5 and 835.5, giving (99.5 * 5 + 82) * 5 + 835.5 = 3733. */
  h = h * 5 + fold7(p2);
  printf("f29 %.10g\n", h);
  return mk1(h / 1000);
}
int main(void)
{
  double t = 0;
  {
    /* The pointer type repeats the full parameter list of the function, so arguments are converted
       as in a direct call; it must be changed together with the function. The surrounding block
       lets the name fp be declared again with another type further down. */
    struct s7 (*fp)(struct s13, struct s7, struct s6, int, int) = f0;
    t += fold7((*fp)(mk13(0.5), mk7(3.5), mk6(6.5), 15, 20));
  }
  /* The constant 3.25 is a double and is converted to float by the prototype. The mk calls print
     nothing, so the unspecified order in which arguments are evaluated cannot alter the output. */
  t += fold6(f1(mk0(7.5), 2.25, 3.25, mk8(16.5)));
  {
    struct s13 (*fp)(short, struct s13) = f2;
    t += fold13((*fp)(26, mk13(17.5)));
  }
  /* The variadic functions are called by name, and nothing checks the arguments after the last
     named one. The two mk0 results must match the two struct s0 reads in f3. */
  t += fold0(f3(3.25, 4.25, mk11(27.5), 54, mk0(1.5), mk0(4.5)));
  {
    struct s5 (*fp)(struct s6, struct s11, short, struct s14, struct s0) = f4;
    t += fold5((*fp)(mk6(28.5), mk11(31.5), 62, mk14(37.5), mk0(40.5)));
  }
  t += fold9(f5(65, mk5(38.5)));
  {
    struct s4 (*fp)(struct s2, int, struct s14, short, struct s5, struct s14) = f6;
    t += fold4((*fp)(mk2(42.5), 83, mk14(48.5), 93, mk5(4.5), mk14(7.5)));
  }
  t += fold12(f7(mk3(49.5), 96, 1, 6));
  t += fold12(f8(mk8(6.5), 9, 14, mk10(15.5), 24, mk12(36.5), mk5(39.5), mk4(42.5), mk4(45.5)));
  t += fold10(f9(mk7(13.5), mk3(16.5), mk7(19.5), 32, 37, mk5(28.5)));
  {
    struct s14 (*fp)(struct s4, int, char, char) = f10;
    t += fold14((*fp)(mk4(20.5), 35, 40, 45));
  }
  t += fold7(f11(43, 12.25, mk13(33.5), mk8(36.5), 15.25));
  /* The last four structures have to stay in the order s9, s0, s7, s8, as f12 reads them. */
  t += fold14(f12(mk2(34.5), mk4(37.5), mk9(40.5), 71, mk13(46.5), 81, mk9(14.5), mk0(17.5), mk7(20.5), mk8(23.5)));
  t += fold13(f13(69, mk0(21.5), mk10(24.5), mk0(27.5), mk8(30.5)));
  {
    struct s8 (*fp)(struct s1, struct s11, struct s4) = f14;
    t += fold8((*fp)(mk1(48.5), mk11(1.5), mk4(4.5)));
  }
  t += fold5(f15(95, mk9(35.5), mk14(38.5), mk0(41.5)));
  {
    struct s0 (*fp)(struct s12, struct s8, char, char, struct s3) = f16;
    t += fold0((*fp)(mk12(12.5), mk8(15.5), 18, 23, mk3(24.5)));
  }
  t += fold5(f17(mk0(19.5), 26, 19.25, 36, 41));
  {
    struct s1 (*fp)(struct s14, short) = f18;
    t += fold1((*fp)(mk14(26.5), 39));
  }
  t += fold12(f19(mk6(33.5), 52, 57, mk6(42.5), mk11(45.5), mk10(48.5)));
  t += fold0(f20(mk14(40.5), mk5(43.5), mk10(46.5), 75, mk7(20.5)));
  t += fold0(f21(mk0(47.5)));
  {
    struct s11 (*fp)(int, struct s10, short) = f22;
    t += fold11((*fp)(86, mk10(7.5), 96));
  }
  t += fold13(f23(99, 4, mk15(17.5), mk10(20.5)));
  {
    struct s13 (*fp)(long) = f24;
    t += fold13((*fp)(12));
  }
  t += fold2(f25(25, 26.25, mk8(5.5), mk1(8.5), mk11(11.5), mk3(14.5)));
  {
    struct s4 (*fp)(float, struct s13, struct s3, short) = f26;
    /* The prototype in the pointer type turns 26.25 into a float and 53 into a short; without it
       they would be passed as double and int. */
    t += fold4((*fp)(26.25, mk13(35.5), mk3(38.5), 53));
  }
  t += fold0(f27(mk13(39.5), 56, 61, mk15(48.5), 71));
  t += fold14(f28(64, mk0(49.5), mk1(2.5), mk6(5.5), 84, mk13(11.5), 94, mk7(26.5)));
  t += fold1(f29(mk10(3.5), 82, mk7(9.5)));
  /* The total covers only the folds of the returned structures, since h itself is printed inside
     the callees. An error in returning a value can therefore show here even when every line above
     agrees. */
  printf("%.10g\n", t);
  return 0;
}
