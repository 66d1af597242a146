/* Calls into the C library with records and several handlers:
   qsort and bsearch with our comparison functions, setjmp and longjmp,
   strtod and the math functions, strftime on a fixed time, atexit
   handlers, and div and ldiv returning structures. */
#include <math.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Five letters and the terminator fill name exactly; a longer name would leave strcmp and %s
   without an end. */
struct rec { int key; double weight; char name[6]; };

/* Reads only key, which lets bsearch take a probe whose other members are unset. */
static int bykey(const void *a, const void *b) {
  const struct rec *x = a, *y = b;
  return x->key < y->key ? -1 : x->key > y->key;
}

static int byname(const void *a, const void *b) {
  return strcmp(((const struct rec *)a)->name, ((const struct rec *)b)->name);
}

/* The subtraction needs a difference that fits in an int; the numbers and search keys here lie
   between -20 and 17. */
static int cmpint(const void *a, const void *b) {
  return *(const int *)a - *(const int *)b;
}

static jmp_buf env;
static int depth;

static void dive(int n) {
  depth = n;
  if (n == 5)
    longjmp(env, n * 10);
  dive(n + 1);
}

static void bye1(void) { printf("bye %d\n", 1); }
static void bye2(void) { printf("bye %d\n", 2); }

int main(void) {
  static struct rec recs[] = {{42, 1.5, "delta"}, {7, 0.25, "alpha"},
                              {99, 3.0, "echo"},  {13, 2.0, "charl"},
                              {1, 9.5, "bravo"}};
  int nums[] = {5, -3, 17, 0, 8, 8, -20, 4};
  int key = 17, missing = 6, *hit;
  struct rec probe, *found;
  char buf[64], *end;
  struct tm t;
  /* Changed between setjmp and longjmp, so it must be volatile to have a definite value after the
     jump. The increment runs on both returns and leaves 2. */
  volatile int jumps = 0;
  int v, i;
  div_t d;
  ldiv_t ld;

  qsort(recs, 5, sizeof recs[0], bykey);
  for (i = 0; i < 5; i++)
    printf("%d:%s ", recs[i].key, recs[i].name);
  printf("\n");
  probe.key = 13;
  /* Must come before the sort by name, since bsearch needs the records in key order. Key 13 finds
     charl. */
  found = bsearch(&probe, recs, 5, sizeof recs[0], bykey);
  printf("%s %g\n", found ? found->name : "none", found ? found->weight : 0.0);
  qsort(recs, 5, sizeof recs[0], byname);
  printf("%s %s\n", recs[0].name, recs[4].name);
  qsort(nums, 8, sizeof nums[0], cmpint);
  for (i = 0; i < 8; i++)
    printf("%d ", nums[i]);
  /* Sorted, the numbers are -20 -3 0 4 5 8 8 17: 17 is at index 7, and 6 is absent. */
  hit = bsearch(&key, nums, 8, sizeof nums[0], cmpint);
  printf("| %d %d\n", hit ? (int)(hit - nums) : -1,
         bsearch(&missing, nums, 8, sizeof nums[0], cmpint) != 0);

  v = setjmp(env);
  jumps++;
  if (v == 0)
    dive(0);
  printf("setjmp %d after %d, depth %d\n", v, jumps, depth);

  printf("%.6g %.6g ", strtod("  -12.5e3xyz", &end), strtod("0x1p4", 0));
  /* A separate call, because the order in which one call's arguments are evaluated is unspecified
     and end might be read before strtod sets it. */
  printf("[%s]\n", end);
  printf("%.6f %.6f %.6f %.6f\n", sqrt(2.0), sin(1.0), exp(1.0), log(10.0));
  printf("%.6f %.6f %g %g\n", pow(2.0, 0.5), atan2(1.0, -1.0), floor(-2.5),
         fmod(7.5, 2.0));
  printf("%g %g %d\n", ceil(1.2), fabs(-3.25), (int)ldexp(3.0, 4));

  memset(&t, 0, sizeof t);
  t.tm_year = 99;
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 58;
  /* strftime takes %a and %j from these two members and does not work them out from the date; day
     364 counts from 0 and prints as 365. */
  t.tm_wday = 5;
  t.tm_yday = 364;
  strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S %j %a %b", &t);
  printf("%s\n", buf);

  /* Quotients truncate toward zero and remainders take the dividend's sign: -3 and -2 here, -14285
     and 5 for ldiv. */
  d = div(-17, 5);
  ld = ldiv(100000L, -7L);
  printf("%d %d %ld %ld\n", d.quot, d.rem, ld.quot, ld.rem);
  atexit(bye1);
  /* Handlers run in reverse order of registration, so bye 2 prints before bye 1. */
  atexit(bye2);
  printf("exiting\n");
  return 3;
}
