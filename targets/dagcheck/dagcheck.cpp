// The DAG-shape checker: every root must derive stmt at cost 0 in the
// checker's grammar, which admits only operands of the right kinds, and every
// node on that derivation must have a size some type of the target has.
#include "dagcheck/dagcheck.h"

#include <cassert>

#include "dag.h"
#include "dagcheck_matcher.h"
#include "target.h"

// Whether the operand size of p is the size of a type of its kind.
static bool dagchecksize(Node *p) {
  int n = opsize(p->op);
  const BackEndInterface *t = IR;
  switch (optype(p->op)) {
    case F:
      return n == t->floatmetric.size || n == t->doublemetric.size ||
             n == t->longdoublemetric.size;
    case I:
    case U:
      // The pointer-sized integer types have the pointer's size.
      return n == t->charmetric.size || n == t->shortmetric.size ||
             n == t->intmetric.size || n == t->longmetric.size ||
             n == t->longlongmetric.size || n == t->ptrmetric.size;
    case P:
      // Data and function pointers alike have the pointer metric's size.
      return n == t->ptrmetric.size;
    case V:
    case B:
      return p->op < 1024;
  }
  return false;
}

// Follows the derivation of goal at p, checking each node's size.
static void dagcheckwalk(Node *p, int goal) {
  int rulenumber = dagcheck_rule(p->x.matchstate, goal);
  assert(rulenumber);
  if (!dagchecksize(p)) {
    printforest(p, 2);
    assert(0);
  }
  Node *kids[DAGCHECK_MAXKIDS];
  dagcheck_kids(p, rulenumber, kids);
  const short *nts = dagcheck_kidnts[rulenumber];
  for (int i = 0; nts[i]; i++)
    dagcheckwalk(kids[i], nts[i]);
}

void checkforest(Node *p) {
  dagcheck_label(p);
  if (matchcost(p->x.matchstate, 1) > 0) {
    printforest(p, 2);
    assert(0);
  }
  dagcheckwalk(p, 1);
}
