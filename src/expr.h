// The expression parser: comma expressions down to primaries.
#ifndef CC_EXPR_H
#define CC_EXPR_H

#include "tree.h"

// Generic operator of each operator token (0 for other tokens).
extern int optable[128];
// Binary precedence of each token (0 for non-operators).
extern char precedence[128];

Tree *commaexpr(int tok);
Tree *effectexpr(int tok);
Tree *assignexpr(int tok);
Tree *condexpr();
Tree *binaryexpr(int k);
Tree *unaryexpr();
Tree *postfixexpr(Tree *p);
Tree *primaryexpr();
Tree *fieldexpr(Tree *p, const char *name);
Tree *callexpr(Tree *f, Type *fty, SourceLocation loc);
Tree *updatetree(int tok, Tree *v, Tree *e);
const char *calleename(Tree *f);
Tree *guardnull(Tree *p);

#endif
