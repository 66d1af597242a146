// Arenas, interned strings and circular lists.
#ifndef CC_ALLOC_H
#define CC_ALLOC_H

#include <cstddef>

// Arena numbers: lifetimes of the compiler's units of work.
enum { ARENA_PERMANENT, ARENA_FUNCTION, ARENA_STATEMENT, NARENAS };

void *arenaalloc(size_t n, unsigned a);
void *arenaarray(size_t m, size_t size, unsigned a);
void freearena(unsigned a);
// Zeroed allocation: most records are created cleared.
void *arenazero(size_t n, unsigned a);

#define NEW(p, a) ((p) = (decltype(p))arenaalloc(sizeof *(p), (a)))
#define NEW0(p, a) ((p) = (decltype(p))arenazero(sizeof *(p), (a)))
#define NELEMS(a) ((int)(sizeof(a) / sizeof((a)[0])))

// Interned strings: equal text gives the same pointer.
const char *internbytes(const char *s, int len);
const char *internstring(const char *s);
const char *interndecimal(int n);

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
