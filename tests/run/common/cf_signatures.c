/* Calls of many signatures, each argument a different type (narrow
   integers, float, double, small structures, pointers), in prototyped,
   variadic (the variable part read back by va_arg in its promoted
   type) and old-style functions called without prototypes (promoted by
   default); each callee folds its arguments into one number, which it
   prints.  Generated once from a fixed seed; the program is its own. */
#include <stdarg.h>
#include <stdio.h>

/* Passes mixed argument lists to f0 through f35 and prints what arrived, so that a lost or wrongly
   converted argument can show up as a changed number. main calls the functions once each in
   numeric order with fixed values; a callee folds its parameters from left to right into h, prints
   h and returns it, and main adds it to a total printed last. The numbering sets the calling
   style: f0, f3, f6 and so on have prototypes, f1, f4, f7 and so on are variadic, and f2, f5, f8
   and so on are old-style definitions. Small structures are built by the mk helpers and reduced to
   numbers by the fold helpers. */
struct c3 { char a, b, c; };
struct sd { short s; double d; };
struct i4 { int v[4]; };
/* The casts may drop high bits: k = 96 gives k * 3 = 288, which is stored in an 8-bit b as 32.
   Whether c comes out as -96 or 160 depends on whether plain char is signed, so the printed
   results depend on that too. */
static struct c3 mkc3(int k) { struct c3 r; r.a = (char)k; r.b = (char)(k * 3); r.c = (char)-k; return r; }
/* The product must fit a short. The largest k that main passes is 91, giving 27300, while k = 110
   would already exceed 32767. Dividing by 8.0 yields a fraction that a double holds exactly, such
   as 11.375 for 91. */
static struct sd mksd(int k) { struct sd r; r.s = (short)(k * 300); r.d = k / 8.0; return r; }
/* Each element gets a different value for nonzero k: k = 5 gives -2, 3, 8, 13. */
static struct i4 mki4(int k) { struct i4 r; int i; for (i = 0; i < 4; i++) r.v[i] = k * (i + 1) - 7; return r; }
/* The sum is computed in int, since the chars are promoted, and only then becomes a double. For
   mkc3(8), where char is signed, it is 56 + 72 - 8 = 120. */
static double fold_c3(struct c3 x) { return x.a * 7 + x.b * 3 + x.c; }
static double fold_sd(struct sd x) { return x.s + x.d; }
/* For a structure from mki4 the terms collapse to k - 7: with k = 5 the sum is -2 - 3 + 16 - 13 =
   -2. That gives a quick way to check a printed result by hand. */
static double fold_i4(struct i4 x) { return x.v[0] - x.v[1] + x.v[2] * 2 - x.v[3]; }
/* Reads up to the terminating zero, doubling the sum before each character, so order matters: "ag"
   gives 97 * 2 + 103 = 297. The pointer must not be null, because it is dereferenced at once. */
static double folds(const char *s) { double h = 0; while (*s) h = h * 2 + *s++; return h; }
/* a double kept to a few digits, so that the sums stay exact */
static double foldd(double d) { return d; }

/* The empty parentheses tell callers the return type but nothing about the parameters, so
   arguments undergo the default promotions (char and short to int, float to double). Writing the
   parameter types here would change how the calls are made. The form needs a language mode before
   C23, where empty parentheses mean no parameters. */
double f35();
double f32();
double f29();
double f26();
double f23();
double f20();
double f17();
double f14();
double f11();
double f8();
double f5();
double f2();

double f0(long p0, short p1, double p2, long p3, float p4, double p5, double p6, int p7)
{
  double h = 0;
  /* Multiplying by 3 before each addition gives every position its own weight. With eight
     parameters p0 ends up multiplied by 3 to the 7th, 2187, and p7 by 1, so two exchanged unequal
     arguments change the result. */
  h = h * 3 + (double)(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + foldd(p2);
  h = h * 3 + (double)(p3);
  /* A float parameter of a prototyped function arrives as a float; it is widened to double only
     here, for the call to foldd, which returns its argument unchanged. */
  h = h * 3 + foldd(p4);
  h = h * 3 + foldd(p5);
  h = h * 3 + foldd(p6);
  h = h * 3 + (double)(p7);
  printf("f0 %.15g\n", h);
  return h;
}

double f1(short p0, struct sd p1, int p2, unsigned short p3, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + fold_sd(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + (double)(p3);
  va_start(ap, p3);
  /* A structure is not promoted in the variable part, so it is read back with its own type. */
  h = h * 3 + fold_sd(va_arg(ap, struct sd));
  /* The caller's float was promoted to double, so va_arg must name double; naming float would be
     undefined. The cast back to float loses nothing, because every float value is exactly
     representable as a double. */
  h = h * 3 + foldd((float)va_arg(ap, double));
  /* The type must be long, matching the L suffix in the call. Where long is wider than int,
     reading an int here would not match what was passed. */
  h = h * 3 + (double)((long)va_arg(ap, long));
  va_end(ap);
  printf("f1 %.15g\n", h);
  return h;
}

/* The caller passes p0 as a promoted int and the function converts it back to char on entry. With
   signed char, -89 and 1398439431 give -267 + 1398439431 = 1398439164. */
double f2(p0, p1)
char p0;
unsigned p1;
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + (double)(p1);
  printf("f2 %.15g\n", h);
  return h;
}

double f3(long p0, struct c3 p1)
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + fold_c3(p1);
  printf("f3 %.15g\n", h);
  return h;
}

double f4(short p0, int p1, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + (double)(p1);
  va_start(ap, p1);
  /* The va_arg reads have to follow the argument order in main exactly, since neither count nor
     types travel with the call. Giving each read its own statement fixes the order in which ap
     advances. */
  h = h * 3 + fold_i4(va_arg(ap, struct i4));
  /* An unsigned short is promoted to int where int can hold all its values, hence the int in
     va_arg; the cast then restores the narrow type. */
  h = h * 3 + (double)((unsigned short)va_arg(ap, int));
  h = h * 3 + (double)((unsigned char)va_arg(ap, int));
  h = h * 3 + fold_i4(va_arg(ap, struct i4));
  h = h * 3 + (double)((short)va_arg(ap, int));
  h = h * 3 + (double)((short)va_arg(ap, int));
  h = h * 3 + fold_sd(va_arg(ap, struct sd));
  h = h * 3 + (double)((char)va_arg(ap, int));
  va_end(ap);
  printf("f4 %.15g\n", h);
  return h;
}

/* The identifier list sets the order of the parameters and the declarations below it only give
   their types. The structures p6 and p8 are passed unpromoted between promoted shorts and chars. */
double f5(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9)
char * p0;
char p1;
char p2;
char p3;
double p4;
short p5;
struct c3 p6;
short p7;
struct i4 p8;
short p9;
{
  double h = 0;
  /* "heg" folds to 104 * 4 + 101 * 2 + 103 = 721. */
  h = h * 3 + folds(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + (double)(p3);
  h = h * 3 + foldd(p4);
  h = h * 3 + (double)(p5);
  h = h * 3 + fold_c3(p6);
  h = h * 3 + (double)(p7);
  h = h * 3 + fold_i4(p8);
  h = h * 3 + (double)(p9);
  printf("f5 %.15g\n", h);
  return h;
}

double f6(double p0, float p1, unsigned p2, struct i4 p3, long p4, unsigned p5, long p6, struct sd p7, unsigned p8)
{
  double h = 0;
  h = h * 3 + foldd(p0);
  h = h * 3 + foldd(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + fold_i4(p3);
  h = h * 3 + (double)(p4);
  h = h * 3 + (double)(p5);
  h = h * 3 + (double)(p6);
  h = h * 3 + fold_sd(p7);
  /* The value passed, 3801162671, is above the largest 32-bit int. Treated as signed it would
     become -493804625, so this term shows whether unsignedness survives the call and the
     conversion to double. */
  h = h * 3 + (double)(p8);
  printf("f6 %.15g\n", h);
  return h;
}

double f7(short p0, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  va_start(ap, p0);
  /* With -19107 as p0 and 1208941540 as the variable argument, h is -57321 + 1208941540 =
     1208884219. */
  h = h * 3 + (double)((int)va_arg(ap, int));
  va_end(ap);
  printf("f7 %.15g\n", h);
  return h;
}

double f8(p0)
char p0;
{
  double h = 0;
  h = h * 3 + (double)(p0);
  printf("f8 %.15g\n", h);
  return h;
}

double f9(double p0, unsigned char p1, int p2, double p3, float p4, char * p5, struct sd p6, struct c3 p7, struct i4 p8)
{
  double h = 0;
  h = h * 3 + foldd(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + foldd(p3);
  h = h * 3 + foldd(p4);
  h = h * 3 + folds(p5);
  h = h * 3 + fold_sd(p6);
  h = h * 3 + fold_c3(p7);
  h = h * 3 + fold_i4(p8);
  printf("f9 %.15g\n", h);
  return h;
}

double f10(short p0, struct i4 p1, short p2, char p3, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + fold_i4(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + (double)(p3);
  va_start(ap, p3);
  h = h * 3 + foldd((float)va_arg(ap, double));
  va_end(ap);
  printf("f10 %.15g\n", h);
  return h;
}

/* The call passes a double, which is narrowed to float on entry. A prototype taking float would
   not be compatible with this definition, because its callers would pass an unpromoted float. */
double f11(p0)
float p0;
{
  double h = 0;
  h = h * 3 + foldd(p0);
  printf("f11 %.15g\n", h);
  return h;
}

double f12(unsigned p0, char * p1, int p2, short p3, unsigned p4, struct c3 p5, float p6, unsigned p7)
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + folds(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + (double)(p3);
  h = h * 3 + (double)(p4);
  h = h * 3 + fold_c3(p5);
  h = h * 3 + foldd(p6);
  h = h * 3 + (double)(p7);
  printf("f12 %.15g\n", h);
  return h;
}

double f13(long p0, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  va_start(ap, p0);
  /* 3593452735 does not fit a 32-bit int, so it must be read as unsigned. The result is -450921511
     * 3 + 3593452735 = 2240688202. */
  h = h * 3 + (double)((unsigned)va_arg(ap, unsigned));
  va_end(ap);
  printf("f13 %.15g\n", h);
  return h;
}

double f14(p0, p1)
struct sd p0;
int p1;
{
  double h = 0;
  /* mksd(21) folds to 6300 + 2.625 = 6302.625; tripled and added to 1142267078 it gives
     1142285985.875, which still fits the 15 digits printed. */
  h = h * 3 + fold_sd(p0);
  h = h * 3 + (double)(p1);
  printf("f14 %.15g\n", h);
  return h;
}

double f15(char * p0, long p1, char p2, char * p3, char * p4, unsigned short p5, int p6)
{
  double h = 0;
  h = h * 3 + folds(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + folds(p3);
  h = h * 3 + folds(p4);
  h = h * 3 + (double)(p5);
  h = h * 3 + (double)(p6);
  printf("f15 %.15g\n", h);
  return h;
}

double f16(struct sd p0, long p1, double p2, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + fold_sd(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + foldd(p2);
  va_start(ap, p2);
  /* The string literal in the call decays to a pointer before it is passed, so char * is the type
     to read. */
  h = h * 3 + folds(va_arg(ap, char *));
  h = h * 3 + (double)((int)va_arg(ap, int));
  h = h * 3 + (double)((long)va_arg(ap, long));
  va_end(ap);
  printf("f16 %.15g\n", h);
  return h;
}

double f17(p0, p1, p2, p3)
unsigned p0;
unsigned short p1;
short p2;
long p3;
{
  double h = 0;
  h = h * 3 + (double)(p0);
  /* The argument 64479 is above 32767, so a sign-extended 16-bit read would turn it negative and
     change h. */
  h = h * 3 + (double)(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + (double)(p3);
  printf("f17 %.15g\n", h);
  return h;
}

double f18(char * p0, unsigned char p1, char * p2, float p3, struct sd p4, float p5)
{
  double h = 0;
  h = h * 3 + folds(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + folds(p2);
  h = h * 3 + foldd(p3);
  h = h * 3 + fold_sd(p4);
  h = h * 3 + foldd(p5);
  printf("f18 %.15g\n", h);
  return h;
}

double f19(long p0, char * p1, unsigned char p2, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + folds(p1);
  h = h * 3 + (double)(p2);
  va_start(ap, p2);
  h = h * 3 + fold_i4(va_arg(ap, struct i4));
  h = h * 3 + (double)((short)va_arg(ap, int));
  h = h * 3 + (double)((unsigned)va_arg(ap, unsigned));
  h = h * 3 + foldd((float)va_arg(ap, double));
  h = h * 3 + (double)((unsigned short)va_arg(ap, int));
  va_end(ap);
  printf("f19 %.15g\n", h);
  return h;
}

double f20(p0, p1, p2, p3, p4, p5, p6)
long p0;
unsigned short p1;
int p2;
unsigned char p3;
char * p4;
short p5;
short p6;
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + (double)(p2);
  h = h * 3 + (double)(p3);
  h = h * 3 + folds(p4);
  h = h * 3 + (double)(p5);
  h = h * 3 + (double)(p6);
  printf("f20 %.15g\n", h);
  return h;
}

double f21(short p0, unsigned p1, struct i4 p2, char * p3, char p4, short p5)
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + fold_i4(p2);
  h = h * 3 + folds(p3);
  h = h * 3 + (double)(p4);
  h = h * 3 + (double)(p5);
  printf("f21 %.15g\n", h);
  return h;
}

double f22(long p0, double p1, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + foldd(p1);
  va_start(ap, p1);
  /* Longs, ints and doubles alternate in this variable part, so one read with a wrong type could
     also displace the reads after it. */
  h = h * 3 + (double)((long)va_arg(ap, long));
  h = h * 3 + (double)((int)va_arg(ap, int));
  h = h * 3 + (double)((long)va_arg(ap, long));
  h = h * 3 + (double)((unsigned short)va_arg(ap, int));
  h = h * 3 + foldd((double)va_arg(ap, double));
  h = h * 3 + (double)((long)va_arg(ap, long));
  h = h * 3 + foldd((double)va_arg(ap, double));
  h = h * 3 + fold_c3(va_arg(ap, struct c3));
  va_end(ap);
  printf("f22 %.15g\n", h);
  return h;
}

double f23(p0, p1, p2)
char * p0;
struct c3 p1;
struct i4 p2;
{
  double h = 0;
  /* Where char is signed the three folds are 716, 570 and 2, so h becomes (716 * 3 + 570) * 3 + 2
     = 8156. */
  h = h * 3 + folds(p0);
  h = h * 3 + fold_c3(p1);
  h = h * 3 + fold_i4(p2);
  printf("f23 %.15g\n", h);
  return h;
}

double f24(struct i4 p0, char * p1, struct c3 p2, float p3, double p4, struct sd p5)
{
  double h = 0;
  h = h * 3 + fold_i4(p0);
  h = h * 3 + folds(p1);
  h = h * 3 + fold_c3(p2);
  h = h * 3 + foldd(p3);
  h = h * 3 + foldd(p4);
  h = h * 3 + fold_sd(p5);
  printf("f24 %.15g\n", h);
  return h;
}

double f25(unsigned char p0, char * p1, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + folds(p1);
  va_start(ap, p1);
  h = h * 3 + (double)((short)va_arg(ap, int));
  h = h * 3 + (double)((long)va_arg(ap, long));
  h = h * 3 + (double)((unsigned)va_arg(ap, unsigned));
  h = h * 3 + (double)((int)va_arg(ap, int));
  h = h * 3 + (double)((short)va_arg(ap, int));
  va_end(ap);
  printf("f25 %.15g\n", h);
  return h;
}

double f26(p0, p1, p2, p3, p4, p5)
struct i4 p0;
unsigned short p1;
struct i4 p2;
int p3;
char p4;
short p5;
{
  double h = 0;
  h = h * 3 + fold_i4(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + fold_i4(p2);
  h = h * 3 + (double)(p3);
  h = h * 3 + (double)(p4);
  h = h * 3 + (double)(p5);
  printf("f26 %.15g\n", h);
  return h;
}

double f27(unsigned short p0, float p1, long p2)
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + foldd(p1);
  h = h * 3 + (double)(p2);
  printf("f27 %.15g\n", h);
  return h;
}

double f28(long p0, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + (double)(p0);
  va_start(ap, p0);
  h = h * 3 + foldd((double)va_arg(ap, double));
  /* The char was passed as an int; the cast brings it back to char before the conversion to
     double. */
  h = h * 3 + (double)((char)va_arg(ap, int));
  va_end(ap);
  printf("f28 %.15g\n", h);
  return h;
}

double f29(p0, p1, p2, p3, p4, p5, p6, p7, p8, p9)
struct sd p0;
float p1;
float p2;
struct c3 p3;
unsigned char p4;
short p5;
int p6;
int p7;
unsigned char p8;
unsigned p9;
{
  double h = 0;
  h = h * 3 + fold_sd(p0);
  /* p1 and p2 are two floats in a row, each sent as a double by the unprototyped call and narrowed
     again on entry. */
  h = h * 3 + foldd(p1);
  h = h * 3 + foldd(p2);
  h = h * 3 + fold_c3(p3);
  h = h * 3 + (double)(p4);
  h = h * 3 + (double)(p5);
  h = h * 3 + (double)(p6);
  h = h * 3 + (double)(p7);
  h = h * 3 + (double)(p8);
  h = h * 3 + (double)(p9);
  printf("f29 %.15g\n", h);
  return h;
}

double f30(char * p0, unsigned p1, struct c3 p2, float p3, char p4, char * p5, unsigned p6, unsigned char p7)
{
  double h = 0;
  h = h * 3 + folds(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + fold_c3(p2);
  h = h * 3 + foldd(p3);
  h = h * 3 + (double)(p4);
  h = h * 3 + folds(p5);
  h = h * 3 + (double)(p6);
  h = h * 3 + (double)(p7);
  printf("f30 %.15g\n", h);
  return h;
}

double f31(char * p0, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + folds(p0);
  va_start(ap, p0);
  /* "dch" folds to 702, so the printed value is 702 * 3 + 215 = 2321. */
  h = h * 3 + (double)((unsigned char)va_arg(ap, int));
  va_end(ap);
  printf("f31 %.15g\n", h);
  return h;
}

double f32(p0, p1, p2, p3, p4, p5)
unsigned char p0;
float p1;
char * p2;
unsigned short p3;
struct i4 p4;
float p5;
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + foldd(p1);
  h = h * 3 + folds(p2);
  h = h * 3 + (double)(p3);
  h = h * 3 + fold_i4(p4);
  h = h * 3 + foldd(p5);
  printf("f32 %.15g\n", h);
  return h;
}

double f33(double p0, float p1, char * p2)
{
  double h = 0;
  h = h * 3 + foldd(p0);
  h = h * 3 + foldd(p1);
  h = h * 3 + folds(p2);
  printf("f33 %.15g\n", h);
  return h;
}

double f34(float p0, float p1, char * p2, unsigned short p3, ...)
{
  va_list ap;
  double h = 0;
  h = h * 3 + foldd(p0);
  h = h * 3 + foldd(p1);
  h = h * 3 + folds(p2);
  h = h * 3 + (double)(p3);
  va_start(ap, p3);
  h = h * 3 + (double)((unsigned char)va_arg(ap, int));
  h = h * 3 + (double)((unsigned short)va_arg(ap, int));
  va_end(ap);
  printf("f34 %.15g\n", h);
  return h;
}

double f35(p0, p1, p2, p3, p4)
int p0;
unsigned char p1;
float p2;
unsigned p3;
unsigned p4;
{
  double h = 0;
  h = h * 3 + (double)(p0);
  h = h * 3 + (double)(p1);
  h = h * 3 + foldd(p2);
  h = h * 3 + (double)(p3);
  h = h * 3 + (double)(p4);
  printf("f35 %.15g\n", h);
  return h;
}

int main(void)
{
  double t = 0;
  /* Each call is a statement of its own, which fixes the order of the printed lines. Keep the
     argument casts: in variadic and old-style calls the argument's own type, not a parameter's,
     decides what is passed. */
  t += f0(1626764237L, (short)-21195, -85175.093, -977949699L, -516.38f, 63290.261, 50424.841, -609148872);
  t += f1((short)-20454, mksd(74), -1363609524, (unsigned short)59807, mksd(2), 799.75f, 1052363376L);
  t += f2((char)-89, 1398439431u);
  t += f3(567083842L, mkc3(51));
  /* Only the first two arguments are converted to parameter types. The remaining eight must agree
     in number, order and promoted type with the va_arg reads in f4, and a compiler need not report
     a mismatch. */
  t += f4((short)-9836, 137546878, mki4(62), (unsigned short)32721, (unsigned char)44, mki4(5), (short)-2409, (short)13139, mksd(91), (char)32);
  t += f5("heg", (char)63, (char)29, (char)-57, 21352.843, (short)-20196, mkc3(96), (short)1598, mki4(69), (short)16186);
  t += f6(-30639.352, -605.87f, 1723478328u, mki4(21), -1724647838L, 2125841023u, 1157490573L, mksd(89), 3801162671u);
  t += f7((short)-19107, 1208941540);
  t += f8((char)71);
  t += f9(63601.233, (unsigned char)220, -827677708, -88956.688, 458.77f, "ffhac", mksd(0), mkc3(89), mki4(82));
  t += f10((short)20944, mki4(7), (short)4140, (char)27, -137.13f);
  t += f11(-947.90f);
  t += f12(4098254237u, "c", -665266974, (short)23338, 1017158374u, mkc3(83), -315.99f, 122081521u);
  t += f13(-450921511L, 3593452735u);
  t += f14(mksd(21), 1142267078);
  t += f15("ag", 744982228L, (char)-57, "ccb", "chf", (unsigned short)15697, -1224221023);
  t += f16(mksd(1), -311763806L, -29542.316, "agaf", -1896249409, -1419385193L);
  t += f17(1856984874u, (unsigned short)64479, (short)-2508, 239252688L);
  t += f18("ac", (unsigned char)55, "gghed", 57.38f, mksd(81), 671.42f);
  t += f19(-1810083060L, "bfhf", (unsigned char)15, mki4(88), (short)1630, 8598265u, -558.53f, (unsigned short)31358);
  t += f20(-73891754L, (unsigned short)2840, 1124550670, (unsigned char)57, "adfb", (short)-485, (short)6362);
  t += f21((short)20070, 3409156029u, mki4(38), "", (char)-54, (short)-20423);
  t += f22(-547400042L, 99689.167, -1928154350L, 302439999, -1766602110L, (unsigned short)15807, 16524.722, 1021592674L, -68291.778, mkc3(8));
  t += f23("gef", mkc3(38), mki4(9));
  t += f24(mki4(8), "", mkc3(86), -829.90f, 12914.667, mksd(31));
  t += f25((unsigned char)6, "f", (short)-20594, -651052801L, 3478884196u, 1695416152, (short)20103);
  t += f26(mki4(64), (unsigned short)234, mki4(11), 1692577129, (char)-99, (short)4371);
  t += f27((unsigned short)31393, 933.62f, -1267734153L);
  t += f28(992814432L, 22450.035, (char)-18);
  t += f29(mksd(36), -787.95f, 998.77f, mkc3(13), (unsigned char)188, (short)13600, -1478433198, 332800463, (unsigned char)195, 3476766771u);
  t += f30("cebee", 1907484406u, mkc3(25), 139.59f, (char)26, "agfhd", 4044357238u, (unsigned char)176);
  t += f31("dch", (unsigned char)215);
  t += f32((unsigned char)81, 266.77f, "cg", (unsigned short)26971, mki4(15), 664.51f);
  t += f33(24082.767, -556.24f, "");
  t += f34(408.63f, 816.48f, "fe", (unsigned short)1521, (unsigned char)203, (unsigned short)23426);
  t += f35(-269610388, (unsigned char)101, -416.45f, 4192483730u, 430865365u);
  /* The total is rounded to 15 significant digits, so a small difference in one call may be
     visible only in that function's own line. */
  printf("%.15g\n", t);
  return 0;
}
