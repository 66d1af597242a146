// Stand-in for the sym module until it is written; the stand-in front end
// accepts only an empty translation unit, so nothing is compiled silently.
#include "sym.h"

SymbolTable *consttab, *externtab, *globaltab, *identtab, *tagtab, *labeltab;
int level = GLOBAL;
List uselocs, usesyms;
void visitsymbols(SymbolTable *, int, void (*)(Symbol *, void *), void *) {}
const char *constanttext(Type *, Value) { return "0"; }
Symbol *addsymbol(const char *name, SymbolTable **, int lev, unsigned arena) {
  Symbol *p;
  NEW0(p, arena);
  p->name = name;
  p->scope = lev;
  return p;
}
Symbol *findsymbol(const char *, SymbolTable *) { return nullptr; }
