// Symbols: scoped hash tables, constants, labels, temporaries and
// generated names.
#include "sym.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "error.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "simp.h"
#include "target.h"
#include "types.h"

static SymbolTable consttable = {CONSTANTS, nullptr, {}, nullptr};
static SymbolTable externtable = {GLOBAL, nullptr, {}, nullptr};
static SymbolTable globaltable = {GLOBAL, nullptr, {}, nullptr};
static SymbolTable tagtable = {GLOBAL, nullptr, {}, nullptr};

SymbolTable *consttab = &consttable;
SymbolTable *externtab = &externtable;
SymbolTable *globaltab = &globaltable;
SymbolTable *identtab = &globaltable;
SymbolTable *tagtab = &tagtable;
SymbolTable *labeltab;
int level = GLOBAL;
List uselocs, usesyms;

static int labelcount = 1;
static int tempcount;

// Names are interned, so a name's bucket comes from its address.
static unsigned namebucket(const char *name) {
  return (unsigned)(uintptr_t)name & 255;
}

SymbolTable *newtable(SymbolTable *outer, int lev) {
  SymbolTable *tp;
  NEW0(tp, ARENA_FUNCTION);
  tp->outer = outer;
  tp->level = lev;
  if (outer)
    tp->lastsym = outer->lastsym;
  return tp;
}

// Links entry e into bucket h of tp and at the head of its chain.
static void enter(SymbolTable *tp, unsigned h, SymbolEntry *e) {
  e->link = tp->buckets[h];
  tp->buckets[h] = e;
  e->sym.chain = tp->lastsym;
  tp->lastsym = &e->sym;
}

Symbol *addsymbol(const char *name, SymbolTable **table, int level,
                  unsigned arena) {
  SymbolTable *tp = *table;
  assert(tp);
  assert(level == 0 || level >= tp->level);
  if (level > 0 && tp->level < level)
    tp = *table = newtable(tp, level);
  SymbolEntry *e;
  NEW0(e, arena);
  e->sym.name = name;
  e->sym.scope = level;
  enter(tp, namebucket(name), e);
  return &e->sym;
}

Symbol *findsymbol(const char *name, SymbolTable *tp) {
  assert(tp);
  unsigned h = namebucket(name);
  for (; tp; tp = tp->outer)
    for (SymbolEntry *e = tp->buckets[h]; e; e = e->link)
      if (e->sym.name == name)
        return &e->sym;
  return nullptr;
}

Symbol *movesymbol(const char *name, SymbolTable *from, SymbolTable *to) {
  unsigned h = namebucket(name);
  SymbolEntry **q = &from->buckets[h];
  for (; *q; q = &(*q)->link)
    if ((*q)->sym.name == name)
      break;
  assert(*q);
  SymbolEntry *p = *q;
  *q = p->link;
  Symbol **r = &from->lastsym;
  while (*r && *r != &p->sym)
    r = &(*r)->chain;
  assert(*r == &p->sym);
  *r = p->sym.chain;
  enter(to, h, p);
  return &p->sym;
}

void visitsymbols(SymbolTable *tp, int level, void (*fn)(Symbol *, void *),
                  void *cl) {
  assert(tp);
  while (tp && tp->level > level)
    tp = tp->outer;
  if (tp == nullptr || tp->level != level)
    return;
  SourceLocation saved = tokenloc;
  for (Symbol *p = tp->lastsym; p && p->scope == level; p = p->chain) {
    tokenloc = p->src;
    fn(p, cl);
  }
  tokenloc = saved;
}

void openscope() {
  if (++level == LOCAL)
    tempcount = 0;
}

// Large blocks are a portability risk: some compilers cap them at 127.
static void checkblocksize(int lev) {
  int n = 0;
  for (Symbol *p = identtab->lastsym; p && p->scope == lev; p = p->chain)
    if (++n >= 128) {
      reportwarning("more than 127 identifiers declared in a block\n");
      break;
    }
}

void closescope() {
  int leaving = level--;
  assert(level >= GLOBAL);
  droptypes(leaving);
  if (tagtab->level == leaving)
    tagtab = tagtab->outer;
  if (identtab->level == leaving) {
    if (warnlevel >= 2)
      checkblocksize(leaving);
    identtab = identtab->outer;
  }
}

int newlabels(int n) {
  int first = labelcount;
  labelcount += n;
  return first;
}

Symbol *labelsymbol(int n) {
  assert(labeltab);
  unsigned h = (unsigned)n & 255;
  for (SymbolEntry *e = labeltab->buckets[h]; e; e = e->link)
    if (e->sym.u.l.label == n)
      return &e->sym;
  SymbolEntry *e;
  NEW0(e, ARENA_FUNCTION);
  e->sym.name = interndecimal(n);
  e->sym.scope = LABELS;
  e->sym.generated = 1;
  e->sym.u.l.label = n;
  enter(labeltab, h, e);
  IR->namesymbol(&e->sym);
  return &e->sym;
}

// Equal floating constants: zeros only of the same sign; NaN never.
static bool samefloat(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// The value comparison of internconst, by the constant's type operator.
static bool samevalue(Type *ty, const Value &a, const Value &b) {
  switch (ty->op) {
  case INT: case UNSIGNED:
    return a.unsval == b.unsval;
  case FLOAT:
    return samefloat(a.fltval, b.fltval);
  case POINTER: case ARRAY:
    return a.ptrval == b.ptrval;
  case FUNCTION:
    return a.fnval == b.fnval;
  }
  assert(0);
  return false;
}

// Constants of array and function types have no type symbol; the others
// are named for the back end unless they live in memory.
static bool immediate(Type *ty) {
  return ty->op != ARRAY && ty->op != FUNCTION && ty->u.sym &&
         !ty->u.sym->addressed;
}

Symbol *internconst(Type *ty, Value v) {
  ty = unqual(ty);
  unsigned h = v.unsval & 255;
  for (SymbolEntry *e = consttab->buckets[h]; e; e = e->link)
    if (sametype(ty, e->sym.type, 1) && samevalue(ty, v, e->sym.u.c.value))
      return &e->sym;
  SymbolEntry *e;
  NEW0(e, ARENA_PERMANENT);
  Symbol *p = &e->sym;
  p->name = constanttext(ty, v);
  p->scope = CONSTANTS;
  p->sclass = STATIC;
  p->type = ty;
  p->u.c.value = v;
  enter(consttab, h, e);
  if (immediate(ty))
    IR->namesymbol(p);
  p->defined = 1;
  return p;
}

Symbol *intconstsym(int n) {
  Value v;
  memset(&v, 0, sizeof v);
  v.intval = n;
  return internconst(inttype, v);
}

Symbol *stringconst(const char *s) {
  Value v;
  memset(&v, 0, sizeof v);
  v.ptrval = (void *)internstring(s);
  Symbol *p = internconst(arrayof(chartype, (int)strlen(s) + 1, 0), v);
  if (p->u.c.loc == nullptr)
    p->u.c.loc = newgenerated(STATIC, p->type, GLOBAL);
  return p;
}

const char *constanttext(Type *ty, Value v) {
  ty = unqual(ty);
  switch (ty->op) {
  case INT:
    if (v.intval == (int)v.intval)
      return interndecimal((int)v.intval);
    return formatstring("%D", v.intval);
  case UNSIGNED:
    v.unsval &= lowbits(8 * ty->size);
    if (v.unsval & ~0xFFFFFFFFull) {
      char hex[24];
      snprintf(hex, sizeof hex, "0x%llx", v.unsval);
      return formatstring("%s", hex);
    }
    if (v.unsval & ~0x7FFFull)
      return formatstring("0x%X", (unsigned)v.unsval);
    return formatstring("%U", v.unsval);
  case FLOAT:
    return formatstring("%g", (double)v.fltval);
  case ARRAY:
    if (ty->type == chartype || ty->type == signedchartype ||
        ty->type == unsignedchartype)
      return (const char *)v.ptrval;
    return formatstring("%p", v.ptrval);
  case POINTER:
    return formatstring("%p", v.ptrval);
  case FUNCTION:
    return formatstring("%p", (void *)v.fnval);
  }
  assert(0);
  return nullptr;
}

Symbol *newgenerated(int sclass, Type *ty, int lev) {
  Symbol *p;
  NEW0(p, lev > PARAM ? ARENA_FUNCTION : ARENA_PERMANENT);
  p->name = interndecimal(newlabels(1));
  p->scope = lev;
  p->sclass = sclass;
  p->type = ty;
  p->generated = 1;
  if (lev == GLOBAL)
    IR->namesymbol(p);
  return p;
}

Symbol *maketemp(int sclass, Type *ty) {
  Symbol *p;
  NEW0(p, ARENA_FUNCTION);
  p->name = interndecimal(++tempcount);
  p->scope = level < LOCAL ? LOCAL : level;
  p->sclass = sclass;
  p->type = ty;
  p->temporary = 1;
  p->generated = 1;
  return p;
}

Symbol *basictemp(int sclass, int op, int size) {
  Symbol *p = maketemp(sclass, basictype(op, size));
  IR->local(p);
  p->defined = 1;
  return p;
}

Symbol *supportsymbol(int sclass, const char *name, Type *ty) {
  Symbol *p;
  if (sclass == EXTERN)
    p = addsymbol(internstring(name), &globaltab, GLOBAL, ARENA_PERMANENT);
  else {
    NEW0(p, ARENA_PERMANENT);
    p->name = internstring(name);
    p->scope = GLOBAL;
  }
  p->sclass = sclass;
  p->type = ty;
  IR->namesymbol(p);
  p->defined = 1;
  return p;
}

void noteuse(Symbol *p, SourceLocation loc) {
  SourceLocation *cp;
  NEW(cp, ARENA_PERMANENT);
  *cp = loc;
  p->uselist = listappend(cp, p->uselist);
}

void notepoint(SymbolTable *tp, SourceLocation *loc) {
  uselocs = listappend(loc, uselocs);
  usesyms = listappend(tp->lastsym, usesyms);
}

Symbol *typedefname(Type *ty) {
  SymbolTable *tp = identtab;
  assert(tp);
  for (; tp; tp = tp->outer)
    for (SymbolEntry *head : tp->buckets)
      for (SymbolEntry *e = head; e; e = e->link)
        if (e->sym.type == ty && e->sym.sclass == TYPEDEF)
          return &e->sym;
  return nullptr;
}
