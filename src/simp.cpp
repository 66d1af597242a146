// Constant folding and simplification: every operator tree passes through
// foldtree, which gives it its suffix, folds constant operands (with the
// overflow checks that depend on whether a constant is required) and
// applies the algebraic simplifications.  Folding never performs an
// operation that would be undefined on the host.  Integer constants are
// folded in 64 bits and cut by valuetree to the width of their type, or to
// constbits when that is narrower: 32-bit targets wrap at 32 bits, and a
// target with 8-byte longs and pointers folds them exactly.
#include "simp.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "enode.h"
#include "error.h"
#include "expr.h"
#include "stmt.h"
#include "target.h"

// Simplifies operator trees as they are built. Control runs from foldtree to foldoperator, which
// completes the opcode and hands conversions, comparisons, pointer sums, shifts, floating and
// integer operators to their own folders. These call foldtree again on the pieces they rearrange,
// so one rewrite can set off the next, and they fall back to a plain mktree when no rule applies.
// The shared state is constcontext, raised while a constant is being parsed, and castdepth. When
// constcontext is nonzero, an overflow is reported and folded; when it is zero, the operation
// usually stays in the tree.
int constcontext;
// While this is nonzero, foldconversion gives no warning about constants that do not fit the
// destination type.
int castdepth;

// Being unsigned, sums, products and negations computed in this type wrap, where the signed type
// would be undefined on overflow.
typedef unsigned long long Word;  // the bits of an integer constant

// Widths beyond the constants' own (constbits) count as that width.
Word lowbits(int n) {
  if (n > constbits)
    n = constbits;
  // Shifting a 64-bit value by 64 is undefined, so the full width has its own case. lowbits(8) is
  // 0xFF.
  return n >= 64 ? ~0ull : (1ull << n) - 1;
}

long long signextend(Word v, Type *ty) {
  int w = 8 * ty->size;
  if (w > constbits)
    w = constbits;
  if (w >= 64)
    return (long long)v;
  // Bit w-1 is the sign: with an 8-bit type, 0xFF has it set and gives -1, while 0x12C is cut to
  // 0x2C and gives 44.
  return (long long)(v >> (w - 1) & 1 ? v | ~lowbits(w) : v & lowbits(w));
}

// Returns the exponent, so 8 gives 3. Both 0 and 1 give 0, as do numbers that are not powers of
// two, which lets callers use the result as a test; a factor or divisor of 1 therefore needs its
// own rule.
int powerof2(Word u) {
  if (u < 2 || (u & (u - 1)) != 0)
    return 0;
  int n = 0;
  while (u > 1) {
    u >>= 1;
    n++;
  }
  return n;
}

Tree *requireconst(int tok) {
  // A counter instead of a flag, so that a constant expression parsed inside another leaves the
  // outer one still in force when it ends.
  constcontext++;
  Tree *p = assignexpr(tok);
  constcontext--;
  return p;
}

// The value of a constant integer expression in the widest integer: on a
// target whose long has 8 bytes an array size may lie beyond int's range,
// which a narrowing to int would wrap into a wrong (even negative) count.
long long parseconstvalue(int tok, long long fallback) {
  Tree *p = requireconst(tok);
  long long n = fallback;
  // Signed and unsigned constants are read through their own members. An unsigned value above
  // LLONG_MAX is clamped to it, so it cannot turn negative.
  if (p->op == CNST + I)
    n = p->u.value.intval;
  else if (p->op == CNST + U)
    n = p->u.value.unsval > (unsigned long long)LLONG_MAX
            ? LLONG_MAX
            : (long long)p->u.value.unsval;
  else
    reporterror("integer expression must be constant\n");
  return n;
}

int parseintconst(int tok, int fallback) {
  Tree *p = requireconst(tok);
  // The conversion to int must also run in a constant context: otherwise a value outside int's
  // range would stay a conversion node, and reading intval from it would be meaningless.
  constcontext++;
  int n = fallback;
  if (p->op == CNST + I || p->op == CNST + U)
    n = (int)convert(p, inttype)->u.value.intval;
  else
    reporterror("integer expression must be constant\n");
  constcontext--;
  return n;
}

// Overflow predicates: true when the operation may be folded.  In a
// constant context an overflow is reported and folded with wrap-around.
static bool foldable(bool ok) {
  if (ok)
    return true;
  if (constcontext) {
    reportwarning("overflow in constant expression\n");
    return true;
  }
  return false;
}

// Operands of opposite sign cannot overflow. For equal signs the limit is moved to the other side,
// so the test itself stays in range: with a 32-bit maximum, 2147483647 + 1 fails because
// 2147483647 > 2147483647 - 1.
template <typename T> static bool addok(T x, T y, T min, T max) {
  return foldable(x == 0 || y == 0 || (x < 0 && y < 0 && x >= min - y) ||
                  (x < 0 && y > 0) || (x > 0 && y < 0) ||
                  (x > 0 && y > 0 && x <= max - y));
}

// lo is 0 for integers and -1 for floating values.
template <typename T> static bool mulok(T x, T y, T min, T max, T lo) {
  return foldable((lo <= x && x <= 1) || (lo <= y && y <= 1) ||
                  (x < 0 && y < 0 && -x <= max / -y) ||
                  (x < 0 && y > 0 && x >= min / y) ||
                  (x > 0 && y < 0 && y >= min / x) ||
                  (x > 0 && y > 0 && x <= max / y));
}

// In a constant context this returns true even for a zero divisor, because foldable accepts the
// overflow. Callers must therefore rule out both bad cases before they divide.
static bool divok(long long x, long long y, long long min) {
  return foldable(y != 0 && !(x == min && y == -1));
}

static bool fdivok(double x, double y, double max) {
  x = std::fabs(x);
  y = std::fabs(y);
  // Only a divisor below 1 can enlarge the quotient, and for such a divisor max * y cannot
  // overflow, so the test multiplies instead of dividing.
  return foldable(y != 0 && !(y < 1 && x > max * y));
}

// Floating division with a zero divisor gives an infinity or a NaN
// without dividing.
static long double fdiv(long double x, long double y) {
  if (y != 0)
    return x / y;
  if (x == 0 || x != x)
    return NAN;
  // signbit tells -0.0 from 0.0, which a comparison cannot: 1 / -0.0 gives minus infinity.
  return (std::signbit(x) != std::signbit(y)) ? -INFINITY : INFINITY;
}

// The limits are stored on the symbol of the unqualified type; the caller picks the union member
// that suits the type's kind.
static Value limit(Type *ty, int max) {
  Symbol *s = unqual(ty)->u.sym;
  return max ? s->u.range.max : s->u.range.min;
}
static long long imin(Type *ty) { return limit(ty, 0).intval; }
static long long imax(Type *ty) { return limit(ty, 1).intval; }
static double fmin(Type *ty) { return (double)limit(ty, 0).fltval; }
static double fmax(Type *ty) { return (double)limit(ty, 1).fltval; }

static bool iscnst(Tree *p) { return generic(p->op) == CNST; }
static bool isicnst(Tree *p) { return p->op == CNST + I || p->op == CNST + U; }
static bool iszero(Tree *p) { return iscnst(p) && p->u.value.unsval == 0; }
static bool isone(Tree *p, int suffix) {
  return p->op == CNST + suffix && p->u.value.unsval == 1;
}

// The integer result v (wrapped to the type's width by valuetree).
static Tree *ifold(Type *ty, Word v) { return valuetree(ty, unsvalue(v)); }
static Tree *ffold(Type *ty, long double v) {
  return valuetree(ty, fltvalue(roundfloat(ty, v)));
}

// RIGHT(e, c): e kept for its effects, value c.
static Tree *effectthen(Type *ty, Tree *e, Tree *c) {
  return mktree(RIGHT, ty, sideeffects(e), c);
}

// Swaps the caller's own pointers, so later rules need to look for a constant on one side only.
// Use it only where operand order does not matter, or where the operator is mirrored too.
static void constright(Tree *&l, Tree *&r) {
  if (iscnst(l) && !iscnst(r))
    std::swap(l, r);
}
static void constleft(Tree *&l, Tree *&r) {
  if (iscnst(r) && !iscnst(l))
    std::swap(l, r);
}

// The comparison of two constants of the operator's suffix, or null.
static Tree *cmpfold(int op, Type *ty, Tree *l, Tree *r) {
  int s = optype(op);
  if (l->op != CNST + s || r->op != CNST + s)
    return nullptr;
  bool v;
  if (s == F) {
    long double x = l->u.value.fltval, y = r->u.value.fltval;
    // Floating constants follow the host's comparison, so with a NaN operand only NE yields 1.
    switch (generic(op)) {
    case EQ: v = x == y; break;
    case NE: v = x != y; break;
    case LT: v = x < y; break;
    case LE: v = x <= y; break;
    case GT: v = x > y; break;
    default: v = x >= y; break;
    }
  } else if (s == I) {
    long long x = l->u.value.intval, y = r->u.value.intval;
    switch (generic(op)) {
    case EQ: v = x == y; break;
    case NE: v = x != y; break;
    case LT: v = x < y; break;
    case LE: v = x <= y; break;
    case GT: v = x > y; break;
    default: v = x >= y; break;
    }
  } else {
    Word x = l->u.value.unsval, y = r->u.value.unsval;
    switch (generic(op)) {
    case EQ: v = x == y; break;
    case NE: v = x != y; break;
    case LT: v = x < y; break;
    case LE: v = x <= y; break;
    case GT: v = x > y; break;
    default: v = x >= y; break;
    }
  }
  return valuetree(ty, intvalue(v));
}

// Folds a conversion of a constant; other operands keep the conversion.
static Tree *foldconversion(int op, Type *ty, Tree *l) {
  // The constant each conversion converts from.
  int src = 0;
  switch (generic(op)) {
  case CVI: src = CNST + I; break;
  case CVU: src = CNST + U; break;
  case CVF: src = CNST + F; break;
  case CVP: src = CNST + P; break;
  }
  // Only a constant of the kind the operator converts from can be folded, since the value is read
  // below through that kind's union member.
  if (l->op != src)
    return mktree(op, ty, l, nullptr);
  Value min = limit(ty, 0), max = limit(ty, 1), v{};
  bool inrange;
  switch (op) {
  case CVI + I: {
    long long x = l->u.value.intval;
    // The range is tested on the full value before it is cut. Converting 300 to an 8-bit signed
    // type is out of range and leaves 44.
    inrange = min.intval <= x && x <= max.intval;
    v.intval = signextend((Word)x, ty);
    break;
  }
  case CVU + I: {
    Word x = l->u.value.unsval;
    inrange = x <= max.unsval;
    v.intval = signextend(x, ty);
    break;
  }
  case CVI + U: case CVU + U: {
    // The range test sees the operand's own bits as an unsigned number;
    // the value is the sign-extended one cut to the destination's width.
    Word x = l->u.value.unsval, bits = x & lowbits(8 * l->type->size);
    // A 32-bit -1 has the bits 0xFFFFFFFF, which fit a 32-bit unsigned type without a warning but
    // exceed the 255 of an 8-bit one.
    inrange = min.unsval <= bits && bits <= max.unsval;
    v.unsval = x & lowbits(8 * ty->size);
    break;
  }
  case CVP + U: case CVU + P: case CVP + P: {
    Word x = l->u.value.unsval;
    inrange = min.unsval <= x && x <= max.unsval;
    // Pointer conversions copy the whole value unchanged; only the range test depends on the
    // destination.
    v = l->u.value;
    break;
  }
  case CVI + F: case CVU + F: {
    long double x = src == CNST + I ? (long double)l->u.value.intval
                                    : (long double)l->u.value.unsval;
    inrange = min.fltval <= x && x <= max.fltval;
    v.fltval = roundfloat(ty, x);
    break;
  }
  case CVF + I: {
    // Out-of-range values are clamped to the limits so that the host
    // conversion stays defined; a NaN becomes 0.
    long double x = l->u.value.fltval, lo = min.intval, hi = max.intval;
    inrange = lo <= x && x <= hi;
    long double t = x != x ? 0 : std::trunc(x);
    v.intval = t < lo ? min.intval : t > hi ? max.intval : (long long)t;
    break;
  }
  case CVF + F: {
    long double x = l->u.value.fltval;
    inrange = min.fltval <= x && x <= max.fltval;
    // Clamping comes before rounding, so a finite value too large for the type becomes its limit.
    // A NaN passes both comparisons untouched but has already failed the range test.
    if (x < min.fltval)
      x = min.fltval;
    else if (x > max.fltval)
      x = max.fltval;
    v.fltval = roundfloat(ty, x);
    break;
  }
  default:
    assert(0);
    return nullptr;
  }
  if (!inrange && castdepth == 0)
    reportwarning(
        "overflow in converting constant expression from `%t' to `%t'\n",
        l->type, ty);
  // Outside a constant context an out-of-range conversion stays in the tree to be done at run
  // time, and the value computed above is dropped.
  if (constcontext || inrange)
    return valuetree(ty, v);
  return mktree(op, ty, l, nullptr);
}

// A constant usable as a symbol offset: within the limits of long.
static bool offsetok(Tree *r) {
  if (r->op == CNST + I)
    return r->u.value.intval >= imin(longtype) &&
           r->u.value.intval <= imax(longtype);
  return r->op == CNST + U && r->u.value.unsval <= (Word)imax(longtype);
}

// The address of e's symbol plus n, as one new symbol announced to the
// back end (at once for statics, through the code list for locals).
static Tree *offsetsymbol(Tree *e, Tree *offset, Type *ty) {
  assert(IR->address);
  assert(isptr(ty) || isarray(ty));
  long n = (long)convert(offset, longtype)->u.value.intval;
  Symbol *p = e->u.sym, *q;
  bool global =
      p->scope == GLOBAL || p->sclass == STATIC || p->sclass == EXTERN;
  // A symbol based on a global or static may be referred to after the current function ends, so it
  // is allocated permanently; one based on a local lasts as long as the function.
  unsigned arena = global ? ARENA_PERMANENT : ARENA_FUNCTION;
  NEW0(q, arena);
  q->name = decimaltext(newlabels(1), arena);
  q->sclass = p->sclass;
  q->scope = p->scope;
  // Given a pointer type, the new symbol takes the type pointed to, as the symbol stands for the
  // object at that address.
  q->type = isarray(ty) ? ty : unqual(ty)->type;
  q->temporary = p->temporary;
  q->generated = p->generated;
  q->addressed = p->addressed;
  q->computed = q->defined = 1;
  q->ref = 1;
  if (global) {
    if (p->scope == GLOBAL && p->sclass == AUTO)
      q->sclass = STATIC;
    IR->address(q, p, n);
  } else {
    // The base is declared before the address entry is appended, so the entry that derives q from
    // p comes after p has been dealt with.
    declarelocal(p);
    CodeEntry *cp = appendcode(CODE_ADDRESS);
    cp->u.addr.sym = q;
    cp->u.addr.base = p;
    cp->u.addr.offset = n;
  }
  Tree *t = mktree(e->op, ty, nullptr, nullptr);
  t->u.sym = q;
  return t;
}

// Pointer constant plus integer constant.
static Tree *ptrplus(Type *ty, Tree *p, Tree *n) {
  Value v{};
  // Signed offsets pass through intptr_t to keep their sign. The sum is made on unsigned integers,
  // not on host pointers: 0x1000 plus -4 gives 0xFFC.
  uintptr_t d = n->op == CNST + I ? (uintptr_t)(intptr_t)n->u.value.intval
                                  : (uintptr_t)n->u.value.unsval;
  v.ptrval = (void *)((uintptr_t)p->u.value.ptrval + d);
  return valuetree(ty, v);
}

// Address arithmetic: the rules accept the pointer on either side.
static Tree *foldaddp(Type *ty, Tree *l, Tree *r) {
  const int op = ADD + P;
  if (l->op == CNST + P && isicnst(r))
    return ptrplus(ty, l, r);
  if (r->op == CNST + P && isicnst(l))
    return ptrplus(ty, r, l);
  constright(l, r);
  // Adding zero still has to yield type ty, so the operand is retyped through typedcopy instead of
  // being returned as it is.
  if (isicnst(r) && r->u.value.unsval == 0)
    return typedcopy(l, ty);
  // A large offset from a generated global symbol stays an explicit addition. This must precede
  // the next rule: an offset of 40000 stops here, while 100 may go on to be merged into a new
  // symbol.
  if (l->op == ADDRG + P && l->u.sym->generated &&
      ((r->op == CNST + I &&
        (r->u.value.intval < -32768 || r->u.value.intval > 32767)) ||
       (r->op == CNST + U && r->u.value.unsval > 65536)))
    return mktree(op, ty, l, r);
  if (IR->address && offsetok(r)) {
    if (isaddrop(l->op))
      return offsetsymbol(l, r, ty);
    // In (x + &a) + c the constant joins the address, giving x + (&a + c) with the inner sum as
    // one symbol.
    if (l->op == ADD + P && isaddrop(l->kids[1]->op))
      return foldtree(op, ty, l->kids[0], offsetsymbol(l->kids[1], r, ty));
  }
  // Moves the constant from the index to the address: (i - 4) + &a becomes i + (&a - 4). The inner
  // subtraction goes through foldsubp, which turns it into an addition of -4 that can merge with
  // the symbol.
  if ((l->op == ADD + I || l->op == SUB + I) &&
      l->kids[1]->op == CNST + I && isaddrop(r->op))
    return foldtree(op, ty, l->kids[0],
                    foldtree(l->op == ADD + I ? ADD + P : SUB + P, ty, r,
                             l->kids[1]));
  if (l->op == ADD + P) {
    // Successive offsets collect into one: (p + 4) + 8 becomes p + 12.
    if (iscnst(l->kids[1]) && iscnst(r))
      return foldtree(op, ty, l->kids[0],
                      foldtree(ADD, l->kids[1]->type, l->kids[1], r));
    return mktree(op, ty, l, r);
  }
  // Constants on both sides are gathered next to the pointer: (i + 4) + (p + 8) becomes i + (p +
  // 12).
  if (l->op == ADD + I && iscnst(l->kids[1]) && r->op == ADD + P &&
      iscnst(r->kids[1]))
    return foldtree(op, ty, l->kids[0],
                    foldtree(op, ty, r->kids[0],
                             foldtree(ADD, r->kids[1]->type, l->kids[1],
                                      r->kids[1])));
  if (l->op == RIGHT) {
    // The addition moves onto the operand of RIGHT that supplies the value, where the rules above
    // can see it. That is the second operand, or the first when there is no second.
    if (l->kids[1])
      return mktree(RIGHT, ty, l->kids[0], foldtree(op, ty, l->kids[1], r));
    if (l->kids[0])
      return mktree(RIGHT, ty, foldtree(op, ty, l->kids[0], r), nullptr);
  }
  return mktree(op, ty, l, r);
}

static Tree *foldsubp(Type *ty, Tree *l, Tree *r) {
  if (l->op == CNST + P && r->op == CNST + P) {
    Value v{};
    v.ptrval = (void *)((uintptr_t)l->u.value.ptrval -
                        (uintptr_t)r->u.value.ptrval);
    return valuetree(ty, v);
  }
  // Subtracting a constant becomes adding its negation, so that foldaddp's rules serve both
  // operators; p - 4 becomes p + -4.
  if (isicnst(r)) {
    // The negated offset keeps its width where long is wider than int.
    Type *ity = r->type->size > inttype->size ? longtype : inttype;
    return foldtree(ADD, ty, l,
                    valuetree(ity, unsvalue(0ull - r->u.value.unsval)));
  }
  // Rewrites &a - (x + c) as (&a - c) - x, which brings the constant next to the address so the
  // two can merge.
  if (isaddrop(l->op) && r->op == ADD + I && r->kids[1]->op == CNST + I)
    return foldtree(SUB, ty, foldtree(SUB, ty, l, r->kids[1]), r->kids[0]);
  return mktree(SUB + P, ty, l, r);
}

// Shift counts outside 0 .. width-1 are reported and left alone.
static bool badshift(Type *ty, Tree *r) {
  if (r->op != CNST + I)
    return false;
  long long n = r->u.value.intval;
  if (n >= 0 && n < 8 * ty->size)
    return false;
  reportwarning("shifting an `%t' by %d bits is undefined\n", ty, (int)n);
  return true;
}

static bool countinrange(Tree *l, Tree *r) {
  return r->op == CNST + I && r->u.value.intval >= 0 &&
         r->u.value.intval < 8 * l->type->size;
}

// Shifts that stay defined for counts of 64 and more.
static Word shl(Word x, int n) { return n >= 64 ? 0 : x << n; }
static Word shr(Word x, int n) { return n >= 64 ? 0 : x >> n; }

static Tree *foldshift(int op, Type *ty, Tree *l, Tree *r) {
  if (iszero(r) && r->op == CNST + I)
    return l;
  // A count that is not constant, or lies outside the left operand's width, becomes -1, which
  // blocks each of the folds below.
  int n = countinrange(l, r) ? (int)r->u.value.intval : -1;
  switch (op) {
  case LSH + I:
    // Overflow is judged as for multiplication by 2 to the n: 3 << 30 fails in 32 bits because
    // 2147483647 divided by 2 to the 30 is 1. The cap at 62 keeps the multiplier positive in a
    // 64-bit signed integer.
    if (l->op == CNST + I && n >= 0 &&
        mulok<long long>(l->u.value.intval, 1LL << (n > 62 ? 62 : n),
                         imin(ty), imax(ty), 0))
      return ifold(ty, shl(l->u.value.unsval, n));
    break;
  case LSH + U:
    if (l->op == CNST + U && n >= 0)
      return ifold(ty, shl(l->u.value.unsval, n));
    break;
  case RSH + I:
    if (l->op == CNST + I && n >= 0) {
      long long x = l->u.value.intval;
      Word v = n >= 64 ? (x < 0 ? ~0ull : 0) : (Word)(x >> n);
      int w = 8 * ty->size - n;
      // Sets the vacated bits explicitly, so the result does not depend on how the host shifts
      // negative numbers. For -8 >> 1 in 32 bits, w is 31 and bits 31 and up are set, giving -4.
      if (x < 0 && w < 64)
        v |= ~lowbits(w);
      return ifold(ty, v);
    }
    break;
  case RSH + U:
    if (l->op == CNST + U && n >= 0)
      return ifold(ty, shr(l->u.value.unsval, n));
    break;
  }
  badshift(ty, r);
  return mktree(op, ty, l, r);
}

static Tree *foldint(int op, Type *ty, Tree *l, Tree *r);
static Tree *foldfloat(int op, Type *ty, Tree *l, Tree *r);
static Tree *foldcompare(int op, Type *ty, Tree *l, Tree *r);

static Tree *foldoperator(int op, Type *ty, Tree *l, Tree *r);

// A bit field that an operator folds away to (n.c + 0) comes back as a copy:
// the value computed is no longer the member access itself.
Tree *foldtree(int op, Type *ty, Tree *l, Tree *r) {
  Tree *e = foldoperator(op, ty, l, r);
  if (e && e->op == FIELD && (e == l || e == r)) {
    Tree *c = mktree(FIELD, e->type, e->kids[0], e->kids[1]);
    // The union carries the fieldref that foldcompare reads to build its mask, so the copy must
    // take it along.
    c->u = e->u;
    return c;
  }
  return e;
}

static Tree *foldoperator(int op, Type *ty, Tree *l, Tree *r) {
  // Callers may pass a bare operator such as ADD; the type supplies the suffix. An opcode that
  // already has one keeps it.
  if (optype(op) == 0)
    op = opfortype(op, ty);
  switch (generic(op)) {
  case CVI: case CVU: case CVF: case CVP:
    return foldconversion(op, ty, l);
  case EQ: case NE: case LT: case LE: case GT: case GE:
    return foldcompare(op, ty, l, r);
  case AND:
    // A zero left operand decides the result, and the right one is dropped because it would not be
    // evaluated. A nonzero one leaves the truth value of r, so 5 && x is x reduced to 0 or 1.
    if (l->op == CNST + I)
      return l->u.value.intval ? truthvalue(r) : l;
    return mktree(AND, ty, l, r);
  case OR:
    // A nonzero left operand yields a fresh 1, not l itself, because 5 || x has the value 1.
    if (l->op == CNST + I)
      return l->u.value.intval ? valuetree(ty, intvalue(1)) : truthvalue(r);
    return mktree(OR, ty, l, r);
  case NOT:
    if (l->op == CNST + I)
      return valuetree(ty, intvalue(l->u.value.intval == 0));
    return mktree(NOT, ty, l, r);
  }
  switch (op) {
  case ADD + P:
    return foldaddp(ty, l, r);
  case SUB + P:
    return foldsubp(ty, l, r);
  case LSH + I: case LSH + U: case RSH + I: case RSH + U:
    return foldshift(op, ty, l, r);
  }
  if (optype(op) == F)
    return foldfloat(op, ty, l, r);
  return foldint(op, ty, l, r);
}

static Tree *foldint(int op, Type *ty, Tree *l, Tree *r) {
  bool bothi = l->op == CNST + I && r && r->op == CNST + I;
  bool bothu = l->op == CNST + U && r && r->op == CNST + U;
  // These are read before the operand kinds are known, and mean something only after a test that
  // the operand is a constant. For unary operators r is null, hence the guards.
  long long x = l->u.value.intval, y = r ? r->u.value.intval : 0;
  Word ux = l->u.value.unsval, uy = r ? r->u.value.unsval : 0;
  long long min = imin(ty), max = imax(ty);
  switch (op) {
  case ADD + I:
    // When the sum overflows outside a constant context, the addition stays in the tree. The
    // unsigned case needs no such check, as unsigned arithmetic wraps by definition.
    if (bothi && addok(x, y, min, max))
      return ifold(ty, ux + uy);
    constright(l, r);
    if (iszero(r))
      return l;
    break;
  case ADD + U:
    if (bothu)
      return ifold(ty, ux + uy);
    constright(l, r);
    if (iszero(r))
      return l;
    break;
  case SUB + I:
    if (bothi && addok(x, -y, min, max))
      return ifold(ty, ux - uy);
    if (iszero(r))
      return l;
    break;
  case SUB + U:
    if (bothu)
      return ifold(ty, ux - uy);
    if (iszero(r))
      return l;
    break;
  case MUL + I:
    constleft(l, r);
    // constleft may have swapped the operands, so the values read at the top must be fetched
    // again.
    x = l->u.value.intval;
    y = r->u.value.intval;
    if (l->op == CNST + I && r->op == CNST + I &&
        mulok(x, y, min, max, 0LL))
      return ifold(ty, l->u.value.unsval * r->u.value.unsval);
    if (l->op == CNST + I) {
      // Multiplication is distributed over a constant term: 4 * (i + 3) becomes (i << 2) + 12. It
      // comes before the shift rule, which would bury the sum under a shift and hide the 12 from
      // the address rules.
      if ((r->op == ADD + I || r->op == SUB + I) &&
          r->kids[1]->op == CNST + I)
        return foldtree(generic(r->op), ty, foldtree(MUL, ty, l, r->kids[0]),
                        foldtree(MUL, ty, l, r->kids[1]));
      // Multiplying by 8 becomes a shift by 3. The sign test keeps out negative constants, whose
      // bits could look like a power of two.
      if (x > 0 && powerof2((Word)x))
        return foldtree(LSH, ty, r,
                        valuetree(inttype, intvalue(powerof2((Word)x))));
      if (x == 1)
        return r;
    }
    break;
  case MUL + U:
    constleft(l, r);
    if (l->op == CNST + U && powerof2(l->u.value.unsval))
      return foldtree(LSH, ty, r,
                      valuetree(inttype,
                                intvalue(powerof2(l->u.value.unsval))));
    if (l->op == CNST + U && r->op == CNST + U)
      return ifold(ty, l->u.value.unsval * r->u.value.unsval);
    if (isone(l, U))
      return r;
    break;
  case DIV + I:
    if (isone(r, I))
      return l;
    // Division by a constant zero stays unfolded even in a constant context, where divok would let
    // it through to the host's division.
    if (r->op == CNST + I && y == 0)
      break;
    // The minimum divided by -1 does not fit the type, so it too is kept from the host.
    if (bothi && x == min && y == -1)
      break;
    if (bothi && divok(x, y, min))
      return ifold(ty, (Word)(x / y));
    break;
  case DIV + U:
    if (isone(r, U))
      return l;
    if (r->op == CNST + U && uy == 0)
      break;
    // Only unsigned division may become a shift: signed division truncates toward zero, so -1 / 2
    // is 0, while -1 >> 1 is -1.
    if (r->op == CNST + U && powerof2(uy))
      return foldtree(RSH, ty, l, valuetree(inttype, intvalue(powerof2(uy))));
    if (bothu)
      return ifold(ty, ux / uy);
    break;
  case MOD + I:
    if (r->op == CNST + I && y == 0)
      break;
    if (bothi && x == min && y == -1)
      break;
    if (bothi && divok(x, y, min))
      return ifold(ty, (Word)(x % y));
    // The remainder by 1 is 0, but the side effects of l must still take place.
    if (isone(r, I))
      return effectthen(ty, l, valuetree(ty, intvalue(0)));
    break;
  case MOD + U:
    // For a power of two the remainder is the low bits, so x % 8 becomes x & 7.
    if (r->op == CNST + U && powerof2(uy))
      return typebits(BAND, l, valuetree(ty, unsvalue(uy - 1)));
    if (r->op == CNST + U && uy == 0)
      break;
    if (bothu)
      return ifold(ty, ux % uy);
    break;
  case BAND + I: case BAND + U:
    if (bothi || bothu)
      return ifold(ty, ux & uy);
    constright(l, r);
    // Both sides are cut to the type's width, so a mask of ones is recognized whether or not its
    // constant is sign-extended above that width.
    if (iscnst(r) &&
        (r->u.value.unsval & lowbits(8 * ty->size)) == lowbits(8 * ty->size))
      return l;
    if (iszero(r))
      return effectthen(ty, l, valuetree(ty, intvalue(0)));
    break;
  case BOR + I: case BOR + U:
    if (bothi || bothu)
      return ifold(ty, ux | uy);
    constright(l, r);
    if (iszero(r))
      return l;
    break;
  case BXOR + I: case BXOR + U:
    if (bothi || bothu)
      return ifold(ty, ux ^ uy);
    constright(l, r);
    if (iszero(r))
      return l;
    break;
  case BCOM + I:
    // The complement is cut to the type's width and then sign-extended to restore the signed form:
    // ~5 gives 0xFFFFFFFA in 32 bits, which becomes -6.
    if (l->op == CNST + I)
      return ifold(ty, (Word)signextend(~ux & lowbits(8 * ty->size), ty));
    if (l->op == BCOM + I)
      return l->kids[0];
    break;
  case BCOM + U:
    if (l->op == CNST + U)
      return ifold(ty, ~ux & lowbits(8 * ty->size));
    if (l->op == BCOM + U)
      return l->kids[0];
    break;
  case NEG + I:
    if (l->op == CNST + I) {
      // The minimum has no positive counterpart. A constant context reports this and wraps back to
      // the minimum; elsewhere the negation is left in the tree.
      if (x == min && constcontext)
        reportwarning("overflow in constant expression\n");
      if (constcontext || x != min)
        return ifold(ty, 0ull - ux);
    }
    if (l->op == NEG + I)
      return l->kids[0];
    break;
  default:
    assert(0);
  }
  return mktree(op, ty, l, r);
}

static Tree *foldfloat(int op, Type *ty, Tree *l, Tree *r) {
  bool both = l->op == CNST + F && r && r->op == CNST + F;
  long double x = l->u.value.fltval, y = r ? r->u.value.fltval : 0;
  double dx = (double)x, dy = (double)y, min = fmin(ty), max = fmax(ty);
  switch (op) {
  case ADD + F:
    // Ranges are checked in double, while the result is computed in long double and then rounded
    // to the type by ffold.
    if (both && addok(dx, dy, min, max))
      return ffold(ty, x + y);
    // The operands are only reordered. Dropping a zero as foldint does would be wrong here, since
    // -0.0 + 0.0 is 0.0.
    constright(l, r);
    break;
  case SUB + F:
    if (both && addok(dx, -dy, min, max))
      return ffold(ty, x - y);
    break;
  case MUL + F:
    // The lower bound is -1 here because floating limits are symmetric, so a factor of magnitude 1
    // or less cannot overflow.
    if (both && mulok(dx, dy, min, max, -1.0))
      return ffold(ty, x * y);
    constleft(l, r);
    break;
  case DIV + F:
    // A zero divisor fails the check, so it is folded only in a constant context, after a warning;
    // fdiv then supplies the infinity or NaN.
    if (both && fdivok(dx, dy, max))
      return ffold(ty, fdiv(x, y));
    break;
  case NEG + F:
    if (l->op == CNST + F)
      return ffold(ty, -x);
    if (l->op == NEG + F)
      return l->kids[0];
    break;
  default:
    assert(0);
  }
  return mktree(op, ty, l, r);
}

// Unsigned comparisons against 0 whose result is fixed.
static Tree *unsignedzero(int op, Tree *l, Tree *r) {
  Tree *e = nullptr;
  int v = 0;
  switch (op) {
  // An unsigned value is at least 0, so x >= 0 and 0 <= x are 1, while x < 0 and 0 > x are 0. The
  // other operand is remembered so that its side effects survive.
  case GE + U: if (iszero(r)) e = l, v = 1; break;
  case GT + U: if (iszero(l)) e = r, v = 0; break;
  case LE + U: if (iszero(l)) e = r, v = 1; break;
  case LT + U: if (iszero(r)) e = l, v = 0; break;
  }
  if (e == nullptr)
    return nullptr;
  reportwarning("result of unsigned comparison is constant\n");
  return effectthen(inttype, e, valuetree(inttype, intvalue(v)));
}

static Tree *foldcompare(int op, Type *ty, Tree *l, Tree *r) {
  // This comes before constant folding, so a comparison such as 3u >= 0u is also reported.
  if (Tree *e = unsignedzero(op, l, r))
    return e;
  if (Tree *e = cmpfold(op, ty, l, r))
    return e;
  switch (op) {
  case EQ + I: case NE + I: case EQ + U: case NE + U:
    constright(l, r);
    // A field, or a promoted unsigned field, compared with zero.
    if (Tree *fl = l->op == CVU + I ? l->kids[0] : l;
        fl->op == FIELD && iszero(r)) {
      Field *f = fl->u.fieldref;
      // lowbit counts from 1. A field of width 3 at lowbit 5 gives 7 << 4, or 0x70, and the
      // containing word is masked with it. Extracting the field is unnecessary, because being zero
      // depends on neither its position nor its sign.
      Word mask = lowbits(f->width) << (f->lowbit - 1);
      return typeequal(generic(op),
                       typebits(BAND, fl->kids[0],
                                valuetree(unsignedtype, unsvalue(mask))),
                       r);
    }
    break;
  case EQ + F: case NE + F:
    constright(l, r);
    break;
  // With the fixed results already handled by unsignedzero, the remaining comparisons with 0
  // reduce to equality: 0 >= x and x <= 0 become x == 0, and x > 0 and 0 < x become x != 0.
  case GE + U:
    if (iszero(l))
      return typeequal(EQ, r, l);
    break;
  case GT + U:
    if (iszero(r))
      return typeequal(NE, l, r);
    break;
  case LE + U:
    if (iszero(r))
      return typeequal(EQ, l, r);
    break;
  case LT + U:
    if (iszero(l))
      return typeequal(NE, r, l);
    break;
  }
  return mktree(op, ty, l, r);
}
