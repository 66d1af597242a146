// Pieces of the x86/win32 target that the x86/linux target shares: the
// read-modify-write cost, the tree comparison behind it and the x87 stack
// check.
#ifndef CC_X86_H
#define CC_X86_H

struct Node;
struct Symbol;

// The register model both x86 targets share; only the names differ.
struct X86Registers {
  Symbol *intreg[32], *shortreg[32], *charreg[32], *fltreg[32];
  Symbol *quo, *rem;  // eax with edx, edx with eax
  Symbol *intwild, *shortwild, *charwild, *fltwild;
};

// Builds r's registers with the assembler's names of the 32-, 16- and 8-bit
// registers (null for the numbers 4 and 5, esp and ebp) and of eax and edx
// as halves of a pair.
void x86makeregs(X86Registers *r, const char *const names32[8],
                 const char *const names16[8], const char *const names8[4]);
// The register class of values of a kind (the rmap operation).
Symbol *x86rmapfor(const X86Registers &r, int kind);
// The register masks of every function: temporaries only, no variables.
void x86setmasks();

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
