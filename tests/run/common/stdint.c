/* <stdint.h>: every type with arithmetic here has the C library's size,
   signedness and limits, and its constant macros make values of its
   promoted type.  A program that takes an 8-byte integer where the header
   says there is one (its limits defined), else a double, reaches the same
   verdicts either way: its overflow checks of products of ints.  The
   other headers that declare some of its types agree with it. */
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <unistd.h>
#include <inttypes.h>

#if defined INT64_MAX || defined int64_t
#define WIDE int64_t
#else
#define WIDE double
#endif

#define T(t, lo, hi)                                                  \
  printf("%-15s %d %d %ld %lu\n", #t, (int)sizeof(t), (t)-1 < 0,      \
         (long)(lo), (unsigned long)(hi))

/* Whether a * (b + 1 + 2 + 2 * 2) leaves int: the products are exact in
   either wide type. */
static int toolarge(int a, int b)
{
  return (WIDE)a * (WIDE)(b + 1 + 2 + 2 * 2) > (WIDE)INT_MAX;
}

int main(void)
{
  static const int factors[][2] = {
      {0, 0},         {1, 1},          {65535, 32767},  {65536, 32761},
      {2147483, 993}, {2147483, 1000}, {46341, 46334},  {46340, 46333},
      {1000000, 100}, {300, 7158271},  {INT_MAX, 0},    {INT_MAX / 7, 0},
      {INT_MAX / 7 + 1, 0}};
  unsigned i;
  T(int8_t, INT8_MIN, INT8_MAX);
  T(int16_t, INT16_MIN, INT16_MAX);
  T(int32_t, INT32_MIN, INT32_MAX);
  T(uint8_t, 0, UINT8_MAX);
  T(uint16_t, 0, UINT16_MAX);
  T(uint32_t, 0, UINT32_MAX);
  T(int_least8_t, INT_LEAST8_MIN, INT_LEAST8_MAX);
  T(int_least16_t, INT_LEAST16_MIN, INT_LEAST16_MAX);
  T(int_least32_t, INT_LEAST32_MIN, INT_LEAST32_MAX);
  T(uint_least8_t, 0, UINT_LEAST8_MAX);
  T(uint_least16_t, 0, UINT_LEAST16_MAX);
  T(uint_least32_t, 0, UINT_LEAST32_MAX);
  T(int_fast8_t, INT_FAST8_MIN, INT_FAST8_MAX);
  T(int_fast16_t, INT_FAST16_MIN, INT_FAST16_MAX);
  T(int_fast32_t, INT_FAST32_MIN, INT_FAST32_MAX);
  T(uint_fast8_t, 0, UINT_FAST8_MAX);
  T(uint_fast16_t, 0, UINT_FAST16_MAX);
  T(uint_fast32_t, 0, UINT_FAST32_MAX);
  T(intptr_t, INTPTR_MIN, INTPTR_MAX);
  T(uintptr_t, 0, UINTPTR_MAX);
  printf("ptrdiff %ld %ld, size %lu, sig_atomic %ld %ld\n",
         (long)PTRDIFF_MIN, (long)PTRDIFF_MAX, (unsigned long)SIZE_MAX,
         (long)SIG_ATOMIC_MIN, (long)SIG_ATOMIC_MAX);
  printf("wint %lu %lu\n", (unsigned long)WINT_MIN, (unsigned long)WINT_MAX);
  printf("constants %d %d %ld %u %u %lu %d\n", INT8_C(-100), INT16_C(-30000),
         (long)INT32_C(-2000000000), UINT8_C(200), UINT16_C(60000),
         (unsigned long)UINT32_C(4000000000), (int)sizeof(UINT32_C(1)));
  printf("uint32 wraps: %lu\n", (unsigned long)(uint32_t)(UINT32_MAX + 1u));
  for (i = 0; i < sizeof factors / sizeof factors[0]; i++)
    printf("%d * %d: %s\n", factors[i][0], factors[i][1],
           toolarge(factors[i][0], factors[i][1]) ? "too large" : "fits");
  return 0;
}
