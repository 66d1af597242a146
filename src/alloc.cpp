// Arenas: chains of blocks released wholesale, with a shared free-block list.
#include "alloc.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "error.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define POISON(p, n) ((void)(p), (void)(n))
#define UNPOISON(p, n) ((void)(p), (void)(n))
#endif

struct Block {
  Block *next;
  char *limit;
  char *avail;
};

// Allocations are aligned for every host type, long double included (16 on
// 64-bit hosts, where 8 would misalign the constant union).
enum { ALIGN = alignof(std::max_align_t) };
enum { HEADER = (sizeof(Block) + ALIGN - 1) / ALIGN * ALIGN };
enum { BLOCKROOM = 10240 };

static Block first[NARENAS];
static Block *arena[NARENAS] = {&first[0], &first[1], &first[2]};
static Block *freeblocks;

void *arenaalloc(size_t n, unsigned a) {
  assert(a < NELEMS(arena));
  assert(n > 0);
  Block *ap = arena[a];
  n = (n + ALIGN - 1) / ALIGN * ALIGN;
  while ((size_t)(ap->limit - ap->avail) < n) {
    if ((ap->next = freeblocks) != nullptr) {
      freeblocks = freeblocks->next;
      ap = ap->next;
    } else {
      size_t m = n + BLOCKROOM + HEADER;
      ap->next = (Block *)malloc(m);
      ap = ap->next;
      if (ap == nullptr) {
        reporterror("insufficient memory\n");
        exit(1);
      }
      ap->limit = (char *)ap + m;
    }
    ap->avail = (char *)ap + HEADER;
    ap->next = nullptr;
    arena[a] = ap;
  }
  char *p = ap->avail;
  ap->avail += n;
  UNPOISON(p, n);
  return p;
}

void *arenaarray(size_t m, size_t size, unsigned a) {
  return arenaalloc(m * size, a);
}

void *arenazero(size_t n, unsigned a) {
  return memset(arenaalloc(n, a), 0, n);
}

void freearena(unsigned a) {
  assert(a < NELEMS(arena));
  Block *b = first[a].next;
  if (b == nullptr)
    return;
  // Released space is poisoned so that a stale pointer into it is caught.
  for (Block *p = b;; p = p->next) {
    POISON((char *)p + HEADER, p->limit - ((char *)p + HEADER));
    if (p == arena[a])
      break;
  }
  arena[a]->next = freeblocks;
  freeblocks = b;
  first[a].next = nullptr;
  arena[a] = &first[a];
}
