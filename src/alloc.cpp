// Arenas: chains of blocks released wholesale, with a shared free-block list.
#include "alloc.h"

#include <cstdlib>

#include "error.h"

#if defined(__SANITIZE_ADDRESS__)
#define POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#else
#define POISON(p, n) ((void)(p), (void)(n))
#endif

typedef ArenaBlock Block;

enum { HEADER = (sizeof(Block) + ARENA_ALIGN - 1) / ARENA_ALIGN * ARENA_ALIGN };
enum { BLOCKROOM = 10240 };

static Block first[NARENAS];
ArenaBlock *arenablocks[NARENAS] = {&first[0], &first[1], &first[2]};
static Block *freeblocks;

void *arenagrow(size_t n, unsigned a) {
  assert(a < NARENAS);
  Block *ap = arenablocks[a];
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
    arenablocks[a] = ap;
  }
  char *p = ap->avail;
  ap->avail += n;
  ARENA_UNPOISON(p, n);
  return p;
}

void freearena(unsigned a) {
  assert(a < NARENAS);
  Block *b = first[a].next;
  if (b == nullptr)
    return;
  // Released space is poisoned so that a stale pointer into it is caught.
  for (Block *p = b;; p = p->next) {
    POISON((char *)p + HEADER, p->limit - ((char *)p + HEADER));
    if (p == arenablocks[a])
      break;
  }
  arenablocks[a]->next = freeblocks;
  freeblocks = b;
  first[a].next = nullptr;
  arenablocks[a] = &first[a];
}
