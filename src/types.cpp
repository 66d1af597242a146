// Types: hash-consed construction, the basic types from the target's
// metrics, compatibility and composition, and printing in words and in C
// declarator syntax.
#include "types.h"

#include <cassert>
#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <vector>

#include "error.h"
#include "main.h"
#include "ops.h"
#include "output.h"
#include "target.h"

Type *chartype, *doubletype, *floattype, *inttype, *longdoubletype, *longtype,
    *longlongtype, *shorttype, *signedchartype, *unsignedchartype,
    *unsignedlongtype, *unsignedshorttype, *unsignedtype,
    *unsignedlonglongtype, *voidtype;
Type *voidptype, *funcptype, *charptype, *uptrtype, *sptrtype, *widechar;

// The type cache, and the deepest scope of any tag type in it.
// Buckets of every type made, grown as they fill so that a lookup stays
// short however many types a program makes (a declarator of 100,000 "*"s).
static std::vector<Type *> typecache(128);
static size_t typecount;
static int deepesttag;
// The symbol of every pointer type.
static Symbol *pointersym;

// The tag symbol counts too: struct, union and enum types have no operand
// type, and thousands of tags would otherwise share one chain.
static unsigned typebucket(int op, const Type *ty, const Symbol *sym) {
  uint64_t h = ((uint64_t)(uintptr_t)ty ^ ((uint64_t)(uintptr_t)sym << 1)) *
               0x9E3779B97F4A7C15u;
  return ((unsigned)(h >> 32) ^ (unsigned)op) & (typecache.size() - 1);
}

static void growtypecache() {
  std::vector<Type *> old(typecache.size() * 2);
  old.swap(typecache);
  for (Type *t : old)
    while (t) {
      Type *next = t->link;
      unsigned h = typebucket(t->op, t->type, t->u.sym);
      t->link = typecache[h];
      typecache[h] = t;
      t = next;
    }
}

Type *interntype(int op, Type *ty, int size, int align, Symbol *sym) {
  if (typecount >= 2 * typecache.size())
    growtypecache();
  unsigned h = typebucket(op, ty, sym);
  // Functions carry prototypes and unsized arrays get completed later, so
  // neither is shared.
  if (op != FUNCTION && (op != ARRAY || size > 0))
    for (Type *t = typecache[h]; t; t = t->link)
      if (t->op == op && t->type == ty && t->size == size &&
          t->align == align && t->u.sym == sym)
        return t;
  Type *t;
  NEW0(t, ARENA_PERMANENT);
  t->op = op;
  t->type = ty;
  t->size = size;
  t->align = align;
  t->u.sym = sym;
  // A function type is never found again, nor dropped with a scope: it
  // stays out of the chains, which the prototypes of a header would
  // otherwise fill.
  if (op == FUNCTION)
    return t;
  t->link = typecache[h];
  typecache[h] = t;
  typecount++;
  return t;
}

int constbits = 32;

// All ones in the low bits of an n-bit value, capped at the constants'
// width.
static unsigned long long ones(int n) {
  if (n > constbits)
    n = constbits;
  return n >= 64 ? ~0ull : (1ull << n) - 1;
}

// One basic type with its symbol in tagtab and its range of values.
static Type *basic(int op, const char *name, TypeMetric m) {
  Symbol *p = addsymbol(internstring(name), &tagtab, GLOBAL, ARENA_PERMANENT);
  Type *ty = interntype(op, nullptr, m.size, m.align, p);
  assert(ty->align == 0 || ty->size%ty->align == 0);
  p->type = ty;
  p->addressed = m.outofline;
  switch (op) {
  case INT:
    p->u.range.max.intval = (long long)(ones(8 * ty->size) >> 1);
    p->u.range.min.intval = -p->u.range.max.intval - 1;
    break;
  case UNSIGNED:
    p->u.range.max.unsval = ones(8 * ty->size);
    p->u.range.min.unsval = 0;
    break;
  case FLOAT:
    if (ty->size == 4)
      p->u.range.max.fltval = FLT_MAX;
    else if (ty->size == 8)
      p->u.range.max.fltval = DBL_MAX;
    else
      p->u.range.max.fltval = LDBL_MAX;
    p->u.range.min.fltval = -p->u.range.max.fltval;
    break;
  default:
    assert(0);
  }
  return ty;
}

// "-NAMEmetric=size,align,outofline" overwrites that metric of the target.
static bool metricoption(const char *arg) {
  static const struct {
    const char *format;
    TypeMetric BackEndInterface::*metric;
  } forms[] = {
      {"-charmetric=%d,%d,%d", &BackEndInterface::charmetric},
      {"-shortmetric=%d,%d,%d", &BackEndInterface::shortmetric},
      {"-intmetric=%d,%d,%d", &BackEndInterface::intmetric},
      {"-longmetric=%d,%d,%d", &BackEndInterface::longmetric},
      {"-longlongmetric=%d,%d,%d", &BackEndInterface::longlongmetric},
      {"-floatmetric=%d,%d,%d", &BackEndInterface::floatmetric},
      {"-doublemetric=%d,%d,%d", &BackEndInterface::doublemetric},
      {"-longdoublemetric=%d,%d,%d", &BackEndInterface::longdoublemetric},
      {"-ptrmetric=%d,%d,%d", &BackEndInterface::ptrmetric},
      {"-structmetric=%d,%d,%d", &BackEndInterface::structmetric},
  };
  for (auto &f : forms) {
    int size, align, outofline;
    if (sscanf(arg, f.format, &size, &align, &outofline) == 3) {
      TypeMetric &m = IR->*f.metric;
      m.size = (unsigned char)size;
      m.align = (unsigned char)align;
      m.outofline = (unsigned char)outofline;
      return true;
    }
  }
  return false;
}

// The first candidate with the size and alignment of pointers.
static Type *pointersized(Type *const candidates[4]) {
  for (int i = 0; i < 4; i++)
    if (candidates[i]->size == voidptype->size &&
        candidates[i]->align == voidptype->align)
      return candidates[i];
  return nullptr;
}

static void setupwidechar(int argc, char *argv[]) {
  widechar = unsignedshorttype;
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "-wchar_t=unsigned_char") == 0)
      widechar = unsignedchartype;
    else if (strcmp(argv[i], "-wchar_t=unsigned_int") == 0)
      widechar = unsignedtype;
    else if (strcmp(argv[i], "-wchar_t=unsigned_short") == 0)
      widechar = unsignedshorttype;
}

void setuptypes(int argc, char *argv[]) {
  static int done;
  if (done++)
    return;
  for (int i = 1; i < argc; i++)
    if (strncmp(argv[i], "-unsigned_char=", 15) == 0)
      IR->unsigned_char = argv[i][15] & 1;
    else
      metricoption(argv[i]);
  constbits = IR->longmetric.size == 8 && IR->ptrmetric.size == 8 ? 64 : 32;
  chartype = basic(IR->unsigned_char ? UNSIGNED : INT, "char", IR->charmetric);
  doubletype = basic(FLOAT, "double", IR->doublemetric);
  floattype = basic(FLOAT, "float", IR->floatmetric);
  inttype = basic(INT, "int", IR->intmetric);
  longdoubletype = basic(FLOAT, "long double", IR->longdoublemetric);
  longtype = basic(INT, "long int", IR->longmetric);
  longlongtype = basic(INT, "long long int", IR->longlongmetric);
  shorttype = basic(INT, "short", IR->shortmetric);
  signedchartype = basic(INT, "signed char", IR->charmetric);
  unsignedchartype = basic(UNSIGNED, "unsigned char", IR->charmetric);
  unsignedlongtype = basic(UNSIGNED, "unsigned long", IR->longmetric);
  unsignedshorttype = basic(UNSIGNED, "unsigned short", IR->shortmetric);
  unsignedtype = basic(UNSIGNED, "unsigned int", IR->intmetric);
  unsignedlonglongtype =
      basic(UNSIGNED, "unsigned long long", IR->longlongmetric);
  Symbol *p = addsymbol(internstring("void"), &tagtab, GLOBAL, ARENA_PERMANENT);
  voidtype = interntype(VOID, nullptr, 0, 0, p);
  p->type = voidtype;

  pointersym = addsymbol(internstring("T*"), &tagtab, GLOBAL, ARENA_PERMANENT);
  pointersym->addressed = IR->ptrmetric.outofline;
  pointersym->u.range.min.ptrval = nullptr;
  pointersym->u.range.max.ptrval =
      (void *)(uintptr_t)ones(8 * IR->ptrmetric.size);
  voidptype = pointerto(voidtype);
  funcptype = pointerto(functionof(voidtype, nullptr, 1));
  charptype = pointerto(chartype);

  Type *const unsigneds[4] = {unsignedshorttype, unsignedtype,
                              unsignedlongtype, unsignedlonglongtype};
  Type *const signeds[4] = {shorttype, inttype, longtype, longlongtype};
  uptrtype = pointersized(unsigneds);
  if (uptrtype == nullptr)
    uptrtype = interntype(UNSIGNED, nullptr, voidptype->size, voidptype->align,
                          pointersym);
  sptrtype = pointersized(signeds);
  if (sptrtype == nullptr)
    sptrtype = interntype(INT, nullptr, voidptype->size, voidptype->align,
                          pointersym);
  setupwidechar(argc, argv);
}

// Every use of a variable takes the pointer to its type: the type keeps
// the one made last, which the cache would give again while the target's
// pointers are the same.
Type *pointerto(Type *ty) {
  Type *p = ty->pointer;
  if (p && p->size == IR->ptrmetric.size && p->align == IR->ptrmetric.align &&
      p->u.sym == pointersym)
    return p;
  return ty->pointer = interntype(POINTER, ty, IR->ptrmetric.size,
                                  IR->ptrmetric.align, pointersym);
}

Type *pointee(Type *ty) {
  if (isptr(ty))
    ty = unqual(ty)->type;
  else
    reporterror("type error: %s\n", "pointer expected");
  return isenum(ty) ? unqual(ty)->type : ty;
}

Type *arrayof(Type *ty, long long n, int align) {
  assert(ty);
  if (isfunc(ty)) {
    reporterror("illegal type `array of %t'\n", ty);
    return arrayof(inttype, n, align);
  }
  if (isarray(ty) && ty->size == 0)
    reporterror("missing array size\n");
  if (ty->size == 0) {
    if (unqual(ty) == voidtype)
      reporterror("illegal type `array of %t'\n", ty);
    else if (warnlevel >= 2)
      reportwarning("declaring type array of %t' is undefined\n", ty);
  } else if (n > INT_MAX / ty->size) {
    reporterror("size of `array of %t' exceeds %d bytes\n", ty, INT_MAX);
    n = 1;
  }
  return interntype(ARRAY, ty, (int)(n * ty->size),
                    align ? align : ty->align, nullptr);
}

Type *arraytoptr(Type *ty) {
  if (isarray(ty))
    return pointerto(unqual(ty)->type);
  reporterror("type error: %s\n", "array expected");
  return pointerto(ty);
}

Type *qualify(int op, Type *ty) {
  if (isarray(ty))
    return interntype(ARRAY, qualify(op, ty->type), ty->size, ty->align,
                      nullptr);
  if (isfunc(ty)) {
    reportwarning("qualified function type ignored\n");
    return ty;
  }
  if ((isconst(ty) && op == CONST) || (isvolatile(ty) && op == VOLATILE)) {
    reporterror("illegal type `%k %t'\n", op, ty);
    return ty;
  }
  if (isqual(ty)) {
    op += ty->op;
    ty = ty->type;
  }
  return interntype(op, ty, ty->size, ty->align, nullptr);
}

Type *functionof(Type *ty, Type **params, int nonproto) {
  if (ty && (isarray(ty) || isfunc(ty)))
    reporterror("illegal return type `%t'\n", ty);
  Type *f = interntype(FUNCTION, ty, 0, 0, nullptr);
  f->u.f.params = params;
  f->u.f.nonproto = nonproto;
  return f;
}

Type *functype(Type *ret, ...) {
  va_list ap;
  int n = 0;
  va_start(ap, ret);
  while (va_arg(ap, Type *))
    n++;
  va_end(ap);
  Type **params = (Type **)arenaarray(n + 1, sizeof *params, ARENA_PERMANENT);
  va_start(ap, ret);
  for (int i = 0; i <= n; i++)
    params[i] = va_arg(ap, Type *);
  va_end(ap);
  return functionof(ret, params, 0);
}

Type *returntype(Type *ty) {
  if (isfunc(ty))
    return unqual(ty)->type;
  reporterror("type error: %s\n", "function expected");
  return inttype;
}

// A trailing void after at least one parameter stands for ", ..."; a lone
// void is the empty prototype "(void)".
bool isvarargs(Type *ty) {
  if (!isfunc(ty) || !unqual(ty)->u.f.params)
    return false;
  Type **p = unqual(ty)->u.f.params;
  int n = 0;
  while (p[n])
    n++;
  return n > 1 && p[n - 1] == voidtype;
}

Type *newtag(int op, const char *tag) {
  assert(tag);
  if (*tag == 0)
    tag = interndecimal(newlabels(1));
  else if (Symbol *p = findsymbol(tag, tagtab)) {
    if (p->scope == level || (p->scope == PARAM && level == LOCAL)) {
      if (p->type->op == op && !p->defined)
        return p->type;
      reporterror("redefinition of `%s' previously defined at %w\n", p->name,
                  &p->src);
    }
  }
  Symbol *p = addsymbol(tag, &tagtab, level, ARENA_PERMANENT);
  p->type = interntype(op, nullptr, 0, 0, p);
  if (p->scope > deepesttag)
    deepesttag = p->scope;
  p->src = tokenloc;
  return p->type;
}

// Member lookups by name, so that a struct of many members is built and
// searched in linear time: per (tag, name) the first member and how many
// carry the name; per tag the last member added and its anonymous members
// in order, gathered by anonymousholder up to the member it saw last.
// Tags live for the whole run, so their addresses are never reused.
namespace {
struct FieldNames {
  const Symbol *tag;
  const char *name;
  Field *first;
  int count;  // 0: no member has the name now
};
struct TagFields {
  Field *last;     // the member added last, null before the first
  Field *scanned;  // the last member anonymousholder has looked at
  std::vector<Field *> anonymous;
};
struct TagSlot {
  const Symbol *tag;  // null: an empty slot
  unsigned index;     // of its TagFields in tagrecords
};
}  // namespace

// Both tables are open-addressed with linear probing, at most half full,
// and never shrink: a (tag, name) whose last member was renamed keeps its
// record with a count of 0.  The member table holds pointers to records in
// the permanent arena, so that its slots stay small.
static FieldNames **fieldnames;
static unsigned fieldmask, fieldcount;
static TagSlot *tagslots;
static unsigned tagmask, tagcount;
static std::deque<TagFields> tagrecords;  // a deque: references stay valid

static unsigned fieldhash(const Symbol *tag, const char *name) {
  uint64_t h = ((uintptr_t)tag * 0x9E3779B97F4A7C15u) ^ (uintptr_t)name;
  return (unsigned)((h * 0x9E3779B97F4A7C15u) >> 32);
}

static unsigned taghash(const Symbol *tag) {
  return (unsigned)(((uintptr_t)tag * 0x9E3779B97F4A7C15u) >> 32);
}

static void *zeroedtable(unsigned n, size_t size) {
  void *p = calloc(n, size);
  if (p == nullptr) {
    reporterror("insufficient memory\n");
    exit(1);
  }
  return p;
}

// The slot of (tag, name), or the empty slot where it would go.
static FieldNames **fieldslot(const Symbol *tag, const char *name) {
  unsigned i = fieldhash(tag, name) & fieldmask;
  for (FieldNames *n; (n = fieldnames[i]) != nullptr;
       i = (i + 1) & fieldmask)
    if (n->tag == tag && n->name == name)
      break;
  return &fieldnames[i];
}

// The record of (tag, name), made when there is none.
static FieldNames *newfieldslot(const Symbol *tag, const char *name) {
  if (2 * (fieldcount + 1) > (fieldnames ? fieldmask + 1 : 0)) {
    FieldNames **old = fieldnames;
    unsigned oldsize = old ? fieldmask + 1 : 0;
    unsigned size = oldsize ? 2 * oldsize : 256;
    fieldnames = (FieldNames **)zeroedtable(size, sizeof *fieldnames);
    fieldmask = size - 1;
    for (unsigned i = 0; i < oldsize; i++)
      if (old[i])
        *fieldslot(old[i]->tag, old[i]->name) = old[i];
    free(old);
  }
  FieldNames **q = fieldslot(tag, name);
  if (*q == nullptr) {
    FieldNames *n;
    NEW(n, ARENA_PERMANENT);
    *n = FieldNames{tag, name, nullptr, 0};
    *q = n;
    fieldcount++;
  }
  return *q;
}

static TagSlot *tagslot(const Symbol *tag) {
  unsigned i = taghash(tag) & tagmask;
  while (tagslots[i].tag && tagslots[i].tag != tag)
    i = (i + 1) & tagmask;
  return &tagslots[i];
}

// The member record of tag, made when there is none.
static TagFields &tagfields(const Symbol *tag) {
  if (2 * (tagcount + 1) > (tagslots ? tagmask + 1 : 0)) {
    TagSlot *old = tagslots;
    unsigned oldsize = old ? tagmask + 1 : 0;
    unsigned size = oldsize ? 2 * oldsize : 64;
    tagslots = (TagSlot *)zeroedtable(size, sizeof *tagslots);
    tagmask = size - 1;
    for (unsigned i = 0; i < oldsize; i++)
      if (old[i].tag)
        *tagslot(old[i].tag) = old[i];
    free(old);
  }
  TagSlot *t = tagslot(tag);
  if (t->tag == nullptr) {
    *t = TagSlot{tag, (unsigned)tagrecords.size()};
    tagrecords.push_back(TagFields{nullptr, nullptr, {}});
    tagcount++;
  }
  return tagrecords[t->index];
}

static FieldNames *namedfields(const Symbol *tag, const char *name) {
  if (fieldnames == nullptr)
    return nullptr;
  FieldNames *n = *fieldslot(tag, name);
  return n && n->count ? n : nullptr;
}

// Unnamed members (their generated names begin with a digit) that lend
// nothing leave the list when the struct is laid out: past such a member
// the field list is followed to its end instead.
static bool droppedbylayout(const Field *f) {
  return f->name[0] >= '0' && f->name[0] <= '9' && !f->anonymous;
}

Field *addfield(const char *name, Type *structtype, Type *fieldtype) {
  Symbol *tag = structtype->u.sym;
  if (name == nullptr)
    name = interndecimal(newlabels(1));
  if (FieldNames *n = namedfields(tag, name))
    for (int i = 0; i < n->count; i++)
      reporterror("duplicate field name `%s' in `%t'\n", name, structtype);
  if (anonymousholder(name, structtype))
    reporterror("duplicate field name `%s' in `%t'\n", name, structtype);
  Field *f;
  NEW0(f, ARENA_PERMANENT);
  f->name = name;
  f->type = fieldtype;
  TagFields &t = tagfields(tag);
  Field **q = &tag->u.s.flist;
  if (t.last && !droppedbylayout(t.last))
    q = &t.last->next;
  for (; *q; q = &(*q)->next)
    ;
  *q = f;
  t.last = f;
  FieldNames *n = newfieldslot(tag, name);
  if (n->count++ == 0)
    n->first = f;
  if (crossref) {
    if (tag->u.s.ftab == nullptr)
      tag->u.s.ftab = newtable(nullptr, level);
    addsymbol(name, &tag->u.s.ftab, 0, ARENA_PERMANENT)->src = tokenloc;
  }
  return f;
}

// A member that the layout will drop takes a generated name: lookups by
// its old name must no longer find it.
void renamefield(Type *structtype, Field *f, const char *name) {
  Symbol *tag = structtype->u.sym;
  FieldNames *n = namedfields(tag, f->name);
  assert(n);
  if (n->first == f) {
    Field *o = f->next;
    while (o && o->name != f->name)
      o = o->next;
    n->first = o;
  }
  n->count--;
  f->name = name;
  FieldNames *m = newfieldslot(tag, name);
  if (m->count++ == 0)
    m->first = f;
}

Field *fieldsof(Type *ty) { return unqual(ty)->u.sym->u.s.flist; }

bool hasfield(const char *name, Type *ty) {
  return namedfields(unqual(ty)->u.sym, name) != nullptr;
}

// The anonymous members of ty, brought up to date with its field list.
static const std::vector<Field *> &anonymousmembers(Type *ty) {
  Symbol *tag = unqual(ty)->u.sym;
  TagFields &t = tagfields(tag);
  Field *f = t.scanned ? t.scanned->next : tag->u.s.flist;
  for (; f; f = f->next) {
    if (f->anonymous)
      t.anonymous.push_back(f);
    t.scanned = f;
  }
  return t.anonymous;
}

Field *anonymousholder(const char *name, Type *ty) {
  for (Field *a : anonymousmembers(ty))
    if (hasfield(name, a->type) || anonymousholder(name, unqual(a->type)))
      return a;
  return nullptr;
}

Field *findfield(const char *name, Type *ty) {
  FieldNames *n = namedfields(unqual(ty)->u.sym, name);
  Field *f = n ? n->first : nullptr;
  if (f && crossref) {
    assert(unqual(ty)->u.sym->u.s.ftab);
    Symbol *q = findsymbol(name, unqual(ty)->u.sym->u.s.ftab);
    assert(q);
    noteuse(q, tokenloc);
  }
  return f;
}

// Equal old-style and prototyped functions: the prototype must not be
// variadic and must hold only types that promotion leaves alone.
static bool promotionsafe(Type *f) {
  if (isvarargs(f))
    return false;
  for (Type **p = f->u.f.params; *p; p++) {
    Type *ty = unqual(*p);
    if (argpromote(ty) != (isenum(ty) ? ty->type : ty))
      return false;
  }
  return true;
}

static bool samefunction(Type *t1, Type *t2) {
  Type **p1 = t1->u.f.params, **p2 = t2->u.f.params;
  if (t1->u.f.stdcall != t2->u.f.stdcall)
    return false;
  if (p1 == p2)
    return true;
  if (p1 && p2) {
    for (; *p1 && *p2; p1++, p2++)
      if (!sametype(unqual(*p1), unqual(*p2), 1))
        return false;
    return *p1 == nullptr && *p2 == nullptr;
  }
  return promotionsafe(p1 ? t1 : t2);
}

bool sametype(Type *t1, Type *t2, int ret) {
  if (t1 == t2)
    return true;
  if (t1->op != t2->op)
    return false;
  switch (t1->op) {
  case ENUM: case UNION: case STRUCT:
  case UNSIGNED: case INT: case FLOAT:
    return false;
  case POINTER:
  case CONST: case VOLATILE: case CONST + VOLATILE:
    return sametype(t1->type, t2->type, 1);
  case ARRAY:
    if (!sametype(t1->type, t2->type, 1))
      return false;
    if (t1->size == t2->size)
      return true;
    return (t1->size == 0 || t2->size == 0) && ret;
  case FUNCTION:
    return sametype(t1->type, t2->type, 1) && samefunction(t1, t2);
  }
  assert(0);
  return false;
}

static Type *composeparams(Type *t1, Type *t2);

// The composite of two functions of the same calling convention.
static Type *composefunction(Type *t1, Type *t2) {
  Type *f = composeparams(t1, t2);
  f->u.f.stdcall = t1->u.f.stdcall;
  return f;
}

static Type *composeparams(Type *t1, Type *t2) {
  Type **p1 = t1->u.f.params, **p2 = t2->u.f.params;
  Type *ret = compositetype(t1->type, t2->type);
  if (p1 == nullptr && p2 == nullptr)
    return functionof(ret, nullptr, 1);
  if (p2 == nullptr)
    return functionof(ret, p1, t1->u.f.nonproto);
  if (p1 == nullptr)
    return functionof(ret, p2, t2->u.f.nonproto);
  List list = nullptr;
  for (; *p1 && *p2; p1++, p2++) {
    Type *ty = compositetype(unqual(*p1), unqual(*p2));
    if (isconst(*p1) || isconst(*p2))
      ty = qualify(CONST, ty);
    if (isvolatile(*p1) || isvolatile(*p2))
      ty = qualify(VOLATILE, ty);
    list = listappend(ty, list);
  }
  assert(*p1 == NULL && *p2 == NULL);
  return functionof(ret, (Type **)listtovector(&list, ARENA_PERMANENT), 0);
}

static Type *composearray(Type *t1, Type *t2) {
  Type *elem = compositetype(t1->type, t2->type);
  if (t1->size && ((t1->type->size && t2->size == 0) || t1->size == t2->size))
    return arrayof(elem, t1->size / t1->type->size, t1->align);
  if (t2->size && t2->type->size && t1->size == 0)
    return arrayof(elem, t2->size / t2->type->size, t2->align);
  return arrayof(elem, 0, 0);
}

Type *compositetype(Type *ty1, Type *ty2) {
  if (ty1 == ty2)
    return ty1;
  assert(ty1->op == ty2->op);
  switch (ty1->op) {
  case POINTER:
    return pointerto(compositetype(ty1->type, ty2->type));
  case CONST + VOLATILE:
    return qualify(CONST,
                   qualify(VOLATILE, compositetype(ty1->type, ty2->type)));
  case CONST: case VOLATILE:
    return qualify(ty1->op, compositetype(ty1->type, ty2->type));
  case ARRAY:
    return composearray(ty1, ty2);
  case FUNCTION:
    return composefunction(ty1, ty2);
  }
  assert(0);
  return nullptr;
}

Type *argpromote(Type *ty) {
  ty = unqual(ty);
  switch (ty->op) {
  case ENUM:
    return inttype;
  case INT:
    if (ty->size < inttype->size)
      return inttype;
    break;
  case UNSIGNED:
    if (ty->size < inttype->size)
      return inttype;
    if (ty->size < unsignedtype->size)
      return unsignedtype;
    break;
  case FLOAT:
    if (ty->size < doubletype->size)
      return doubletype;
    break;
  }
  return ty;
}

Type *signedof(Type *ty) {
  if (ty->op == INT)
    return ty;
  assert(ty->op == UNSIGNED);
  if (ty->size == inttype->size)
    return inttype;
  if (ty->size == longtype->size)
    return longtype;
  if (ty->size == longlongtype->size)
    return longlongtype;
  assert(0);
  return inttype;
}

const unsigned char typesuffixes[CONST] = {
    0, F, 0, 0, 0, I, U, P,  // FLOAT, INT, UNSIGNED, POINTER
    V, B, B, P, B, I, 0,     // VOID, STRUCT, UNION, FUNCTION, ARRAY, ENUM
};

int typesuffix(Type *ty) {
  ty = unqual(ty);
  switch (ty->op) {
  case VOID: case INT: case UNSIGNED: case FLOAT:
    return ty->op + withsize(ty->size);
  case POINTER:
    return P + withsize(voidptype->size);
  case FUNCTION:
    return P + withsize(funcptype->size);
  case ARRAY: case STRUCT: case UNION:
    return B;
  case ENUM:
    return I + withsize(inttype->size);
  }
  assert(0);
  return I;
}

// Floating constants are held in the host's long double; a value of a
// narrower type keeps only that type's precision, so that folding gives
// what the target's arithmetic gives.
long double roundfloat(Type *ty, long double v) {
  if (ty->size == 4)
    return (float)v;
  if (ty->size == 8)
    return (double)v;
  return v;
}

Type *basictype(int op, int size) {
  static Type **const floats[] = {&floattype, &doubletype, &longdoubletype};
  static Type **const signeds[] = {&signedchartype, &shorttype, &inttype,
                                   &longtype, &longlongtype};
  static Type **const unsigneds[] = {&unsignedchartype, &unsignedshorttype,
                                     &unsignedtype, &unsignedlongtype,
                                     &unsignedlonglongtype};
  static Type **const pointers[] = {&voidptype, &funcptype};
  auto bysize = [size](Type **const *list, int n) -> Type * {
    for (int i = 0; i < n; i++)
      if ((*list[i])->size == size)
        return *list[i];
    return nullptr;
  };
  Type *ty = nullptr;
  switch (optype(op)) {
  case F:
    ty = bysize(floats, NELEMS(floats));
    break;
  case I:
    ty = chartype->op == INT && chartype->size == size
             ? chartype
             : bysize(signeds, NELEMS(signeds));
    break;
  case U:
    ty = chartype->op == UNSIGNED && chartype->size == size
             ? chartype
             : bysize(unsigneds, NELEMS(unsigneds));
    break;
  case P:
    ty = bysize(pointers, NELEMS(pointers));
    break;
  }
  assert(ty);
  return ty;
}

bool allprototyped(Type *ty) {
  if (ty == nullptr)
    return true;
  switch (ty->op) {
  case CONST: case VOLATILE: case CONST + VOLATILE:
  case POINTER: case ARRAY:
    return allprototyped(ty->type);
  case FUNCTION:
    return allprototyped(ty->type) && ty->u.f.params;
  case STRUCT: case UNION: case VOID: case FLOAT: case ENUM:
  case INT: case UNSIGNED:
    return true;
  }
  assert(0);
  return false;
}

void droptypes(int lev) {
  if (deepesttag < lev)
    return;
  deepesttag = 0;
  for (Type *&head : typecache) {
    Type **q = &head;
    while (Type *t = *q) {
      Symbol *sym = t->op == FUNCTION ? nullptr : t->u.sym;
      if (sym && sym->scope >= lev) {
        *q = t->link;
        typecount--;
      } else {
        if (sym && sym->scope > deepesttag)
          deepesttag = sym->scope;
        q = &t->link;
      }
    }
  }
}

// Generated tags are named by a number, so their names start with a digit.
static bool generatedtag(const Symbol *p) {
  return *p->name >= '0' && *p->name <= '9';
}

static void tagwords(Type *ty, FILE *f) {
  Symbol *tag = ty->u.sym;
  assert(ty->u.sym);
  if (ty->size == 0)
    printto(f, "incomplete ");
  assert(ty->u.sym->name);
  if (generatedtag(tag)) {
    if (Symbol *p = typedefname(ty))
      printto(f, "%s", p->name);
    else
      printto(f, "%k defined at %w", ty->op, &tag->src);
  } else {
    printto(f, "%k %s", ty->op, tag->name);
    if (ty->size == 0)
      printto(f, " defined at %w", &tag->src);
  }
}

static void functionwords(Type *ty, FILE *f) {
  Type **p = ty->u.f.params;
  printto(f, "%t function", ty->type);
  if (p && p[0]) {
    printto(f, "(%t", p[0]);
    for (int i = 1; p[i]; i++)
      if (p[i] == voidtype)
        printto(f, ",...");
      else
        printto(f, ",%t", p[i]);
    printto(f, ")");
  } else if (p)
    printto(f, "(void)");
}

static void arraywords(Type *ty, FILE *f) {
  if (ty->size > 0 && ty->type && ty->type->size > 0) {
    printto(f, "array %d", ty->size / ty->type->size);
    while (ty->type && isarray(ty->type) && ty->type->type->size > 0) {
      ty = ty->type;
      printto(f, ",%d", ty->size / ty->type->size);
    }
  } else
    printto(f, "incomplete array");
  printto(f, " of %t", ty->type);
}

void typewords(Type *ty, FILE *f) {
  if (ty == nullptr) {
    fputs("void", f);
    return;
  }
  switch (ty->op) {
  case CONST: case VOLATILE: case CONST + VOLATILE:
    printto(f, "%k %t", ty->op, ty->type);
    break;
  case STRUCT: case UNION: case ENUM:
    tagwords(ty, f);
    break;
  case VOID: case FLOAT: case INT: case UNSIGNED:
    printto(f, "%s", ty->u.sym->name);
    break;
  case POINTER:
    printto(f, "pointer to %t", ty->type);
    break;
  case FUNCTION:
    functionwords(ty, f);
    break;
  case ARRAY:
    arraywords(ty, f);
    break;
  default:
    assert(0);
  }
}

// "NAME TEXT", or NAME alone when the declarator text is empty.
static const char *named(const char *name, const char *str) {
  return *str ? formatstring("%s %s", name, str) : name;
}

static const char *functiondecl(Type *ty, const char *str) {
  Type **p = ty->u.f.params;
  if (p == nullptr)
    return formatstring("%s()", str);
  if (p[0] == nullptr)
    return formatstring("%s(void)", str);
  str = formatstring("%s(%s", str, declstring(p[0], ""));
  for (int i = 1; p[i]; i++)
    if (p[i] == voidtype)
      str = formatstring("%s, ...", str);
    else
      str = formatstring("%s, %s", str, declstring(p[i], ""));
  return formatstring("%s)", str);
}

// Builds the declarator from the inside out: each step wraps str.
const char *declstring(Type *ty, const char *str) {
  for (; ty; ty = ty->type) {
    Symbol *p;
    switch (ty->op) {
    case CONST + VOLATILE: case CONST: case VOLATILE:
      if (!isptr(ty->type))
        return formatstring("%k %s", ty->op, declstring(ty->type, str));
      str = formatstring("%k %s", ty->op, str);
      break;
    case STRUCT: case UNION: case ENUM:
      assert(ty->u.sym);
      if ((p = typedefname(ty)) != nullptr)
        return named(p->name, str);
      if (generatedtag(ty->u.sym))
        reportwarning("unnamed %k in prototype\n", ty->op);
      if (*str)
        return formatstring("%k %s %s", ty->op, ty->u.sym->name, str);
      return formatstring("%k %s", ty->op, ty->u.sym->name);
    case VOID: case FLOAT: case INT: case UNSIGNED:
      return named(ty->u.sym->name, str);
    case POINTER:
      if (!ischar(ty->type) && (p = typedefname(ty)) != nullptr)
        return named(p->name, str);
      str = formatstring(isarray(ty->type) || isfunc(ty->type) ? "(*%s)"
                                                                : "*%s",
                         str);
      break;
    case FUNCTION:
      if ((p = typedefname(ty)) != nullptr)
        return named(p->name, str);
      str = functiondecl(ty, str);
      break;
    case ARRAY:
      if ((p = typedefname(ty)) != nullptr)
        return named(p->name, str);
      // An incomplete array has no element count to print.
      if (ty->size > 0 && ty->type && ty->type->size > 0)
        str = formatstring("%s[%d]", str, ty->size / ty->type->size);
      else
        str = formatstring("%s[]", str);
      break;
    default:
      assert(0);
    }
  }
  assert(0);
  return str;
}

void declout(Symbol *p, Type *ty) {
  switch (p->sclass) {
  case AUTO:
    printto(stderr, "%s;\n", declstring(ty, p->name));
    break;
  case STATIC: case EXTERN:
    printto(stderr, "%k %s;\n", p->sclass, declstring(ty, p->name));
    break;
  case TYPEDEF: case ENUM:
    break;
  default:
    assert(0);
  }
}

void protoout(Symbol *p, Symbol *params[]) {
  if (p->type->u.f.params) {
    declout(p, p->type);
    return;
  }
  List list = nullptr;
  if (params[0] == nullptr)
    list = listappend(voidtype, list);
  for (int i = 0; params[i]; i++)
    list = listappend(params[i]->type, list);
  declout(p, functionof(returntype(p->type),
                        (Type **)listtovector(&list, ARENA_PERMANENT), 0));
}
