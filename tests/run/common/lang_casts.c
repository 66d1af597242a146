/* Casts between every pair of arithmetic types, including floating to
   unsigned, large doubles to int within range, and negative values made
   unsigned through int. */
#include <stdio.h>

/* Converts tables of floating values to integers, then integers to floating types and to each
   other, printing the results. Casts that might leave the target's range sit behind range checks,
   because such a floating conversion has no defined result. The four groups run in turn and share
   no changing state. */
static double ds[] = { 0.0, 0.5, 1.75, -1.75, 127.9, 255.5, 32767.0,
                       65535.9, 2147483647.0, -2147483648.0, 1e9, -1e9 };
static float fs[] = { 0.0f, -0.5f, 3.99f, 200.5f, 16777216.0f, -8388608.5f };

static void from_double(void)
{
  int i;
  /* The count is written out and must match the length of ds. */
  for (i = 0; i < 12; i++) {
    double d = ds[i];
    printf("%g: %d", d, (int)d);
    if (d >= 0 && d < 4294967296.0)
      printf(" %u", (unsigned)d);
    /* Truncation toward zero lets the bounds lie a whole unit outside the type's range: 127.9
       still becomes 127. */
    if (d > -129 && d < 128)
      printf(" sc %d", (signed char)d);
    if (d >= 0 && d < 256)
      printf(" uc %d", (unsigned char)d);
    if (d > -32769 && d < 32768)
      printf(" ss %d", (short)d);
    if (d >= 0 && d < 65536)
      printf(" us %d", (unsigned short)d);
    printf(" f %.9g l %ld\n", (double)(float)d, (long)d);
  }
  printf("%u %u %u\n", (unsigned)3000000000.0, (unsigned)4294967295.0,
         (unsigned)2147483648.5);
  {
    /* volatile makes these conversions read their operands at run time; both values lie above the
       int range. */
    volatile double big = 3e9, top = 4294967040.0;
    printf("%u %u\n", (unsigned)big, (unsigned)top);
  }
}

static void from_float(void)
{
  int i;
  for (i = 0; i < 6; i++) {
    /* -8388608.5 has no exact float form and is already -8388608 in the table. */
    float f = fs[i];
    printf("%g: %d %.17g", (double)f, (int)f, (double)f);
    if (f >= 0)
      printf(" %u", (unsigned)f);
    printf("\n");
  }
}

static void to_floating(void)
{
  unsigned us[] = { 0, 1, 2147483647u, 2147483648u, 4294967295u, 3000000001u };
  int is[] = { -2147483647 - 1, -1, 16777217, 2147483647 };
  signed char c = -3;
  unsigned char uc = 250;
  short s = -30000;
  unsigned short u16 = 60000;
  volatile float f;
  int i;
  for (i = 0; i < 6; i++) {
    /* Storing to a volatile float rounds to its 24-bit precision: 4294967295 becomes 4294967296,
       and 16777217 below becomes 16777216. */
    f = (float)us[i];
    printf("%.1f %.1f\n", (double)us[i], f);
  }
  for (i = 0; i < 4; i++) {
    f = (float)is[i];
    printf("%.1f %.1f\n", (double)is[i], f);
  }
  printf("%g %g %g %g\n", (double)c, (double)uc, (float)s, (float)u16);
}

static void integers(void)
{
  int m = -1, big = 0x12345678;
  unsigned u = 0xfedcba98u;
  printf("%u %u %u\n", (unsigned)m, (unsigned)(short)m, (unsigned)(signed char)-2);
  /* Narrowing keeps the low bits: 0x78 is 120 and 0x5678 is 22136. */
  printf("%d %d %d %d\n", (signed char)big, (unsigned char)big, (short)big,
         (unsigned short)big);
  printf("%d %d %d %d\n", (signed char)u, (unsigned char)u, (short)u,
         (unsigned short)u);
  printf("%d %u\n", (int)u, (unsigned)(unsigned char)(signed char)-1);
  printf("%ld %lu\n", (long)(int)u, (unsigned long)(unsigned)m);
  printf("%d\n", (int)(unsigned char)(m + 0x100));
  {
    long l = -5;
    /* Passing through unsigned first drops the upper sign bits, so the result is 4294967291 even
       where long is wider. */
    unsigned long ul = (unsigned long)(unsigned)l;
    printf("%lu %d\n", ul, (int)(l * 3));
  }
}

int main(void)
{
  from_double();
  from_float();
  to_floating();
  integers();
  return 0;
}
