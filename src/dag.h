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
// node is built.
struct NodeX {
  unsigned char listed : 1;        // the node is a forest root
  unsigned char registered : 1;    // its register is decided
  unsigned char written : 1;       // it has been emitted
  unsigned char ismove : 1;        // a register-to-register copy
  unsigned char mayrequate : 1;    // a copy into a temporary requate may drop
  unsigned char spillcode : 1;     // spilled registers, or is spill code
  unsigned char recomputable : 1;  // a temporary load that may be recomputed
  MatchState *matchstate;
  short inst;        // nonterminal emitted as an instruction, 0 inside one
  Node *kids[3];          // instructions whose registers this one reads
  Node *prevnode, *nextnode;  // neighbours in the instruction list
  Node *earlieruse;  // previous use of the same temporary register
  short argindex;    // an ARG's position among its call's arguments
};

struct Node {
  short op;     // full operator code, size included
  short count;  // parents that reference this node
  Symbol *syms[3];
  Node *kids[2];
  Node *link;   // next root of the forest
  NodeX x;
};

// Debugging dump of a node (or, with p null, of the current forest) to the
// standard output when fd is 1, else to the standard error stream.
void printforest(Node *p, int fd);

#endif
