/* Integers of every width converted to float and double with a single
   rounding, at run time and in constant expressions, at the edges where
   the bits below the last place decide: just below, at and above half
   a unit of the last place, ties to even both ways, the largest values
   and the most negative.  Where long has 64 bits, its values need more
   bits than double holds, and a conversion to float that went through
   double would round twice.  Then the way back: floating values just
   below the unsigned limit and at the signed one, converted to unsigned. */
#include <limits.h>
#include <math.h>
#include <stdio.h>

#define TOP (ULONG_MAX / 2 + 1)            /* 2^(w-1) */
#define LW (sizeof(unsigned long) * CHAR_BIT)
#define HF (TOP >> 24)                     /* half of float's ulp at TOP */
#define HD (TOP >> (LW > 53 ? 53 : 1))     /* half of double's ulp at TOP */
#define SL ((long)(TOP / 2))               /* 2^(w-2) */

#define UCASES(F) F(0) F(1) F(TOP) F(TOP + HF - 1) F(TOP + HF) \
  F(TOP + HF + 1) F(TOP + 3 * HF - 1) F(TOP + 3 * HF) F(TOP + 3 * HF + 1) \
  F(TOP + HD - 1) F(TOP + HD) F(TOP + HD + 1) F(TOP + 3 * HD) \
  F(TOP / 2 + HF / 2) F(TOP / 2 + HF / 2 + 1) F(TOP / 2 + 3 * HF / 2) \
  F(TOP / 2 + HD / 2 + 1) F(ULONG_MAX - 2 * HF) F(ULONG_MAX - HF) \
  F(ULONG_MAX - 2 * HD) F(ULONG_MAX)
#define SCASES(F) F(0L) F(-1L) F(SL + (long)HF / 2) F(SL + (long)HF / 2 + 1) \
  F(-(SL + (long)HF / 2)) F(-(SL + (long)HF / 2 + 1)) \
  F(-(SL + 3 * (long)HF / 2)) F(SL + (long)HD / 2 + 1) \
  F(-(SL + (long)HD / 2 + 1)) F(LONG_MAX) F(LONG_MAX - (long)HF) \
  F(LONG_MIN) F(LONG_MIN + 1) F(LONG_MIN + (long)HF + 1)
#define ICASES(F) F(0x7fffffc0) F(0x7fffffbf) F(0x40000040) F(0x40000041) \
  F(-0x40000040) F(-0x40000041) F(INT_MIN + 0x41) F(INT_MAX)
#define UICASES(F) F(0x80000080u) F(0x80000081u) F(0x80000180u) \
  F(0x8000017fu) F(0xffffff7fu) F(0xffffff80u) F(UINT_MAX)

#define VALUE(x) x,
#define TOFLOAT(x) (float)(x),
#define TODOUBLE(x) (double)(x),

static const unsigned long uv[] = {UCASES(VALUE)};
static const float uf[] = {UCASES(TOFLOAT)};
static const double ud[] = {UCASES(TODOUBLE)};
static const long sv[] = {SCASES(VALUE)};
static const float sf[] = {SCASES(TOFLOAT)};
static const double sd[] = {SCASES(TODOUBLE)};
static const int iv[] = {ICASES(VALUE)};
static const float iff[] = {ICASES(TOFLOAT)};
static const unsigned uiv[] = {UICASES(VALUE)};
static const float uif[] = {UICASES(TOFLOAT)};

/* x exactly, whatever the C library's way with long digit strings: its
   significand as an integer of 53 bits and its binary exponent. */
static void exact(double x)
{
  int e;
  double m = frexp(x, &e);
  printf(" %.0f*2^%d", ldexp(m, 53), e - 53);
}

/* The run-time conversion of each value, then the constant one, which
   must be the same. */
static void show(const char *what, double f, double d, double cf, double cd)
{
  printf("%s", what);
  exact(f);
  exact(d);
  printf(" %s\n", f == cf && d == cd ? "same" : "DIFFERENT");
}

int main(void)
{
  volatile unsigned long u;
  volatile long s;
  volatile int i;
  volatile unsigned ui;
  volatile float f;
  volatile double d;
  unsigned k;
  for (k = 0; k < sizeof uv / sizeof uv[0]; k++) {
    u = uv[k];
    f = u;
    d = u;
    show("ul", f, d, uf[k], ud[k]);
  }
  for (k = 0; k < sizeof sv / sizeof sv[0]; k++) {
    s = sv[k];
    f = s;
    d = s;
    show("l", f, d, sf[k], sd[k]);
  }
  for (k = 0; k < sizeof iv / sizeof iv[0]; k++) {
    i = iv[k];
    f = i;
    show("i", f, (double)i, iff[k], (double)iv[k]);
  }
  for (k = 0; k < sizeof uiv / sizeof uiv[0]; k++) {
    ui = uiv[k];
    f = ui;
    show("u", f, (double)ui, uif[k], (double)uiv[k]);
  }
  /* back to unsigned long: the largest float and double below 2^w,
     2^(w-1) itself and the values next to it */
  d = ldexp(1.0, (int)LW);
  f = (float)(d - ldexp(1.0, (int)LW - 24));
  printf("%lx", (unsigned long)f);
  f = (float)TOP;
  printf(" %lx", (unsigned long)f);
  f = (float)(TOP - 2 * HF);
  printf(" %lx", (unsigned long)f);
  d = d - ldexp(1.0, (int)LW - 53);
  printf(" %lx", (unsigned long)d);
  d = (double)TOP;
  printf(" %lx", (unsigned long)d);
  d = (double)(TOP + 2 * HD);
  printf(" %lx", (unsigned long)d);
  d = (double)(TOP - HD);
  printf(" %lx\n", (unsigned long)d);
  return 0;
}
