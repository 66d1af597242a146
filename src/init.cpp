// Initializers: static data parsed and emitted at once through the back
// end's data operations, with bit fields packed in the target's byte
// order and unsized arrays completed.
#include "init.h"

#include <cassert>
#include <cstdint>
#include <cstring>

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

// The bit fields from p up to end, all in one storage unit: the values are
// packed and the bytes covering them emitted.
static int initbitfields(Field *p, Field *end) {
  uint64_t bits = 0;
  int top = 0;
  int ubits = 8 * unsignedtype->size;
  for (;;) {
    int v = constinitvalue(inttype)->u.value.intval;
    freearena(ARENA_STATEMENT);
    int w = p->width;
    if (w < 8 * p->type->size) {
      unsigned mask = w >= 32 ? ~0u : (1u << w) - 1;
      long long lo = -(1LL << (w - 1)), hi = (1LL << (w - 1)) - 1;
      if ((p->type == inttype && (v < lo || v > hi)) ||
          (p->type == unsignedtype && ((unsigned)v & ~mask) != 0))
        reportwarning("initializer exceeds bit-field width\n");
      v = (int)((unsigned)v & mask);
    }
    if (IR->little_endian) {
      if (w + p->lowbit - 1 > top)
        top = w + p->lowbit - 1;
    } else if (8 * p->type->size - p->lowbit + 1 > top)
      top = 8 * p->type->size - p->lowbit + 1;
    bits |= (uint64_t)(unsigned)v << (p->lowbit - 1);
    p = p->next;
    if (p == end || curtok != ',')
      break;
    next();
  }
  int n = (top + 7) / 8;
  for (int i = 0; i < n; i++) {
    Value v{};
    if (IR->little_endian) {
      v.unsval = (unsigned)(bits & 0xFF);
      bits >>= 8;
    } else {
      v.unsval = (unsigned)((bits >> (ubits - 8)) & 0xFF);
      bits <<= 8;
    }
    IR->defconst(U, unsignedchartype->size, v);
  }
  return n;
}

// Members of a struct or union in declaration order, with the padding
// between them; returns the bytes emitted.
static int initmembers(int len, Type *ty, int lev) {
  int n = 0;
  Field *p = fieldsof(ty);
  while (p) {
    if (p->offset > n) {
      IR->space(p->offset - n);
      n = p->offset;
    }
    if (p->lowbit) {
      // The run of bit fields that share p's storage unit.
      Field *q = p;
      while (q->next && q->next->offset == p->offset && q->next->lowbit)
        q = q->next;
      n += initbitfields(p, q->next);
      p = q;
    } else {
      parseinitializer(p->type, lev);
      n += p->type->size;
    }
    int a = p->next ? p->next->type->align : ty->align;
    if (p->next)
      p = p->next;
    if (a && n % a) {
      IR->space(a - n % a);
      n += a - n % a;
    }
    if ((len > 0 && n >= len) || curtok != ',')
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
