// Arenas, interned strings and circular lists.
#ifndef CC_ALLOC_H
#define CC_ALLOC_H

#include <cassert>
#include <cstddef>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// Arena numbers: lifetimes of the compiler's units of work.
enum { ARENA_PERMANENT, ARENA_FUNCTION, ARENA_STATEMENT, NARENAS };

// An arena's current block: the next free byte and one past its last.
struct ArenaBlock {
  ArenaBlock *next;
  char *limit;
  char *avail;
};
extern ArenaBlock *arenablocks[NARENAS];

// Allocations are aligned for every host type, long double included (16 on
// 64-bit hosts, where 8 would misalign the constant union).
enum { ARENA_ALIGN = alignof(std::max_align_t) };

// Links a new block to arena a with room for n bytes and allocates from it.
void *arenagrow(size_t n, unsigned a);

// A pointer bump in the common case: this runs for every tree, node and
// symbol, so it is inline and calls out only when the block is full.
inline void *arenaalloc(size_t n, unsigned a) {
  assert(a < NARENAS);
  assert(n > 0);
  n = (n + ARENA_ALIGN - 1) & ~(size_t)(ARENA_ALIGN - 1);
  ArenaBlock *ap = arenablocks[a];
  if ((size_t)(ap->limit - ap->avail) < n)
    return arenagrow(n, a);
  char *p = ap->avail;
  ap->avail = p + n;
  ARENA_UNPOISON(p, n);
  return p;
}

inline void *arenaarray(size_t m, size_t size, unsigned a) {
  return arenaalloc(m * size, a);
}

void freearena(unsigned a);

// Zeroed allocation: most records are created cleared.  Inline, so that a
// record of known size is cleared by a few stores.
inline void *arenazero(size_t n, unsigned a) {
  return memset(arenaalloc(n, a), 0, n);
}

#define NEW(p, a) ((p) = (decltype(p))arenaalloc(sizeof *(p), (a)))
#define NEW0(p, a) ((p) = (decltype(p))arenazero(sizeof *(p), (a)))
#define NELEMS(a) ((int)(sizeof(a) / sizeof((a)[0])))

// Interned strings: equal text gives the same pointer.
const char *internbytes(const char *s, int len);
const char *internstring(const char *s);
const char *interndecimal(int n);
// The decimal text of n in arena a, not interned: the name of a generated
// symbol that no table holds and no lookup asks for, which would only fill
// the string table.
const char *decimaltext(int n, unsigned a);

// The hash of a string's bytes, open so that a scanner can compute it as
// it reads them: h = internhashstep(h, c) for each byte from INTERNSEED.
enum : unsigned { INTERNSEED = 2166136261u };
inline unsigned internhashstep(unsigned h, unsigned char c) {
  return (h ^ c) * 16777619u;
}

struct SymbolEntry;

// An interned string's entry, whose text follows it.  tag is 0 until a
// client sets it (the lexer keeps keyword codes there); binding is the
// innermost symbol of an open local scope with this name, and global the
// newest file-scope identifier with it (sym.cpp).
struct InternEntry {
  const char *str;
  int len;
  unsigned hash;
  int tag;
  InternEntry *link;
  SymbolEntry *binding;
  SymbolEntry *global;
};

// The entry of an interned string.
inline InternEntry *internedentry(const char *s) {
  InternEntry *e = (InternEntry *)s - 1;
  assert(e->str == s);
  return e;
}
// The chains of the string table, and the mask that picks one by hash.
extern InternEntry **internchains;
extern unsigned internmask;
// Adds an entry for the len bytes at s, which are not in the table yet.
InternEntry *internadd(const char *s, int len, unsigned hash);

// The entry of the len bytes at s, whose hash is given, made when new.
// Inline: the lexer looks up every word it reads.
inline InternEntry *internentry(const char *s, int len, unsigned hash) {
  assert(s);
  for (InternEntry *p = internchains[hash & internmask]; p; p = p->link)
    if (p->hash == hash && p->len == len && memcmp(p->str, s, len) == 0)
      return p;
  return internadd(s, len, hash);
}

// Whether the len bytes at a and at b are equal, compared eight at a time:
// the bytes up to the next multiple of eight past the end of each may be
// read (the text of an entry is allocated so).
inline bool samewords(const char *a, const char *b, int len) {
  unsigned long long x, y;
  for (; len >= 8; a += 8, b += 8, len -= 8) {
    memcpy(&x, a, 8);
    memcpy(&y, b, 8);
    if (x != y)
      return false;
  }
  if (len == 0)
    return true;
  memcpy(&x, a, 8);
  memcpy(&y, b, 8);
  // Only the first len bytes count: the low ones on a little-endian host.
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return ((x ^ y) << (64 - 8 * len)) == 0;
#else
  return ((x ^ y) >> (64 - 8 * len)) == 0;
#endif
}

// internentry for a scanner whose text may be read up to eight bytes past
// its end, as samewords reads it.
inline InternEntry *internword(const char *s, int len, unsigned hash) {
  for (InternEntry *p = internchains[hash & internmask]; p; p = p->link)
    if (p->hash == hash && p->len == len && samewords(p->str, s, len))
      return p;
  return internadd(s, len, hash);
}

// A list is a pointer to its last node, whose link is the first node.
struct ListNode {
  void *item;
  ListNode *link;
};
typedef ListNode *List;

List listappend(void *x, List list);
int listlength(List list);
void **listtovector(List *list, unsigned a);

#endif
