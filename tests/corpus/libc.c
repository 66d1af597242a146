/* A small program on the C library: sorting, searching, strings,
   characters, math, time, signals, non-local jumps and assertions. */
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define NWORDS 8

struct entry {
  char word[16];
  int count;
};

static struct entry entries[NWORDS];
static int nentries;
static jmp_buf recover;
static volatile sig_atomic_t caught;

/* Orders entries by word alone; qsort and bsearch must share it, and a search key needs no count. */
static int byword(const void *a, const void *b) {
  const struct entry *x = (const struct entry *)a;
  const struct entry *y = (const struct entry *)b;
  return strcmp(x->word, y->word);
}

/* Repeats raise the count; new words beyond NWORDS are dropped. */
static void add(const char *w) {
  int i;
  for (i = 0; i < nentries; i++)
    if (strcmp(entries[i].word, w) == 0) {
      entries[i].count++;
      return;
    }
  if (nentries < NWORDS) {
    /* Copies at most 15 characters; the last byte stays 0 from static storage and ends the string. */
    strncpy(entries[nentries].word, w, sizeof entries[0].word - 1);
    entries[nentries].count = 1;
    nentries++;
  }
}

static void words(const char *text) {
  char buf[16];
  size_t n = 0;
  for (;; text++) {
    /* The cast keeps negative char values away from isalpha, and the limit leaves a byte for the
       terminator. */
    if (isalpha((unsigned char)*text) && n < sizeof buf - 1)
      buf[n++] = (char)tolower((unsigned char)*text);
    else if (n > 0) {
      buf[n] = '\0';
      add(buf);
      n = 0;
    }
    /* Tested last, so that the terminating null first flushes a word still in buf. */
    if (*text == '\0')
      break;
  }
}

static void handler(int sig) {
  caught = sig;
  longjmp(recover, 1);
}

int main(void) {
  struct entry key, *found;
  char *end;
  long value;
  double root;
  time_t now;
  div_t d;

  setlocale(LC_ALL, "C");
  words("The quick brown fox jumps over the lazy dog the end");
  /* bsearch needs sorted input. The table is full by now: "end" would be the ninth word, and "the"
     has count 3. */
  qsort(entries, (size_t)nentries, sizeof entries[0], byword);
  strcpy(key.word, "the");
  found = (struct entry *)bsearch(&key, entries, (size_t)nentries,
                                  sizeof entries[0], byword);
  assert(found != NULL);
  errno = 0;
  value = strtol("12345", &end, 10);
  root = sqrt((double)value) + floor(2.5) + pow(2.0, 3.0) + fabs(-1.0);
  d = div(17, 5);
  now = time(NULL);
  /* The direct call returns 0 and the signal is raised; handler stores it in caught and jumps back
     here with 1, skipping the block. */
  if (setjmp(recover) == 0) {
    signal(SIGINT, handler);
    raise(SIGINT);
  }
  printf("%s %d %ld %.2f %d %d %d %d\n", found->word, found->count, value,
         root, d.quot, d.rem, INT_MAX > 0, DBL_DIG);
  printf("%lu %d %s", (unsigned long)offsetof(struct entry, count),
         (int)caught, ctime(&now) ? "" : "\n");
  return EXIT_SUCCESS;
}
