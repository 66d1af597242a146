// Expression trees: the record, its constructors and the tree utilities,
// operator names, and the id table of the DAG dump.
#ifndef CC_TREE_H
#define CC_TREE_H

#include <cassert>
#include <cstdio>

#include "ops.h"
#include "sym.h"
#include "types.h"

struct Node;

struct Tree {
  int op;  // generic operator plus suffix; trees carry no size
  unsigned mark;  // set by walks that must see a shared subtree once
  // Set on a RIGHT made by side-effect trimming that trimming again would
  // only copy: TRIM_AGAIN_SAME, plus TRIM_AGAIN_VOID when that copy would
  // meet a void operand.
  unsigned char trimmed;
  Type *type;
  Tree *kids[2];
  Node *node;  // set when the DAG is built
  union {
    Value value;      // CNST
    Symbol *sym;      // ADDRG, ADDRF, ADDRL; COND's result temporary
    Field *fieldref;  // FIELD
  } u;
};

enum { TRIM_AGAIN_SAME = 1, TRIM_AGAIN_VOID = 2 };

extern int treearena;  // arena of new trees

Tree *mktree(int op, Type *ty, Tree *l, Tree *r);
Tree *arenaexpr(Tree *(*parse)(int), int tok, int arena);
Tree *valuetree(Type *ty, Value v);
Tree *inttree(unsigned n, Type *ty);
// op with the suffix of type ty.  Inline: every tree that is made asks.
inline int opfortype(int op, Type *ty) {
  int top = unqual(ty)->op;
  assert(top > 0 && top < CONST && typesuffixes[top]);
  int suffix = typesuffixes[top];
  return typedop(op + suffix);
}
const char *opstring(int op);

// Constant values of each kind, for valuetree.
inline Value intvalue(long long n) {
  Value v{};
  v.intval = n;
  return v;
}
inline Value unsvalue(unsigned long long n) {
  Value v{};
  v.unsval = n;
  return v;
}
inline Value fltvalue(long double d) {
  Value v{};
  v.fltval = d;
  return v;
}
// True for ADDRG+P, ADDRF+P and ADDRL+P: the address of a named object.
inline bool isaddrop(int op) {
  return op == ADDRG + P || op == ADDRF + P || op == ADDRL + P;
}

int isstructcall(Tree *e);
Tree *sideeffects(Tree *e);
Tree *typedcopy(Tree *p, Type *ty);
Tree *decaytree(Tree *p);
// The tree whose value p has: p itself, or past the RIGHT trees of a
// sequence, the last of its parts.
Tree *rightmostkid(Tree *p);
inline Tree *lastkid(Tree *p) {
  assert(p);
  return p->op == RIGHT ? rightmostkid(p) : p;
}
Tree *truthvalue(Tree *p);
// The comparisons and the logical operators, which make a truth value.
inline bool istruthop(int op) {
  const unsigned long long truthops =
      1ull << (EQ >> 4) | 1ull << (NE >> 4) | 1ull << (LT >> 4) |
      1ull << (LE >> 4) | 1ull << (GT >> 4) | 1ull << (GE >> 4) |
      1ull << (AND >> 4) | 1ull << (OR >> 4) | 1ull << (NOT >> 4);
  return truthops >> opindex(op) & 1;
}
// A truth value as the int 1 or 0.
Tree *truthasvalue(Tree *p);
// p as a value: a truth value becomes an int; other trees stay as they
// are.  Inline: every operand asks.
inline Tree *asvalue(Tree *p) {
  if (unqual(p->type)->op != VOID && istruthop(lastkid(p)->op))
    return truthasvalue(p);
  return p;
}
Tree *indiraddr(Tree *p);
Tree *fetchtree(Tree *p);
Tree *symboltree(Symbol *p);
int containscall(Tree *p);

int debugid(void *p);
int *debugseen(int id);

// Prints p as indented lines, one per tree: operator, type, and the
// constant, symbol or field it carries.
void printtree(FILE *f, Tree *p, int indent = 0);

#endif
