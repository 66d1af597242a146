// Constant folding and simplification, and constant expressions.
#ifndef CC_SIMP_H
#define CC_SIMP_H

#include "tree.h"

extern int constcontext;  // non-zero while a constant is required
extern int castdepth;     // non-zero while a cast is being converted

Tree *foldtree(int op, Type *ty, Tree *l, Tree *r);
Tree *requireconst(int tok);
int parseintconst(int tok, int fallback);
long long parseconstvalue(int tok, long long fallback);
int powerof2(unsigned long long u);
unsigned long long lowbits(int n);
long long signextend(unsigned long long v, Type *ty);

#endif
