// Stand-in for the types module until it is written; the stand-in front end
// accepts only an empty translation unit, so nothing is compiled silently.
#include "lex.h"
#include "types.h"

Type *inttype, *voidptype, *widechar;
static Type placeholder = {INT, nullptr, 4, 4, {nullptr}, {}, nullptr};
void setuptypes(int, char *[]) { inttype = voidptype = widechar = &placeholder; }
void typewords(Type *, FILE *f) { fputs("int", f); }
Type *functionof(Type *ty, Type **, int) { return ty; }
