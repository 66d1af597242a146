// The expression parser: recursive descent from comma expressions down to
// primaries and postfix operators.  Every operator is typed and folded as
// soon as its operands are parsed.
#include "expr.h"

#include <cassert>
#include <cstring>

#include "decl.h"
#include "enode.h"
#include "error.h"
#include "event.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "simp.h"
#include "stmt.h"
#include "target.h"
#include "stack.h"

// Token tables are written by index at start-up.
int optable[128];
char precedence[128];

static struct ExprInit {
  ExprInit() {
    static const struct { int tok, op, prec; } ops[] = {
        {',', 0, 1},      {'=', ASGN, 2},   {OROR, OR, 4},
        {ANDAND, AND, 5}, {'|', BOR, 6},    {'^', BXOR, 7},
        {'&', BAND, 8},   {EQL, EQ, 9},     {NEQ, NE, 9},
        {'<', LT, 10},    {'>', GT, 10},    {LEQ, LE, 10},
        {GEQ, GE, 10},    {LSHIFT, LSH, 11}, {RSHIFT, RSH, 11},
        {'+', ADD, 12},   {'-', SUB, 12},   {'*', MUL, 13},
        {'/', DIV, 13},   {'%', MOD, 13},   {INCR, ADD, 0},
        {DECR, SUB, 0},   {'~', BCOM, 0}};
    for (auto &o : ops) {
      optable[o.tok] = o.op;
      precedence[o.tok] = (char)o.prec;
    }
  }
} exprinit;

static void next() { curtok = gettoken(); }

// Recovery sets: token kinds at which skipping stops.
static const char commaset[] = {IF, ID, '}', 0};
static const char assignset[] = {IF, ID, 0};

// The two-operand operator is followed by "=": a compound assignment.
static bool beforeassign() { return *scanptr == '='; }

static bool startstypename() {
  return tokenkinds[curtok & 0177] == CHAR ||
         (curtok == ID && tokensym && tokensym->sclass == TYPEDEF);
}

static void runpoint(SourceLocation *loc, Tree **p) {
  if (events.onpoint)
    runhandlers(events.onpoint, loc, p);
}

Tree *commaexpr(int tok) {
  Tree *p = assignexpr(0);
  while (curtok == ',') {
    next();
    Tree *q = decaytree(assignexpr(0));
    p = mktree(RIGHT, q->type, sideeffects(asvalue(p)), q);
  }
  if (tok)
    testtoken(tok, commaset);
  return p;
}

Tree *effectexpr(int tok) { return sideeffects(commaexpr(tok)); }

Tree *assignexpr(int tok) {
  Tree *p = condexpr();
  int k = precedence[curtok];
  if (curtok == '=' || (k >= 6 && k <= 8) || (k >= 11 && k <= 13)) {
    int t = curtok;
    next();
    if (optable[t] == ASGN)
      p = typestore(ASGN, p, asvalue(assignexpr(0)));
    else {
      expecttoken('=');
      p = updatetree(t, p, assignexpr(0));
    }
  }
  if (tok)
    testtoken(tok, assignset);
  return p;
}

Tree *condexpr() {
  Tree *p = binaryexpr(4);
  if (curtok != '?')
    return p;
  if (warnlevel >= 2 && isfunc(p->type))
    reportwarning("%s used in a conditional expression\n", calleename(p));
  p = decaytree(p);
  next();
  SourceLocation pt1 = tokenloc;
  Tree *l = decaytree(commaexpr(':'));
  SourceLocation pt2 = tokenloc;
  Tree *r = decaytree(condexpr());
  // The arms' counting points go into the built choice, so that the arms'
  // types (a null pointer constant among them) are what the program wrote.
  Tree *c = typechoice(p, l, r);
  if (generic(p->op) != CNST && generic(c->op) == COND) {
    runpoint(&pt1, &c->kids[1]->kids[0]);
    runpoint(&pt2, &c->kids[1]->kids[1]);
  }
  return c;
}

// Precedence climbing: the levels from the next operator's down to k.  A
// level that the next token does not have is skipped at once.
Tree *binaryexpr(int k) {
  Tree *p = unaryexpr();
  for (int k1 = precedence[curtok]; k1 >= k;
       k1 = precedence[curtok] < k1 - 1 ? precedence[curtok] : k1 - 1)
    while (precedence[curtok] == k1 && !beforeassign()) {
      int op = curtok;
      next();
      SourceLocation loc = tokenloc;
      p = decaytree(p);
      Tree *r;
      if (op == ANDAND || op == OROR) {
        r = decaytree(binaryexpr(k1));
        runpoint(&loc, &r);
      } else
        r = decaytree(binaryexpr(k1 + 1));
      p = typingtable[op](optable[op], p, r);
    }
  return p;
}

// The tree of the last member access parsed: sizeof refuses a bit field
// it designates, not a value computed from one (n.c + 0).
static Tree *lastmember;

// sizeof and __typecode: the operand's type; the operand is never
// evaluated.
static Tree *sizeofexpr() {
  int t = curtok;
  next();
  lastmember = nullptr;
  Type *ty;
  Tree *p = nullptr;
  if (curtok == '(') {
    next();
    if (startstypename()) {
      ty = parsetypename();
      expecttoken(')');
    } else {
      p = postfixexpr(commaexpr(')'));
      ty = p->type;
    }
  } else {
    p = unaryexpr();
    ty = p->type;
  }
  assert(ty);
  if (t == TYPECODE)
    return valuetree(inttype, intvalue(ty->op));
  if (isfunc(ty) || ty->size == 0)
    reporterror("invalid type argument `%t' to `sizeof'\n", ty);
  else if (p && lastkid(p)->op == FIELD && lastkid(p) == lastmember)
    reporterror("`sizeof' applied to a bit field\n");
  return valuetree(unsignedlongtype, unsvalue(ty->size));
}

// A cast; curtok is the first token of the type name.
static Tree *castexpr() {
  Type *ty1 = parsetypename();
  expecttoken(')');
  Type *ty = unqual(ty1);
  if (isenum(ty)) {
    Type *ty2 = ty->type;
    if (isconst(ty1))
      ty2 = qualify(CONST, ty2);
    if (isvolatile(ty1))
      ty2 = qualify(VOLATILE, ty2);
    ty1 = ty2;
    ty = ty->type;
  }
  Tree *p = decaytree(unaryexpr());
  Type *pty = p->type;
  if (isenum(pty))
    pty = unqual(pty)->type;
  if ((isarith(pty) && isarith(ty)) || (isptr(pty) && isptr(ty))) {
    castdepth++;
    p = convert(p, ty);
    castdepth--;
  } else if ((isptr(pty) && isint(ty)) || (isint(pty) && isptr(ty))) {
    if (warnlevel >= 1 && ty->size < pty->size)
      reportwarning("conversion from `%t' to `%t' is compiler dependent\n",
                    p->type, ty);
    p = convert(p, ty);
  } else if (ty->op != VOID) {
    reporterror("cast from `%t' to `%t' is illegal\n", p->type, ty1);
    ty1 = inttype;
    // A scalar goes on as a real int, not a tree whose operator keeps
    // the old type under the new one.
    if (isarith(pty) || isptr(pty))
      p = convert(p, inttype);
  }
  // A cast's value is no lvalue, a bit field's either.
  if (generic(p->op) == INDIR || p->op == FIELD || ty->size == 0)
    return mktree(RIGHT, ty1, nullptr, p);
  return typedcopy(p, ty1);
}

static Tree *notarith(int op, Tree *p) {
  operanderror(op, p, nullptr);
  return p;
}

Tree *unaryexpr() {
  checkstack();
  Tree *p;
  int t = curtok;
  switch (t) {
  case '*':
    next();
    p = decaytree(unaryexpr());
    if (isptr(p->type) && (isfunc(unqual(p->type)->type) ||
                           isarray(unqual(p->type)->type)))
      return typedcopy(p, unqual(p->type)->type);
    if (nullcheck)
      p = guardnull(p);
    return fetchtree(p);
  case '&':
    next();
    p = unaryexpr();
    if (isarray(p->type) || isfunc(p->type))
      p = typedcopy(p, pointerto(p->type));
    else
      p = indiraddr(p);
    if (isaddrop(p->op)) {
      if (p->u.sym->sclass == REGISTER)
        reporterror("invalid operand of unary &; `%s' is declared register\n",
                    p->u.sym->name);
      else
        p->u.sym->addressed = 1;
    }
    return p;
  case '+':
    next();
    p = decaytree(unaryexpr());
    if (!isarith(p->type))
      return notarith(ADD, p);
    return convert(p, argpromote(p->type));
  case '-': {
    next();
    p = decaytree(unaryexpr());
    if (!isarith(p->type))
      return notarith(SUB, p);
    Type *ty = argpromote(p->type);
    p = convert(p, ty);
    if (isunsigned(ty)) {
      reportwarning("unsigned operand of unary -\n");
      return foldtree(ADD, ty, foldtree(BCOM, ty, p, nullptr),
                      valuetree(ty, unsvalue(1)));
    }
    return foldtree(NEG, ty, p, nullptr);
  }
  case '~': {
    next();
    p = decaytree(unaryexpr());
    if (!isint(p->type))
      return notarith(BCOM, p);
    Type *ty = argpromote(p->type);
    return foldtree(BCOM, ty, convert(p, ty), nullptr);
  }
  case '!':
    next();
    p = decaytree(unaryexpr());
    if (!isscalar(p->type))
      return notarith(NOT, p);
    return foldtree(NOT, inttype, truthvalue(p), nullptr);
  case INCR: case DECR:
    next();
    p = unaryexpr();
    return updatetree(t, p, inttree(1, inttype));
  case SIZEOF: case TYPECODE:
    return sizeofexpr();
  case '(':
    next();
    if (startstypename())
      return castexpr();
    return postfixexpr(commaexpr(')'));
  default:
    return postfixexpr(primaryexpr());
  }
}

// A call of an undeclared name declares it `extern int name()'.  In a
// block the declaration is a local alias of the file-scope symbol kept in
// the externs table; at file scope (in an initializer) it is the
// file-scope symbol itself, so that the back end names it like any other.
static Symbol *implicitfunction(const char *name) {
  Type *fty = functionof(inttype, nullptr, 1);
  if (warnlevel >= 1)
    reportwarning("missing prototype\n");
  Symbol *q = findsymbol(name, externtab);
  if (q && !sametype(q->type, fty, 1))
    reportwarning("implicit declaration of `%s' does not match previous "
                  "declaration at %w\n",
                  q->name, &q->src);
  if (level == GLOBAL && q)
    return movesymbol(name, externtab, globaltab);
  Symbol *p = addsymbol(name, &identtab, level, ARENA_PERMANENT);
  p->type = fty;
  p->sclass = EXTERN;
  p->src = tokenloc;
  if (level == GLOBAL) {
    IR->namesymbol(p);
    return p;
  }
  if (q == nullptr) {
    q = addsymbol(name, &externtab, GLOBAL, ARENA_PERMANENT);
    q->type = fty;
    q->sclass = EXTERN;
    q->src = tokenloc;
    IR->namesymbol(q);
  }
  p->u.alias = q;
  return p;
}

// An undeclared identifier: an implicitly declared function when it is
// called (its "(" may follow on a later line), otherwise an error and an
// int variable for the rest of the scope.
static Tree *implicitdecl() {
  Symbol *p;
  if (peekchar() == '(')
    p = implicitfunction(tokentext);
  else {
    p = addsymbol(tokentext, &identtab, level, ARENA_PERMANENT);
    p->src = tokenloc;
    reporterror("undeclared identifier `%s'\n", p->name);
    p->sclass = AUTO;
    p->type = inttype;
    if (p->scope == GLOBAL)
      IR->namesymbol(p);
    else
      declarelocal(p);
  }
  SourceLocation loc = tokenloc;
  next();
  if (crossref)
    noteuse(p, loc);
  return symboltree(p);
}

static Tree *stringtree() {
  Type *ty = tokensym->type;
  Value v{};
  if (ty->type->size == 1)
    v.ptrval = (void *)internbytes((const char *)tokensym->u.c.value.ptrval,
                                   ty->size);
  else {
    int n = ty->size / widechar->size;
    unsigned *w = (unsigned *)arenaalloc(n * sizeof *w, ARENA_PERMANENT);
    memcpy(w, tokensym->u.c.value.ptrval, n * sizeof *w);
    v.ptrval = w;
  }
  Symbol *s = internconst(ty, v);
  if (s->u.c.loc == nullptr)
    s->u.c.loc = newgenerated(STATIC, ty, GLOBAL);
  return symboltree(s->u.c.loc);
}

// The stand-in for a typedef name used as a value, after its error: an
// object of the type at address 0.  Its members are still looked up, and
// no symbol the back end never placed reaches a static initializer.
static Tree *typenamevalue(Type *ty) {
  Tree *e = valuetree(pointerto(ty), Value{});
  return isarray(ty) || isfunc(ty) ? typedcopy(e, ty) : fetchtree(e);
}

// Parameter p as its argument word holds it: a structure passed by
// address is the address of its copy there, any other parameter itself.
static Tree *argwordtree(Symbol *p) {
  if (!isstruct(p->type) || IR->wants_argb)
    return symboltree(p);
  Tree *e = mktree(ADDRF + P, pointerto(pointerto(p->type)), nullptr, nullptr);
  e->u.sym = p;
  p->ref += refweight;
  return fetchtree(e);
}

// __argword(p), the argument word of parameter p of the function being
// compiled, from which va_start finds the words that follow it.
static Tree *argwordexpr() {
  next();
  expecttoken('(');
  Tree *p = nullptr;
  if (curtok == ID && tokensym && tokensym->scope == PARAM && curfunc &&
      level > PARAM) {
    p = argwordtree(tokensym);
    next();
  } else {
    reporterror("illegal use of `%k'\n", ARGWORD);
    p = valuetree(inttype, intvalue(0));
    if (curtok == ID)
      next();
  }
  expecttoken(')');
  return p;
}

Tree *primaryexpr() {
  Tree *p;
  assert(curtok != '(');
  switch (curtok) {
  case ICON: case FCON:
    p = mktree(opfortype(CNST, tokensym->type), tokensym->type, nullptr,
               nullptr);
    p->u.value = tokensym->u.c.value;
    break;
  case SCON:
    p = stringtree();
    break;
  case ID:
    if (tokensym == nullptr)
      return implicitdecl();
    if (crossref)
      noteuse(tokensym, tokenloc);
    if (tokensym->sclass == ENUM)
      p = inttree(tokensym->u.enumvalue, inttype);
    else if (tokensym->sclass == TYPEDEF) {
      reporterror("illegal use of type name `%s'\n", tokensym->name);
      p = typenamevalue(tokensym->type);
    } else
      p = symboltree(tokensym);
    break;
  case ARGWORD:
    return argwordexpr();
  case FIRSTARG:
    // The first argument word: the result's address, when a structure
    // result travels as a hidden first argument, else the first parameter.
    if (level > PARAM && curfunc && retv && retv->scope == PARAM)
      p = symboltree(retv);
    else if (level > PARAM && curfunc && curfunc->u.f.callee &&
             curfunc->u.f.callee[0])
      p = argwordtree(curfunc->u.f.callee[0]);
    else {
      reporterror("illegal use of `%k'\n", FIRSTARG);
      p = valuetree(inttype, intvalue(0));
    }
    break;
  default:
    reporterror("illegal expression\n");
    p = valuetree(inttype, intvalue(0));
    break;
  }
  next();
  return p;
}

// p[q]: either operand may be the pointer.
static Tree *subscript(Tree *p) {
  next();
  Tree *q = commaexpr(']');
  if (nullcheck) {
    if (isptr(p->type))
      p = guardnull(p);
    else if (isptr(q->type))
      q = guardnull(q);
  }
  q = decaytree(q);
  p = typeplus(ADD, decaytree(p), q);
  if (isptr(p->type) && isarray(unqual(p->type)->type))
    return typedcopy(p, unqual(p->type)->type);
  return fetchtree(p);
}

static Tree *member(Tree *p) {
  next();
  if (curtok != ID) {
    reporterror("field name expected\n");
    return p;
  }
  if (isstruct(p->type)) {
    Tree *q = addressthrough(p);
    p = fieldexpr(q, tokentext);
    lastmember = p;
    Tree *k = lastkid(q);
    if (isaddrop(k->op) && k->u.sym->temporary)
      p = mktree(RIGHT, p->type, p, nullptr);
  } else
    reporterror("left operand of . has incompatible type `%t'\n", p->type);
  next();
  return p;
}

static Tree *pointermember(Tree *p) {
  next();
  p = decaytree(p);
  if (curtok != ID) {
    reporterror("field name expected\n");
    return p;
  }
  if (isptr(p->type) && isstruct(unqual(p->type)->type)) {
    if (nullcheck)
      p = guardnull(p);
    p = fieldexpr(p, tokentext);
    lastmember = p;
  } else
    reporterror("left operand of -> has incompatible type `%t'\n", p->type);
  next();
  return p;
}

Tree *postfixexpr(Tree *p) {
  for (;;)
    switch (curtok) {
    case INCR: case DECR:
      // The old value is an rvalue: an array operand decays, as for ++p.
      p = decaytree(p);
      p = mktree(RIGHT, p->type,
                 mktree(RIGHT, p->type, p,
                        updatetree(curtok, p, inttree(1, inttype))),
                 p);
      next();
      break;
    case '[':
      p = subscript(p);
      break;
    case '(': {
      p = decaytree(p);
      if (!isptr(p->type) || !isfunc(unqual(p->type)->type)) {
        reporterror("found `%t' expected a function\n", declaredtype(p));
        // A value goes on as a real integer of a pointer's size first,
        // not as a conversion retyped under a pointer (a conversion to its
        // own type).
        if (isarith(p->type))
          p = convert(p, sptrtype);
        p = typedcopy(p, pointerto(functionof(voidtype, nullptr, 1)));
      }
      SourceLocation loc = tokenloc;
      next();
      p = callexpr(p, unqual(p->type)->type, loc);
      break;
    }
    case '.':
      p = member(p);
      break;
    case DEREF:
      p = pointermember(p);
      break;
    default:
      return p;
    }
}

// The type of a bit field's value: an unsigned field narrower than int
// holds only values an int represents, so its value is an int (with the
// member's qualifiers, which stores check), as narrow unsigned types
// promote.  Stores still narrow by the field's own type and width.
static Type *fieldvaluetype(const Field *f, Type *mty) {
  if (!isunsigned(f->type) || f->type->size < inttype->size ||
      f->width >= 8 * inttype->size)
    return mty;
  Type *ty = inttype;
  if (isconst(mty))
    ty = qualify(CONST, ty);
  if (isvolatile(mty))
    ty = qualify(VOLATILE, ty);
  return ty;
}

Tree *fieldexpr(Tree *p, const char *name) {
  Type *ty = isptr(p->type) ? unqual(p->type)->type : p->type;
  Field *f = hasfield(name, unqual(ty)) ? findfield(name, unqual(ty)) : nullptr;
  Field *a = f ? nullptr : anonymousholder(name, unqual(ty));
  if (a) {
    // Step into the unnamed member, keeping the qualifiers of ty.
    Type *aty = a->type;
    if (isconst(ty) && !isconst(aty))
      aty = qualify(CONST, aty);
    if (isvolatile(ty) && !isvolatile(aty))
      aty = qualify(VOLATILE, aty);
    return fieldexpr(foldtree(ADD + P, pointerto(aty), p,
                              inttree(a->offset, sptrtype)),
                     name);
  }
  if (f == nullptr) {
    reporterror("unknown field `%s' of `%t'\n", name, unqual(ty));
    return fetchtree(typedcopy(p, pointerto(inttype)));
  }
  // The member inherits the qualifiers of the struct.
  auto inherit = [ty](Type *t) {
    if (isconst(ty) && !isconst(t))
      t = qualify(CONST, t);
    if (isvolatile(ty) && !isvolatile(t))
      t = qualify(VOLATILE, t);
    return t;
  };
  Type *rty;
  bool isarr = isarray(f->type);
  if (isarr) {
    Type *et = inherit(unqual(f->type)->type);
    rty = arrayof(et, et->size ? f->type->size / et->size : 0,
                  f->type->align);
  } else
    rty = pointerto(inherit(f->type));
  Tree *addr;
  if (ptrcheck && f->offset > 0)
    addr = checkcall(ptrcheck, rty, p, inttree(f->offset, inttype));
  else
    addr = foldtree(ADD + P, rty, p, inttree(f->offset, sptrtype));
  if (f->lowbit) {
    Tree *e = mktree(FIELD, fieldvaluetype(f, unqual(rty)->type),
                     fetchtree(addr), nullptr);
    e->u.fieldref = f;
    return e;
  }
  return isarr ? addr : fetchtree(addr);
}

// One argument, checked against its prototype entry when there is one.
static Tree *argument(Tree *f, Type *fty, Type ***proto, int n) {
  Tree *q = decaytree(assignexpr(0));
  Type **pp = *proto;
  if (pp && *pp && *pp != voidtype) {
    q = asvalue(q);
    if (Type *aty = assigntype(*pp, q))
      q = convert(q, aty);
    else
      reporterror("type error in argument %d to %s; found `%t' expected `%t'\n",
                  n, calleename(f), declaredtype(q), *pp);
    if ((isint(q->type) || isenum(q->type)) &&
        q->type->size != inttype->size)
      q = convert(q, argpromote(q->type));
    *proto = pp + 1;
  } else {
    if (!fty->u.f.nonproto && (pp == nullptr || *pp == nullptr))
      reporterror("too many arguments to %s\n", calleename(f));
    q = asvalue(q);
    if (isarray(q->type) || q->type->size == 0)
      reporterror("type error in argument %d to %s; `%t' is illegal\n", n,
                  calleename(f), q->type);
    else
      q = convert(q, argpromote(q->type));
  }
  if (!IR->wants_argb && isstruct(q->type)) {
    // Struct arguments are passed as the address of a copy.
    if (isstructcall(q))
      q = addressthrough(q);
    else {
      Symbol *t1 = maketemp(AUTO, unqual(q->type));
      q = mktree(RIGHT, pointerto(t1->type), sideeffects(storesymbol(t1, q)),
                 indiraddr(symboltree(t1)));
    }
  }
  if (q->type->size == 0)
    q->type = inttype;
  return q;
}

Tree *callexpr(Tree *f, Type *fty, SourceLocation loc) {
  Type *rty = unqual(returntype(fty));
  Type **proto = fty->u.f.nonproto ? nullptr : fty->u.f.params;
  Tree *side = containscall(f) ? f : nullptr, *args = nullptr;
  Symbol *t3 = nullptr;
  if (isstruct(rty)) {
    t3 = maketemp(AUTO, rty);
    if (rty->size == 0)
      reporterror("illegal use of incomplete type `%t'\n", rty);
  }
  if (curtok != ')')
    for (int n = 1;; n++) {
      Tree *q = argument(f, fty, &proto, n);
      if (containscall(q))
        side = side ? mktree(RIGHT, voidtype, side, q) : q;
      args = mktree(opfortype(ARG, q->type), q->type, q, args);
      if (warnlevel >= 2 && n == 32)
        reportwarning("more than 31 arguments in a call to %s\n",
                      calleename(f));
      if (curtok != ',')
        break;
      next();
    }
  expecttoken(')');
  if (proto && *proto && *proto != voidtype)
    reporterror("insufficient number of arguments to %s\n", calleename(f));
  if (side)
    args = mktree(RIGHT, voidtype, side, args);
  // A function returning an array or a function was reported where it was
  // declared; its calls become the usual placeholder.
  if (isarray(rty) || isfunc(rty))
    return inttree(0, inttype);
  // The DAG builder counts the call when it lists the CALL node.
  Tree *e = makecall(f, rty, args, t3);
  if (events.oncall)
    runhandlers(events.oncall, &loc, &e);
  return e;
}

// v op= e.  v is an operand of the arithmetic too, so an array decays
// there as it does for every other operator.
Tree *updatetree(int tok, Tree *v, Tree *e) {
  v = decaytree(v);
  return typestore(ASGN, v, typingtable[tok](optable[tok], v, e));
}

const char *calleename(Tree *f) {
  if (isaddrop(f->op))
    return formatstring("`%s'", f->u.sym->name);
  return "a function";
}

Tree *guardnull(Tree *p) {
  if (constcontext || !nullcheck || !isptr(p->type))
    return p;
  p = asvalue(p);
  if (strcmp(nullcheck->name, "_YYnull") != 0)
    return checkcall(nullcheck, p->type, p, valuetree(inttype, intvalue(0)));
  // The routine is called only when the pointer is null; the value is the
  // saved pointer.
  Symbol *t1 = newgenerated(REGISTER, voidptype, level);
  Tree *file;
  if (curfile)
    file = decaytree(symboltree(stringconst(curfile)->u.c.loc));
  else
    file = valuetree(voidptype, Value{});
  Tree *test = truthvalue(storesymbol(t1, convert(p, voidptype)));
  Tree *call = runtimecall(nullcheck, voidtype, file,
                           valuetree(inttype, intvalue(curline)), nullptr);
  return mktree(RIGHT, p->type, mktree(OR, voidtype, test, call),
                symboltree(t1));
}
