// Stands in for the DAG module's node printer until that module exists:
// prints the operator and count of the node checkforest rejects.
#include <cstdio>

#include "dag.h"

void printforest(Node *p, int fd) {
  fprintf(fd == 1 ? stdout : stderr, "printforest op=%d count=%d\n",
          p ? p->op : 0, p ? p->count : 0);
}
