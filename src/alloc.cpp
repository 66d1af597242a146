// Arenas: chains of blocks released wholesale, with a shared free-block list.
#include "alloc.h"

#include <sys/mman.h>
#include <cstdint>
#include <cstdlib>

#include "error.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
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

// Past the first megabyte of blocks, a unit is large, and much of its time
// would go to the kernel faulting in and clearing one 4 KiB page at a
// time: further blocks are carved, one after the other, from 2 MiB-aligned
// mappings offered to the kernel for huge pages, one fault per 2 MiB.  A
// huge page is resident as a whole once touched, so the blocks of all the
// arenas share the mapping: at most the rest of one huge page is resident
// and unused.  (A small file never gets one, so its start-up does not pay
// for clearing 2 MiB.)  Blocks are never returned; the free list reuses
// them.
enum : size_t { HUGEFROM = (size_t)1 << 20, HUGEBLOCK = (size_t)2 << 20 };
static size_t blockbytes;         // the size of every block made so far
static char *hugenext, *hugeend;  // the unused rest of the last mapping

// A 2 MiB-aligned mapping of size bytes (a multiple of 2 MiB) offered for
// huge pages, or nullptr.
static char *hugemapping(size_t size) {
#ifdef MADV_HUGEPAGE
  char *p = (char *)mmap(nullptr, size + HUGEBLOCK, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED)
    return nullptr;
  // Trim the mapping to a 2 MiB-aligned run of size bytes.
  size_t head = (HUGEBLOCK - (uintptr_t)p % HUGEBLOCK) % HUGEBLOCK;
  if (head)
    munmap(p, head);
  if (HUGEBLOCK - head)
    munmap(p + head + size, HUGEBLOCK - head);
  p += head;
  madvise(p, size, MADV_HUGEPAGE);
#if defined(__SANITIZE_ADDRESS__)
  // The leak checker scans the heap, not mappings: what only a block
  // points to would otherwise be reported as leaked.
  __lsan_register_root_region(p, size);
#endif
  return p;
#else
  (void)size;
  return nullptr;
#endif
}

// A block of m bytes (a multiple of ARENA_ALIGN) carved from the huge-page
// mappings, or nullptr when none can be mapped.
static Block *hugeblock(size_t m) {
  if ((size_t)(hugeend - hugenext) < m) {
    size_t size = (m + HUGEBLOCK - 1) / HUGEBLOCK * HUGEBLOCK;
    char *p = hugemapping(size);
    if (p == nullptr)
      return nullptr;
    hugenext = p;
    hugeend = p + size;
  }
  Block *b = (Block *)hugenext;
  hugenext += m;
  return b;
}

// A new block with room for n bytes, its limit set.
static Block *newblock(size_t n) {
  size_t m = n + BLOCKROOM + HEADER;
  Block *b = nullptr;
  if (blockbytes >= HUGEFROM)
    b = hugeblock(m);
  if (b == nullptr)
    b = (Block *)malloc(m);
  if (b == nullptr) {
    reporterror("insufficient memory\n");
    exit(1);
  }
  blockbytes += m;
  b->limit = (char *)b + m;
  return b;
}

void *arenagrow(size_t n, unsigned a) {
  assert(a < NARENAS);
  Block *ap = arenablocks[a];
  while ((size_t)(ap->limit - ap->avail) < n) {
    if ((ap->next = freeblocks) != nullptr) {
      freeblocks = freeblocks->next;
      ap = ap->next;
    } else {
      ap->next = newblock(n);
      ap = ap->next;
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
