// Token codes, token names and kinds, and the lexer's token state.
#ifndef CC_LEX_H
#define CC_LEX_H

#include "sym.h"

// Codes 1 to 16 double as the type operators; single-character operators use
// their character code.
enum {
  FLOAT = 1, DOUBLE, CHAR, SHORT, INT, UNSIGNED, POINTER, VOID, STRUCT, UNION,
  FUNCTION, ARRAY, ENUM, LONG, CONST, VOLATILE,
  ID = 32, FCON = 34, ICON, SCON,
  INCR = 39, DECR = 48, DEREF, ANDAND, OROR, LEQ, EQL, NEQ, GEQ, RSHIFT, LSHIFT,
  ELLIPSIS = 64, SIZEOF,
  AUTO = 67, BREAK, CASE, CONTINUE, DEFAULT, DO, ELSE, EXTERN, FOR, GOTO, IF,
  REGISTER, RETURN, SIGNED, STATIC, SWITCH, TYPEDEF, WHILE, TYPECODE, FIRSTARG,
  STDCALL, ARGWORD,
  EOI = 127
};

// The name "%k" prints for each code, and each code's kind.
extern const char *const tokennames[128];
extern const char tokenkinds[128];

extern int curtok;
extern const char *tokentext;
extern Symbol *tokensym;
extern SourceLocation tokenloc;

int gettoken();
// Makes the Windows dialect's keyword (__stdcall) a keyword.
void windowskeywords();

#endif
