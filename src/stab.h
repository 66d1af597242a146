// Stabs debugging output: the debugging hooks of the sparc, mips and x86/linux
// targets, written as ".stabs", ".stabn" and ".stabd" directives.
#ifndef CC_STAB_H
#define CC_STAB_H

#include "sym.h"

struct Type;

// Prefix of the labels the directives refer to ("L"; ELF targets set
// ".LL" in their progbeg).
extern const char *stabprefix;
// The number a debugger gives the first floating-point register (32 unless
// a target sets another).
extern int stabfregbase;

void stabinit(const char *file, int argc, char *argv[]);
void stabend(SourceLocation *end, Symbol *first, SourceLocation *uses[],
             Symbol *used[], void *unused);
void stabline(SourceLocation *loc);
// A line record at function f's first address; a target's function
// operation calls it right after f's label.
void stabentry(Symbol *f);
void stabblock(int brace, int level, Symbol *locals[]);
void stabsym(Symbol *p);
void stabtype(Symbol *p);
// Numbers ty and the types it refers to, prints the definitions now due,
// and returns ty's stab type number.
int stabtypeno(Type *ty);

#endif
