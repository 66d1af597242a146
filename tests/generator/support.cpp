// What the generated test matchers need from the rest of the compiler:
// diagnostics that end the run, and the shared cost functions.
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "dag.h"
#include "error.h"

void internalerror(const char *name, const char *fmt, int n) {
  fprintf(stderr, "compiler error in %s--", name);
  fprintf(stderr, fmt, n);
  exit(1);
}

void reporterror(const char *fmt, ...) {
  fputs(fmt, stderr);
  exit(1);
}

// A temporary whose expression is a constant or an address can be
// recomputed instead of read.
int tryrecompute(Node *p) {
  assert(p && p->syms[RX]);
  Node *e = p->syms[RX]->u.t.cse;
  if (!e)
    return 0;
  int g = generic(e->op);
  if (g != CNST && g != ADDRG && g != ADDRF && g != ADDRL)
    return 0;
  p->x.recomputable = 1;
  return 1;
}

int markcopy(Node *p) {
  p->x.ismove = 1;
  return 1;
}
