// The shared code generator of the native targets: instruction selection
// over a target's generated matcher, reduction to an instruction list,
// template emission, register allocation and spilling, frames and the
// outgoing-argument area.
#ifndef CC_GEN_H
#define CC_GEN_H

#include "dag.h"
#include "sym.h"
#include "target.h"

// Register sets.
enum { IREG = 0, FREG = 1, NREGSETS = 2 };

// A machine register; the x.regnode of a register symbol or variable.
struct RegisterDesc {
  Symbol *vbl;    // register variable living here, or null
  short set;      // IREG or FREG
  short number;   // 0 to 31 within the set
  unsigned mask;  // bits of the set the register occupies
};

// ----- Registers and masks (targets set all four per function) -----
extern unsigned freeregs[NREGSETS];  // free now
extern unsigned usedregs[NREGSETS];  // used anywhere in the function
extern unsigned tempregs[NREGSETS];  // available to temporaries
extern unsigned varregs[NREGSETS];   // available to register variables

// A register symbol named by formatting n with fmt, with number n, set set
// and mask shifted left by n; in ARENA_PERMANENT.
Symbol *newregister(const char *fmt, int n, unsigned mask, int set);
// A wildcard standing for any register of the 32-entry array regs, which
// holds its registers when the wildcard is made and keeps them.
Symbol *newwildcard(Symbol **regs);

// rs itself, or one register of rs's class whose mask lies within masks of
// its set, claimed; null when none is free.
Symbol *findfreereg(Symbol *rs, const unsigned masks[]);
// Claims r when all of its bits are free; null otherwise.
Symbol *claimreg(Symbol *r);
void freereg(Symbol *r);
void assignreg(Node *p, Symbol *r);
// Forces p's kid n into register r, inserting a copy when the kid is
// committed elsewhere.
void targetkid(Node *p, int n, Symbol *r);
// The number of p's result register.
int regindex(Node *p);
// 1 when p reads a register variable or temporary: INDIR of VREGP.
int readsreg(Node *p);

// Allocates registers for one instruction.
void ralloc(Node *p);
// Frees every register of mask in set for the instruction here, spilling
// live values.
void spillmask(unsigned mask, int set, Node *here);

// Copy elimination at emission: 1 when copy q need not be printed.
int requate(Node *q);
int isnullmove(Node *p);

// ----- Frames and arguments -----
extern int frameoffset;  // bytes of locals so far, growing downward
extern int framemax;     // largest frameoffset at any block end
extern int framebytes;   // the current function's frame size (%F)
extern int argbytes;     // outgoing-argument bytes since the last call
extern int argmax;       // largest argbytes of the function

void blockbeg(BlockEnv *e);
void blockend(BlockEnv *e);
// Gives an AUTO symbol a frame slot.
void placeauto(Symbol *p);
// The offset of the next outgoing argument.
int argslot(int align, int size);
// Tries to keep a REGISTER symbol in one of regs; 1 when it stays one.
int regvarrequest(Symbol *p, Symbol *regs);

// ----- Selection, reduction and emission -----
// 1 for operators that produce a value, indexed by opindex.
extern const char NeedsReg[];
extern int gentrace;       // "-d": trace the code generator
extern Node *lastforest;   // the last forest given to nativegen
extern int salign, dalign; // alignments of the current block copy

// genforest and emitforest of the native targets.
Node *nativegen(Node *forest);
void emitinstrs(Node *list);
// Emits p as derived for nonterminal nt.
void emittemplate(Node *p, int nt);

void selectinstr(Node *p);
void markcover(Node *p, int nt);
// Marks p, covered for nt by an instruction rule, as that instruction.
void coverinstr(Node *p, int nt);
// Reports a node whose cover has no rule for the nonterminal wanted.
void badcover(Node *p);
int findrule(Node *p, int nt);
Node *substcse(Node *p, int nt);
void prepnode(Node *p);
Node **gatherkids(Node *p, Node **pp);
void linkinstr(Node *p, Node *next);
void finishcall(Node *p);

// Structure copies through the target's blkfetch, blkstore and blkloop;
// dreg and sreg are register numbers, tmps at least two of them.
void copyblock(int dreg, int doff, int sreg, int soff, int size, int tmps[]);
void copypieces(int k, int dreg, int doff, int sreg, int soff, int size,
                int tmps[]);

// Sets gentrace when an argument is "-d".
void codegenflags(int argc, char *argv[]);

// ----- Cost functions of the generated matchers -----
int boundscost(Node *p, int lo, int hi);
int markcopy(Node *p);
int tryrecompute(Node *p);

// ----- Tracing (to the standard error stream) -----
void tracetree(Node *p);
void dumpcover(Node *p, int nt, int depth);

#endif
