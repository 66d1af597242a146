/* Conversions between every floating type and every integer type, in
   both directions, at the edges of each integer type's range: unsigned
   values with the high bit set, the largest values that convert exactly,
   negative values truncated toward zero, and values rounded when they
   become float. */
#include <stdio.h>

/* main sends each table through its own function, which prints a value beside its conversions. The
   tables are volatile so that elements are read when the program runs. Conversions to narrow
   integers are printed just when the truncated value fits, because an out-of-range one is
   undefined, so lines differ in length. */
static volatile double dv[] = {0.0, -0.0, 0.5, -0.5, 0.99999, -0.99999, 1.0,
                               -1.0, 127.9, -128.9, 255.5, 32767.75,
                               -32768.5, 65535.9, 2147483647.0,
                               -2147483648.0, 2147483647.5, 16777217.0};
/* These lie from 0 to below 2^32, so a 32-bit unsigned holds them once truncated. */
static volatile double uv[] = {0.0, 0.75, 2147483647.0, 2147483648.0,
                               2147483649.5, 3000000000.0, 4294967295.0,
                               4294967294.5, 4026531840.0, 1e9};
static volatile unsigned uvals[] = {0u, 1u, 0x7fffffffu, 0x80000000u,
                                    0x80000001u, 0xfffffffeu, 0xffffffffu,
                                    0xc0000000u, 16777217u, 16777219u,
                                    0xffffff80u};
static volatile int ivals[] = {0, 1, -1, 0x7fffffff, -0x7fffffff - 1,
                               16777217, -16777217, 33554435, -33554435};

static void from_double(double d)
{
  float f = (float)d;
  printf("%.17g: i%d l%ld f%.9g", d, (int)d, (long)d, (double)f);
  /* The fraction is dropped before the range matters, so -128.9 is let in and becomes -128. */
  if (d > -129 && d < 128)
    printf(" sc%d", (signed char)d);
  if (d >= 0 && d < 256)
    printf(" uc%u", (unsigned char)d);
  if (d > -32769 && d < 32768)
    printf(" s%d", (short)d);
  if (d >= 0 && d < 65536)
    printf(" us%u", (unsigned short)d);
  /* 2147483647.0 rounds to 2^31 as a float, which a 32-bit int cannot hold, so it prints no fi. */
  if (f >= -2147483648.0f && f < 2147483648.0f)
    printf(" fi%d", (int)f);
  printf("\n");
}

static void from_udouble(double d)
{
  float f = (float)d;
  unsigned u = (unsigned)d;
  unsigned long ul = (unsigned long)d;
  printf("%.17g: u%u ul%lu", d, u, ul);
  /* 4294967295.0 becomes 2^32 as a float and is left out here. */
  if (f < 4294967296.0f)
    printf(" fu%u", (unsigned)f);
  printf("\n");
}

/* 16777219 needs 25 bits and becomes 16777220 as a float, while double gives every 32-bit value
   back exactly. */
static void from_unsigned(unsigned u)
{
  double d = u;
  float f = u;
  long double ld = u;
  unsigned short us = (unsigned short)u;
  unsigned char uc = (unsigned char)u;
  printf("%u: d%.17g f%.9g ld%.17g us%.9g uc%.9g back%u\n", u, d,
         (double)f, (double)ld, (double)(float)us, (double)uc, (unsigned)d);
}

/* 33554435 lies above 2^25, where floats are 4 apart, and becomes 33554436. */
static void from_int(int i)
{
  double d = i;
  float f = i;
  short s = (short)i;
  signed char c = (signed char)i;
  printf("%d: d%.17g f%.9g s%.9g c%.9g\n", i, d, (double)f, (double)s,
         (double)(float)c);
}

/* The same conversions with the operand in memory of each size. */
static void widths(void)
{
  /* volatile makes each cast below load its operand at its own width. */
  volatile unsigned char uc = 200;
  volatile signed char sc = -100;
  volatile unsigned short us = 60000;
  volatile short ss = -30000;
  volatile unsigned long ul = 4000000000ul;
  volatile long sl = -2000000000l;
  volatile float vf = 200.75f;
  volatile double vd = 60000.5;
  printf("%g %g %g %g %.17g %.17g\n", (double)uc, (double)sc, (double)us,
         (double)ss, (double)ul, (double)sl);
  printf("%g %g %g %g %.9g %.9g\n", (double)(float)uc, (double)(float)sc,
         (double)(float)us, (double)(float)ss, (double)(float)ul,
         (double)(float)sl);
  uc = (unsigned char)vf;
  sc = (signed char)(-vf / 2);
  us = (unsigned short)vd;
  ss = (short)(-vd / 2);
  /* 60000.5 * 70000 is 4200035000, which still fits a 32-bit unsigned long. */
  ul = (unsigned long)(vd * 70000);
  printf("%u %d %u %d %lu\n", uc, sc, us, ss, ul);
}

int main(void)
{
  unsigned k;
  for (k = 0; k < sizeof dv / sizeof dv[0]; k++)
    from_double(dv[k]);
  for (k = 0; k < sizeof uv / sizeof uv[0]; k++)
    from_udouble(uv[k]);
  for (k = 0; k < sizeof uvals / sizeof uvals[0]; k++)
    from_unsigned(uvals[k]);
  for (k = 0; k < sizeof ivals / sizeof ivals[0]; k++)
    from_int(ivals[k]);
  widths();
  return 0;
}
