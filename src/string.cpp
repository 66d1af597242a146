// String interning: equal byte sequences share one permanent copy.
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"

enum { CHUNK = 4096 };

// The chains double in number whenever they hold more than one string
// each on average, so a lookup costs the same in a large unit as in a
// small one.
static InternEntry **buckets;
static uint32_t nbuckets, nstrings;
static char *next, *strlimit;

static unsigned hashbytes(const char *s, int len) {
  unsigned h = INTERNSEED;
  for (int i = 0; i < len; i++)
    h = internhashstep(h, (unsigned char)s[i]);
  return h;
}

static void growbuckets() {
  uint32_t n = nbuckets ? 2 * nbuckets : 1024;
  InternEntry **b = (InternEntry **)calloc(n, sizeof *b);
  assert(b);
  for (uint32_t i = 0; i < nbuckets; i++)
    for (InternEntry *p = buckets[i], *link; p; p = link) {
      link = p->link;
      p->link = b[p->hash & (n - 1)];
      b[p->hash & (n - 1)] = p;
    }
  free(buckets);
  buckets = b;
  nbuckets = n;
}

// An entry with its text right after it, in permanent chunks: one
// allocation per string, and a lookup touches one place.
static InternEntry *newentry(const char *s, int len) {
  size_t size = (sizeof(InternEntry) + len + 1 + alignof(InternEntry) - 1) &
                ~(alignof(InternEntry) - 1);
  if ((size_t)(strlimit - next) < size) {
    next = (char *)arenaalloc(size + CHUNK, ARENA_PERMANENT);
    strlimit = next + size + CHUNK;
  }
  InternEntry *p = (InternEntry *)next;
  next += size;
  char *copy = (char *)(p + 1);
  memcpy(copy, s, len);
  copy[len] = 0;
  p->str = copy;
  p->len = len;
  p->tag = 0;
  return p;
}

InternEntry *internentry(const char *s, int len, unsigned h) {
  assert(s);
  if (buckets == nullptr)
    growbuckets();
  InternEntry **head = &buckets[h & (nbuckets - 1)];
  for (InternEntry *p = *head; p; p = p->link)
    if (p->hash == h && p->len == len && memcmp(p->str, s, len) == 0)
      return p;
  if (nstrings >= nbuckets) {
    growbuckets();
    head = &buckets[h & (nbuckets - 1)];
  }
  InternEntry *p = newentry(s, len);
  p->hash = h;
  p->link = *head;
  *head = p;
  nstrings++;
  return p;
}

const char *internbytes(const char *s, int len) {
  assert(s);
  return internentry(s, len, hashbytes(s, len))->str;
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
