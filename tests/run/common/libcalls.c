/* Calls into the target's C library: callbacks from qsort and bsearch,
   setjmp and longjmp, strtod, the math library, strftime and atexit. */
#include <math.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Compares rather than subtracts, so operands far apart cannot overflow: x > y supplies 1 or 0
   once x < y is ruled out. The bsearch calls in main need the order this gave qsort. */
static int bynumber(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  return x < y ? -1 : x > y;
}

/* The array holds char pointers, so each argument points to a pointer. Equal lengths fall back to
   strcmp, which puts kiwi before pear and makes the order definite. */
static int bylength(const void *a, const void *b) {
  const char *const *x = a, *const *y = b;
  int d = (int)strlen(*x) - (int)strlen(*y);
  return d ? d : strcmp(*x, *y);
}

static jmp_buf back;
static int depth;

/* The recursion ends only through longjmp at n == 5, which drops six frames and makes setjmp in
   main return 50. */
static void descend(int n) {
  depth = n;
  if (n == 5)
    longjmp(back, n * 10);
  descend(n + 1);
}

static void goodbye(void) { printf("goodbye %d\n", depth); }

int main(void) {
  int v[] = {42, -7, 19, 0, 1000, -300, 5, 5, 8};
  int n = sizeof v / sizeof v[0], i, key = 19, *hit, r;
  const char *w[] = {"pear", "fig", "banana", "kiwi", "apple"};
  char *end, buf[64];
  double d;
  struct tm tm;

  /* Runs after main returns, so it prints the depth left by descend, 5. */
  atexit(goodbye);
  qsort(v, n, sizeof v[0], bynumber);
  for (i = 0; i < n; i++)
    printf("%d ", v[i]);
  /* Sorted, the array is -300 -7 0 5 5 8 19 42 1000, so 19 is at index 6. */
  hit = bsearch(&key, v, n, sizeof v[0], bynumber);
  printf("| found %d at %d\n", hit ? *hit : -1, hit ? (int)(hit - v) : -1);
  key = 6;
  printf("6 %s\n", bsearch(&key, v, n, sizeof v[0], bynumber) ? "found" : "absent");
  qsort(w, 5, sizeof w[0], bylength);
  for (i = 0; i < 5; i++)
    printf("%s ", w[i]);
  printf("\n");

  r = setjmp(back);
  if (r == 0)
    descend(0);
  printf("longjmp gave %d at depth %d\n", r, depth);

  d = strtod("  -12.375e2xyz", &end);
  printf("strtod %.3f rest %s\n", d, end);
  printf("strtol %ld %ld\n", strtol("0x1f", 0, 16), strtol("-777", 0, 8));
  printf("math %.6f %.6f %.6f %.6f\n", sqrt(2.0), floor(-2.5), pow(2.0, 10.0),
         fmod(10.0, 3.0));
  printf("abs %d labs %ld\n", abs(-17), labs(-100000L));

  memset(&tm, 0, sizeof tm);
  /* Years count from 1900 and months from 0, giving 1999-12-31. */
  tm.tm_year = 99;
  tm.tm_mon = 11;
  tm.tm_mday = 31;
  tm.tm_hour = 23;
  tm.tm_min = 59;
  strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
  printf("strftime %s\n", buf);
  sprintf(buf, "%5d|%-5s|%x|%c", 42, "ab", 255, 'q');
  printf("sprintf %s\n", buf);
  return 3;
}
