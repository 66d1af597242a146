// String interning: equal byte sequences share one permanent copy.
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "alloc.h"

enum { CHUNK = 4096 };

// The chains double in number whenever they hold more than one string
// each on average, so a lookup costs the same in a large unit as in a
// small one.  The table starts as one empty chain, so that a lookup needs
// no test for a table not made yet.
static InternEntry *nochains[1];
InternEntry **internchains = nochains;
unsigned internmask;
static uint32_t nstrings;
static char *next, *strlimit;

static unsigned hashbytes(const char *s, int len) {
  unsigned h = INTERNSEED;
  for (int i = 0; i < len; i++)
    h = internhashstep(h, (unsigned char)s[i]);
  return h;
}

static void growchains() {
  uint32_t old = internchains == nochains ? 0 : internmask + 1;
  uint32_t n = old ? 2 * old : 1024;
  InternEntry **b = (InternEntry **)calloc(n, sizeof *b);
  assert(b);
  for (uint32_t i = 0; i < old; i++)
    for (InternEntry *p = internchains[i], *link; p; p = link) {
      link = p->link;
      p->link = b[p->hash & (n - 1)];
      b[p->hash & (n - 1)] = p;
    }
  if (old)
    free(internchains);
  internchains = b;
  internmask = n - 1;
}

// An entry with its text right after it, in permanent chunks: one
// allocation per string, and a lookup touches one place.  The text's room
// is a multiple of eight bytes, all of which samewords may read.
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
  p->binding = nullptr;
  p->global = nullptr;
  return p;
}

InternEntry *internadd(const char *s, int len, unsigned h) {
  if (internchains == nochains || nstrings > internmask)
    growchains();
  InternEntry **head = &internchains[h & internmask];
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

// Writes the decimal text of n to end at end; returns its start.
static char *decimal(int n, char *end) {
  char *s = end;
  unsigned m = n < 0 ? 0u - (unsigned)n : (unsigned)n;
  do
    *--s = (char)('0' + m % 10);
  while ((m /= 10) != 0);
  if (n < 0)
    *--s = '-';
  return s;
}

const char *interndecimal(int n) {
  char buf[16], *s = decimal(n, buf + sizeof buf);
  return internbytes(s, (int)(buf + sizeof buf - s));
}

const char *decimaltext(int n, unsigned a) {
  char buf[16], *s = decimal(n, buf + sizeof buf);
  size_t len = buf + sizeof buf - s;
  char *text = (char *)arenaalloc(len + 1, a);
  memcpy(text, s, len);
  text[len] = 0;
  return text;
}
