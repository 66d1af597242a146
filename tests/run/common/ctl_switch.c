/* switch on every selector type: char, unsigned char, short, unsigned,
   long and unsigned long (whose cases on alpha lie beyond 32 bits),
   with dense tables, sparse sets, negative and wrapping cases, tables
   with holes, a selector that is an expression with side effects, and
   nested switches with break and continue. */
#include <stdio.h>
#include <limits.h>

static int bychar(char c)
{
  switch (c) {
  case 'a': case 'e': case 'i': case 'o': case 'u': return 1;
  case '\0': return 2;
  case -1: return 3;
  /* Distinct from the case '\0' only where plain char is signed; with an unsigned char CHAR_MIN is
     0 and the labels would collide. */
  case CHAR_MIN: return 4;
  case CHAR_MAX: return 5;
  default: return 0;
  }
}

static int byuchar(unsigned char c)
{
  switch (c) {
  case 0: return 10;
  case 1: case 2: case 3: return 11;
  /* Must match as the positive value 128; main reaches it by converting i = -128 or i = 128. */
  case 128: return 12;
  case 254: return 13;
  case 255: return 14;
  }
  return -1;
}

static int byshort(short s)
{
  switch (s) {
  case -32768: return 1;
  case -3: return 2;
  case -2: return 3;
  case -1: return 4;
  case 0: return 5;
  /* The run skips 2, so byshort(2) must fall out of the switch and return 0. */
  case 1: return 6;
  case 3: return 7;
  case 4: return 8;
  case 32767: return 9;
  }
  return 0;
}

static int byunsigned(unsigned u)
{
  switch (u) {
  case 0: return 1;
  case 5: return 2;
  case 6: return 3;
  case 7: return 4;
  case 9: return 5;
  case 0x7fffffff: return 6;
  /* Lies just above 0x7fffffff in unsigned order; signed comparisons would place it below 0. */
  case 0x80000000U: return 7;
  case 0xfffffffeU: return 8;
  case 0xffffffffU: return 9;
  }
  return 0;
}

static int bylong(long l)
{
  switch (l) {
#if LONG_MAX > 2147483647L
  /* These labels need the guard: with a 32-bit long, LONG_MIN and LONG_MAX equal the 32-bit limits
     listed below, and duplicate cases do not compile. */
  case LONG_MIN: return 1;
  case LONG_MIN + 1: return 2;
  case LONG_MAX - 1: return 10;
  case LONG_MAX: return 11;
  case 4294967296L: return 12;
  case -4294967296L: return 13;
#endif
  case -2147483647L - 1: return 3;
  case -1: return 4;
  case 0: return 5;
  case 1: return 6;
  case 2: return 7;
  case 3: return 8;
  case 2147483647L: return 9;
  }
  return 0;
}

static int byulong(unsigned long u)
{
  switch (u) {
  case 0: return 1;
  case 4294967295UL: return 2;
#if ULONG_MAX > 4294967295UL
  /* Guarded because ULONG_MAX is 4294967295 itself when long has 32 bits. */
  case ULONG_MAX: return 3;
  case ULONG_MAX - 1: return 4;
  case 4294967296UL: return 9;
#endif
  /* Four cases straddling the point where the sign bit becomes set; they stay distinct from the
     others at either width. */
  case ULONG_MAX / 2: return 5;
  case ULONG_MAX / 2 + 1: return 6;
  case ULONG_MAX / 2 + 2: return 7;
  case ULONG_MAX / 2 + 3: return 8;
  }
  return 0;
}

/* A dense run with holes, entered at every value around it. */
static int holes(int x)
{
  int r = 0;
  switch (x) {
  /* Falls into the next case, so 10 gives 1 + 2 = 3 where 11 gives 2. */
  case 10: r += 1;
  case 11: r += 2; break;
  case 13: r += 4;
  case 14:
  case 15: r += 8; break;
  case 17: r = 100; break;
  case 19: return 19;
  /* Default sits before the last case and falls into it: an unlisted x gives -1 * 3 = -3, while 20
     enters below with r still 0 and gives 0. */
  default: r = -1;
  case 20: r *= 3;
  }
  return r;
}

/* With n = 7, acc goes 11, 22, 121, 221, 221, 442, 541, and 541 is returned. */
static int nestedloop(int n)
{
  int i, acc = 0;
  for (i = 0; i < n; i++) {
    switch (i % 4) {
    case 0:
      switch (i % 3) {
      case 0: acc += 1; break;
      /* Continues the for loop from inside both switches, skipping the + 10 and the remainder; the
         neighbouring break leaves only the inner switch. */
      case 1: continue;
      default: acc += 3;
      }
      acc += 10;
      break;
    case 1:
      acc *= 2;
      continue;
    case 2:
      /* This break ends the switch only, so acc is unchanged but still reduced below. */
      if (i > 12)
        break;
      acc -= 1;
    /* Reached directly when i % 4 is 3, and by falling through from case 2. */
    default:
      acc += 100;
    }
    acc %= 10007;
  }
  return acc;
}

static int calls;
/* Cycles through -2, -1, 0, 1, 2, 3 and counts its calls. */
static int next(void) { return calls++ % 6 - 2; }

int main(void)
{
  /* Several entries coincide when long has 32 bits; with 64 bits the last two lie beyond the
     32-bit range. */
  static const long lv[] = {LONG_MIN, LONG_MIN + 1, LONG_MIN + 2,
                            -2147483647L - 1, -2147483647L, -1, 0, 1, 2, 3,
                            4, 2147483647L, LONG_MAX - 1, LONG_MAX, 65536,
                            (long)(ULONG_MAX / 2 + 3), -(long)(ULONG_MAX >> 31), (long)(ULONG_MAX >> 31) + 1};
  static const unsigned uv[] = {0, 1, 5, 6, 7, 8, 9, 10, 0x7fffffff,
                                0x80000000U, 0x80000001U, 0xfffffffdU,
                                0xfffffffeU, 0xffffffffU};
  int i, sum = 0;
  /* The range is wider than 256 values, so the casts wrap and each char and unsigned char value is
     met at least once. The remainder keeps sum within int. */
  for (i = -130; i < 260; i++) {
    sum = sum * 7 % 100003 + bychar((char)i) + byuchar((unsigned char)i);
    sum += byshort((short)(i * 256 + i)) + byshort((short)(i - 100));
  }
  printf("small %d\n", sum);
  printf("short %d %d %d\n", byshort(-32768), byshort(32767), byshort(2));
  for (i = 0; i < (int)(sizeof uv / sizeof uv[0]); i++)
    printf("%d", byunsigned(uv[i]));
  printf("\n");
  for (i = 0; i < (int)(sizeof lv / sizeof lv[0]); i++)
    printf("%d:%d ", bylong(lv[i]), byulong((unsigned long)lv[i]));
  printf("\n");
  for (i = 5; i < 25; i++)
    printf("%d ", holes(i));
  printf("\n%d %d\n", nestedloop(50), nestedloop(7));
  /* The selector must be evaluated exactly once per pass: eight passes print adbddcad, and calls
     ends at 8. */
  for (i = 0; i < 8; i++)
    switch (next()) {
    case -2: printf("a"); break;
    case 0: printf("b"); break;
    case 3: printf("c"); break;
    default: printf("d");
    }
  printf(" %d\n", calls);
  return 0;
}
