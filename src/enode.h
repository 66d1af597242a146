// Operator typing: operand checks, the usual conversions, conversion trees,
// assignment, the conditional operator and call trees.
#ifndef CC_ENODE_H
#define CC_ENODE_H

#include "tree.h"

typedef Tree *(*TypingFunction)(int op, Tree *l, Tree *r);

// Typing function of each binary or assignment operator token.
extern TypingFunction typingtable[128];

Type *declaredtype(Tree *p);
void operanderror(int op, Tree *l, Tree *r);
Tree *typeshift(int op, Tree *l, Tree *r);
Tree *typearith(int op, Tree *l, Tree *r);
Tree *typebits(int op, Tree *l, Tree *r);
Tree *typelogic(int op, Tree *l, Tree *r);
Tree *typeorder(int op, Tree *l, Tree *r);
Tree *typeequal(int op, Tree *l, Tree *r);
Tree *typeplus(int op, Tree *l, Tree *r);
Tree *typeminus(int op, Tree *l, Tree *r);
Tree *typestore(int op, Tree *l, Tree *r);
Tree *storesymbol(Symbol *p, Tree *e);
Tree *typechoice(Tree *e, Tree *l, Tree *r);
Tree *addressthrough(Tree *p);
Type *assigntype(Type *xty, Tree *e);
Type *arithtype(Type *t1, Type *t2);
Type *widenedtype(Type *t);
Tree *convert(Tree *p, Type *ty);
int samepointee(Type *t1, Type *t2);
int isnullconst(Tree *e);
Tree *makecall(Tree *f, Type *ty, Tree *args, Symbol *temp);
// Arguments are trees, ended by a null pointer.
Tree *runtimecall(Symbol *func, Type *ty, ...);
// The call of a checking routine fn for pointer p plus offset, of type ty.
Tree *checkcall(Symbol *fn, Type *ty, Tree *p, Tree *offset);

#endif
