// Circular lists: a list is its last node; nodes are recycled.
#include "alloc.h"

static ListNode *freenodes;

List listappend(void *x, List list) {
  ListNode *node = freenodes;
  if (node)
    freenodes = node->link;
  else
    NEW(node, ARENA_PERMANENT);
  node->item = x;
  if (list) {
    node->link = list->link;
    list->link = node;
  } else
    node->link = node;
  return node;
}

int listlength(List list) {
  int n = 0;
  if (list) {
    List p = list;
    do
      n++;
    while ((p = p->link) != list);
  }
  return n;
}

void **listtovector(List *list, unsigned a) {
  int n = listlength(*list);
  void **v = (void **)arenaarray(n + 1, sizeof *v, a);
  int i = 0;
  if (*list) {
    List p = *list;
    do {
      p = p->link;
      v[i++] = p->item;
    } while (p != *list);
    // Splice the whole circle onto the free list: last->link is the first.
    List firstnode = (*list)->link;
    (*list)->link = freenodes;
    freenodes = firstnode;
    *list = nullptr;
  }
  v[i] = nullptr;
  return v;
}
