// Symbols: scoped hash tables, constants, labels, temporaries and
// generated names.
#include "sym.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "error.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "simp.h"
#include "target.h"
#include "types.h"

static SymbolTable consttable = {CONSTANTS, nullptr, nullptr, 0, 0, nullptr,
                                  nullptr, ARENA_PERMANENT, 0, false};
static SymbolTable externtable = {GLOBAL, nullptr, nullptr, 0, 0, nullptr,
                                  nullptr, ARENA_PERMANENT, 0, false};
static SymbolTable globaltable = {GLOBAL, nullptr, nullptr, 0, 0, nullptr,
                                  nullptr, ARENA_PERMANENT, 0, false};
static SymbolTable tagtable = {GLOBAL, nullptr, nullptr, 0, 0, nullptr,
                               nullptr, ARENA_PERMANENT, 0, false};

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
static int tablecount;

// Mixes all bits of a key into the top ones (Fibonacci hashing).
static unsigned mix(uint64_t key) {
  return (unsigned)((key * 0x9E3779B97F4A7C15u) >> 32);
}

// Names are interned, so a name's chain comes from its address.
static unsigned namehash(const char *name) {
  return mix((uint64_t)(uintptr_t)name);
}

SymbolTable *newtable(SymbolTable *outer, int lev) {
  SymbolTable *tp;
  NEW0(tp, ARENA_FUNCTION);
  tp->outer = outer;
  tp->level = lev;
  tp->arena = ARENA_FUNCTION;
  tp->serial = ++tablecount;
  if (outer) {
    tp->lastsym = outer->lastsym;
    tp->root = outer->root ? outer->root : outer;
  }
  return tp;
}

// Relinks the entries into twice as many chains (16 at first).  Rare, so
// kept out of line: enter stays small.
[[gnu::noinline]] static void growtable(SymbolTable *tp, unsigned (*hash)(SymbolEntry *)) {
  unsigned n = tp->nbuckets ? 2 * tp->nbuckets : 16;
  SymbolEntry **b = (SymbolEntry **)arenazero(n * sizeof *b, tp->arena);
  for (unsigned i = 0; i < tp->nbuckets; i++)
    for (SymbolEntry *e = tp->buckets[i], *link; e; e = link) {
      link = e->link;
      SymbolEntry **head = &b[hash(e) & (n - 1)];
      e->link = *head;
      *head = e;
    }
  tp->buckets = b;
  tp->nbuckets = n;
}

static unsigned entryname(SymbolEntry *e) { return namehash(e->sym.name); }

// Links entry e into tp: at the head of its list, and into the chain that
// hash picks for it when tp is a root table.  The names of a local table
// are found through their bindings, so it keeps no chains.
static void enter(SymbolTable *tp, SymbolEntry *e,
                  unsigned (*hash)(SymbolEntry *)) {
  if (tp->outer == nullptr) {
    if (tp->count >= tp->nbuckets)
      growtable(tp, hash);
    SymbolEntry **head = &tp->buckets[hash(e) & (tp->nbuckets - 1)];
    e->link = *head;
    *head = e;
  }
  e->table = tp;
  tp->count++;
  e->sym.chain = tp->lastsym;
  tp->lastsym = &e->sym;
  // File-scope identifiers are looked up for every word of the input: the
  // name's string entry holds the newest, as the chains would give it.
  if (tp == &globaltable)
    internedentry(e->sym.name)->global = e;
}

// Bindings: each name's string entry holds the entries of open local
// scopes that carry it, newest first, linked through their shadow.
static SymbolEntry **bindingof(const char *name) {
  return &internedentry(name)->binding;
}

static void bind(SymbolEntry *e) {
  SymbolEntry **b = bindingof(e->sym.name);
  e->shadow = *b;
  *b = e;
}

static void unbind(SymbolEntry *e) {
  SymbolEntry **q = bindingof(e->sym.name);
  while (*q != e) {
    assert(*q);
    q = &(*q)->shadow;
  }
  *q = e->shadow;
}

// Ends table tp's scope: its names no longer bind to its entries.  The
// entries of a local table head its list of symbols.
static void closetable(SymbolTable *tp) {
  for (Symbol *p = tp->lastsym; p && ((SymbolEntry *)p)->table == tp;
       p = p->chain)
    unbind((SymbolEntry *)p);
  tp->closed = true;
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
  enter(tp, e, entryname);
  if (tp->outer)
    bind(e);
  return &e->sym;
}

static SymbolEntry *findentry(const char *name, SymbolTable *tp) {
  if (tp->nbuckets == 0)
    return nullptr;
  for (SymbolEntry *e = tp->buckets[namehash(name) & (tp->nbuckets - 1)]; e;
       e = e->link)
    if (e->sym.name == name)
      return e;
  return nullptr;
}

// In a local scope the name's newest binding of the same chain of tables
// is the one in scope: bindings of closed scopes are gone, and scopes
// close innermost first.
Symbol *findsymbol(const char *name, SymbolTable *tp) {
  assert(tp);
  if (tp->outer) {
    assert(!tp->closed);
    for (SymbolEntry *e = *bindingof(name); e; e = e->shadow)
      if (e->table->root == tp->root && e->table->level <= tp->level)
        return &e->sym;
    tp = tp->root;
  }
  SymbolEntry *e =
      tp == &globaltable ? internedentry(name)->global : findentry(name, tp);
  return e ? &e->sym : nullptr;
}

Symbol *movesymbol(const char *name, SymbolTable *from, SymbolTable *to) {
  assert(!from->outer && !to->outer);
  // The name's string entry would still hold a file-scope identifier.
  assert(from != &globaltable);
  SymbolEntry **q = from->nbuckets
                        ? &from->buckets[namehash(name) & (from->nbuckets - 1)]
                        : nullptr;
  for (; q && *q; q = &(*q)->link)
    if ((*q)->sym.name == name)
      break;
  assert(q && *q);
  SymbolEntry *p = *q;
  *q = p->link;
  from->count--;
  Symbol **r = &from->lastsym;
  while (*r && *r != &p->sym)
    r = &(*r)->chain;
  assert(*r == &p->sym);
  *r = p->sym.chain;
  enter(to, p, entryname);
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
  if (tagtab->level == leaving) {
    closetable(tagtab);
    tagtab = tagtab->outer;
  }
  if (identtab->level == leaving) {
    if (warnlevel >= 2)
      checkblocksize(leaving);
    closetable(identtab);
    identtab = identtab->outer;
  }
}

int newlabels(int n) {
  int first = labelcount;
  labelcount += n;
  return first;
}

// Label numbers are dense: a function's labels sit in one array indexed
// by number, each slot marked with the serial number of the label table
// that owns it.
struct LabelSlot {
  int serial;
  Symbol *sym;
};
static LabelSlot *labelslots;
static size_t nlabelslots;

static LabelSlot *labelslot(int n) {
  assert(n >= 0);
  if ((size_t)n >= nlabelslots) {
    size_t m = nlabelslots ? nlabelslots : 1024;
    while (m <= (size_t)n)
      m *= 2;
    labelslots = (LabelSlot *)realloc(labelslots, m * sizeof *labelslots);
    assert(labelslots);
    memset(labelslots + nlabelslots, 0,
           (m - nlabelslots) * sizeof *labelslots);
    nlabelslots = m;
  }
  return &labelslots[n];
}

static unsigned entrylabel(SymbolEntry *e) { return mix(e->sym.u.l.label); }

Symbol *labelsymbol(int n) {
  assert(labeltab);
  LabelSlot *slot = labelslot(n);
  if (slot->serial == labeltab->serial && slot->sym)
    return slot->sym;
  SymbolEntry *e;
  NEW0(e, ARENA_FUNCTION);
  e->sym.name = interndecimal(n);
  e->sym.scope = LABELS;
  e->sym.generated = 1;
  e->sym.u.l.label = n;
  enter(labeltab, e, entrylabel);
  slot->serial = labeltab->serial;
  slot->sym = &e->sym;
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

// The chain of a constant: the first word of its value, mixed with what
// sametype must find equal too: a basic type, which is the same only as
// itself, or else the type operator.  Constants of the same value and
// different basic types (0 of int, of unsigned, of char...) are then on
// different chains.
static unsigned constkey(Type *ty, const Value &v) {
  uint64_t key = v.unsval;
  switch (ty->op) {
  case INT: case UNSIGNED: case FLOAT:
    key ^= (uint64_t)(uintptr_t)ty;
    break;
  default:
    key ^= (uint64_t)ty->op;
    break;
  }
  return mix(key);
}

static unsigned entryvalue(SymbolEntry *e) {
  return constkey(e->sym.type, e->sym.u.c.value);
}

Symbol *internconst(Type *ty, Value v) {
  ty = unqual(ty);
  unsigned h = constkey(ty, v);
  SymbolEntry *head = consttab->nbuckets
                          ? consttab->buckets[h & (consttab->nbuckets - 1)]
                          : nullptr;
  for (SymbolEntry *e = head; e; e = e->link)
    if ((e->sym.type == ty || sametype(ty, e->sym.type, 1)) &&
        samevalue(ty, v, e->sym.u.c.value))
      return &e->sym;
  SymbolEntry *e;
  NEW0(e, ARENA_PERMANENT);
  Symbol *p = &e->sym;
  p->name = constanttext(ty, v);
  p->scope = CONSTANTS;
  p->sclass = STATIC;
  p->type = ty;
  p->u.c.value = v;
  enter(consttab, e, entryvalue);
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
  unsigned arena = lev > PARAM ? ARENA_FUNCTION : ARENA_PERMANENT;
  NEW0(p, arena);
  p->name = decimaltext(newlabels(1), arena);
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

// The typedef for ty in the innermost scope that has one, the first
// declared there.
Symbol *typedefname(Type *ty) {
  assert(identtab);
  for (SymbolTable *tp = identtab; tp; tp = tp->outer) {
    Symbol *found = nullptr;
    for (Symbol *p = tp->lastsym; p && ((SymbolEntry *)p)->table == tp;
         p = p->chain)
      if (p->type == ty && p->sclass == TYPEDEF)
        found = p;
    if (found)
      return found;
  }
  return nullptr;
}
