/* Switch statements: dense, sparse, negative and unsigned cases, default
   in the middle, fall-through, nesting, and jumps around them. */
#include <stdio.h>

/* Runs many switch shapes over chosen inputs and prints one number per input, so a wrong jump
   shows up directly. Most functions map a value to a result with no state kept between calls.
   loop_switch and duff combine the switch with a loop, where the entry or exit point decides the
   sum. main picks inputs on the case values as well as beside them, so that the no-match paths run
   too. */
static int dense(int x)
{
  switch (x) {
  case 0: return 10;
  case 1: return 11;
  case 2: return 12;
  case 3: return 13;
  case 4: return 14;
  case 5: return 15;
  case 6: return 16;
  case 7: return 17;
  }
  return -1;
}

static int sparse(int x)
{
  switch (x) {
  case -2147483647 - 1: return 1;
  case -1000000: return 2;
  case -5: return 3;
  case 0: return 4;
  case 9: return 5;
  case 1000: return 6;
  case 65536: return 7;
  case 2147483647: return 8;
  default: return 0;
  }
}

static int unsigned_cases(unsigned u)
{
  switch (u) {
  case 0u: return 1;
  case 1u: return 2;
  /* This value and the next differ in the top bit, so the comparison has to be unsigned to order
     them properly. */
  case 0x7fffffffu: return 3;
  case 0x80000000u: return 4;
  case 0xfffffffeu: return 5;
  case 0xffffffffu: return 6;
  }
  return 0;
}

static int middle_default(int x)
{
  int r = 0;
  /* Only 1 enters at the top and gives 111. Values without a case enter at default and still run
     case 2, giving 110; 2 gives 100 and 3 gives 1000. */
  switch (x) {
  case 1: r += 1;
  default: r += 10;
  case 2: r += 100; break;
  case 3: r += 1000;
  }
  return r;
}

static int fallthrough(int x)
{
  int r = 0;
  /* The missing breaks are the point: entering at x runs x increments, and anything outside 1 to 5
     gives 0. */
  switch (x) {
  case 5: r++;
  case 4: r++;
  case 3: r++;
  case 2: r++;
  case 1: r++;
  }
  return r;
}

static int nested(int a, int b)
{
  int r = 0;
  switch (a) {
  case 0:
    switch (b) {
    case 0: r = 1; break;
    case 1: r = 2; break;
    default: r = 3;
    }
    break;
  case 1:
    /* The inner breaks leave only this switch, and control then runs on into case 2: b of 0 gives
       4 + 5 + 10 + 100 = 119. */
    switch (b) {
    case 0: r = 4;
    case 1: r += 5; break;
    }
    r += 10;
  case 2:
    r += 100;
    break;
  default:
    /* The body is a single labelled statement without braces; any b other than 7 skips it and r
       stays 0. */
    switch (b) case 7: r = 77;
  }
  return r;
}

static int chars(char c)
{
  switch (c) {
  case 'a': case 'e': case 'i': case 'o': case 'u': return 1;
  case '\n': return 2;
  case '\0': return 3;
  /* Reached only where plain char is signed; otherwise (char)-1 is 255 and the function returns 0. */
  case -1: return 4;
  case 127: return 5;
  }
  return 0;
}

static int shorts(short s, unsigned char u)
{
  switch (s) {
  case -32768: return 1;
  case -1: return 2;
  case 32767: return 3;
  }
  switch (u) {
  case 255: return 4;
  case 128: return 5;
  }
  return 0;
}

static int loop_switch(int n)
{
  int i, r = 0;
  for (i = 0; i < n; i++) {
    switch (i % 4) {
    /* continue goes to the next i and skips the r += 100 below, while break only leaves the
       switch. With n of 5, r goes 101, 203, 506. */
    case 0: continue;
    case 1: r += 1; break;
    /* The goto leaves the switch and the loop together at i = 10, so an n of 20 gives 1619. */
    case 2: if (i > 8) goto out; r += 2; break;
    default: r *= 2;
    }
    r += 100;
  }
out:
  return r;
}

static int duff(int count)
{
  int n = (count + 3) / 4, sum = 0, i = 0;
  /* Without this check a count of 0 would enter at case 0 and add four terms. */
  if (count <= 0)
    return 0;
  /* The jump into the loop body handles the remainder first. For 5, n is 2: one term is added from
     case 1, then a full round of four, giving 0+1+2+3+4 = 10. */
  switch (count % 4) {
  case 0: do { sum += i++;
  case 3:      sum += i++;
  case 2:      sum += i++;
  case 1:      sum += i++;
          } while (--n > 0);
  }
  return sum;
}

static int big_dense(int x)
{
  switch (x) {
  /* The gaps at 105, 109 and between the two runs must give 0. */
  case 100: return 1; case 101: return 2; case 102: return 3;
  case 103: return 4; case 104: return 5; case 106: return 6;
  case 107: return 7; case 108: return 8; case 110: return 9;
  case 111: return 10; case 112: return 11; case 113: return 12;
  case 200: return 13; case 201: return 14; case 202: return 15;
  case 203: return 16; case 204: return 17; case 205: return 18;
  }
  return 0;
}

int main(void)
{
  int i, j;
  static int sv[] = { -2147483647 - 1, -1000000, -5, -4, 0, 1, 9, 1000,
                      65535, 65536, 2147483647 };
  static unsigned uv[] = { 0, 1, 2, 0x7fffffffu, 0x80000000u, 0xfffffffeu,
                           0xffffffffu };
  for (i = -2; i < 10; i++)
    printf("%d ", dense(i));
  printf("\n");
  for (i = 0; i < 11; i++)
    printf("%d ", sparse(sv[i]));
  printf("\n");
  for (i = 0; i < 7; i++)
    printf("%d ", unsigned_cases(uv[i]));
  printf("\n");
  for (i = 0; i < 5; i++)
    printf("%d %d | ", middle_default(i), fallthrough(i + 1));
  printf("\n");
  /* j * 7 / 2 turns 0, 1, 2 into b values 0, 3, 7, which reach the first case, a miss and the lone
     case 7. */
  for (i = 0; i < 4; i++)
    for (j = 0; j < 3; j++)
      printf("%d ", nested(i, j * 7 / 2));
  printf("%d\n", nested(9, 7));
  printf("%d %d %d %d %d %d\n", chars('e'), chars('\n'), chars(0),
         chars((char)-1), chars(127), chars('z'));
  printf("%d %d %d %d %d %d\n", shorts(-32768, 0), shorts(-1, 0),
         shorts(32767, 0), shorts(5, 255), shorts(5, 128), shorts(6, 1));
  printf("%d %d %d\n", loop_switch(5), loop_switch(9), loop_switch(20));
  for (i = 0; i < 10; i++)
    printf("%d ", duff(i));
  printf("\n");
  for (i = 98; i < 210; i += 3)
    printf("%d", big_dense(i));
  printf("\n");
  return 0;
}
