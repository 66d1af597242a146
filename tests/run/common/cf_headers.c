/* Every header of the C89 library included and used: the macros each
   defines (their values are the C library's), and a few of its
   functions: assert with and without NDEBUG, errno after a domain error
   and a range error, the "C" locale's conventions, signal and raise
   with a handler, mktime and strftime of a fixed time, the stream
   functions on a temporary file, sscanf, atexit, memmove between
   overlapping bytes, strtok, strspn, strpbrk and strstr. */
#define NDEBUG
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static volatile sig_atomic_t caught;
static void handler(int sig) { caught = sig == SIGINT ? 1 : 2; }
static void atend(void) { printf("atexit ran\n"); }

struct rec { char c; double d; short s[3]; };

static int asserted(int x)
{
  assert(x == 12345);  /* NDEBUG: not evaluated */
  return x;
}
#undef NDEBUG
#include <assert.h>

int main(void)
{
  struct lconv *lc;
  struct tm tm;
  time_t t;
  char buf[64], text[] = "a,b;;c,d";
  char *tok;
  FILE *f;
  int n, a, b;
  double d, ip;
  jmp_buf jb;
  printf("%d %d %d %d\n", asserted(1), EXIT_SUCCESS, EXIT_FAILURE != 0,
         RAND_MAX >= 32767);
  assert(asserted(2) == 2);
  printf("%d %d %d %d %d\n", EOF, BUFSIZ >= 256, FILENAME_MAX > 0,
         L_tmpnam > 0, SEEK_SET != SEEK_END);
  printf("%d %d %d %d\n", (int)offsetof(struct rec, c),
         (int)(offsetof(struct rec, s) > offsetof(struct rec, d)),
         (int)sizeof(ptrdiff_t) == (int)sizeof(char *), MB_CUR_MAX >= 1);
  errno = 0;
  d = sqrt(-1.0);
  printf("%d ", errno == EDOM);
  errno = 0;
  d = exp(1000.0);
  printf("%d %d %d\n", errno == ERANGE, d == HUGE_VAL, -HUGE_VAL < 0);
  d = modf(-3.75, &ip);
  printf("%.2f %.2f %.2f %.4f\n", d, ip, fmod(-7.5, 2.0), ldexp(0.75, 3));
  printf("%s ", setlocale(LC_ALL, "C"));
  lc = localeconv();
  printf("[%s] %d %d %d\n", lc->decimal_point, LC_ALL != LC_NUMERIC,
         CHAR_MAX == lc->int_frac_digits, isalpha('a') != 0);
  caught = 0;
  signal(SIGINT, handler);
  raise(SIGINT);
  signal(SIGINT, SIG_DFL);
  printf("%d %d\n", caught, SIG_ERR != SIG_DFL);
  memset(&tm, 0, sizeof tm);
  tm.tm_year = 99;
  tm.tm_mon = 11;
  tm.tm_mday = 31;
  tm.tm_hour = 23;
  tm.tm_min = 59;
  tm.tm_sec = 60;
  tm.tm_isdst = 0;
  t = mktime(&tm);
  printf("%d %d %d %d ", t != (time_t)-1, tm.tm_year, tm.tm_mon, tm.tm_yday);
  strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S %j", &tm);
  printf("%s %d\n", buf, CLOCKS_PER_SEC > 0);
  f = tmpfile();
  if (f) {
    fprintf(f, "%d %s %.1f\n", 42, "word", 2.5);
    fputs("second\n", f);
    printf("%ld ", ftell(f));
    rewind(f);
    n = fscanf(f, "%d %63s %lf", &a, buf, &d);
    printf("%d %d %s %.1f ", n, a, buf, d);
    fseek(f, -7L, SEEK_END);
    printf("%c", getc(f));
    ungetc('Z', f);
    printf("%c %d\n", getc(f), feof(f));
    fclose(f);
  }
  n = sscanf("  17 0x1f -3.5e1 xyz", "%d %i %lf %3c", &a, &b, &d, buf);
  printf("%d %d %d %.1f %.3s\n", n, a, b, d, buf);
  strcpy(buf, "abcdefgh");
  memmove(buf + 2, buf, 5);
  printf("%s ", buf);
  memmove(buf, buf + 3, 5);
  printf("%s\n", buf);
  for (tok = strtok(text, ",;"); tok; tok = strtok(0, ",;"))
    printf("<%s>", tok);
  printf(" %d %s %s %d\n", (int)strspn("aabbc", "ab"), strpbrk("hello", "lo"),
         strstr("haystack", "st"), strstr("abc", "x") == 0);
  if (setjmp(jb) == 0)
    longjmp(jb, 3);
  atexit(atend);
  printf("%d\n", (int)(sizeof(va_list) > 0));
  return 0;
}
