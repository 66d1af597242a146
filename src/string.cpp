// String interning: equal byte sequences share one permanent copy.
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"

struct StringEntry {
  const char *str;
  int len;
  uint32_t hash;
  StringEntry *link;
};

enum { CHUNK = 4096 };

// The chains double in number whenever they hold more than one string
// each on average, so a lookup costs the same in a large unit as in a
// small one.
static StringEntry **buckets;
static uint32_t nbuckets, nstrings;
static char *next, *strlimit;

// FNV-1a over the bytes.
static uint32_t hashbytes(const char *s, int len) {
  uint32_t h = 2166136261u;
  for (int i = 0; i < len; i++)
    h = (h ^ (unsigned char)s[i]) * 16777619u;
  return h;
}

static void growbuckets() {
  uint32_t n = nbuckets ? 2 * nbuckets : 1024;
  StringEntry **b = (StringEntry **)calloc(n, sizeof *b);
  assert(b);
  for (uint32_t i = 0; i < nbuckets; i++)
    for (StringEntry *p = buckets[i], *link; p; p = link) {
      link = p->link;
      p->link = b[p->hash & (n - 1)];
      b[p->hash & (n - 1)] = p;
    }
  free(buckets);
  buckets = b;
  nbuckets = n;
}

static const char *copybytes(const char *s, int len) {
  if (strlimit - next <= len + 1) {
    next = (char *)arenaalloc(len + CHUNK, ARENA_PERMANENT);
    strlimit = next + len + CHUNK;
  }
  char *copy = next;
  memcpy(copy, s, len);
  copy[len] = 0;
  next += len + 1;
  return copy;
}

const char *internbytes(const char *s, int len) {
  assert(s);
  if (nstrings >= nbuckets)
    growbuckets();
  uint32_t h = hashbytes(s, len);
  StringEntry **head = &buckets[h & (nbuckets - 1)];
  for (StringEntry *p = *head; p; p = p->link)
    if (p->hash == h && p->len == len && memcmp(p->str, s, len) == 0)
      return p->str;
  StringEntry *p;
  NEW(p, ARENA_PERMANENT);
  p->str = copybytes(s, len);
  p->len = len;
  p->hash = h;
  p->link = *head;
  *head = p;
  nstrings++;
  return p->str;
}

const char *internstring(const char *s) {
  assert(s);
  return internbytes(s, (int)strlen(s));
}

const char *interndecimal(int n) {
  char buf[16], *s = buf + sizeof buf;
  unsigned m = n < 0 ? 0u - (unsigned)n : (unsigned)n;
  do
    *--s = (char)('0' + m % 10);
  while ((m /= 10) != 0);
  if (n < 0)
    *--s = '-';
  return internbytes(s, (int)(buf + sizeof buf - s));
}
