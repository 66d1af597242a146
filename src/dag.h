// DAG nodes: the forest form of a statement that every back end consumes.
#ifndef CC_DAG_H
#define CC_DAG_H

#include "ops.h"
#include "sym.h"

// syms[RX] holds a node's result register or the temporary of a shared value.
enum { RX = 2 };

// The matchers' "infinite" cost: every cost starts there.
enum { MAXCOST = 32767 };

struct Node;

// Per-node labelling state of a generated matcher.  Its layout is the
// matcher's own, except that every state begins with its 16-bit costs
// indexed by nonterminal number.
struct MatchState;

inline int matchcost(const MatchState *state, int nt) {
  return reinterpret_cast<const short *>(state)[nt];
}

// The code generator's and listing back ends' part of a node; zero when the
// node is built.  The small fields come first, so that they share a word.
struct NodeX {
  unsigned char listed : 1;        // the node is a forest root
  unsigned char registered : 1;    // its register is decided
  unsigned char written : 1;       // it has been emitted
  unsigned char ismove : 1;        // a register-to-register copy
  unsigned char mayrequate : 1;    // a copy into a temporary requate may drop
  unsigned char spillcode : 1;     // spilled registers, or is spill code
  unsigned char recomputable : 1;  // a temporary load that may be recomputed
  unsigned char popvalue : 1;      // a stack-machine value nobody reads
  unsigned char varargcall : 1;    // an ARG of a call to a variadic function
  short inst;        // nonterminal emitted as an instruction, 0 inside one
  short argindex;    // an ARG's position among its call's arguments
  MatchState *matchstate;
  Node *kids[3];          // instructions whose registers this one reads
  Node *prevnode, *nextnode;  // neighbours in the instruction list
  Node *earlieruse;  // previous use of the same temporary register
};

struct Node {
  short op;     // full operator code, size included
  // Parents that reference this node: an int, as one value (the right
  // side of a chain of assignments) may have more than 32,767 of them.
  int count;
  Symbol *syms[3];
  Node *kids[2];
  Node *link;   // next root of the forest
  NodeX x;
};

// ----- Forest construction -----
struct Tree;

// Nodes inserted in the node table since it was last emptied.
extern int dagcount;
// The last root of the forest being built; the roots form a ring through
// link until treetoforest opens it.
extern Node *forest;

// Converts one statement-level tree (null only flushes) and appends the
// accumulated forest to the code list as a generated-code entry; jumps to
// label tlab when tp is true, to flab when it is false (0: none).
void treetoforest(Tree *tp, int tlab, int flab);
// Lists the roots of tp in the pending forest; returns the node of its
// value, or null.
Node *buildnodes(Tree *tp, int tlab, int flab);
// A node that is never shared; adds 1 to each kid's count.
Node *freshnode(int op, Node *l, Node *r, Symbol *sym);
// The node table's node for (op, l, r, sym), built when there is none.
Node *sharednode(int op, Node *l, Node *r, Symbol *sym);
// Empties the node table.
void cleardag();
// Makes p the last root of the forest unless it is listed already.
void addroot(Node *p);
// The static storage cell of a constant, as a tree naming it.
Tree *constcell(Tree *tp);

// ----- The per-function passes over the code list -----

// The most bytes a frame's locals, or the arguments of one call, may take:
// the targets count frame offsets in an int, and keep room for alignment,
// saved registers and spills beyond this.
enum { MAXFRAMEBYTES = 2147483647 - (1 << 24) };
// The bytes an object of type ty takes at most in a frame or argument
// area: its size with the alignment padding before it.
long long framebytesof(Type *ty);

// Declares locals and runs the back end's genforest over every forest;
// caller and callee are the parallel null-terminated parameter vectors.
void lowercodelist(Symbol *caller[], Symbol *callee[]);
// Emits the code list through the back end.
void emitcode();
// The label at the end of label's chain of equated labels.
Symbol *equated(Symbol *label);

// Debugging dump of a node (or, with p null, of the current forest) to the
// standard output when fd is 1, else to the standard error stream.
void printforest(Node *p, int fd);

#endif
