// String interning: equal byte sequences share one permanent copy.
#include <cassert>
#include <cstdint>
#include <cstring>

#include "alloc.h"

struct StringEntry {
  const char *str;
  int len;
  StringEntry *link;
};

enum { NBUCKETS = 1024, CHUNK = 4096 };

static StringEntry *buckets[NBUCKETS];
static char *next, *strlimit;
static uint32_t scatter[256];

// A fixed table of well-mixed values (splitmix32 over the byte value).
static void initscatter() {
  for (int i = 0; i < 256; i++) {
    uint32_t z = (uint32_t)i * 0x9E3779B9u + 0x7F4A7C15u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    scatter[i] = z ^ (z >> 16);
  }
}

const char *internbytes(const char *s, int len) {
  assert(s);
  if (scatter[0] == 0 && scatter[1] == 0)
    initscatter();
  uint32_t h = 0;
  for (int i = 0; i < len; i++)
    h = 2 * h + scatter[(unsigned char)s[i]];
  h &= NBUCKETS - 1;
  for (StringEntry *p = buckets[h]; p; p = p->link)
    if (p->len == len && memcmp(p->str, s, len) == 0)
      return p->str;
  if (strlimit - next <= len + 1) {
    next = (char *)arenaalloc(len + CHUNK, ARENA_PERMANENT);
    strlimit = next + len + CHUNK;
  }
  char *copy = next;
  memcpy(copy, s, len);
  copy[len] = 0;
  next += len + 1;
  StringEntry *p;
  NEW(p, ARENA_PERMANENT);
  p->str = copy;
  p->len = len;
  p->link = buckets[h];
  buckets[h] = p;
  return copy;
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
