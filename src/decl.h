// Declarations, declaration specifiers, function definitions and the
// translation unit.
#ifndef CC_DECL_H
#define CC_DECL_H

#include "sym.h"

struct Type;
struct SwitchState;

// The function being defined, and the hidden pointer through which it
// returns a struct (null when it returns none).
extern Symbol *curfunc;
extern Symbol *retv;
// The source labels of the function being defined.
extern SymbolTable *stmtlabels;

// The Windows dialect's "#pragma pack": the largest alignment of a member
// of the structures defined from here on, 0 for none.
extern int structpack;
void packpragma(const char *argument);

void translationunit();
void finishunit();
// A type name, for casts, sizeof and __typecode.
Type *parsetypename();
Type *specifiers(int *sclass);
// Parses a declarator and applies it to base; params, when non-null,
// receives the first parameter list, left open.
Type *declarator(Type *base, const char **name, Symbol ***params,
                 int abstract);
void globalinit(Symbol *p, int force);
void defineglobal(Symbol *p, int seg);
void compoundstmt(int loop, SwitchState *swp, int lev);

#endif
