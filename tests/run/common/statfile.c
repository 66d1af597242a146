/* The C library's calls that fill in its structures, checked through the
   values a program reads back: stat and fstat of a file the program
   writes, fdopen, readdir finding it, gmtime's fields, sigaction's handler and
   flags, a mutex and a condition variable. */
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <signal.h>
#include <dirent.h>
#include <pthread.h>
#include <unistd.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/stat.h>

/* Makes library calls and prints fields of the structures they fill, so a wrong layout shows up as
   wrong numbers. main runs four independent groups: files, times, signals and threads. files
   creates and removes statfile.tmp in the current directory, so that directory must be writable.
   handler is installed only so that its address can be read back; no signal is raised here. */
static void handler(int sig) { (void)sig; }

static void files(void) {
  struct stat st, fst;
  char block[1000];
  DIR *d;
  struct dirent *e;
  int fd, found = 0;
  FILE *fp = fopen("statfile.tmp", "w");

  memset(block, 'x', sizeof block);
  fwrite(block, 1, sizeof block, fp);
  fwrite(block, 1, 234, fp);
  /* Closing flushes the buffered bytes; before that, stat could report less than 1000 + 234 =
     1234. */
  fclose(fp);
  printf("stat %d", stat("statfile.tmp", &st));
  /* A separate printf, since argument evaluation order is unspecified and st must be filled before
     it is read. */
  printf(" size %ld regular %d directory %d\n", (long)st.st_size,
         S_ISREG(st.st_mode) != 0, S_ISDIR(st.st_mode) != 0);
  printf("mode %o links %d\n", (unsigned)(st.st_mode & 0600),
         (int)st.st_nlink);
  fd = open("statfile.tmp", O_RDONLY);
  printf("fstat %d", fstat(fd, &fst));
  printf(" size %ld same file %d\n", (long)fst.st_size,
         fst.st_ino == st.st_ino && fst.st_size == st.st_size);
  /* The stream takes over fd, so the fclose below closes it too. */
  fp = fdopen(fd, "r");
  printf("fdopen reads %c%c\n", getc(fp), getc(fp));
  fclose(fp);
  stat(".", &st);
  printf("directory %d\n", S_ISDIR(st.st_mode) != 0);
  d = opendir(".");
  while ((e = readdir(d)) != 0)
    found += strcmp(e->d_name, "statfile.tmp") == 0;
  closedir(d);
  printf("readdir found %d\n", found);
  unlink("statfile.tmp");
  printf("after unlink %d\n", stat("statfile.tmp", &st));
}

static void times(void) {
  time_t t = 1000000000;
  /* 1000000000 is 2001-09-09 01:46:40 UTC, a Sunday, so wday is 0 and yday, counted from 0, is
     251. */
  struct tm *tm = gmtime(&t);
  char text[64];

  printf("gmtime %d-%02d-%02d %02d:%02d:%02d wday %d yday %d\n",
         tm->tm_year + 1900, tm->tm_mon + 1, tm->tm_mday, tm->tm_hour,
         tm->tm_min, tm->tm_sec, tm->tm_wday, tm->tm_yday);
  strftime(text, sizeof text, "%Y/%m/%d %H.%M", tm);
  /* mktime reads the fields as local time, so just its success is printed, not a zone-dependent
     value. */
  printf("strftime %s mktime-ish %d\n", text, (int)(mktime(tm) != -1));
}

static void signals(void) {
  struct sigaction sa, old;

  memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sa.sa_flags = SA_RESTART;
  sigemptyset(&sa.sa_mask);
  sigaddset(&sa.sa_mask, SIGUSR2);
  sigaction(SIGUSR1, &sa, 0);
  memset(&old, 0, sizeof old);
  sigaction(SIGUSR1, 0, &old);
  printf("sigaction handler %d restart %d mask %d %d\n",
         old.sa_handler == handler, (old.sa_flags & SA_RESTART) != 0,
         sigismember(&old.sa_mask, SIGUSR2), sigismember(&old.sa_mask, SIGINT));
}

static void threads(void) {
  pthread_mutex_t m;
  pthread_cond_t c;

  printf("mutex init %d", pthread_mutex_init(&m, 0));
  printf(" lock %d", pthread_mutex_lock(&m));
  /* The mutex is already held, so trylock returns nonzero at once instead of waiting. */
  printf(" trylock busy %d", pthread_mutex_trylock(&m) != 0);
  printf(" unlock %d", pthread_mutex_unlock(&m));
  printf(" destroy %d\n", pthread_mutex_destroy(&m));
  printf("cond init %d", pthread_cond_init(&c, 0));
  printf(" signal %d", pthread_cond_signal(&c));
  printf(" destroy %d\n", pthread_cond_destroy(&c));
}

int main(void) {
  files();
  times();
  signals();
  threads();
  return 0;
}
