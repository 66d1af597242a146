/* The Windows C library through mingw-w64's headers: stdio, strings,
   conversions, time, math, classification, non-local jumps, signals,
   errno, and the low-level file calls of <io.h>, <fcntl.h>, <sys/stat.h>. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <math.h>
#include <ctype.h>
#include <setjmp.h>
#include <signal.h>
#include <errno.h>
#include <sys/stat.h>
#include <io.h>
#include <fcntl.h>

/* Filled by setjmp in main and usable only while main is still running. */
static jmp_buf env;
/* Volatile because the handler changes it outside main's visible flow. */
static volatile int caught;

static void jump(int n) { longjmp(env, n); }

static void onsignal(int sig) { caught = sig; }

/* The sign of the difference gives ascending order; it cannot overflow for the values 1 to 9
   sorted here. */
static int cmp(const void *a, const void *b) {
  return *(const int *)a - *(const int *)b;
}

int main(void) {
  char buf[64];
  int v[5] = {5, 3, 9, 1, 7}, i, fd, n;
  struct tm tm;
  time_t t;
  struct stat st;
  FILE *fp;

  sprintf(buf, "%d|%5.2f|%s|%x", 42, 3.14159, "abc", 255);
  printf("%s len %u\n", buf, (unsigned)strlen(buf));
  printf("strtol %ld atoi %d strtod %.3f\n", strtol("-123", 0, 10), atoi("77"),
         strtod("2.5e2", 0));
  qsort(v, 5, sizeof v[0], cmp);
  for (i = 0; i < 5; i++)
    printf("%d%c", v[i], i < 4 ? ' ' : '\n');
  printf("strchr %s strstr %s cmp %d\n", strchr("hello", 'l'),
         strstr("needle", "ed"), strcmp("a", "b") < 0);
  /* Zeroing first gives mktime defined fields. Years count from 1900 and month 0 is January, so
     this is noon on 1 January 2000. */
  memset(&tm, 0, sizeof tm);
  tm.tm_year = 100;
  tm.tm_mday = 1;
  tm.tm_hour = 12;
  t = mktime(&tm);
  printf("sizeof(time_t) %u mktime %s\n", (unsigned)sizeof t,
         t == (time_t)-1 ? "failed" : "ok");
  printf("sqrt %.4f pow %.1f floor %.1f fabs %.2f\n", sqrt(2.0), pow(2.0, 10.0),
         floor(-2.5), fabs(-1.25));
  printf("ctype %d %d %d %c %c\n", isdigit('7') != 0, isalpha('7') != 0,
         isspace(' ') != 0, toupper('q'), tolower('Q'));
  /* setjmp returns 0 first; jump(3) makes it return again with 3, which skips the branch and
     leaves n at 3. */
  if ((n = setjmp(env)) == 0)
    jump(3);
  printf("longjmp %d\n", n);
  /* The handler must be in place before raise, or SIGINT's default action ends the program. */
  signal(SIGINT, onsignal);
  raise(SIGINT);
  printf("signal %d\n", caught == SIGINT);
  /* Successful library calls need not clear errno, so it is reset before the failing fopen. */
  errno = 0;
  fp = fopen("no-such-file.txt", "r");
  printf("fopen %s errno %s\n", fp ? "opened" : "null",
         errno == ENOENT ? "ENOENT" : "other");
  fd = _open("crt.tmp", _O_CREAT | _O_WRONLY | _O_TRUNC | _O_BINARY,
             _S_IREAD | _S_IWRITE);
  n = _write(fd, "0123456789", 10);
  /* Closed before remove, since Windows does not delete a file still held open this way. */
  _close(fd);
  i = stat("crt.tmp", &st);
  printf("write %d stat %d size %ld regular %d\n", n, i, (long)st.st_size,
         (st.st_mode & _S_IFMT) == _S_IFREG);
  remove("crt.tmp");
  return 0;
}
