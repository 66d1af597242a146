// Statements: the code list and its label operations, the statement
// parser, switch dispatch by jump tables and bisection, and returns.
#include "stmt.h"

#include <cassert>
#include <climits>
#include <unordered_map>
#include <vector>

#include "dag.h"
#include "decl.h"
#include "enode.h"
#include "error.h"
#include "event.h"
#include "expr.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "prof.h"
#include "profio.h"
#include "simp.h"
#include "tree.h"
#include "types.h"
#include "stack.h"

CodeEntry codestart = {CODE_START, nullptr, nullptr, {}};
CodeEntry *codetail = &codestart;
float refweight = 1.0f;

static const char casestop[] = {IF, ID, 0};
static const char stmtstop[] = {IF, ID, '}', 0};

static void next() { curtok = gettoken(); }
static int kindof(int t) { return tokenkinds[t & 127]; }

int peekchar() {
  for (;;) {
    while (*scanptr == ' ' || *scanptr == '\t' || *scanptr == '\v' ||
           *scanptr == '\f')
      scanptr++;
    if (*scanptr != '\n' && *scanptr != '\r')
      return (unsigned char)*scanptr;
    if (scanptr == buflimit) {
      fillbuffer();
      if (scanptr == buflimit)
        return EOI;
      continue;
    }
    scanptr++;
    advanceline();
  }
}

// ----- the code list -----

// The last answer of canreach: walking back from entry `from`, the first
// entry that makes code was `found`, then followed by `after`.  Runs of
// entries that make no code (the ends of deeply nested blocks) are then
// crossed once, not at every call.  Only entries that make code are ever
// unlinked or have their successors moved, which changes found->next or
// after->prev; a new code list starts at codestart.
static struct {
  CodeEntry *from, *found, *after;
} reachmemo;

// Bumped whenever code-list entries move or a new list starts.
static unsigned codemoves;

int canreach(int kind) {
  if (codetail == &codestart)
    reachmemo = {nullptr, nullptr, nullptr};
  if (kind <= CODE_START)
    return 1;
  CodeEntry *cp = codetail;
  while (cp->kind < CODE_LABEL) {
    if (cp == reachmemo.from && reachmemo.found->next == reachmemo.after &&
        reachmemo.after->prev == reachmemo.found) {
      cp = reachmemo.found;
      break;
    }
    cp = cp->prev;
  }
  if (cp != codetail)
    reachmemo = {codetail, cp, cp->next};
  return !(cp->kind == CODE_JUMP || cp->kind == CODE_SWITCH);
}

CodeEntry *appendcode(int kind) {
  if (codetail == &codestart)
    codemoves++;
  if (!canreach(kind))
    reportwarning("unreachable code\n");
  CodeEntry *cp;
  NEW0(cp, ARENA_FUNCTION);
  cp->kind = kind;
  cp->prev = codetail;
  codetail->next = cp;
  codetail = cp;
  return cp;
}

void declarelocal(Symbol *p) {
  if (p->defined)
    return;
  appendcode(CODE_LOCAL)->u.var = p;
  p->defined = 1;
  p->scope = level;
}

void markpoint(SourceLocation *loc) {
  CodeEntry *cp = appendcode(CODE_DEFPOINT);
  cp->u.point.src = loc ? *loc : tokenloc;
  cp->u.point.point = pointcount;
  // Recorded counts weigh the references of often executed statements.
  if (profcalls > 0) {
    int n = profilecount(cp->u.point.src.file, cp->u.point.src.x,
                         cp->u.point.src.y);
    if (n > 0)
      refweight = (float)n / profcalls;
  }
  if (debuglevel > 2) {
    SourceLocation *copy;
    NEW(copy, ARENA_PERMANENT);
    *copy = cp->u.point.src;
    notepoint(identtab, copy);
  }
  if (events.onpoint && canreach(CODE_GEN)) {
    Tree *e = nullptr;
    runhandlers(events.onpoint, &cp->u.point.src, &e);
    if (e)
      buildnodes(e, 0, 0);
  }
}

// A line record for the debugger alone: no execution point is counted.
void markline(SourceLocation *loc) {
  CodeEntry *cp = appendcode(CODE_DEFPOINT);
  cp->u.point.src = *loc;
  cp->u.point.point = pointcount;
}

// Unlinks an entry that has both neighbours.
static void unlink(CodeEntry *cp) {
  assert(cp->next);
  assert(cp->prev);
  cp->prev->next = cp->next;
  cp->next->prev = cp->prev;
}

static bool islinked(CodeEntry *cp) {
  return cp->next ? cp->next->prev == cp : cp == codetail;
}

// Where the walks of realbefore went, per limit: each entry crossed leads
// to the entry the walk stopped at, so that a run of entries (the labels
// that end deeply nested ifs, the statements between jumps that were
// dropped) is crossed once, not at every label or jump after it.  Every
// entry between a crossed one and its stop stays crossable: the list only
// loses entries, and a stop that was unlinked since is stepped past.
// Moving entries (a switch puts its body behind the dispatch code) and
// starting a new list bump codemoves, which forgets the walks.
static std::unordered_map<CodeEntry *, CodeEntry *> walkstops[2];
static unsigned walkmoves;

// The nearest entry before cp whose kind is above limit (CODE_LABEL or
// CODE_LABEL - 1).
static CodeEntry *realbefore(CodeEntry *cp, int limit) {
  assert(limit == CODE_LABEL || limit == CODE_LABEL - 1);
  if (walkmoves != codemoves) {
    walkstops[0].clear();
    walkstops[1].clear();
    walkmoves = codemoves;
  }
  auto &stops = walkstops[limit - (CODE_LABEL - 1)];
  static std::vector<CodeEntry *> crossed;
  crossed.clear();
  for (cp = cp->prev; cp->kind <= limit || !islinked(cp);) {
    crossed.push_back(cp);
    auto it = stops.find(cp);
    cp = it != stops.end() ? it->second : cp->prev;
  }
  // Short walks cost no more than their memory would.
  if (crossed.size() > 16)
    for (CodeEntry *e : crossed)
      stops[e] = cp;
  return cp;
}

Node *jumpnode(int lab) {
  Symbol *p = labelsymbol(lab);
  p->ref += 1;
  return freshnode(JUMP + V,
                   freshnode(ADDRG + P + withsize(voidptype->size), nullptr,
                             nullptr, p),
                   nullptr, nullptr);
}

int labelreaches(Symbol *l, Symbol *dst) {
  assert(dst && l);
  for (; dst; dst = dst->u.l.equatedto)
    if (l == dst)
      return 1;
  return 0;
}

void aliaslabel(Symbol *old, Symbol *dst) {
  assert(old->u.l.equatedto == nullptr);
  old->u.l.equatedto = dst;
  dst->ref += 1;
}

// True for a jump entry whose target is the label p.
static bool jumpsto(CodeEntry *cp, Symbol *p) {
  if (cp->kind != CODE_JUMP || cp->u.forest == nullptr)
    return false;
  Node *k = cp->u.forest->kids[0];
  return k && generic(k->op) == ADDRG && optype(k->op) == P &&
         k->syms[0] == p;
}

static bool islabelentry(CodeEntry *cp) {
  return cp->kind == CODE_LABEL && cp->u.forest &&
         cp->u.forest->op == LABEL + V;
}

void placelabel(int lab) {
  assert(lab);
  Symbol *p = labelsymbol(lab);
  treetoforest(nullptr, 0, 0);
  CodeEntry *entry = appendcode(CODE_LABEL);
  entry->u.forest = freshnode(LABEL + V, nullptr, nullptr, p);
  // A jump straight to this label does nothing.
  for (CodeEntry *cp = realbefore(entry, CODE_LABEL); jumpsto(cp, p);) {
    assert(cp->u.forest->kids[0]->syms[0]->u.l.label == lab);
    p->ref -= 1;
    unlink(cp);
    cp = realbefore(cp, CODE_LABEL);
  }
}

void emitbranch(int lab) {
  assert(lab);
  Symbol *p = labelsymbol(lab);
  treetoforest(nullptr, 0, 0);
  CodeEntry *entry = appendcode(CODE_LABEL);
  entry->u.forest = jumpnode(lab);
  // Labels right before the jump are the jump's target too.
  CodeEntry *cp = realbefore(entry, CODE_LABEL - 1);
  while (islabelentry(cp) && !labelreaches(cp->u.forest->syms[0], p)) {
    aliaslabel(cp->u.forest->syms[0], p);
    unlink(cp);
    cp = realbefore(cp, CODE_LABEL - 1);
  }
  if (cp->kind == CODE_JUMP || cp->kind == CODE_SWITCH) {
    p->ref -= 1;
    codetail = entry->prev;
    codetail->next = nullptr;
  } else {
    entry->kind = CODE_JUMP;
    if (islabelentry(cp) && labelreaches(cp->u.forest->syms[0], p))
      reportwarning("source code specifies an infinite loop\n");
  }
}

// ----- conditions and returns -----

Tree *conditionexpr(int tok) {
  Tree *p = commaexpr(tok);
  if (warnlevel >= 2 && isfunc(p->type))
    reportwarning("%s used in a conditional expression\n", calleename(p));
  return truthvalue(p);
}

Symbol *returnedlocal(Tree *p) {
  if (p == nullptr)
    return nullptr;
  switch (generic(p->op)) {
  case CALL: case INDIR: case ARG:
    return nullptr;
  case ADDRF: case ADDRL:
    return p->u.sym;
  case ASGN: case RIGHT:
    return returnedlocal(p->kids[1] ? p->kids[1] : p->kids[0]);
  case COND: {
    assert(p->kids[1] && p->kids[1]->op == RIGHT);
    Symbol *q = returnedlocal(p->kids[1]->kids[0]);
    return q ? q : returnedlocal(p->kids[1]->kids[1]);
  }
  default: {
    Symbol *q = p->kids[0] ? returnedlocal(p->kids[0]) : nullptr;
    return q ? q : returnedlocal(p->kids[1]);
  }
  }
}

// A struct result goes through the hidden pointer.
static void structreturn(Tree *e) {
  if (isstructcall(e))
    e = mktree(RIGHT, e->type,
               mktree(CALL + B, e->type, e->kids[0]->kids[0],
                      symboltree(retv)),
               fetchtree(symboltree(retv)));
  else {
    Type *ty = retv->type->type;
    assert(isstruct(ty));
    Symbol *tag = unqual(ty)->u.sym;
    unsigned cfields = tag->u.s.cfields;
    tag->u.s.cfields = 0;
    // The caller's temporary is writable whatever the result type's
    // qualifiers (they apply to no object), so store through a plain pointer.
    Tree *dst = symboltree(retv);
    dst->type = pointerto(unqual(ty));
    e = typestore(ASGN, fetchtree(dst), e);
    tag->u.s.cfields = cfields;
  }
  treetoforest(e, 0, 0);
  if (events.onreturn)
    runhandlers(events.onreturn, curfunc, fetchtree(symboltree(retv)));
}

void genreturn(Tree *e) {
  if (e == nullptr) {
    if (events.onreturn)
      runhandlers(events.onreturn, curfunc, nullptr);
    return;
  }
  e = decaytree(e);
  Type *rty = returntype(curfunc->type);
  Type *ty = assigntype(rty, e);
  if (ty == nullptr) {
    reporterror("illegal return type; found `%t' expected `%t'\n", e->type,
                rty);
    return;
  }
  e = convert(e, ty);
  if (retv) {
    structreturn(e);
    return;
  }
  if (events.onreturn) {
    Symbol *t1 = newgenerated(AUTO, e->type, level);
    declarelocal(t1);
    treetoforest(storesymbol(t1, e), 0, 0);
    runhandlers(events.onreturn, curfunc, symboltree(t1));
    e = symboltree(t1);
  }
  if (!isfloat(e->type))
    e = convert(e, argpromote(e->type));
  if (isptr(e->type))
    if (Symbol *q = returnedlocal(e)) {
      const char *what = q->scope == PARAM ? "parameter" : "local";
      if (q->computed || q->generated)
        reportwarning("pointer to a %s is an illegal return value\n", what);
      else
        reportwarning("pointer to %s `%s' is an illegal return value\n", what,
                      q->name);
    }
  treetoforest(mktree(opfortype(RET, e->type), e->type, e, nullptr), 0, 0);
}

// A return without a value from a function that has one (a statement
// `return;' or the end of the body): a scalar result is 0; a structure
// result, which 0 cannot be, is left as the caller's object holds it.
void genmissingreturn() {
  reportwarning("missing return value\n");
  if (isstruct(returntype(curfunc->type)))
    genreturn(nullptr);
  else
    genreturn(valuetree(inttype, intvalue(0)));
}

// ----- switch -----

static void addcase(SwitchState *swp, long long value, int lab) {
  if (swp->casecount >= swp->capacity) {
    long long *values = swp->casevalues;
    Symbol **labels = swp->caselabels;
    swp->capacity *= 2;
    swp->casevalues = (long long *)arenaarray(swp->capacity, sizeof(long long),
                                              ARENA_FUNCTION);
    swp->caselabels =
        (Symbol **)arenaarray(swp->capacity, sizeof(Symbol *), ARENA_FUNCTION);
    for (int k = 0; k < swp->casecount; k++) {
      swp->casevalues[k] = values[k];
      swp->caselabels[k] = labels[k];
    }
  }
  int k = swp->casecount;
  for (; k > 0 && swp->casevalues[k - 1] >= value; k--) {
    swp->casevalues[k] = swp->casevalues[k - 1];
    swp->caselabels[k] = swp->caselabels[k - 1];
  }
  if (k < swp->casecount && swp->casevalues[k] == value)
    reporterror("duplicate case label `%D'\n", value);
  swp->casevalues[k] = value;
  swp->caselabels[k] = labelsymbol(lab);
  if (++swp->casecount == 258 && warnlevel >= 2)
    reportwarning("more than 257 cases in a switch\n");
}

// Jump to lab when the selector compares to value by op.
static void casecompare(int op, Symbol *sym, long long value, int lab) {
  Type *ty = signedof(sym->type);
  buildnodes(typeequal(op, convert(symboltree(sym), ty),
                       valuetree(ty, intvalue(value))),
             lab, 0);
}

// The indirect jump through a table for the cases l..u of one bucket.
// The number of values from v[l] to v[u] less one, without overflow.
static unsigned long long casespan(const long long *v, int l, int u) {
  return (unsigned long long)v[u] - (unsigned long long)v[l];
}

static void switchtable(SwitchState *swp, int l, int u, int lolab, int hilab) {
  long long *v = swp->casevalues;
  Symbol *sym = swp->sym;
  Type *ty = signedof(sym->type);
  // One entry per value from the lowest case to the highest.
  unsigned long long range = casespan(v, l, u) + 1;
  Symbol *table = newgenerated(
      STATIC, arrayof(voidptype, range > INT_MAX ? INT_MAX : (int)range, 0),
      GLOBAL);
  casecompare(LT, sym, v[l], lolab);
  casecompare(GT, sym, v[u], hilab);
  Tree *e = typeminus(SUB, convert(symboltree(sym), ty),
                      valuetree(ty, intvalue(v[l])));
  if (e->type->size < sptrtype->size)
    e = convert(e, longtype);
  treetoforest(mktree(JUMP, voidtype,
                      fetchtree(typeplus(ADD, decaytree(symboltree(table)), e)),
                      nullptr),
               0, 0);
  CodeEntry *cp = appendcode(CODE_SWITCH);
  cp->u.swtch.sym = sym;
  cp->u.swtch.table = table;
  cp->u.swtch.deflab = swp->deflab;
  cp->u.swtch.size = u - l + 1;
  cp->u.swtch.values = &v[l];
  cp->u.swtch.labels = &swp->caselabels[l];
  if (casespan(v, l, u) > 9998)
    reportwarning("switch generates a huge table\n");
}

static void switchcode(SwitchState *swp, int *b, int lb, int ub) {
  int k = (lb + ub) / 2;
  int deflab = swp->deflab->u.l.label;
  int lolab = deflab, hilab = deflab;
  if (lb < k)
    lolab = newlabels(1);
  if (k < ub)
    hilab = newlabels(1);
  int l = b[k], u = b[k + 1] - 1;
  long long *v = swp->casevalues;
  if (u - l + 1 <= 3) {
    for (int i = l; i <= u; i++)
      casecompare(EQ, swp->sym, v[i], swp->caselabels[i]->u.l.label);
    if (lb < k)
      casecompare(GT, swp->sym, v[u], hilab);
    else if (k < ub)
      casecompare(LT, swp->sym, v[l], lolab);
    else {
      assert(lolab == hilab);
      emitbranch(lolab);
    }
    treetoforest(nullptr, 0, 0);
  } else
    switchtable(swp, l, u, lolab, hilab);
  if (lb < k) {
    assert(lolab != swp->deflab->u.l.label);
    placelabel(lolab);
    switchcode(swp, b, lb, k - 1);
  }
  if (k < ub) {
    assert(hilab != swp->deflab->u.l.label);
    placelabel(hilab);
    switchcode(swp, b, k + 1, ub);
  }
}

// Cases per value in the range of buckets[i] to case k.  The range is
// computed in unsigned 64 bits and as a double, so that it never wraps.
static double density(long long *v, int *buckets, int i, int k) {
  return (k - buckets[i] + 1.0) / ((double)casespan(v, buckets[i], k) + 1);
}

static void switchbuckets(SwitchState *swp) {
  long long *v = swp->casevalues;
  int c = swp->casecount;
  int *buckets = (int *)arenaarray(c + 1, sizeof(int), ARENA_FUNCTION);
  int n = 0;
  for (int k = 0; k < c; k++) {
    buckets[n] = k;
    while (n > 0 && density(v, buckets, n - 1, k) >= switchdensity)
      n--;
    n++;
  }
  buckets[n] = c;
  switchcode(swp, buckets, 0, n - 1);
}

// The selector: the switched variable itself, or a register temporary.
static Symbol *selector(Tree *e) {
  if (generic(e->op) == INDIR && isaddrop(e->kids[0]->op) &&
      e->kids[0]->u.sym->type == e->type &&
      !isvolatile(e->kids[0]->u.sym->type)) {
    Symbol *sym = e->kids[0]->u.sym;
    treetoforest(nullptr, 0, 0);
    return sym;
  }
  Symbol *sym = newgenerated(REGISTER, e->type, level);
  declarelocal(sym);
  treetoforest(storesymbol(sym, e), 0, 0);
  return sym;
}

static void parseswitch(int loop, int lab, int lev) {
  next();
  expecttoken('(');
  markpoint(nullptr);
  Tree *e = commaexpr(')');
  if (!isint(e->type)) {
    reporterror("illegal type `%t' in switch expression\n", e->type);
    // A scalar goes on as a real int, not a tree whose operator keeps
    // the old type under the new one (a conversion to its own type).
    e = isscalar(e->type) ? convert(e, inttype) : typedcopy(e, inttype);
  }
  e = convert(e, argpromote(e->type));
  SwitchState sw;
  sw.sym = selector(e);
  CodeEntry *head = appendcode(CODE_SWITCH);
  sw.lab = lab;
  sw.deflab = nullptr;
  sw.casecount = 0;
  sw.capacity = 512;
  sw.casevalues = (long long *)arenaarray(sw.capacity, sizeof(long long),
                                         ARENA_FUNCTION);
  sw.caselabels =
      (Symbol **)arenaarray(sw.capacity, sizeof(Symbol *), ARENA_FUNCTION);
  refweight /= 10;
  parsestatement(loop, &sw, lev);
  if (sw.deflab == nullptr) {
    sw.deflab = labelsymbol(lab);
    placelabel(lab);
    if (sw.casecount == 0)
      reportwarning("switch statement with no cases\n");
  }
  if (labelsymbol(lab + 1)->ref)
    placelabel(lab + 1);
  // The dispatch code is generated after the body but goes before it.
  CodeEntry *tail = codetail;
  codemoves++;
  codetail = head->prev;
  codetail->next = head->prev = nullptr;
  if (sw.casecount > 0)
    switchbuckets(&sw);
  emitbranch(lab);
  head->next->prev = codetail;
  codetail->next = head->next;
  codetail = tail;
}

// ----- loops and if -----

static void parseif(int lab, int loop, SwitchState *swp, int lev) {
  next();
  expecttoken('(');
  markpoint(nullptr);
  treetoforest(conditionexpr(')'), 0, lab);
  refweight *= 0.5f;
  parsestatement(loop, swp, lev);
  if (curtok == ELSE) {
    emitbranch(lab + 1);
    next();
    placelabel(lab);
    parsestatement(loop, swp, lev);
    if (labelsymbol(lab + 1)->ref)
      placelabel(lab + 1);
  } else
    placelabel(lab);
}

static void parsewhile(int lab, SwitchState *swp, int lev) {
  refweight *= 10;
  next();
  expecttoken('(');
  treetoforest(nullptr, 0, 0);
  SourceLocation pt = tokenloc;
  Tree *e = arenaexpr(conditionexpr, ')', ARENA_FUNCTION);
  emitbranch(lab + 1);
  placelabel(lab);
  parsestatement(lab, swp, lev);
  placelabel(lab + 1);
  markpoint(&pt);
  treetoforest(e, lab, 0);
  if (labelsymbol(lab + 2)->ref)
    placelabel(lab + 2);
}

static void parsedo(int lab, SwitchState *swp, int lev) {
  refweight *= 10;
  next();
  placelabel(lab);
  parsestatement(lab, swp, lev);
  placelabel(lab + 1);
  expecttoken(WHILE);
  expecttoken('(');
  markpoint(nullptr);
  treetoforest(conditionexpr(')'), lab, 0);
  if (labelsymbol(lab + 2)->ref)
    placelabel(lab + 2);
  expecttoken(';');
}

// Whether the first test of a for loop is known to succeed: the loop
// variable is set to a constant that the test accepts.  The comparison is
// folded with its own typed operator, so unsigned tests stay unsigned.
static int testsonce(Tree *e1, Tree *e2) {
  if (e1 == nullptr || e2 == nullptr)
    return 0;
  if (!(generic(e1->op) == ASGN && isaddrop(e1->kids[0]->op) &&
        generic(e1->kids[1]->op) == CNST))
    return 0;
  Symbol *v = e1->kids[0]->u.sym;
  Tree *c = e1->kids[1];
  int op = generic(e2->op);
  if ((op == EQ || op == NE || op == LT || op == LE || op == GT || op == GE) &&
      generic(e2->kids[0]->op) == INDIR &&
      isaddrop(e2->kids[0]->kids[0]->op) &&
      e2->kids[0]->kids[0]->u.sym == v && e2->kids[1]->op == c->op) {
    Tree *r = foldtree(e2->op, e2->type, c, e2->kids[1]);
    if (r->op == CNST + I)
      return r->u.value.intval;
  }
  return 0;
}

static void parsefor(int lab, SwitchState *swp, int lev) {
  Tree *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
  next();
  expecttoken('(');
  markpoint(nullptr);
  if (kindof(curtok) == ID)
    e1 = arenaexpr(effectexpr, ';', ARENA_FUNCTION);
  else
    expecttoken(';');
  treetoforest(e1, 0, 0);
  SourceLocation pt2 = tokenloc;
  refweight *= 10;
  if (kindof(curtok) == ID)
    e2 = arenaexpr(conditionexpr, ';', ARENA_FUNCTION);
  else
    expecttoken(';');
  SourceLocation pt3 = tokenloc;
  if (kindof(curtok) == ID)
    e3 = arenaexpr(effectexpr, ')', ARENA_FUNCTION);
  else
    testtoken(')', stmtstop);
  int once = 0;
  if (e2) {
    once = testsonce(e1, e2);
    if (!once)
      emitbranch(lab + 3);
  }
  placelabel(lab);
  parsestatement(lab, swp, lev);
  placelabel(lab + 1);
  markpoint(&pt3);
  if (e3)
    treetoforest(e3, 0, 0);
  if (e2) {
    if (!once)
      placelabel(lab + 3);
    markpoint(&pt2);
    treetoforest(e2, lab, 0);
  } else {
    markpoint(&pt2);
    emitbranch(lab);
  }
  if (labelsymbol(lab + 2)->ref)
    placelabel(lab + 2);
}

// ----- the other statements -----

static void parsebreak(int loop, SwitchState *swp) {
  treetoforest(nullptr, 0, 0);
  markpoint(nullptr);
  if (swp && swp->lab > loop)
    emitbranch(swp->lab + 1);
  else if (loop)
    emitbranch(loop + 2);
  else
    reporterror("illegal break statement\n");
  next();
  expecttoken(';');
}

static void parsecontinue(int loop) {
  treetoforest(nullptr, 0, 0);
  markpoint(nullptr);
  if (loop)
    emitbranch(loop + 1);
  else
    reporterror("illegal continue statement\n");
  next();
  expecttoken(';');
}

static void parsecase(int loop, SwitchState *swp, int lev) {
  int lab = newlabels(1);
  if (swp == nullptr)
    reporterror("illegal case label\n");
  placelabel(lab);
  while (curtok == CASE) {
    next();
    Tree *p = requireconst(0);
    if (generic(p->op) == CNST && isint(p->type)) {
      if (swp) {
        constcontext++;
        p = convert(p, swp->sym->type);
        long long value = p->u.value.intval;
        if (unqual(p->type)->op == UNSIGNED)
          value = signextend(p->u.value.unsval, p->type);
        constcontext--;
        addcase(swp, value, lab);
      }
    } else
      reporterror("case label must be a constant integer expression\n");
    testtoken(':', casestop);
  }
  parsestatement(loop, swp, lev);
}

static void parsedefault(int loop, SwitchState *swp, int lev) {
  if (swp == nullptr)
    reporterror("illegal default label\n");
  else if (swp->deflab)
    reporterror("extra default label\n");
  else {
    swp->deflab = labelsymbol(swp->lab);
    placelabel(swp->deflab->u.l.label);
  }
  next();
  expecttoken(':');
  parsestatement(loop, swp, lev);
}

static void parsereturn() {
  Type *rty = returntype(curfunc->type);
  next();
  markpoint(nullptr);
  if (curtok != ';') {
    if (rty == voidtype) {
      reporterror("extraneous return value\n");
      commaexpr(0);
      genreturn(nullptr);
    } else
      genreturn(commaexpr(0));
  } else if (rty != voidtype)
    genmissingreturn();
  else
    genreturn(nullptr);
  emitbranch(curfunc->u.f.exitlabel);
  expecttoken(';');
}

// The source label named by the current token, made at its first use.
static Symbol *sourcelabel() {
  Symbol *p = findsymbol(tokentext, stmtlabels);
  if (p == nullptr) {
    p = addsymbol(tokentext, &stmtlabels, 0, ARENA_FUNCTION);
    p->scope = LABELS;
    p->u.l.label = newlabels(1);
    p->src = tokenloc;
  }
  return p;
}

static void parsegoto() {
  treetoforest(nullptr, 0, 0);
  markpoint(nullptr);
  next();
  if (curtok == ID) {
    Symbol *p = sourcelabel();
    if (crossref)
      noteuse(p, tokenloc);
    emitbranch(p->u.l.label);
    next();
  } else
    reporterror("missing label in goto\n");
  expecttoken(';');
}

static void statementlabel() {
  Symbol *p = sourcelabel();
  // A label is placed once: a second placement of the same label would
  // be equated twice when a jump follows.
  if (p->defined)
    reporterror("redefinition of label `%s' previously defined at %w\n",
                p->name, &p->src);
  else {
    p->defined = 1;
    p->src = tokenloc;
    placelabel(p->u.l.label);
  }
  next();
  expecttoken(':');
}

// An expression statement; consecutive ones share a forest.
static void expressionstmt() {
  markpoint(nullptr);
  if (kindof(curtok) != ID) {
    reporterror("unrecognized statement\n");
    next();
  } else {
    Tree *e = effectexpr(0);
    buildnodes(e, 0, 0);
    if (dagcount == 0 || dagcount > 200 || debuglevel)
      treetoforest(nullptr, 0, 0);
    freearena(ARENA_STATEMENT);
  }
  expecttoken(';');
}

void parsestatement(int loop, SwitchState *swp, int lev) {
  checkstack();
  float saved = refweight;
  if (warnlevel >= 2 && lev == 15)
    reportwarning("more than 15 levels of nested statements\n");
  switch (curtok) {
  case IF: parseif(newlabels(2), loop, swp, lev + 1); break;
  case WHILE: parsewhile(newlabels(3), swp, lev + 1); break;
  case DO: parsedo(newlabels(3), swp, lev + 1); break;
  case FOR: parsefor(newlabels(4), swp, lev + 1); break;
  case BREAK: parsebreak(loop, swp); break;
  case CONTINUE: parsecontinue(loop); break;
  case SWITCH: parseswitch(loop, newlabels(2), lev + 1); break;
  case CASE: parsecase(loop, swp, lev); break;
  case DEFAULT: parsedefault(loop, swp, lev); break;
  case RETURN: parsereturn(); break;
  case '{': compoundstmt(loop, swp, lev + 1); break;
  case ';': markpoint(nullptr); next(); break;
  case GOTO: parsegoto(); break;
  case ID:
    if (peekchar() == ':') {
      statementlabel();
      parsestatement(loop, swp, lev);
      break;
    }
    expressionstmt();
    break;
  default: expressionstmt(); break;
  }
  if (kindof(curtok) != IF && kindof(curtok) != ID && curtok != '}' &&
      curtok != EOI) {
    reporterror("illegal statement termination\n");
    skiptokens(0, stmtstop);
  }
  refweight = saved;
}
