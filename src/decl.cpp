// Declarations: the translation unit, declaration specifiers with struct,
// union and enum bodies, declarators and parameter lists, the declare
// functions for file scope, blocks and parameters, function definitions
// and compound statements, and the end-of-unit processing.
#include "decl.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dag.h"
#include "enode.h"
#include "error.h"
#include "event.h"
#include "expr.h"
#include "init.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "prof.h"
#include "profio.h"
#include "simp.h"
#include "stmt.h"
#include "target.h"
#include "tree.h"
#include "types.h"
#include "stack.h"

Symbol *curfunc, *retv;
SymbolTable *stmtlabels;

// Non-static file-scope identifiers declared so far.
static int globalcount;
// Locals of the function declared register.
static int registercount;
// The auto and register locals of the block whose declarations are read.
static List autolist, reglist;

// Recovery sets, by token kind.
static const char declstop[] = {CHAR, STATIC, ID, 0};
static const char paramstop[] = {CHAR, STATIC, IF, ')', 0};
static const char fieldstop[] = {IF, CHAR, '}', 0};
static const char bodystop[] = {IF, ',', 0};
static const char enumstop[] = {IF, 0};

typedef Symbol *(*DeclareFunction)(int sclass, const char *name, Type *ty,
                                   SourceLocation *loc);

static void next() { curtok = gettoken(); }
static int kindof(int t) { return tokenkinds[t & 127]; }

// __stdcall in the Windows dialect marks the next function declarator:
// the one after the declaration specifiers or the "*" it follows, or the
// one that follows the parenthesized declarator it begins.  specstdcall
// holds the last declaration specifiers' mark, pendingstdcall the mark
// waiting for its function.
static int specstdcall, pendingstdcall;

// Reads the __stdcall keywords at the current token.
static bool readstdcall() {
  bool seen = false;
  while (curtok == STDCALL) {
    seen = true;
    next();
  }
  return seen;
}

// True when the token begins a type name: a type keyword or qualifier, or
// an identifier declared by typedef.
static bool istypename(int t, Symbol *sym) {
  return kindof(t) == CHAR || (t == ID && sym && sym->sclass == TYPEDEF);
}

// Generated names (of unnamed parameters, fields and tags) begin with a
// digit.
static bool isgenerated(const char *name) {
  return name && *name >= '0' && *name <= '9';
}

// The symbol standing for ", ..." in a parameter list.
static Symbol *ellipsis() {
  static Symbol sym;
  if (sym.type == nullptr) {
    sym.type = voidtype;
    sym.defined = 1;
  }
  return &sym;
}

// ----- specifiers, structs, unions and enums -----

static Type *structspecifier(int op);
static Type *enumspecifier();

// The type of a basic type keyword.
static Type *keywordtype(int t) {
  switch (t) {
  case CHAR: return chartype;
  case INT: return inttype;
  case FLOAT: return floattype;
  case DOUBLE: return doubletype;
  default: return voidtype;
  }
}

// A typedef made while its type was incomplete keeps a qualified type of
// the old size; requalify the completed type.
static Type *typedeftype(Symbol *p) {
  Type *ty = p->type;
  if (isqual(ty) && ty->size != ty->type->size) {
    Type *base = unqual(ty);
    if (isconst(p->type))
      base = qualify(CONST, base);
    if (isvolatile(p->type))
      base = qualify(VOLATILE, base);
    p->type = ty = base;
  }
  return ty;
}

// Checks the keyword combination and picks the type it names.
static Type *combinespecifiers(Type *ty, int type, int sign, int size) {
  // Most declarations name one type, with neither a sign nor a size.
  if (sign == 0 && size == 0)
    return ty;
  if ((size == SHORT && type != INT) || (size == LONG + LONG && type != INT) ||
      (size == LONG && type != INT && type != DOUBLE) ||
      (sign && type != INT && type != CHAR))
    reporterror("invalid type specification\n");
  if (type == CHAR && sign)
    return sign == UNSIGNED ? unsignedchartype : signedchartype;
  if (size == SHORT)
    return sign == UNSIGNED ? unsignedshorttype : shorttype;
  if (size == LONG && type == DOUBLE)
    return longdoubletype;
  if (size == LONG + LONG) {
    ty = sign == UNSIGNED ? unsignedlonglongtype : longlongtype;
    if (warnlevel >= 1)
      reportwarning("`%t' is a non-ANSI type\n", ty);
    return ty;
  }
  if (size == LONG)
    return sign == UNSIGNED ? unsignedlongtype : longtype;
  if (sign == UNSIGNED && type == INT)
    return unsignedtype;
  return ty;
}

Type *specifiers(int *sclass) {
  int cls = sclass ? 0 : AUTO;
  int cons = 0, vol = 0, sign = 0, size = 0, type = 0;
  bool stdcall = false;
  Type *ty = nullptr;
  for (;;) {
    int *slot = nullptr, t = curtok;
    if (readstdcall()) {
      stdcall = true;
      continue;
    }
    switch (curtok) {
    case AUTO: case REGISTER:
      if (level <= GLOBAL && cls == 0)
        reporterror("invalid use of `%k'\n", curtok);
      slot = &cls;
      next();
      break;
    case STATIC: case EXTERN: case TYPEDEF:
      slot = &cls;
      next();
      break;
    case CONST: slot = &cons; next(); break;
    case VOLATILE: slot = &vol; next(); break;
    case SIGNED: case UNSIGNED: slot = &sign; next(); break;
    case LONG:
      if (size == LONG) {
        size = 0;
        t = LONG + LONG;
      }
      slot = &size;
      next();
      break;
    case SHORT: slot = &size; next(); break;
    case VOID: case CHAR: case INT: case FLOAT: case DOUBLE:
      slot = &type;
      ty = keywordtype(curtok);
      next();
      break;
    case ENUM: slot = &type; ty = enumspecifier(); break;
    case STRUCT: case UNION: slot = &type; ty = structspecifier(curtok); break;
    case ID:
      if (istypename(curtok, tokensym) && type == 0 && sign == 0 &&
          size == 0) {
        if (crossref)
          noteuse(tokensym, tokenloc);
        ty = typedeftype(tokensym);
        slot = &type;
        next();
      }
      break;
    }
    if (slot == nullptr)
      break;
    if (*slot)
      reporterror("invalid use of `%k'\n", t);
    *slot = t;
  }
  if (sclass)
    *sclass = cls;
  specstdcall = stdcall;
  if (type == 0) {
    type = INT;
    ty = inttype;
  }
  ty = combinespecifiers(ty, type, sign, size);
  if (cons == CONST)
    ty = qualify(CONST, ty);
  if (vol == VOLATILE)
    ty = qualify(VOLATILE, ty);
  return ty;
}

Type *parsetypename() {
  Type *ty = specifiers(nullptr);
  if (curtok == '*' || curtok == '(' || curtok == '[') {
    ty = declarator(ty, nullptr, nullptr, 1);
    if (warnlevel >= 1 && !allprototyped(ty))
      reportwarning("missing prototype\n");
  }
  return ty;
}

// A bit field's type in the Windows dialect: any integer type up to int's
// size, whose size is that of the field's storage unit; the types of int's
// size are int's and unsigned's.
static void windowsbitfield(Field *p) {
  Type *ty = unqual(p->type);
  if (!isint(ty) || ty->size != inttype->size || ty == inttype ||
      ty == unsignedtype)
    return;
  Type *unit = isunsigned(ty) ? unsignedtype : inttype;
  if (isconst(p->type))
    unit = qualify(CONST, unit);
  if (isvolatile(p->type))
    unit = qualify(VOLATILE, unit);
  p->type = unit;
}

static bool legalbitfieldtype(Type *ty) {
  ty = unqual(ty);
  if (IR->windows_c)
    return isint(ty) && ty->size <= inttype->size;
  return ty == inttype || ty == unsignedtype;
}

// The bit-field part of a member after ":": type check and width.
static void bitfield(Type *structtype, Field *p, const char *name) {
  // The platform's long long, 8 bytes there and an int's size here, may
  // declare fields wider than int: they keep int's width, which holds
  // every value of the type here.
  bool widelong = IR->windows_c && (unqual(p->type) == longlongtype ||
                                    unqual(p->type) == unsignedlonglongtype);
  if (IR->windows_c)
    windowsbitfield(p);
  if (!legalbitfieldtype(p->type)) {
    reporterror("`%t' is an illegal bit-field type\n", p->type);
    p->type = inttype;
  }
  next();
  int w = parseintconst(0, 0);
  int bits = 8 * (IR->windows_c ? p->type->size : inttype->size);
  if (widelong && w > bits && w <= 2 * bits)
    w = bits;
  if (w > bits || w < 0) {
    reporterror("`%d' is an illegal bit-field size\n", w);
    w = bits;
  } else if (w == 0 && name) {
    reportwarning("extraneous 0-width bit field `%t %s' ignored\n", p->type,
                  name);
    renamefield(structtype, p, interndecimal(newlabels(1)));
  }
  p->width = (short)w;
  p->lowbit = 1;  // marks a bit field until the layout assigns it
}

// An unnamed member whose type is an untagged struct or union lends its
// members to the enclosing one, as C11 and every current compiler allow;
// the C library's headers declare their structures that way.
static bool anonymousmember(Type *ty) {
  ty = unqual(ty);
  return isstruct(ty) && isgenerated(ty->u.sym->name);
}

// In the Windows dialect a member may be an array of unknown size, which
// holds what the program allocates beyond the structure's end.
static bool openarray(Type *ty) {
  return IR->windows_c && isarray(ty) && unqual(ty)->type->size > 0;
}

// One member declarator's checks and the tag's qualifier flags.
static void checkmember(Type *ty, Field *p, const char *name) {
  if (warnlevel >= 1 && !allprototyped(p->type))
    reportwarning("missing prototype\n");
  if (curtok == ':')
    bitfield(ty, p, name);
  else if (name == nullptr && anonymousmember(p->type)) {
    p->anonymous = true;
    for (Field *m = fieldsof(p->type); m; m = m->next)
      for (Field *o = fieldsof(ty); o != p; o = o->next)
        if (o->name == m->name ||
            (o->anonymous && (hasfield(m->name, o->type) ||
                              anonymousholder(m->name, unqual(o->type)))))
          reporterror("duplicate field name `%s' in `%t'\n", m->name, ty);
    if (warnlevel >= 1)
      reportwarning("unnamed member of type `%t'\n", p->type);
  } else if (name == nullptr)
    reporterror("field name missing\n");
  else if (isfunc(p->type))
    reporterror("`%t' is an illegal field type\n", p->type);
  else if (p->type->size == 0 && !openarray(p->type)) {
    // An int in its place: the incomplete type may be the one being
    // defined, and a struct that contained itself would have no end.
    reporterror("undefined size for field `%t %s'\n", p->type, name);
    p->type = inttype;
  }
  if (isconst(p->type))
    ty->u.sym->u.s.cfields = 1;
  if (isvolatile(p->type))
    ty->u.sym->u.s.vfields = 1;
}

// In the Windows dialect a tagged struct or union with no declarator
// among the members only declares its tag, as in a declaration outside.
static bool tagonly(Type *fty, const char *name) {
  return IR->windows_c && name == nullptr && curtok != ':' &&
         isstruct(fty) && !anonymousmember(fty);
}

// The member declarations up to the closing brace.
static void memberdecls(Type *ty) {
  int n = 0;
  while (istypename(curtok, tokensym)) {
    Type *base = specifiers(nullptr);
    for (;;) {
      const char *name = nullptr;
      Type *fty = declarator(base, &name, nullptr, 0);
      if (tagonly(fty, name))
        break;
      Field *p = addfield(name, ty, fty);
      checkmember(ty, p, name);
      if (warnlevel >= 2 && ++n == 128)
        reportwarning("more than 127 fields in `%t'\n", ty);
      if (curtok != ',')
        break;
      next();
    }
    testtoken(';', fieldstop);
  }
}

// off + n, or the overflow flag.
static long long addsize(long long off, long long n, bool *overflow) {
  if (off + n > 2147483647LL) {
    *overflow = true;
    return off;
  }
  return off + n;
}

static long long roundup(long long n, int a) { return (n + a - 1) / a * a; }

int structpack;
static std::vector<int> packstack;

// The argument of "pack(...)", up to its ")" or the end of the line:
// "push", "push, N", "pop", "N" or nothing.
void packpragma(const char *arg) {
  while (*arg == ' ' || *arg == '\t')
    arg++;
  size_t len = strcspn(arg, ")\n");
  bool push = strncmp(arg, "push", 4) == 0, pop = strncmp(arg, "pop", 3) == 0;
  if (push)
    packstack.push_back(structpack);
  if (pop && !packstack.empty()) {
    structpack = packstack.back();
    packstack.pop_back();
  }
  const char *n = arg;
  if (push || pop) {
    n = (const char *)memchr(arg, ',', len);
    if (n == nullptr)
      return;
    n++;
  }
  long v = strtol(n, nullptr, 10);
  if (v == 1 || v == 2 || v == 4 || v == 8 || v == 16)
    structpack = (int)v;
  else if (!push && !pop)
    structpack = 0;
}

// What the layout of one structure keeps between its members.
struct Layout {
  long long off = 0;   // the next free byte (the Windows dialect)
  long long bit = 0;   // the next free bit from the start (the other targets)
  int bits = 0;        // 1 + the bits used in the open Windows unit, or 0
  int ubits = 0, unitsize = 0;  // the open Windows unit's bits and bytes
  long long size = 0;  // the bytes the members take
  bool overflow = false;
};

// off rounded up to a, or the overflow flag.
static long long alignoffset(long long off, int a, bool *overflow) {
  if (roundup(off, a) > 2147483647LL) {
    *overflow = true;
    return off;
  }
  return roundup(off, a);
}

// The bit of a bit field in its unit of ubits bits, at position pos from
// the unit's first byte: 1 + its distance from the unit's lowest bit.
static short lowbitof(int pos, int width, int ubits) {
  return (short)(IR->little_endian ? pos + 1 : ubits - pos - width + 1);
}

// Places member p in the Windows dialect, which lays bit fields out in
// units of their own type: a field shares the open unit only if its type
// has the unit's size, and the whole unit is taken even where its last
// bits are unused.  False for a member that takes no place (a zero-width
// field).
static bool placewindows(Type *ty, Field *p, int a, Layout *s) {
  // The bytes of the open unit.
  int used = s->bits ? s->unitsize : 0;
  // A zero-width field only closes the open unit: it opens none, and
  // after another member it does nothing.
  if (p->lowbit && p->width == 0) {
    if (ty->op != UNION)
      s->off = addsize(s->off, used, &s->overflow);
    s->bits = 0;
    return false;
  }
  if (ty->op == UNION)
    s->off = s->bits = 0;
  else if (!p->lowbit || s->bits == 0 || s->bits - 1 + p->width > s->ubits ||
           p->type->size != s->unitsize) {
    s->off = addsize(s->off, used, &s->overflow);
    s->bits = 0;
    s->off = alignoffset(s->off, a, &s->overflow);
  }
  if (p->lowbit && s->bits == 0) {
    s->unitsize = p->type->size;
    s->ubits = 8 * s->unitsize;
  }
  p->offset = (int)s->off;
  if (p->lowbit) {
    if (s->bits == 0)
      s->bits = 1;
    p->lowbit = lowbitof(s->bits - 1, p->width, s->ubits);
    s->bits += p->width;
  } else
    s->off = addsize(s->off, p->type->size, &s->overflow);
  used = s->bits ? s->unitsize : 0;
  if (s->off + used > s->size)
    s->size = s->off + used;
  return true;
}

// Places member p as the System V targets' C compilers do: a bit field
// takes the next bits that keep it inside one naturally aligned unit of
// its type, sharing bytes that earlier members left, and its offset is
// that unit's; a zero-width field moves to the next such unit; other
// members start at the next free byte rounded up to their alignment.
static bool placesysv(Type *ty, Field *p, int a, Layout *s) {
  if (ty->op == UNION)
    s->bit = 0;
  if (!p->lowbit) {
    long long off = alignoffset((s->bit + 7) / 8, a, &s->overflow);
    p->offset = (int)off;
    s->bit = 8 * addsize(off, p->type->size, &s->overflow);
  } else {
    int ubits = 8 * p->type->size;
    long long first = s->bit / ubits, last = (s->bit + p->width - 1) / ubits;
    if (p->width == 0 || first != last)
      s->bit = 8 * alignoffset((s->bit + 7) / 8, p->type->size, &s->overflow);
    long long unit = s->bit / ubits * ubits;
    p->offset = (int)(unit / 8);
    p->lowbit = lowbitof((int)(s->bit - unit), p->width, ubits);
    s->bit += p->width;
  }
  if ((s->bit + 7) / 8 > s->size)
    s->size = (s->bit + 7) / 8;
  return true;
}

// Offsets, bit positions, size and alignment of the members, and the
// removal of unnamed members from the field list.
static void layout(Type *ty) {
  Layout s;
  ty->align = IR->structmetric.align;
  Field **q = &ty->u.sym->u.s.flist;
  for (Field *p = *q; p; p = p->next) {
    int a = p->type->align ? p->type->align : 1;
    if (p->lowbit && !IR->windows_c)
      a = unsignedtype->align;
    if (structpack && a > structpack)
      a = structpack;
    if (!(IR->windows_c ? placewindows : placesysv)(ty, p, a, &s))
      continue;
    // An unnamed bit field places what follows but, as the targets' C
    // compilers lay it out, does not align the structure (except in the
    // Windows dialect).
    bool unnamed = p->lowbit && isgenerated(p->name) && !IR->windows_c;
    if (a > ty->align && !unnamed)
      ty->align = a;
    if (!isgenerated(p->name) || p->anonymous) {
      *q = p;
      q = &p->next;
    }
  }
  *q = nullptr;
  int align = ty->align ? ty->align : 1;
  if (s.overflow || roundup(s.size, align) > 2147483647LL) {
    reporterror("size of `%t' exceeds %d bytes\n", ty, 2147483647);
    ty->size = 2147483647 & ~(align - 1);
  } else
    ty->size = (int)roundup(s.size, align);
}

static void layoutfields(Type *ty) {
  memberdecls(ty);
  layout(ty);
}

// The tag after struct, union or enum, or "" when there is none.
// A missing tag is the empty name, interned as every name is: the symbol
// tables look names up through their string entries.
static const char *tagname() {
  if (curtok != ID)
    return internstring("");
  const char *tag = tokentext;
  next();
  return tag;
}

static Type *structspecifier(int op) {
  SourceLocation pos = tokenloc;
  next();
  const char *tag = tagname();
  Type *ty;
  Symbol *p;
  if (curtok == '{') {
    ty = newtag(op, tag);
    ty->u.sym->src = pos;
    ty->u.sym->defined = 1;
    next();
    if (istypename(curtok, tokensym))
      layoutfields(ty);
    else
      reporterror("invalid %k field declarations\n", op);
    testtoken('}', bodystop);
  } else if (*tag && (p = findsymbol(tag, tagtab)) && p->type->op == op) {
    ty = p->type;
    if (curtok == ';' && p->scope < level)
      ty = newtag(op, tag);
  } else {
    if (*tag == 0)
      reporterror("missing %k tag\n", op);
    ty = newtag(op, tag);
  }
  if (*tag && crossref)
    noteuse(ty->u.sym, pos);
  return ty;
}

// The enumerators of a body, after its "{"; returns them as a list.
static List enumerators(Type *ty) {
  List ids = nullptr;
  int n = 0;
  long long k = -1;
  if (curtok != ID)
    reporterror("expecting an enumerator identifier\n");
  while (curtok == ID) {
    const char *id = tokentext;
    if (tokensym && tokensym->scope == level)
      reporterror("redeclaration of `%s' previously declared at %w\n", id,
                  &tokensym->src);
    SourceLocation s = tokenloc;
    next();
    if (curtok == '=') {
      next();
      k = parseintconst(0, 0);
    } else {
      if (k == inttype->u.sym->u.range.max.intval)
        reporterror("overflow in value for enumeration constant `%s'\n", id);
      k = (int)(unsigned)(k + 1);
    }
    // Enumeration constants are permanent even in a block: the tag's
    // permanent vector of constants must not outlive them.
    Symbol *p = addsymbol(id, &identtab, level, ARENA_PERMANENT);
    p->src = s;
    p->type = ty;
    p->sclass = ENUM;
    p->u.enumvalue = (int)k;
    ids = listappend(p, ids);
    if (warnlevel >= 2 && ++n == 128)
      reportwarning("more than 127 enumeration constants in `%t'\n", ty);
    if (curtok != ',')
      break;
    next();
    if (warnlevel >= 2 && curtok == '}')
      reportwarning("non-ANSI trailing comma in enumerator list\n");
  }
  return ids;
}

static Type *enumspecifier() {
  SourceLocation pos = tokenloc;
  next();
  const char *tag = tagname();
  Type *ty;
  Symbol *p;
  if (curtok == '{') {
    ty = newtag(ENUM, tag);
    next();
    List ids = enumerators(ty);
    testtoken('}', enumstop);
    ty->type = inttype;
    ty->size = inttype->size;
    ty->align = inttype->align;
    ty->u.sym->u.idlist = (Symbol **)listtovector(&ids, ARENA_PERMANENT);
    ty->u.sym->defined = 1;
  } else if ((p = findsymbol(tag, tagtab)) && p->type->op == ENUM) {
    ty = p->type;
    if (curtok == ';')
      reporterror("empty declaration\n");
  } else {
    reporterror("unknown enumeration `%s'\n", tag);
    ty = newtag(ENUM, tag);
    ty->type = inttype;
  }
  if (*tag && crossref)
    noteuse(ty->u.sym, pos);
  return ty;
}

// ----- declarators and parameter lists -----

// A declarator node, built from the outside in and applied to the base
// type by declarator.
struct DeclNode {
  int op;  // POINTER, FUNCTION, ARRAY, CONST or VOLATILE
  DeclNode *next;  // towards the identifier
  long long count;  // an array's, before arrayof checks its size
  Type **proto;
  int oldstyle;
  int stdcall;  // declared __stdcall
};

static DeclNode *declnode(int op, DeclNode *next) {
  DeclNode *d;
  NEW0(d, ARENA_STATEMENT);
  d->op = op;
  d->next = next;
  return d;
}

static Symbol *paramdecl(int sclass, const char *name, Type *ty,
                         SourceLocation *loc);

// Leaves a parameter list's scope.
static void closeparams(Symbol **params) {
  assert(params);
  if (params[0] && !params[0]->defined)
    reporterror("extraneous old-style parameter list\n");
  if (level > PARAM)
    closescope();
  closescope();
}

// Enters the scope of a parameter list: deeper than any enclosing block.
static void openparams() {
  openscope();
  if (level > PARAM)
    openscope();
}

// A prototype parameter list; fills the node's prototype.
static List protoparams(DeclNode *fn) {
  List list = nullptr;
  int n = 0;
  Type *first = nullptr;
  for (;;) {
    if (first && curtok == ELLIPSIS) {
      if (first == voidtype)
        reporterror("illegal formal parameter types\n");
      list = listappend(ellipsis(), list);
      next();
      break;
    }
    if (!istypename(curtok, tokensym) && curtok != REGISTER)
      reporterror("missing parameter type\n");
    n++;
    int sclass = 0;
    const char *name = nullptr;
    Type *ty = declarator(specifiers(&sclass), &name, nullptr, 1);
    if ((ty == voidtype && (first || name)) || first == voidtype)
      reporterror("illegal formal parameter types\n");
    if (name == nullptr)
      name = interndecimal(n);
    if (ty != voidtype)
      list = listappend(paramdecl(sclass, name, ty, &tokenloc), list);
    if (warnlevel >= 1 && !allprototyped(ty))
      reportwarning("missing prototype\n");
    if (first == nullptr)
      first = ty;
    if (curtok != ',')
      break;
    next();
  }
  int len = listlength(list);
  fn->proto = (Type **)arenaarray(len + 1, sizeof(Type *), ARENA_PERMANENT);
  int i = 0;
  if (list) {
    ListNode *q = list->link;
    do {
      fn->proto[i++] = ((Symbol *)q->item)->type;
      q = q->link;
    } while (q != list->link);
  }
  fn->proto[i] = nullptr;
  fn->oldstyle = 0;
  return list;
}

// An old-style identifier list.
static List oldparams(DeclNode *fn) {
  List list = nullptr;
  if (curtok == ID)
    for (;;) {
      if (curtok != ID) {
        reporterror("expecting an identifier\n");
        break;
      }
      SourceLocation loc = tokenloc;
      Symbol *p = paramdecl(0, tokentext, inttype, &loc);
      p->defined = 0;
      list = listappend(p, list);
      next();
      if (curtok != ',')
        break;
      next();
    }
  fn->proto = nullptr;
  fn->oldstyle = 1;
  return list;
}

// The parameters of a function declarator, after its "(".
static Symbol **paramlist(DeclNode *fn) {
  List list;
  if (kindof(curtok) == STATIC || istypename(curtok, tokensym))
    list = protoparams(fn);
  else
    list = oldparams(fn);
  if (curtok != ')') {
    expecttoken(')');
    skiptokens('{', paramstop);
  }
  if (curtok == ')')
    next();
  return (Symbol **)listtovector(&list, ARENA_FUNCTION);
}

// A function node with its parameters read; the list stays open when the
// caller asked for it and has none yet.
static DeclNode *functionnode(DeclNode *inner, Symbol ***params) {
  DeclNode *fn = declnode(FUNCTION, inner);
  fn->stdcall = pendingstdcall;
  pendingstdcall = 0;
  int outerstdcall = specstdcall;
  openparams();
  Symbol **args = paramlist(fn);
  specstdcall = outerstdcall;
  if (params && *params == nullptr)
    *params = args;
  else
    closeparams(args);
  return fn;
}

static DeclNode *declarator1(const char **name, Symbol ***params,
                             int abstract);

// The declarator after "*": qualifier nodes under a pointer node.
static DeclNode *pointerdeclarator(const char **name, Symbol ***params,
                                   int abstract) {
  next();
  DeclNode *head = nullptr, *last = nullptr;
  while (curtok == CONST || curtok == VOLATILE || curtok == STDCALL) {
    if (readstdcall()) {
      pendingstdcall = 1;
      continue;
    }
    head = declnode(curtok, head);
    if (last == nullptr)
      last = head;
    next();
  }
  DeclNode *inner = declarator1(name, params, abstract);
  if (last) {
    last->next = inner;
    inner = head;
  }
  return declnode(POINTER, inner);
}

// The array suffix after "[".
static DeclNode *arraynode(DeclNode *inner) {
  next();
  long long n = 0;
  if (kindof(curtok) == ID) {
    n = parseconstvalue(']', 1);
    if (n <= 0) {
      reporterror("`%D' is an illegal array size\n", n);
      n = 1;
    }
  } else
    expecttoken(']');
  DeclNode *d = declnode(ARRAY, inner);
  d->count = n;
  return d;
}

static DeclNode *declarator1(const char **name, Symbol ***params,
                             int abstract) {
  checkstack();
  DeclNode *d = nullptr;
  switch (curtok) {
  case ID:
    if (name == nullptr)
      reporterror("extraneous identifier `%s'\n", tokentext);
    else
      *name = tokentext;
    next();
    break;
  case '*':
    return pointerdeclarator(name, params, abstract);
  case '(':
    next();
    if (abstract && curtok != STDCALL &&
        (curtok == REGISTER || istypename(curtok, tokensym) ||
         curtok == ')')) {
      DeclNode *fn = declnode(FUNCTION, nullptr);
      openparams();
      closeparams(paramlist(fn));
      d = fn;
    } else {
      bool stdcall = readstdcall();
      d = declarator1(name, params, abstract);
      expecttoken(')');
      if (stdcall)
        pendingstdcall = 1;
      if (abstract && d == nullptr && (name == nullptr || *name == nullptr))
        return declnode(FUNCTION, nullptr);
    }
    break;
  case '[':
    break;
  default:
    return nullptr;
  }
  while (curtok == '(' || curtok == '[')
    if (curtok == '(') {
      next();
      d = functionnode(d, params);
    } else
      d = arraynode(d);
  return d;
}

Type *declarator(Type *base, const char **name, Symbol ***params,
                 int abstract) {
  pendingstdcall = specstdcall;
  DeclNode *first = declarator1(name, params, abstract);
  pendingstdcall = 0;
  for (DeclNode *d = first; d; d = d->next)
    switch (d->op) {
    case POINTER: base = pointerto(base); break;
    case FUNCTION:
      base = functionof(base, d->proto, d->oldstyle);
      // A function of variable arguments keeps the caller's convention.
      base->u.f.stdcall = d->stdcall && !isvarargs(base);
      break;
    case ARRAY: base = arrayof(base, d->count, 0); break;
    default: base = qualify(d->op, base); break;
    }
  if (warnlevel >= 2 && base->size > 32767)
    reportwarning("more than 32767 bytes in `%t'\n", base);
  return base;
}

// ----- the declare functions -----

// " name'" for a named parameter, "' parameter" for an unnamed one.
static const char *paramtail(const char *name) {
  return isgenerated(name) ? "' parameter" : formatstring(" %s'", name);
}

static Symbol *paramdecl(int sclass, const char *name, Type *ty,
                         SourceLocation *loc) {
  if (isfunc(ty))
    ty = pointerto(ty);
  else if (isarray(ty))
    ty = arraytoptr(ty);
  if (sclass == 0)
    sclass = AUTO;
  else if (sclass != REGISTER) {
    reporterror("invalid storage class `%k' for `%t%s\n", sclass, ty,
                paramtail(name));
    sclass = AUTO;
  } else if (isvolatile(ty) || isstruct(ty)) {
    reportwarning("register declaration ignored for `%t%s\n", ty,
                  paramtail(name));
    sclass = AUTO;
  }
  Symbol *p = findsymbol(name, identtab);
  if (p && p->scope == level)
    reporterror("duplicate declaration for `%s' previously declared at %w\n",
                name, &p->src);
  else
    p = addsymbol(name, &identtab, level, ARENA_FUNCTION);
  p->sclass = sclass;
  p->src = *loc;
  p->type = ty;
  p->defined = 1;
  if (curtok == '=') {
    reporterror("illegal initialization for parameter `%s'\n", name);
    next();
    assignexpr(0);
  }
  return p;
}

// Parses and drops an initializer that cannot be used.
static void dropinitializer() {
  next();
  constcontext++;
  if (curtok == '{') {
    next();
    assignexpr(0);
    testtoken('}', declstop);
  } else
    assignexpr(0);
  constcontext--;
  freearena(ARENA_STATEMENT);
}

// The redeclaration checks of a name already declared at file scope.
static Type *redeclareglobal(Symbol *p, int sclass, Type *ty) {
  if (p->sclass != TYPEDEF && sametype(ty, p->type, 1))
    ty = compositetype(ty, p->type);
  else
    reporterror("redeclaration of `%s' previously declared at %w\n", p->name,
                &p->src);
  if (!isfunc(ty) && p->defined && curtok == '=')
    reporterror("redefinition of `%s' previously defined at %w\n", p->name,
                &p->src);
  if ((p->sclass == EXTERN && sclass == STATIC) ||
      (p->sclass == STATIC && sclass == AUTO) ||
      (p->sclass == AUTO && sclass == STATIC))
    reportwarning("inconsistent linkage for `%s' previously declared at %w\n",
                  p->name, &p->src);
  // A function declared without a storage class has the linkage of an
  // extern one, so a later static definition makes it static too (the
  // Windows headers declare functions and then define them static): left
  // global, each unit that includes them would export its own copy.
  if (p->sclass == EXTERN ||
      (isfunc(p->type) && p->sclass == AUTO && !p->defined &&
       sclass == STATIC))
    p->sclass = sclass;
  return ty;
}

// A name new at file scope: taken over from the block externs, or
// installed and named for the back end.
static Symbol *newglobal(const char *name, int sclass, Type *ty) {
  Symbol *p;
  if (Symbol *q = findsymbol(name, externtab)) {
    if (sclass == STATIC || !sametype(ty, q->type, 1))
      reportwarning(
          "declaration of `%s' does not match previous declaration at %w\n",
          name, &q->src);
    p = movesymbol(name, externtab, globaltab);
    p->sclass = sclass;
  } else {
    p = addsymbol(name, &globaltab, GLOBAL, ARENA_PERMANENT);
    p->sclass = sclass;
    p->type = ty;  // the name of a __stdcall function tells its arguments
    IR->namesymbol(p);
  }
  if (p->sclass != STATIC && ++globalcount == 512 && warnlevel >= 2)
    reportwarning("more than 511 external identifiers\n");
  return p;
}

static Symbol *globaldecl(int sclass, const char *name, Type *ty,
                          SourceLocation *loc) {
  if (sclass == 0)
    sclass = AUTO;
  else if (sclass != EXTERN && sclass != STATIC) {
    reporterror("invalid storage class `%k' for `%t %s'\n", sclass, ty, name);
    sclass = AUTO;
  }
  Symbol *p = findsymbol(name, globaltab);
  if (p && p->scope == GLOBAL && (p->sclass == ENUM || p->sclass == TYPEDEF)) {
    // An enumeration constant or typedef name redeclared as an object:
    // report it, and declare the object afresh so that the back end
    // names it like any other.
    redeclareglobal(p, sclass, ty);
    p = newglobal(name, sclass, ty);
  } else if (p && p->scope == GLOBAL)
    ty = redeclareglobal(p, sclass, ty);
  else
    p = newglobal(name, sclass, ty);
  p->type = ty;
  p->src = *loc;
  if (curtok == '=' && isfunc(p->type)) {
    reporterror("illegal initialization for `%s'\n", p->name);
    dropinitializer();
  } else if (curtok == '=') {
    globalinit(p, 0);
    if (debuglevel > 0 && IR->dbgsym) {
      IR->dbgsym(p);
      selectsegment(p->u.seg);
    }
  } else if (p->sclass == STATIC && !isfunc(p->type) && p->type->size == 0)
    reporterror("undefined size for `%t %s'\n", p->type, p->name);
  return p;
}

void defineglobal(Symbol *p, int seg) {
  p->u.seg = seg;
  selectsegment(seg);
  if (p->sclass != STATIC)
    IR->export_(p);
  IR->global(p);
  p->defined = 1;
}

void globalinit(Symbol *p, int force) {
  if (curtok != '=' && !force)
    return;
  int seg = DATASEG;
  if (p->sclass == STATIC) {
    Type *ty = p->type;
    while (isarray(ty))
      ty = unqual(ty)->type;
    if (isconst(ty))
      seg = LITSEG;
  }
  defineglobal(p, seg);
  if (curtok == '=')
    next();
  Type *ty = parseinitializer(p->type, 0);
  if (isarray(p->type) && p->type->size == 0)
    p->type = ty;
  if (p->sclass == EXTERN)
    p->sclass = AUTO;
}

// A block-scope extern: the file-scope symbol it denotes, made in the
// externs table when there is none yet.
static void localextern(Symbol *p) {
  Symbol *q = findsymbol(p->name, globaltab);
  if (q == nullptr || q->sclass == TYPEDEF || q->sclass == ENUM) {
    q = findsymbol(p->name, externtab);
    if (q == nullptr) {
      q = addsymbol(p->name, &externtab, GLOBAL, ARENA_PERMANENT);
      q->type = p->type;
      q->sclass = EXTERN;
      q->src = tokenloc;
      IR->namesymbol(q);
    }
  }
  if (!sametype(p->type, q->type, 1))
    reportwarning(
        "declaration of `%s' does not match previous declaration at %w\n",
        q->name, &q->src);
  p->u.alias = q;
}

// A static local: named, initialized or given zeroed storage.
static void localstatic(Symbol *p) {
  IR->namesymbol(p);
  globalinit(p, 0);
  if (!p->defined) {
    if (p->type->size > 0) {
      defineglobal(p, BSSSEG);
      IR->space(p->type->size);
    } else
      reporterror("undefined size for `%t %s'\n", p->type, p->name);
  }
  p->defined = 1;
}

// The initial value of a local aggregate: a const static holding it.
static Tree *aggregatevalue(Symbol *p) {
  Type *ty = p->type, *elem = ty;
  while (isarray(elem))
    elem = unqual(elem)->type;
  if (!isconst(ty) && (!isarray(ty) || !isconst(elem)))
    ty = qualify(CONST, ty);
  Symbol *t1 = newgenerated(STATIC, ty, GLOBAL);
  globalinit(t1, 1);
  if (isarray(p->type) && p->type->size == 0 && t1->type->size > 0 &&
      p->type->type->size > 0)
    p->type = arrayof(p->type->type, t1->type->size / p->type->type->size, 0);
  return symboltree(t1);
}

// "=" after a local: the value is assigned by generated code.
static void localinit(Symbol *p) {
  if (p->sclass == EXTERN)
    reporterror("illegal initialization of `extern %s'\n", p->name);
  next();
  markpoint(nullptr);
  Tree *e;
  if (isscalar(p->type) || (isstruct(p->type) && curtok != '{')) {
    if (curtok == '{') {
      next();
      e = assignexpr(0);
      expecttoken('}');
    } else
      e = assignexpr(0);
  } else
    e = aggregatevalue(p);
  treetoforest(storesymbol(p, e), 0, 0);
  p->ref = 1;
}

static Symbol *localdecl(int sclass, const char *name, Type *ty,
                         SourceLocation *loc) {
  if (sclass == 0)
    sclass = isfunc(ty) ? EXTERN : AUTO;
  else if (isfunc(ty) && sclass != EXTERN) {
    reporterror("invalid storage class `%k' for `%t %s'\n", sclass, ty, name);
    sclass = EXTERN;
  } else if (sclass == REGISTER &&
             (isvolatile(ty) || isstruct(ty) || isarray(ty))) {
    reportwarning("register declaration ignored for `%t %s'\n", ty, name);
    sclass = AUTO;
  }
  Symbol *q = findsymbol(name, identtab);
  if (q && (q->scope >= level || (q->scope == PARAM && level == LOCAL))) {
    if (sclass == EXTERN && q->sclass == EXTERN && sametype(q->type, ty, 1))
      ty = compositetype(ty, q->type);
    else
      reporterror("redeclaration of `%s' previously declared at %w\n",
                  q->name, &q->src);
  }
  assert(level >= LOCAL);
  Symbol *p = addsymbol(name, &identtab, level,
                        sclass == STATIC || sclass == EXTERN ? ARENA_PERMANENT
                                                             : ARENA_FUNCTION);
  p->type = ty;
  p->sclass = sclass;
  p->src = *loc;
  switch (sclass) {
  case EXTERN: localextern(p); break;
  case STATIC: localstatic(p); break;
  case REGISTER:
    reglist = listappend(p, reglist);
    registercount++;
    p->defined = 1;
    break;
  default:
    autolist = listappend(p, autolist);
    p->defined = 1;
    if (isarray(ty))
      p->addressed = 1;
    break;
  }
  if (curtok == '=')
    localinit(p);
  if (!isfunc(p->type) && p->defined && p->type->size <= 0)
    reporterror("undefined size for `%t %s'\n", p->type, p->name);
  return p;
}

// ----- declarations -----

static void functiondef(int sclass, const char *name, Type *fty,
                        Symbol **params, SourceLocation loc);

// The start of a function definition after its declarator.
static bool beginsbody() {
  return curtok == '{' || istypename(curtok, tokensym) ||
         (kindof(curtok) == STATIC && curtok != TYPEDEF);
}

// One declarator's name with its type: a typedef or a declared symbol.
static void declareone(DeclareFunction declare, int sclass, const char *name,
                       Type *ty, SourceLocation *loc) {
  if (warnlevel >= 1 && !allprototyped(ty))
    reportwarning("missing prototype\n");
  if (name == nullptr)
    reporterror("missing identifier\n");
  else if (sclass == TYPEDEF) {
    Symbol *p = findsymbol(name, identtab);
    // The Windows headers declare some names twice, with the same type.
    if (p && p->scope == level && IR->windows_c && p->sclass == TYPEDEF &&
        sametype(p->type, ty, 1) && p->type->size == ty->size)
      return;
    if (p && p->scope == level)
      reporterror("redeclaration of `%s'\n", name);
    p = addsymbol(name, &identtab, level,
                  level < LOCAL ? ARENA_PERMANENT : ARENA_FUNCTION);
    p->type = ty;
    p->sclass = TYPEDEF;
    p->src = *loc;
  } else
    declare(sclass, name, ty, loc);
}

// A declaration with no declarator is empty unless it declares a tag.
static void checkempty(Type *ty) {
  Type *u = unqual(ty);
  if (!(isenum(u) || (isstruct(u) && !isgenerated(u->u.sym->name))))
    reporterror("empty declaration\n");
}

static void declaration(DeclareFunction declare) {
  int sclass;
  Type *ty = specifiers(&sclass);
  if (curtok == ID || curtok == '*' || curtok == '(' || curtok == '[') {
    const char *name = nullptr;
    SourceLocation loc = tokenloc;
    Type *ty1;
    if (level == GLOBAL) {
      Symbol **params = nullptr;
      ty1 = declarator(ty, &name, &params, 0);
      if (params && name && isfunc(ty1) && beginsbody()) {
        functiondef(sclass, name, ty1, params, loc);
        return;
      }
      if (params)
        closeparams(params);
    } else
      ty1 = declarator(ty, &name, nullptr, 0);
    for (;;) {
      declareone(declare, sclass, name, ty1, &loc);
      if (curtok != ',')
        break;
      next();
      name = nullptr;
      loc = tokenloc;
      ty1 = declarator(ty, &name, nullptr, 0);
    }
  } else
    checkempty(ty);
  testtoken(';', declstop);
}

void translationunit() {
  level = GLOBAL;
  if (curtok == EOI)
    reportwarning("empty input file\n");
  while (curtok != EOI)
    if (kindof(curtok) == CHAR || kindof(curtok) == STATIC || curtok == ID ||
        curtok == '*' || curtok == '(') {
      // The code list lives in the function arena: start each external
      // declaration with an empty one, so that what parameter declarations
      // append never lands in the previous function's released list.
      codestart.next = nullptr;
      codetail = &codestart;
      declaration(globaldecl);
      freearena(ARENA_STATEMENT);
      if (!(debuglevel > 2 || crossref))
        freearena(ARENA_FUNCTION);
      // The look-ahead identifier may have been looked up in a scope that
      // is closed now (after a syntax error in a parameter list, say).
      if (curtok == ID)
        tokensym = findsymbol(tokentext, identtab);
    } else if (curtok == ';') {
      reportwarning("empty declaration\n");
      next();
    } else {
      reporterror("unrecognized declaration\n");
      next();
    }
}

// ----- function definitions -----

static void checkuse(Symbol *p, void *) {
  if (p->scope >= PARAM && (isvolatile(p->type) || isfunc(p->type)))
    p->addressed = 1;
  if (warnlevel >= 2 && p->defined && p->ref == 0) {
    if (p->sclass == STATIC)
      reportwarning("static `%t %s' is not referenced\n", p->type, p->name);
    else if (p->scope == PARAM)
      reportwarning("parameter `%t %s' is not referenced\n", p->type, p->name);
    else if (p->scope >= LOCAL && p->sclass != EXTERN)
      reportwarning("local `%t %s' is not referenced\n", p->type, p->name);
  }
  if (p->sclass == AUTO &&
      ((p->scope == PARAM && registercount == 0) || p->scope >= LOCAL) &&
      !p->addressed && isscalar(p->type) && p->ref >= 3.0f)
    p->sclass = REGISTER;
  if (level == GLOBAL && p->sclass == STATIC && !p->defined &&
      isfunc(p->type) && p->ref)
    reporterror("undefined static `%t %s'\n", p->type, p->name);
}

static void checklabel(Symbol *p, void *) {
  if (!p->defined)
    reporterror("undefined label `%s'\n", p->name);
  p->defined = 1;
}

// Old style: a declared parameter replaces its entry of the identifier
// list.
static void matchparam(Symbol *p, void *cl) {
  Symbol **callee = (Symbol **)cl;
  for (int i = 0; callee[i]; i++)
    if (p->name == callee[i]->name) {
      callee[i] = p;
      return;
    }
  reporterror("declared parameter `%s' is missing\n", p->name);
}

// Old style: the caller types against an earlier prototype.
static void checkoldproto(const char *name, Symbol **caller) {
  Symbol *p = findsymbol(name, globaltab);
  if (!(p && isfunc(p->type) && p->type->u.f.params))
    return;
  Type **proto = p->type->u.f.params;
  int i = 0;
  for (; caller[i] && proto[i]; i++) {
    Type *ty = unqual(proto[i]);
    if (!sametype(isenum(ty) ? ty->type : ty, unqual(caller[i]->type), 1))
      break;
    if (isenum(ty) && !isenum(unqual(caller[i]->type)))
      reportwarning("compatibility of `%t' and `%t' is compiler dependent\n",
                    proto[i], caller[i]->type);
  }
  if (proto[i] || caller[i])
    reporterror("conflicting argument declarations for function `%s'\n", name);
}

// Old style: reads the parameter declarations; the identifier list
// becomes the caller vector.  Returns the callee vector.
static Symbol **oldstyledef(const char *name, Type **fty, Symbol **params,
                            int n) {
  if (warnlevel >= 1)
    reportwarning("old-style function definition for `%s'\n", name);
  Symbol **callee = (Symbol **)arenaarray(n + 1, sizeof *callee, ARENA_FUNCTION);
  memcpy(callee, params, (n + 1) * sizeof *callee);
  openscope();
  assert(level == PARAM);
  while (kindof(curtok) == STATIC || istypename(curtok, tokensym))
    declaration(paramdecl);
  visitsymbols(identtab, PARAM, matchparam, callee);
  for (int i = 0; callee[i]; i++) {
    Symbol *p = callee[i];
    if (!p->defined)
      callee[i] = p = paramdecl(0, p->name, inttype, &p->src);
    *params[i] = *p;
    params[i]->sclass = AUTO;
    params[i]->type = argpromote(p->type);
  }
  Symbol *g = findsymbol(name, globaltab);
  if (g && isfunc(g->type) && g->type->u.f.params)
    checkoldproto(name, params);
  else {
    Type **proto = (Type **)arenaarray(n + 1, sizeof *proto, ARENA_PERMANENT);
    if (warnlevel >= 1)
      reportwarning("missing prototype for `%s'\n", name);
    for (int i = 0; i < n; i++)
      proto[i] = params[i]->type;
    proto[n] = nullptr;
    *fty = functionof(returntype(*fty), proto, 1);
  }
  return callee;
}

// Prototype style: the caller vector of promoted copies.
static Symbol **protodef(const char *name, Symbol **callee, int n) {
  Symbol **caller = (Symbol **)arenaarray(n + 1, sizeof *caller, ARENA_FUNCTION);
  int i = 0;
  for (Symbol *p; (p = callee[i]) != nullptr && p->name; i++) {
    caller[i] = (Symbol *)arenaalloc(sizeof(Symbol), ARENA_FUNCTION);
    *caller[i] = *p;
    if (isint(p->type))
      caller[i]->type = argpromote(p->type);
    caller[i]->sclass = AUTO;
    if (isgenerated(p->name))
      reporterror("missing name for parameter %d to function `%s'\n", i + 1,
                  name);
  }
  caller[i] = nullptr;
  return caller;
}

// The warnings for a definition of main that is not one of the two ANSI
// forms.
static void checkmain(int sclass, const char *name, Type *fty,
                      Symbol **callee, int n) {
  if (!(warnlevel >= 2 && sclass != STATIC && strcmp(name, "main") == 0))
    return;
  Type *rty = returntype(fty);
  if (fty->u.f.nonproto)
    reportwarning("`%t %s()' is a non-ANSI definition\n", rty, name);
  else if (!(rty == inttype &&
             ((n == 0 && callee[0] == nullptr) ||
              (n == 2 && callee[0]->type == inttype &&
               isptr(callee[1]->type) && callee[1]->type->type == charptype &&
               !isvarargs(fty)))))
    reportwarning("`%s' is a non-ANSI definition\n", declstring(fty, name));
}

// The hidden result pointer goes in front of both vectors; structs are
// passed by address when the target wants it.
static void adjustvectors(Type *rty, Symbol ***caller, Symbol ***callee,
                          int n) {
  if (!IR->wants_callb && isstruct(rty)) {
    Symbol **a = (Symbol **)arenaarray(n + 2, sizeof *a, ARENA_FUNCTION);
    a[0] = retv;
    memcpy(&a[1], *callee, (n + 1) * sizeof *a);
    *callee = a;
    a = (Symbol **)arenaarray(n + 2, sizeof *a, ARENA_FUNCTION);
    a[0] = (Symbol *)arenaalloc(sizeof(Symbol), ARENA_FUNCTION);
    *a[0] = *retv;
    memcpy(&a[1], *caller, (n + 1) * sizeof *a);
    *caller = a;
  }
  if (!IR->wants_argb)
    for (int i = 0; (*caller)[i]; i++)
      if (isstruct((*caller)[i]->type)) {
        (*caller)[i]->type = pointerto((*caller)[i]->type);
        (*callee)[i]->type = pointerto((*callee)[i]->type);
        (*caller)[i]->structarg = (*callee)[i]->structarg = 1;
      }
  if (debuglevel >= 2)
    for (int i = 0; (*callee)[i]; i++)
      (*callee)[i]->sclass = AUTO;
}

// Makes the function symbol current and resets the per-function state.
static void beginfunction(int sclass, const char *name, Type *fty,
                          Symbol **callee, SourceLocation *loc) {
  Symbol *p = findsymbol(name, globaltab);
  if (p && isfunc(p->type) && p->defined)
    reporterror("redefinition of `%s' previously defined at %w\n", p->name,
                &p->src);
  curfunc = globaldecl(sclass, name, fty, loc);
  curfunc->u.f.exitlabel = newlabels(1);
  curfunc->u.f.callee = callee;
  curfunc->u.f.point = tokenloc;
  curfunc->u.f.calls = 0;
  curfunc->defined = 1;
  if (crossref)
    noteuse(curfunc, curfunc->src);
  if (declprint)
    protoout(curfunc, callee);
  // A function missing from the profile ends its use for the unit.
  if (profcalls >= 0)
    profcalls = profilecalls(curfunc->name, curfunc->u.f.point.file);
  labeltab = newtable(nullptr, LABELS);
  stmtlabels = newtable(nullptr, LABELS);
  codestart.next = nullptr;
  codetail = &codestart;
  refweight = 1.0f;
  registercount = 0;
  Type *rty = returntype(fty);
  if (!IR->wants_callb && isstruct(rty))
    retv = newgenerated(AUTO, pointerto(rty), PARAM);
}

// Whether the parameters fit in a frame whose offsets an int counts.
static bool paramsfit(Symbol **params) {
  long long bytes = 0;
  for (Symbol **p = params; *p; p++)
    if ((bytes += framebytesof((*p)->type)) > MAXFRAMEBYTES) {
      reporterror("size of parameters exceeds %d bytes\n", MAXFRAMEBYTES);
      return false;
    }
  return true;
}

// The body, then the back end's function operation.
static void finishfunction(Symbol **caller, Symbol **callee, int n) {
  compoundstmt(0, nullptr, 0);
  SourceLocation brace = tokenloc;
  placelabel(curfunc->u.f.exitlabel);
  // Every return jumps to the exit label, where the epilogue follows: it is
  // the closing brace's code, so that a debugger stepping over a return
  // stops there and a breakpoint on that line stays in this function.
  if (debuglevel > 0)
    markline(&brace);
  if (events.onexit)
    runhandlers(events.onexit, curfunc, nullptr);
  treetoforest(nullptr, 0, 0);
  closescope();
  assert(level == PARAM);
  visitsymbols(identtab, PARAM, checkuse, nullptr);
  adjustvectors(returntype(curfunc->type), &caller, &callee, n);
  if (curfunc->sclass != STATIC)
    IR->export_(curfunc);
  if (debuglevel && IR->dbgsym) {
    selectsegment(CODESEG);
    IR->dbgsym(curfunc);
  }
  selectsegment(CODESEG);
  if (paramsfit(caller) && paramsfit(callee))
    IR->function(curfunc, caller, callee, curfunc->u.f.calls);
  if (debuglevel && IR->dbgfuncend)
    IR->dbgfuncend(curfunc, curline);
  visitsymbols(stmtlabels, LABELS, checklabel, nullptr);
  closescope();
  expecttoken('}');
  labeltab = stmtlabels = nullptr;
  retv = curfunc = nullptr;
}

static void functiondef(int sclass, const char *name, Type *fty,
                        Symbol **params, SourceLocation loc) {
  if (sclass == TYPEDEF) {
    reporterror("invalid use of `typedef'\n");
    sclass = EXTERN;
  }
  if (fty->u.f.nonproto)
    closescope();
  Type *rty = returntype(fty);
  if (isstruct(rty) && rty->size == 0)
    reporterror("illegal use of incomplete type `%t'\n", rty);
  int n = 0;
  while (params[n])
    n++;
  if (n > 0 && params[n - 1] == ellipsis())
    params[--n] = nullptr;
  if (warnlevel >= 2 && n > 31)
    reportwarning("more than 31 parameters in function `%s'\n", name);
  Symbol **caller, **callee;
  if (fty->u.f.nonproto) {
    callee = oldstyledef(name, &fty, params, n);
    caller = params;
  } else {
    callee = params;
    caller = protodef(name, callee, n);
  }
  for (int i = 0; callee[i]; i++)
    if (callee[i]->type->size == 0) {
      reporterror("undefined size for parameter `%t %s'\n", callee[i]->type,
                  callee[i]->name);
      caller[i]->type = callee[i]->type = inttype;
    }
  checkmain(sclass, name, fty, callee, n);
  beginfunction(sclass, name, fty, callee, &loc);
  finishfunction(caller, callee, n);
}

// ----- compound statements -----

// The block's locals: registers, then autos in declaration order.
static Symbol **blocklocals(int *nregs) {
  *nregs = listlength(reglist);
  List all = reglist;
  reglist = nullptr;
  void **autos = listtovector(&autolist, ARENA_FUNCTION);
  for (int i = 0; autos[i]; i++)
    all = listappend(autos[i], all);
  return (Symbol **)listtovector(&all, ARENA_FUNCTION);
}

// The autos after the registers, most referenced first; equal ones keep
// their order.
static void sortlocals(Symbol **locals, int nregs) {
  for (int i = nregs; locals[i]; i++) {
    Symbol *p = locals[i];
    int j = i;
    for (; j > nregs && locals[j - 1]->ref < p->ref; j--)
      locals[j] = locals[j - 1];
    locals[j] = p;
  }
}

// The end of a function body that control can reach returns.
static void implicitreturn() {
  CodeEntry *cp = codetail;
  while (cp->kind < CODE_LABEL)
    cp = cp->prev;
  if (cp->kind == CODE_JUMP)
    return;
  if (returntype(curfunc->type) != voidtype)
    genmissingreturn();
  else
    genreturn(nullptr);
}

void compoundstmt(int loop, SwitchState *swp, int lev) {
  treetoforest(nullptr, 0, 0);
  CodeEntry *begin = appendcode(CODE_BLOCKBEG);
  openscope();
  assert(level >= LOCAL);
  if (level == LOCAL && events.onentry)
    runhandlers(events.onentry, curfunc, nullptr);
  markpoint(nullptr);
  expecttoken('{');
  autolist = reglist = nullptr;
  Type *rty = returntype(curfunc->type);
  if (level == LOCAL && IR->wants_callb && isstruct(rty)) {
    retv = newgenerated(AUTO, pointerto(rty), LOCAL);
    retv->defined = 1;
    retv->ref = 1;
    reglist = listappend(retv, reglist);
  }
  while (kindof(curtok) == CHAR || kindof(curtok) == STATIC ||
         (istypename(curtok, tokensym) && peekchar() != ':'))
    declaration(localdecl);
  int nregs;
  Symbol **locals = blocklocals(&nregs);
  begin->u.block.locals = locals;
  if (events.onblockentry)
    runhandlers(events.onblockentry, locals, nullptr);
  while (kindof(curtok) == IF || kindof(curtok) == ID)
    parsestatement(loop, swp, lev);
  treetoforest(nullptr, 0, 0);
  visitsymbols(identtab, level, checkuse, nullptr);
  sortlocals(locals, nregs);
  if (level == LOCAL)
    implicitreturn();
  if (events.onblockexit)
    runhandlers(events.onblockexit, locals, nullptr);
  begin->u.block.level = level;
  begin->u.block.identifiers = identtab;
  begin->u.block.types = tagtab;
  appendcode(CODE_BLOCKEND)->u.begin = begin;
  if (canreach(CODE_GEN))
    markpoint(nullptr);
  if (level > LOCAL) {
    closescope();
    expecttoken('}');
  }
}

// ----- end of the unit -----

static void importextern(Symbol *p, void *) { IR->import(p); }

// A file-scope identifier never defined: imported, or a tentative
// definition given zeroed storage now.
static void finishglobal(Symbol *p, void *) {
  if (!p->defined &&
      (p->sclass == EXTERN || (isfunc(p->type) && p->sclass == AUTO)))
    IR->import(p);
  else if (!p->defined && !isfunc(p->type) &&
           (p->sclass == AUTO || p->sclass == STATIC)) {
    if (isarray(p->type) && p->type->size == 0 && p->type->type->size > 0)
      p->type = arrayof(p->type->type, 1, 0);
    if (p->type->size > 0) {
      defineglobal(p, BSSSEG);
      IR->space(p->type->size);
      if (debuglevel > 0 && IR->dbgsym)
        IR->dbgsym(p);
    } else
      reporterror("undefined size for `%t %s'\n", p->type, p->name);
    p->defined = 1;
  }
  if (declprint && !isfunc(p->type) && !p->generated && p->sclass != EXTERN)
    declout(p, p->type);
}

// An out-of-line constant goes to the literal segment.
static void emitliteral(Symbol *p, void *) {
  Symbol *loc = p->u.c.loc;
  if (loc == nullptr)
    return;
  assert(loc->u.seg == 0);
  defineglobal(loc, LITSEG);
  if (isarray(p->type) && p->type->type == widechar) {
    const unsigned *s = (const unsigned *)p->u.c.value.ptrval;
    for (int n = p->type->size / widechar->size; n > 0; n--) {
      Value v{};
      v.unsval = *s++;
      IR->defconst(widechar->op, widechar->size, v);
    }
  } else if (isarray(p->type))
    IR->defstring(p->type->size, (const char *)p->u.c.value.ptrval);
  else
    IR->defconst(p->type->op, p->type->size, p->u.c.value);
  p->u.c.loc = nullptr;
}

void finishunit() {
  visitsymbols(externtab, GLOBAL, importextern, nullptr);
  visitsymbols(globaltab, GLOBAL, finishglobal, nullptr);
  visitsymbols(globaltab, GLOBAL, checkuse, nullptr);
  visitsymbols(consttab, CONSTANTS, emitliteral, nullptr);
}
