// Pieces of the x86/win32 target that the x86/linux target shares: the
// read-modify-write cost, the tree comparison behind it and the x87 stack
// check.
#ifndef CC_X86_H
#define CC_X86_H

struct Node;

// The register numbers of the general registers.
enum { X86EAX = 0, X86ECX = 1, X86EDX = 2, X86EBX = 3, X86ESI = 6, X86EDI = 7 };

// 3 when the ASGN p stores back to the very address its value was loaded
// from (an in-place update), else MAXCOST.
int rmwcost(Node *p);
// Whether the trees a and b have equal operators, symbols and kids.
bool x86sametree(const Node *a, const Node *b);
// The x87 depth after instruction p, starting from depth; reports an
// expression that needs more than eight stack slots.
int x86ckstack(Node *p, int depth);
// The shared emitter's walk over an instruction list, followed by the pop
// (the target's spelling of "fstp st(0)") of each discarded x87 value.
void x86emitlist(Node *list, const char *pop);
// Whether a shift count is a constant, or a temporary holding one, so that
// the immediate form of the shift applies.
bool x86constcount(const Node *count);

#endif
