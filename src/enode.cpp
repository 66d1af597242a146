// Operator typing: each operator's operand check, the usual arithmetic
// conversions, pointer scaling, conversion trees, assignment, the
// conditional operator, and the construction of call trees.
#include "enode.h"

#include <cassert>
#include <cstdarg>

#include "error.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "simp.h"
#include "stmt.h"
#include "target.h"

TypingFunction typingtable[128];

// Filled at start-up: token codes are character codes, so the table is
// written by index.
static struct TypingInit {
  TypingInit() {
    typingtable['%'] = typingtable['&'] = typebits;
    typingtable['^'] = typingtable['|'] = typebits;
    typingtable[INCR] = typingtable['+'] = typeplus;
    typingtable['*'] = typingtable['/'] = typearith;
    typingtable['-'] = typingtable[DECR] = typeminus;
    typingtable[ANDAND] = typingtable[OROR] = typelogic;
    typingtable['<'] = typingtable['>'] = typeorder;
    typingtable[LEQ] = typingtable[GEQ] = typeorder;
    typingtable[EQL] = typingtable[NEQ] = typeequal;
    typingtable[LSHIFT] = typingtable[RSHIFT] = typeshift;
    typingtable['='] = typestore;
  }
} typinginit;

static const struct {
  int op;
  const char *name;
} opnames[] = {
    {ASGN, "="},  {INDIR, "*"}, {NEG, "-"},   {ADD, "+"},  {SUB, "-"},
    {LSH, "<<"},  {MOD, "%"},   {RSH, ">>"},  {BAND, "&"}, {BCOM, "~"},
    {BOR, "|"},   {BXOR, "^"},  {DIV, "/"},   {MUL, "*"},  {EQ, "=="},
    {GE, ">="},   {GT, ">"},    {LE, "<="},   {LT, "<"},   {NE, "!="},
    {AND, "&&"},  {NOT, "!"},   {OR, "||"},   {COND, "?:"}, {0, nullptr}};

// The type a diagnostic names for p: a bit field's own, where its value
// is the int a narrow unsigned field promotes to.
Type *declaredtype(Tree *p) {
  return p->op == FIELD ? p->u.fieldref->type : p->type;
}

void operanderror(int op, Tree *l, Tree *r) {
  int i = 0;
  while (opnames[i].name && opnames[i].op != generic(op))
    i++;
  assert(opnames[i].name);
  if (r)
    reporterror("operands of %s have illegal types `%t' and `%t'\n",
                opnames[i].name, declaredtype(l), declaredtype(r));
  else
    reporterror("operand of unary %s has illegal type `%t'\n",
                opnames[i].name, declaredtype(l));
}

// The common failure path: an int-typed tree of the unconverted operands.
static Tree *illegal(int op, Tree *l, Tree *r) {
  operanderror(op, l, r);
  return foldtree(op, inttype, l, r);
}

// The referenced type of a pointer type, qualifiers of the pointer removed.
static Type *referenced(Type *ty) { return unqual(ty)->type; }

static bool isvoidptr(Type *ty) {
  return isptr(ty) && unqual(referenced(ty))->op == VOID;
}

Tree *typeshift(int op, Tree *l, Tree *r) {
  if (!isint(l->type) || !isint(r->type))
    return illegal(op, l, r);
  Type *ty = argpromote(l->type);
  return foldtree(op, ty, convert(l, ty), convert(r, inttype));
}

Tree *typearith(int op, Tree *l, Tree *r) {
  if (!isarith(l->type) || !isarith(r->type))
    return illegal(op, l, r);
  Type *ty = arithtype(l->type, r->type);
  return foldtree(op, ty, convert(l, ty), convert(r, ty));
}

Tree *typebits(int op, Tree *l, Tree *r) {
  if (!isint(l->type) || !isint(r->type))
    return illegal(op, l, r);
  Type *ty = arithtype(l->type, r->type);
  return foldtree(op, ty, convert(l, ty), convert(r, ty));
}

Tree *typelogic(int op, Tree *l, Tree *r) {
  if (!isscalar(l->type) || !isscalar(r->type))
    operanderror(op, l, r);
  r = truthvalue(r);
  l = truthvalue(l);
  return foldtree(op, inttype, l, r);
}

Tree *typeorder(int op, Tree *l, Tree *r) {
  Type *ty;
  if (isarith(l->type) && isarith(r->type)) {
    ty = arithtype(l->type, r->type);
    l = convert(l, ty);
    r = convert(r, ty);
  } else if (samepointee(l->type, r->type)) {
    ty = uptrtype;
    l = convert(l, ty);
    r = convert(r, ty);
  } else {
    ty = unsignedtype;
    operanderror(op, l, r);
  }
  return foldtree(opfortype(op, ty), inttype, l, r);
}

Tree *typeequal(int op, Tree *l, Tree *r) {
  for (int swapped = 0;; swapped = 1) {
    Type *xty = unqual(l->type), *yty = unqual(r->type);
    if ((isptr(xty) && isnullconst(r)) ||
        (isptr(xty) && !isfunc(xty->type) && isvoidptr(yty)) ||
        (isptr(xty) && isptr(yty) &&
         sametype(unqual(xty->type), unqual(yty->type), 1))) {
      Type *ty = uptrtype;
      l = convert(l, ty);
      r = convert(r, ty);
      return foldtree(opfortype(op, ty), inttype, l, r);
    }
    // Put the pointer on the left and try again.
    if (!swapped && ((isptr(yty) && isnullconst(l)) ||
                     (isptr(yty) && !isfunc(yty->type) && isvoidptr(xty)))) {
      Tree *t = l;
      l = r;
      r = t;
      continue;
    }
    return typeorder(op, l, r);
  }
}

// The scaled offset of pointer arithmetic: n times the integer e, as a
// pointer-sized integer.
static Tree *scaleoffset(Tree *e, Type *pty) {
  Type *rty = unqual(referenced(pty));
  int n = rty->size;
  if (n == 0)
    reporterror("unknown size for type `%t'\n", rty);
  e = convert(e, argpromote(e->type));
  if (n > 1)
    e = typearith(MUL, valuetree(sptrtype, intvalue(n)), e);
  return convert(e, isunsigned(e->type) ? uptrtype : sptrtype);
}

Tree *checkcall(Symbol *fn, Type *ty, Tree *p, Tree *offset) {
  Type *pty = isarray(ty) ? arraytoptr(ty) : ty;
  Type *elem = unqual(unqual(referenced(pty)));
  Tree *file;
  if (curfile)
    file = decaytree(symboltree(stringconst(curfile)->u.c.loc));
  else {
    Value v{};
    file = valuetree(voidptype, v);
  }
  Tree *e = runtimecall(fn, pty, p, offset,
                        valuetree(inttype, intvalue(elem->size)),
                        valuetree(inttype, intvalue(elem->align)), file,
                        valuetree(inttype, intvalue(curline)), nullptr);
  return isarray(ty) ? typedcopy(e, ty) : e;
}

Tree *typeplus(int op, Tree *l, Tree *r) {
  if (isarith(l->type) && isarith(r->type)) {
    Type *ty = arithtype(l->type, r->type);
    return foldtree(op, ty, convert(l, ty), convert(r, ty));
  }
  if (isptr(l->type) && isint(r->type)) {
    Tree *t = l;
    l = r;
    r = t;
    op = ADD;
  }
  if (isptr(r->type) && !isfunc(referenced(r->type)) && isint(l->type)) {
    Type *ty = unqual(r->type);
    Tree *offset = scaleoffset(l, ty);
    if (ptrcheck && !isaddrop(r->op))
      return checkcall(ptrcheck, ty, r, offset);
    return foldtree(ADD, ty, offset, r);
  }
  return illegal(op, l, r);
}

Tree *typeminus(int op, Tree *l, Tree *r) {
  if (isarith(l->type) && isarith(r->type))
    return typearith(op, l, r);
  if (isptr(l->type) && !isfunc(referenced(l->type)) && isint(r->type)) {
    Tree *offset = scaleoffset(r, l->type);
    return foldtree(SUB + P, unqual(l->type), l, offset);
  }
  if (samepointee(l->type, r->type)) {
    Type *rty = unqual(referenced(l->type));
    int n = rty->size;
    if (n == 0)
      reporterror("unknown size for type `%t'\n", rty);
    Tree *cr = convert(r, uptrtype);
    Tree *d = foldtree(SUB + U, uptrtype, convert(l, uptrtype), cr);
    return foldtree(DIV + I, longtype, convert(d, longtype),
                    valuetree(longtype, intvalue(n)));
  }
  return illegal(op, l, r);
}

Type *arithtype(Type *t1, Type *t2) {
  auto either = [&](Type *t) { return t1 == t || t2 == t; };
  if (either(longdoubletype))
    return longdoubletype;
  if (either(doubletype))
    return doubletype;
  if (either(floattype))
    return floattype;
  if (either(unsignedlonglongtype))
    return unsignedlonglongtype;
  if (either(longlongtype))
    return longlongtype;
  if (either(unsignedlongtype))
    return unsignedlongtype;
  if ((t1 == longtype && t2 == unsignedtype) ||
      (t1 == unsignedtype && t2 == longtype))
    return longtype->size > unsignedtype->size ? longtype : unsignedlongtype;
  if (either(longtype))
    return longtype;
  if (either(unsignedtype))
    return unsignedtype;
  return inttype;
}

Type *widenedtype(Type *t) {
  if (t->op == INT && t->size < inttype->size)
    return inttype;
  if (t->op == UNSIGNED && t->size < unsignedtype->size)
    return unsignedtype;
  if (t->op == POINTER)
    return uptrtype;
  return t;
}

static Tree *cvtree(int op, Tree *p, Type *ty) {
  return foldtree(op, ty, p, nullptr);
}

// Widens p's type to at least int before a change of type class.
static Tree *widensource(Tree *p, Type *src, Type *dst, Type *type) {
  switch (src->op) {
  case INT:
    if (src->size < inttype->size)
      p = cvtree(CVI, p, inttype);
    break;
  case UNSIGNED:
    if (src->size < inttype->size)
      p = cvtree(CVU, p, inttype);
    else if (src->size < unsignedtype->size)
      p = cvtree(CVU, p, unsignedtype);
    break;
  case ENUM:
    p = typedcopy(p, inttype);
    break;
  case POINTER:
    if (isint(dst) && dst->size < src->size)
      reportwarning("conversion from `%t' to `%t' is undefined\n", p->type,
                    type);
    p = cvtree(CVP, p, widenedtype(src));
    break;
  case FLOAT:
    break;
  default:
    assert(0);
  }
  return p;
}

// The significand bits of a floating type of ty's size.
static int significandbits(Type *ty) {
  return ty->size <= 4 ? 24 : ty->size <= 8 ? 53 : 64;
}

// Unsigned to floating type d, as 2.0 * (signed)(p >> 1) + (signed)(p & 1),
// so that the high bit is not taken for a sign; computed in long double,
// exactly, and rounded once to d.  When p >> 1 has more bits than long
// double holds, converting it rounds once and adding the low bit rounds
// again (2^63 + 2^10 + 1 would become 2^63).  Then a value without the high
// bit converts to d as it is, and one with it as 2 * (d)(p >> 1 | p & 1),
// both in d itself, so that the value is rounded once: the low bit, kept
// below the rounding place, rounds the half as the whole would round.  A
// constant is converted at once, without the signed detour's overflow.
static Tree *unsignedtofloat(Tree *p, Type *src, Type *d) {
  if (p->op == CNST + U)
    return cvtree(CVU, p, d);
  Type *s = signedof(src);
  Tree *shifted = foldtree(RSH, src, p, inttree(1, inttype));
  Tree *bit = foldtree(BAND, src, p, valuetree(src, unsvalue(1)));
  if (8 * src->size - 1 <= significandbits(longdoubletype)) {
    Tree *two = valuetree(longdoubletype, fltvalue(2.0));
    return typeplus(ADD, typearith(MUL, two, cvtree(CVU, shifted, s)),
                    cvtree(CVU, bit, s));
  }
  Tree *low = cvtree(CVU, p, s);
  Tree *half = convert(cvtree(CVU, foldtree(BOR, src, shifted, bit), s), d);
  return typechoice(
      foldtree(opfortype(GE, s), inttype, low, valuetree(s, intvalue(0))),
      convert(low, d), typearith(MUL, valuetree(d, fltvalue(2.0)), half));
}

// Floating to unsigned: values at or above the signed maximum are shifted
// down into the signed range and the offset added back.
static Tree *floattounsigned(Tree *p, Type *src, Type *d) {
  Type *s = signedof(d);
  long long max = s->u.sym->u.range.max.intval;
  Tree *c = convert(valuetree(longdoubletype, fltvalue(max + 1.0L)), src);
  Tree *big = typeplus(
      ADD, convert(convert(foldtree(SUB, src, p, c), s), d),
      convert(valuetree(unsignedlongtype,
                        unsvalue((unsigned long long)max + 1)), d));
  return typechoice(foldtree(opfortype(GE, src), inttype, p, c), big,
                    cvtree(CVF, p, s));
}

// Changes the type class of p to that of dst's widened type.
static Tree *changeclass(Tree *p, Type *dst) {
  Type *src = unqual(p->type), *d = widenedtype(dst);
  if (src->op == d->op)
    return p;
  switch (src->op) {
  case INT:
    return cvtree(CVI, p, d);
  case UNSIGNED:
    return isfloat(d) ? unsignedtofloat(p, src, d) : cvtree(CVU, p, d);
  case FLOAT:
    return isunsigned(d) ? floattounsigned(p, src, d) : cvtree(CVF, p, d);
  default:
    assert(0);
    return p;
  }
}

// convert of a value whose type is not already the one asked for.  Out of
// line: most conversions asked for have nothing to do.
[[gnu::noinline]] static Tree *convertvalue(Tree *p, Type *type) {
  Type *src = unqual(p->type), *dst = unqual(type);
  if (src == dst)
    return typedcopy(p, type);
  if (src->op != dst->op || src->size != dst->size) {
    p = widensource(p, src, dst, type);
    p = changeclass(p, dst);
  }
  src = unqual(p->type);
  bool same = src->op == dst->op && src->size == dst->size;
  switch (src->op) {
  case INT:
    if (!same)
      p = cvtree(CVI, p, dst);
    break;
  case UNSIGNED:
    if (!same)
      p = cvtree(CVU, p, dst);
    break;
  case FLOAT:
    if (!same)
      p = cvtree(CVF, p, dst);
    break;
  case POINTER:
    if (dst->op != POINTER)
      p = cvtree(CVP, p, dst);
    else {
      if (isfunc(src->type) != isfunc(dst->type))
        reportwarning("conversion from `%t' to `%t' is compiler dependent\n",
                      p->type, type);
      if (src->size != dst->size)
        p = cvtree(CVP, p, dst);
    }
    break;
  default:
    assert(0);
  }
  return typedcopy(p, type);
}

Tree *convert(Tree *p, Type *type) {
  p = asvalue(p);
  if (p->type == type)
    return p;
  return convertvalue(p, type);
}

int samepointee(Type *t1, Type *t2) {
  t1 = unqual(t1);
  t2 = unqual(t2);
  return t1->op == POINTER && t2->op == POINTER && !isfunc(t1->type) &&
         !isfunc(t2->type) && sametype(unqual(t1->type), unqual(t2->type), 0);
}

int isnullconst(Tree *e) {
  Type *ty = unqual(e->type);
  return generic(e->op) == CNST &&
         (ty->op == INT || ty->op == UNSIGNED || isvoidptr(ty)) &&
         e->u.value.unsval == 0;
}

// The qualifier test of pointer assignment: the target's referenced type
// keeps every qualifier of the source's.
static bool qualifiersok(Type *xty, Type *yty) {
  Type *x = xty->type, *y = yty->type;
  return (isconst(x) || !isconst(y)) && (isvolatile(x) || !isvolatile(y));
}

Type *assigntype(Type *xty, Tree *e) {
  Type *yty = unqual(e->type);
  xty = unqual(xty);
  if (isenum(xty))
    xty = xty->type;
  if (xty->size == 0 || yty->size == 0)
    return nullptr;
  if (isarith(xty) && isarith(yty))
    return xty;
  if (isstruct(xty) && xty == yty)
    return xty;
  if (isptr(xty) && isnullconst(e))
    return xty;
  if (!isptr(xty) || !isptr(yty) || !qualifiersok(xty, yty))
    return nullptr;
  if (isvoidptr(xty) || isvoidptr(yty))
    return xty;
  Type *xr = unqual(xty->type), *yr = unqual(yty->type);
  if (sametype(xr, yr, 1))
    return xty;
  if ((isenum(xr) && yr == inttype) || (isenum(yr) && xr == inttype)) {
    if (warnlevel >= 1)
      reportwarning("assignment between `%t' and `%t' is compiler-dependent\n",
                    xty, yty);
    return xty;
  }
  return nullptr;
}

// Narrows r to a bit field of width w in a unit of n spare bits.
static Tree *fieldvalue(Tree *l, Tree *r) {
  Field *f = l->u.fieldref;
  int w = f->width, n = 8 * f->type->size - w;
  if (n <= 0)
    return r;
  if (isunsigned(f->type))
    return typebits(BAND, r, valuetree(r->type, unsvalue(lowbits(w))));
  if (r->op == CNST + I && w < 32) {
    unsigned long long v = r->u.value.unsval;
    v = v >> (w - 1) & 1 ? v | ~lowbits(w) : v & lowbits(w);
    return valuetree(r->type, unsvalue(v));
  }
  Tree *count = valuetree(inttype, intvalue(n));
  return typeshift(RSH, typeshift(LSH, r, count), count);
}

static void checkconst(Tree *l) {
  Type *aty = isptr(l->type) ? unqual(l->type)->type : l->type;
  if (isconst(aty) ||
      (isstruct(aty) && unqual(aty)->u.sym->u.s.cfields)) {
    if (isaddrop(l->op) && !l->u.sym->generated && !l->u.sym->computed)
      reporterror("assignment to const identifier `%s'\n", l->u.sym->name);
    else
      reporterror("assignment to const location\n");
  }
}

Tree *typestore(int op, Tree *l, Tree *r) {
  r = decaytree(r);
  Type *ty = assigntype(l->type, r);
  if (ty)
    r = convert(r, ty);
  else {
    operanderror(ASGN, l, r);
    if (unqual(r->type)->op == VOID)
      r = typedcopy(r, inttype);
    ty = r->type;
  }
  if (l->op != FIELD)
    l = indiraddr(l);
  checkconst(l);
  if (l->op == FIELD) {
    // After an operand error the value may be a structure: store 0.
    if (!isscalar(r->type)) {
      r = inttree(0, inttype);
      ty = r->type;
    }
    r = fieldvalue(l, r);
  }
  if (isstruct(ty) && isaddrop(l->op) && isstructcall(r)) {
    // The call fills l in place; the value is the struct at l, which may
    // be the first element or member of a larger symbol, so it is fetched
    // through l's type rather than the symbol's.
    Tree *addr = mktree(l->op, l->type, nullptr, nullptr);
    addr->u.sym = l->u.sym;
    l->u.sym->ref += refweight;
    return mktree(RIGHT, ty, mktree(CALL + B, ty, r->kids[0]->kids[0], l),
                  fetchtree(addr));
  }
  return mktree(opfortype(op, ty), ty, l, r);
}

Tree *storesymbol(Symbol *p, Tree *e) {
  if (isarray(p->type))
    return mktree(ASGN + B, p->type, symboltree(p),
                  mktree(INDIR + B, e->type, e, nullptr));
  Type *save = p->type;
  p->type = unqual(save);
  Symbol *tag = isstruct(p->type) ? p->type->u.sym : nullptr;
  unsigned cfields = tag ? tag->u.s.cfields : 0;
  if (tag)
    tag->u.s.cfields = 0;
  Tree *t = typestore(ASGN, symboltree(p), e);
  if (tag)
    tag->u.s.cfields = cfields;
  p->type = save;
  return t;
}

// The referenced type of a pointer arm is const or volatile.
static bool pointsto(Type *ty, bool (*q)(const Type *)) {
  return isptr(ty) && q(referenced(ty));
}

// The type of a conditional expression, or null when the arms clash.
static Type *choicetype(Tree *l, Tree *r) {
  Type *xty = l->type, *yty = r->type;
  if (isarith(xty) && isarith(yty))
    return arithtype(l->type, r->type);
  if (sametype(xty, yty, 1))
    return unqual(xty);
  if (isptr(xty) && isnullconst(r))
    return xty;
  if (isnullconst(l) && isptr(yty))
    return yty;
  if ((isptr(xty) && !isfunc(referenced(xty)) && isvoidptr(yty)) ||
      (isptr(yty) && !isfunc(referenced(yty)) && isvoidptr(xty)))
    return voidptype;
  if (isptr(xty) && isptr(yty) &&
      sametype(unqual(referenced(xty)), unqual(referenced(yty)), 1))
    return xty;
  return nullptr;
}

static bool constistrue(Tree *e) {
  if (e->op == CNST + F)
    return !(e->u.value.fltval == 0.0L);
  return e->u.value.unsval != 0;
}

Tree *typechoice(Tree *e, Tree *l, Tree *r) {
  Type *ty = choicetype(l, r);
  if (ty == nullptr) {
    operanderror(COND, l, r);
    return inttree(0, inttype);
  }
  if (isptr(ty)) {
    Type *rty = unqual(referenced(ty));
    if (pointsto(l->type, isconst) || pointsto(r->type, isconst))
      rty = qualify(CONST, rty);
    if (pointsto(l->type, isvolatile) || pointsto(r->type, isvolatile))
      rty = qualify(VOLATILE, rty);
    ty = pointerto(rty);
  }
  if (generic(e->op) == CNST)
    return convert(constistrue(e) ? l : r, ty);
  Symbol *t = nullptr;
  if (unqual(ty)->op != VOID && ty->size >= 1) {
    t = newgenerated(REGISTER, unqual(ty), level);
    l = storesymbol(t, l);
    r = storesymbol(t, r);
  }
  r = sideeffects(r);
  l = sideeffects(l);
  Tree *p = mktree(COND, ty, truthvalue(e), mktree(RIGHT, ty, l, r));
  p->u.sym = t;
  return p;
}

// What p evaluates besides the fetch q its value ends in (reached as
// addressthrough reaches it): the fetch is not dropped when its address
// takes its place, so it must not be trimmed as an unused value.
static Tree *besidefetch(Tree *p, Tree *q) {
  if (p == q)
    return nullptr;
  if (p->op != RIGHT)
    return p;  // an assignment or a choice, kept whole by the trimming
  if (p->kids[1] == nullptr)
    return besidefetch(p->kids[0], q);
  Tree *r = besidefetch(p->kids[1], q);
  return r || p->kids[0] ? mktree(RIGHT, p->type, p->kids[0], r) : nullptr;
}

Tree *addressthrough(Tree *p) {
  Tree *q = p;
  for (;;)
    switch (generic(q->op)) {
    case RIGHT:
      assert(q->kids[0] || q->kids[1]);
      q = q->kids[1] ? q->kids[1] : q->kids[0];
      continue;
    case ASGN:
      q = q->kids[1];
      continue;
    case COND: {
      Symbol *t = q->u.sym;
      q->u.sym = nullptr;
      if (t == nullptr)
        goto bad;
      // The choice is read through its address (a member of a chosen
      // structure): its temporary lives in memory, not in a register.
      t->sclass = AUTO;
      t->addressed = 1;
      q = symboltree(t);
      continue;
    }
    case INDIR: {
      if (q == p)
        return q->kids[0];
      Tree *e = sideeffects(besidefetch(p, q));
      q = q->kids[0];
      return e ? mktree(RIGHT, q->type, e, q) : q;
    }
    default:
    bad:
      reporterror("addressable object required\n");
      return asvalue(p);
    }
}

Tree *makecall(Tree *f, Type *ty, Tree *args, Symbol *temp) {
  if (args)
    f = mktree(RIGHT, f->type, args, f);
  if (isstruct(ty)) {
    assert(temp);
    return mktree(RIGHT, ty,
                  mktree(CALL + B, ty, f, addressthrough(symboltree(temp))),
                  symboltree(temp));
  }
  Type *rty = ty;
  if (isenum(rty))
    rty = unqual(rty)->type;
  if (!isfloat(rty))
    rty = argpromote(rty);
  Tree *p = mktree(opfortype(CALL, rty), rty, f, nullptr);
  // An incomplete enum (already reported) keeps its int result.
  if (isptr(ty) || (rty->size > ty->size && ty->size > 0))
    p = convert(p, ty);
  return p;
}

Tree *runtimecall(Symbol *func, Type *ty, ...) {
  assert(isfunc(func->type));
  Tree *f = decaytree(symboltree(func)), *args = nullptr, *side = nullptr;
  va_list ap;
  va_start(ap, ty);
  while (Tree *a = va_arg(ap, Tree *)) {
    if (containscall(a))
      side = side ? mktree(RIGHT, voidtype, side, a) : a;
    args = mktree(opfortype(ARG, a->type), a->type, a, args);
  }
  va_end(ap);
  if (side)
    args = mktree(RIGHT, voidtype, side, args);
  return makecall(f, ty ? ty : returntype(func->type), args, nullptr);
}
