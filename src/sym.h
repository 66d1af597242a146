// Symbols, symbol tables, source locations and constant values.
#ifndef CC_SYM_H
#define CC_SYM_H

#include "alloc.h"

struct Type;
struct Node;
struct Field;
struct SymbolTable;
struct RegisterDesc;

struct SourceLocation {
  const char *file;
  int x, y;  // column (0-based) and line
};

// The constant union; integer members share the first word.  Integer
// constants are held in 64 bits, so that a target whose long is 8 bytes
// folds its longs exactly; a constant of a narrower type is kept sign- or
// zero-extended from its own width (valuetree), so the two members agree.
union Value {
  long long intval;
  unsigned long long unsval;
  long double fltval;
  void *ptrval;
  void (*fnval)();
};

// Back-end extension of a symbol; zero when the symbol is created.
struct SymbolX {
  const char *name;       // assembler name
  int offset;             // frame offset of a parameter or local
  Node *finaluse;         // latest node using this temporary's register
  int uses;               // instructions that read this temporary
  RegisterDesc *regnode;  // register of a register symbol or variable
  struct Symbol **wildcard;  // the 32 registers of a wildcard
};

enum { CONSTANTS = 1, LABELS, GLOBAL, PARAM, LOCAL };

struct Symbol {
  const char *name;
  int scope;
  SourceLocation src;
  Symbol *chain;
  List uselist;
  int sclass;
  unsigned structarg : 1;
  unsigned addressed : 1;
  unsigned computed : 1;
  unsigned temporary : 1;
  unsigned generated : 1;
  unsigned defined : 1;
  Type *type;
  float ref;
  union {
    struct {
      Value value;
      Symbol *loc;
    } c;
    struct {
      int label;
      Symbol *equatedto;
    } l;
    struct {
      Field *flist;
      unsigned cfields : 1;
      unsigned vfields : 1;
      SymbolTable *ftab;
    } s;
    struct {
      Value min, max;
    } range;
    int enumvalue;
    Symbol **idlist;  // enumeration constants of an enum tag
    int seg;
    struct {
      Node *cse;
    } t;
    struct {
      SourceLocation point;
      int exitlabel;
      int calls;
      Symbol **callee;
    } f;
    Symbol *alias;
  } u;
  SymbolX x;
};

// A scope's table: the chain of all symbols of this and the enclosing
// scopes, newest first, and for a root table (one without an outer table)
// chains keyed by name pointer, whose number doubles as the table fills.
// A table with an outer table is a local scope; its symbols are bound to
// their names instead (sym.cpp), so that a lookup does not search the
// enclosing scopes one by one.
struct SymbolEntry {
  Symbol sym;
  SymbolEntry *link;
  SymbolTable *table;    // the table holding this entry
  SymbolEntry *shadow;   // older binding of the same name, local scopes only
};

struct SymbolTable {
  int level;
  SymbolTable *outer;
  SymbolEntry **buckets;  // nbuckets chains, allocated at the first entry
  unsigned nbuckets, count;
  Symbol *lastsym;
  SymbolTable *root;      // the outermost table of the chain
  unsigned arena;         // where the table and its chains live
  int serial;             // tells tables apart after their arena is reused
  bool closed;            // its scope has ended
};

extern SymbolTable *consttab, *externtab, *globaltab, *identtab, *tagtab,
    *labeltab;
extern int level;  // current scope level
// Parallel lists of use locations and used symbols, for cross-reference.
extern List uselocs, usesyms;

// A new empty table at level lev inside outer, in ARENA_FUNCTION.
SymbolTable *newtable(SymbolTable *outer, int lev);
Symbol *addsymbol(const char *name, SymbolTable **table, int level,
                  unsigned arena);
Symbol *findsymbol(const char *name, SymbolTable *table);
// findsymbol(e->str, identtab), for the lexer, which has the string entry
// of every word at hand: at file scope that entry holds the symbol.
inline Symbol *findidentifier(InternEntry *e) {
  if (identtab != globaltab)
    return findsymbol(e->str, identtab);
  return e->global ? &e->global->sym : nullptr;
}
Symbol *movesymbol(const char *name, SymbolTable *from, SymbolTable *to);
void visitsymbols(SymbolTable *table, int level, void (*fn)(Symbol *, void *),
                  void *cl);
void openscope();
void closescope();
int newlabels(int n);
Symbol *labelsymbol(int n);
Symbol *internconst(Type *ty, Value v);
Symbol *intconstsym(int n);
Symbol *stringconst(const char *s);
const char *constanttext(Type *ty, Value v);
Symbol *newgenerated(int sclass, Type *ty, int level);
Symbol *maketemp(int sclass, Type *ty);
Symbol *basictemp(int sclass, int op, int size);
Symbol *supportsymbol(int sclass, const char *name, Type *ty);
void noteuse(Symbol *p, SourceLocation loc);
void notepoint(SymbolTable *table, SourceLocation *loc);
Symbol *typedefname(Type *ty);

#endif
