// Initializers: static data parsed and emitted at once through the back
// end's data operations, with bit fields packed in the target's byte
// order and unsized arrays completed.
#include "init.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <vector>

#include "dag.h"
#include "enode.h"
#include "error.h"
#include "expr.h"
#include "lex.h"
#include "simp.h"
#include "target.h"
#include "tree.h"
#include "types.h"

static int activesegment;

// Recovery sets, by token kind.
static const char follow[] = {IF, CHAR, STATIC, 0};
static const char undefinedstop[] = {CHAR, STATIC, 0};

static void next() { curtok = gettoken(); }

void selectsegment(int seg) {
  if (seg != activesegment)
    IR->segment(seg);
  activesegment = seg;
}

void emitpointer(Symbol *sym) {
  if (sym) {
    IR->defaddress(sym);
    sym->ref += 1;
  } else {
    Value v{};
    IR->defconst(P, voidptype->size, v);
  }
}

int emitconstant(Tree *e, int define) {
  for (;;)
    switch (generic(e->op)) {
    case ADDRG:
      if (define)
        IR->defaddress(e->u.sym);
      return e->type->size;
    case CNST:
      if (e->op == CNST + P && isarray(e->type)) {
        e = constcell(e);
        continue;
      }
      if (define)
        IR->defconst(optype(e->op), e->type->size, e->u.value);
      return e->type->size;
    case RIGHT:
      assert(e->kids[0] || e->kids[1]);
      if (e->kids[0] && e->kids[1])
        reporterror("initializer must be constant\n");
      e = e->kids[1] ? e->kids[1] : e->kids[0];
      continue;
    case CVP:
      if (isarith(e->type))
        reporterror(
            "cast from `%t' to `%t' is illegal in constant expressions\n",
            e->kids[0]->type, e->type);
      e = e->kids[0];
      continue;
    case CVI: case CVU: case CVF:
      e = e->kids[0];
      continue;
    default:
      reporterror("initializer must be constant\n");
      if (define)
        emitconstant(inttree(0, inttype), define);
      return inttype->size;
    }
}

// A zero of type ty standing for a bad value; a floating zero for the
// floating types, whose constants the back ends emit by their own rule.
static Tree *zerovalue(Type *ty) {
  if (isfloat(ty))
    return valuetree(ty, Value{});
  return typedcopy(inttree(0, inttype), ty);
}

// One constant value for an object of type ty.
static Tree *constinitvalue(Type *ty) {
  constcontext++;
  Tree *e = assignexpr(0);
  if (Type *aty = assigntype(ty, e))
    e = convert(e, aty);
  else {
    reporterror("invalid initialization type; found `%t' expected `%t'\n",
                e->type, ty);
    e = zerovalue(ty);
  }
  constcontext--;
  if (generic(e->op) != CNST) {
    reporterror("initializer must be constant\n");
    e = zerovalue(ty);
  }
  return e;
}

// The closing brace of a braced scalar or union.
static void initclose(int lev) {
  if (lev == 0 && curtok == ',')
    next();
  testtoken('}', follow);
}

// Character values; returns their number.
static int initbytes(int len, Type *ty) {
  char buf[16];
  int n = 0, k = 0;
  int unit = inttype->size < (int)sizeof buf ? inttype->size : (int)sizeof buf;
  for (;;) {
    buf[k++] = (char)(constinitvalue(ty)->u.value.intval & 0xFF);
    // Each value's trees are released at once, not kept to the end.
    freearena(ARENA_STATEMENT);
    n++;
    if (k == unit) {
      IR->defstring(k, buf);
      k = 0;
    }
    if ((len > 0 && n >= len) || curtok != ',')
      break;
    next();
    if (curtok == '}')
      break;
  }
  if (k > 0)
    IR->defstring(k, buf);
  return n;
}

// Array elements of type ty; returns the bytes emitted.
static int initelements(int len, Type *ty, int lev) {
  int n = 0;
  for (;;) {
    parseinitializer(ty, lev);
    n += ty->size;
    if ((len >= 1 && n >= len) || curtok != ',')
      break;
    next();
    if (curtok == '}')
      break;
  }
  return n;
}

// The value of bit field p's initializer, checked against its width and
// cut to it.
static unsigned bitfieldvalue(const Field *p) {
  // An unsigned field as wide as int takes values beyond int's.
  bool wide = isunsigned(p->type) && p->type->size == unsignedtype->size;
  int v = constinitvalue(wide ? unsignedtype : inttype)->u.value.intval;
  freearena(ARENA_STATEMENT);
  int w = p->width;
  if (w >= 8 * p->type->size)
    return (unsigned)v;
  unsigned mask = w >= 32 ? ~0u : (1u << w) - 1;
  long long lo = -(1LL << (w - 1)), hi = (1LL << (w - 1)) - 1;
  if ((p->type == inttype && (v < lo || v > hi)) ||
      (p->type == unsignedtype && ((unsigned)v & ~mask) != 0))
    reportwarning("initializer exceeds bit-field width\n");
  return (unsigned)v & mask;
}

// The bits of field p from the structure's start, in memory order: the
// first and one past the last.  A big-endian unit holds its fields from
// its first byte's highest bit on, a little-endian one from its lowest.
static long long fieldbit(const Field *p) {
  int ubits = 8 * p->type->size, pos = p->lowbit - 1;
  if (!IR->little_endian)
    pos = ubits - pos - p->width;
  return 8LL * p->offset + pos;
}

// Sets value v of field p in bytes, which hold the structure's bytes
// from byte first on.
static void putfield(std::vector<unsigned char> &bytes, long long first,
                     const Field *p, unsigned v) {
  long long start = fieldbit(p) - 8 * first;
  for (int k = 0; k < p->width; k++) {
    if (!(v >> k & 1))
      continue;
    // Bit k of the value, counted from its lowest.
    long long b = IR->little_endian ? start + k : start + p->width - 1 - k;
    int inbyte = IR->little_endian ? (int)(b % 8) : 7 - (int)(b % 8);
    bytes[b / 8] |= (unsigned char)(1u << inbyte);
  }
}

// The run of consecutive bit fields from p that the initializers reach
// (in a union, p alone): their values are packed into the bytes from
// *n, the structure's next byte, to the end of the last field (bytes
// earlier members took are not the run's, though its units may begin
// there), which are emitted and counted in *n.  Returns the last field
// initialized.
static Field *initbitfields(Type *ty, Field *p, int *n) {
  std::vector<unsigned char> bytes;
  for (;;) {
    assert(fieldbit(p) >= 8LL * *n);
    unsigned v = bitfieldvalue(p);
    long long end = (fieldbit(p) + p->width + 7) / 8 - *n;
    if ((long long)bytes.size() < end)
      bytes.resize(end);
    putfield(bytes, *n, p, v);
    if (isunion(ty) || !p->next || !p->next->lowbit || curtok != ',')
      break;
    next();
    p = p->next;
  }
  for (unsigned char c : bytes) {
    Value v{};
    v.unsval = c;
    IR->defconst(U, unsignedchartype->size, v);
  }
  *n += (int)bytes.size();
  return p;
}

// Members of a struct or union in declaration order, with the padding
// between them; returns the bytes emitted.
static int initmembers(int len, Type *ty, int lev) {
  int n = 0;
  Field *p = fieldsof(ty);
  // Values beyond the last member are parsed as values of its type and
  // counted, so that the caller reports them.
  bool surplus = false;
  while (p) {
    if (p->offset > n) {
      IR->space(p->offset - n);
      n = p->offset;
    }
    if (p->lowbit && !surplus)
      p = initbitfields(ty, p, &n);
    else {
      parseinitializer(p->type, lev);
      n += p->type->size;
    }
    // A bit field that follows may share the bytes before its alignment.
    int a = p->next ? (p->next->lowbit ? 1 : p->next->type->align)
                    : ty->align;
    if (p->next)
      p = p->next;
    else
      surplus = true;
    if (a && n % a) {
      IR->space(a - n % a);
      n += a - n % a;
    }
    // A union's initializer is its first member's.
    if (isunion(ty) || (len > 0 && n >= len) || curtok != ',')
      break;
    next();
    if (curtok == '}')
      break;
  }
  return n;
}

// The size of a union's first member: the part an initializer fills.
static int firstmembersize(Type *ty) {
  Field *p = fieldsof(ty);
  return p ? p->type->size : 0;
}

static int initscalar(Type *ty, int lev) {
  constcontext++;
  Tree *e;
  if (curtok == '{') {
    next();
    e = assignexpr(0);
    initclose(lev);
  } else
    e = assignexpr(0);
  e = decaytree(e);
  if (Type *aty = assigntype(ty, e))
    e = convert(e, aty);
  else {
    // A zero of the object's own size goes out in place of the bad value.
    reporterror("invalid initialization type; found `%t' expected `%t'\n",
                e->type, ty);
    e = zerovalue(ty);
  }
  int n = emitconstant(e, 1);
  freearena(ARENA_STATEMENT);
  constcontext--;
  return n;
}

static int initstruct(Type *ty, int lev) {
  if (isunion(ty)) {
    if (curtok == '{') {
      next();
      int n = initmembers(firstmembersize(ty), ty, lev + 1);
      initclose(lev);
      return n;
    }
    if (lev == 0)
      reporterror("missing { in initialization of `%t'\n", ty);
    return initmembers(firstmembersize(ty), ty, lev + 1);
  }
  if (curtok == '{') {
    next();
    int n = initmembers(0, ty, lev + 1);
    testtoken('}', follow);
    return n;
  }
  if (lev > 0)
    return initmembers(ty->size, ty, lev + 1);
  reporterror("missing { in initialization of `%t'\n", ty);
  return initmembers(firstmembersize(ty), ty, lev + 1);
}

// A string constant for a char array: the terminating zero is dropped when
// only it does not fit.
static int initstring(Type *ty) {
  Type *sty = tokensym->type;
  if (ty->size > 0 && ty->size == sty->size - 1)
    sty = arrayof(chartype, ty->size, 0);
  IR->defstring(sty->size, (const char *)tokensym->u.c.value.ptrval);
  next();
  return sty->size;
}

// A wide string constant for an array of widechar.
static int initwidestring(Type *ty) {
  Type *sty = tokensym->type;
  if (ty->size > 0 && ty->size == sty->size - widechar->size)
    sty = arrayof(widechar, ty->size / widechar->size, 0);
  const unsigned *s = (const unsigned *)tokensym->u.c.value.ptrval;
  for (int i = 0; i < sty->size; i += widechar->size) {
    Value v{};
    v.unsval = *s++;
    IR->defconst(widechar->op, widechar->size, v);
  }
  next();
  return sty->size;
}

// True when the current token is a wide string constant.
static bool iswidestring() {
  return curtok == SCON && unqual(tokensym->type->type) == widechar &&
         widechar->size != 1;
}

// Arrays of characters; *done is set when the result is already final.
static int initchararray(Type **typ, int lev, bool *done) {
  Type *ty = *typ, *aty = unqual(ty->type);
  if (curtok == SCON && !iswidestring())
    return initstring(ty);
  if (curtok == '{') {
    next();
    if (curtok == SCON) {
      *typ = parseinitializer(ty, lev + 1);
      initclose(lev);
      *done = true;
      return 0;
    }
    int n = initbytes(0, aty);
    testtoken('}', follow);
    return n;
  }
  if (lev > 0 && ty->size > 0)
    return initbytes(ty->size, aty);
  reporterror("missing { in initialization of `%t'\n", ty);
  return initbytes(1, aty);
}

static int initotherarray(Type **typ, int lev, bool *done) {
  Type *ty = *typ, *aty = unqual(ty->type);
  if (curtok == SCON && aty == widechar)
    return initwidestring(ty);
  if (curtok == '{') {
    next();
    if (curtok == SCON && aty == widechar) {
      *typ = parseinitializer(ty, lev + 1);
      initclose(lev);
      *done = true;
      return 0;
    }
    int n = initelements(0, aty, lev + 1);
    testtoken('}', follow);
    return n;
  }
  if (lev > 0 && ty->size > 0)
    return initelements(ty->size, aty, lev + 1);
  reporterror("missing { in initialization of `%t'\n", ty);
  return initelements(aty->size, aty, lev + 1);
}

// Pads to the object's size, or completes an unsized type.
static Type *completeinit(Type *ty, int n) {
  if (ty->size) {
    if (n > ty->size)
      reporterror("too many initializers\n");
    else if (n < ty->size)
      IR->space(ty->size - n);
    return ty;
  }
  if (isarray(ty) && ty->type->size > 0)
    return arrayof(ty->type, n / ty->type->size, 0);
  ty->size = n;
  return ty;
}

Type *parseinitializer(Type *ty, int lev) {
  ty = unqual(ty);
  int n = 0;
  // An incomplete struct or enum stays incomplete: only arrays are
  // completed by their initializers.
  if (!isarray(ty) && ty->size == 0) {
    reporterror("cannot initialize undefined `%t'\n", ty);
    skiptokens(';', undefinedstop);
    return ty;
  }
  if (isscalar(ty))
    n = initscalar(ty, lev);
  else if (isstruct(ty)) {
    n = initstruct(ty, lev);
  } else if (isarray(ty)) {
    bool done = false;
    Type *aty = unqual(ty->type);
    n = ischar(aty) ? initchararray(&ty, lev, &done)
                    : initotherarray(&ty, lev, &done);
    if (done)
      return ty;
  }
  return completeinit(ty, n);
}
