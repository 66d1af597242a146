// Expression trees: constructors, utilities, side-effect trimming, operator
// names and the id table used by the DAG dump.
#include "tree.h"

#include <cassert>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "alloc.h"
#include "enode.h"
#include "error.h"
#include "output.h"
#include "simp.h"
#include "stmt.h"
#include "target.h"
#include "stack.h"

int treearena = ARENA_STATEMENT;

Tree *mktree(int op, Type *ty, Tree *l, Tree *r) {
  Tree *p;
  NEW0(p, treearena);
  p->op = op;
  p->type = ty;
  p->kids[0] = l;
  p->kids[1] = r;
  return p;
}

Tree *arenaexpr(Tree *(*parse)(int), int tok, int arena) {
  int save = treearena;
  treearena = arena;
  Tree *p = parse(tok);
  treearena = save;
  return p;
}


Tree *valuetree(Type *ty, Value v) {
  // An array-typed constant is the constant address of an array member.
  int op = opfortype(CNST, isarray(ty) ? voidptype : ty);
  Tree *p = mktree(op, ty, nullptr, nullptr);
  switch (unqual(ty)->op) {
  case INT:
    // Integer constants wrap to their type's width: signed ones are kept
    // sign-extended, unsigned ones with only their own bits.
    p->u.value.intval = signextend(v.unsval, ty);
    break;
  case UNSIGNED:
    p->u.value.unsval = v.unsval & lowbits(8 * ty->size);
    break;
  case FLOAT:
    p->u.value.fltval = v.fltval;
    break;
  case POINTER:
  case ARRAY:
    p->u.value.ptrval = v.ptrval;
    break;
  default:
    assert(0);
  }
  return p;
}

Tree *inttree(unsigned n, Type *ty) {
  if (isarray(ty)) {
    Value v{};
    v.ptrval = (void *)(uintptr_t)n;
    return valuetree(arraytoptr(ty), v);
  }
  assert(isint(ty));
  return valuetree(ty, unsvalue(n));
}

int isstructcall(Tree *e) {
  return e->op == RIGHT && e->kids[0] && e->kids[1] &&
         e->kids[0]->op == CALL + B && e->kids[1]->op == INDIR + B &&
         isaddrop(e->kids[1]->kids[0]->op) &&
         e->kids[1]->kids[0]->u.sym->temporary;
}

Tree *typedcopy(Tree *p, Type *ty) {
  if (p->type == ty)
    return p;
  Tree *q = mktree(p->op, ty, p->kids[0], p->kids[1]);
  q->node = p->node;
  q->u = p->u;
  return q;
}

Tree *decaytree(Tree *p) {
  if (isarray(p->type))
    return typedcopy(p, arraytoptr(p->type));
  if (isfunc(p->type))
    return typedcopy(p, pointerto(p->type));
  return p;
}

Tree *rightmostkid(Tree *p) {
  assert(p);
  while (p->op == RIGHT) {
    if (p->kids[1])
      p = p->kids[1];
    else if (p->kids[0])
      p = p->kids[0];
    else
      assert(0);
  }
  return p;
}

// The operators whose value is a truth value rather than a number.

Tree *truthvalue(Tree *p) {
  if (istruthop(lastkid(p)->op))
    return p;
  return typeequal(NE, decaytree(p), inttree(0, inttype));
}

Tree *truthasvalue(Tree *p) {
  return typechoice(p, inttree(1, inttype), inttree(0, inttype));
}

Tree *indiraddr(Tree *p) {
  if (generic(p->op) != INDIR) {
    reporterror("lvalue required\n");
    // An array or function stands in through its address, as unary &
    // gives it: a folded constant address cannot carry the array type.
    if (isarray(p->type) || isfunc(p->type))
      return typedcopy(p, pointerto(p->type));
    return asvalue(p);
  }
  if (unqual(p->type)->op == VOID)
    reportwarning("`%t' used as an lvalue\n", p->type);
  return p->kids[0];
}

Tree *fetchtree(Tree *p) {
  Type *ty = unqual(pointee(p->type));
  return mktree(opfortype(INDIR, ty), ty, p, nullptr);
}

Tree *symboltree(Symbol *p) {
  Type *ty = p->type;
  int op;
  if (p->scope == GLOBAL || p->sclass == STATIC)
    op = ADDRG;
  else if (p->scope == PARAM) {
    op = ADDRF;
    if (isstruct(ty) && !IR->wants_argb) {
      // Passed by address: the parameter holds a pointer to the struct.
      Tree *e = mktree(ADDRF + P, pointerto(pointerto(ty)), nullptr, nullptr);
      e->u.sym = p;
      return fetchtree(fetchtree(e));
    }
  } else if (p->sclass == EXTERN) {
    assert(p->u.alias);
    p = p->u.alias;
    op = ADDRG;
  } else
    op = ADDRL;
  p->ref += refweight;
  Tree *e;
  if (isarray(ty) || isfunc(ty))
    e = mktree(op + P, ty, nullptr, nullptr);
  else
    e = mktree(op + P, pointerto(ty), nullptr, nullptr);
  e->u.sym = p;
  return isarray(ty) || isfunc(ty) ? e : fetchtree(e);
}

// Walks that must see each shared subtree once mark the trees they have
// seen with a number of their own; trees are made with mark 0, which no
// walk has.
static unsigned walkcount;

static unsigned newwalk() {
  if (++walkcount == 0)
    walkcount = 1;
  return walkcount;
}

// Trees share subtrees (i++ uses its operand twice), so a walk that
// visited each path would take time exponential in the nesting: the
// binary nodes already found free of calls are marked.
static int callwalk(Tree *p) {
  checkstack();
  if (p == nullptr)
    return 0;
  if (generic(p->op) == CALL)
    return 1;
  if (IR->mulops_calls)
    switch (p->op) {
    case MUL + I: case MUL + U: case DIV + I: case DIV + U:
    case MOD + I: case MOD + U:
      return 1;
    }
  if (p->kids[0] && p->kids[1]) {
    if (p->mark == walkcount)
      return 0;
    if (callwalk(p->kids[0]) || callwalk(p->kids[1]))
      return 1;
    p->mark = walkcount;
    return 0;
  }
  return callwalk(p->kids[0]) || callwalk(p->kids[1]);
}

int containscall(Tree *p) {
  newwalk();
  return callwalk(p);
}

// Side-effect trimming. The warning is given at most once per call.
static int elisioncount;

static void warnonce() {
  if (elisioncount++ == 0)
    reportwarning("expression with no effect elided\n");
}

static Tree *trim(Tree *p);

// A conversion whose value is dropped; the warning only where it could have
// lost information.
static Tree *trimconversion(Tree *p) {
  int size = p->type->size, ksize = p->kids[0]->type->size;
  int suffix = optype(p->op);
  bool lossy;
  switch (generic(p->op)) {
  case CVF:
    lossy = suffix == I || size < ksize;
    break;
  case CVI:
    lossy = (suffix == I || suffix == U) && size < ksize &&
            typedop(p->kids[0]->op) != CALL + I;
    break;
  default:  // CVU, CVP
    lossy = (suffix == U && size < ksize) || (suffix == I && size <= ksize);
    break;
  }
  if (lossy)
    warnonce();
  return trim(p->kids[0]);
}

static Tree *trimpair(Tree *p) {
  Tree *r = trim(p->kids[1]);
  Tree *l = trim(p->kids[0]);
  p = mktree(RIGHT, p->type, l, r);
  return l || r ? p : nullptr;
}

static Tree *markagain(Tree *t, Tree *a, Tree *b);

// The subtrees of a conditional's test, which the test evaluates before
// either arm runs: an arm that reuses one (a conversion built as a
// conditional on its operand) need not evaluate it again.  They carry the
// mark of the trimming; the marks they had are kept in marked, to be put
// back when the conditional's arms are done.
static unsigned evaluated;
static std::vector<std::pair<Tree *, unsigned>> marked;

static void collect(Tree *p) {
  if (p == nullptr || p->mark == evaluated)
    return;
  marked.emplace_back(p, p->mark);
  p->mark = evaluated;
  collect(p->kids[0]);
  collect(p->kids[1]);
}

// A conditional whose value is dropped keeps its test and what its arms do.
// The result is a new tree: the conditional may be shared by a tree that
// still needs its value.
static Tree *trimcond(Tree *p) {
  Tree *q = p->kids[1];
  assert(q && q->op == RIGHT);
  size_t outer = marked.size();
  collect(p->kids[0]);
  Tree *arms[2];
  for (int i = 0; i < 2; i++) {
    Tree *arm = q->kids[i];
    if (p->u.sym && arm && generic(arm->op) == ASGN)
      arms[i] = trim(arm->kids[1]);
    else
      arms[i] = trim(arm);
  }
  for (; marked.size() > outer; marked.pop_back())
    marked.back().first->mark = marked.back().second;
  if (arms[0] == nullptr && arms[1] == nullptr)
    return trim(p->kids[0]);
  Tree *c = mktree(p->op, p->type, p->kids[0],
                   mktree(RIGHT, q->type, arms[0], arms[1]));
  c->u.sym = nullptr;
  return markagain(c, arms[0], arms[1]);
}

// Trimming keeps these operators as they are.
static bool trimskeeps(Tree *p) {
  switch (generic(p->op)) {
  case ARG: case ASGN: case CALL: case JUMP: case LABEL:
    return true;
  }
  return false;
}

static bool isvoidtree(Tree *p) { return unqual(p->type)->op == VOID; }

// Marks the trimmed RIGHT t when trimming it again would only copy it, so
// that a chain of comma operators, whose left part is trimmed again at
// every comma, is walked once.  The copy would count its void operands.
static Tree *marktrimmed(Tree *t) {
  Tree *l = t->kids[0], *r = t->kids[1];
  if (r == nullptr || (l && l->op == CALL + B && r->op == INDIR + B) ||
      (l && l->op == RIGHT && l->kids[0] == r))
    return t;
  return markagain(t, l, r);
}

// Marks the trimmed t as marktrimmed marks a RIGHT when trimming it again
// trims only a and b: the arms of a conditional, the right operand of &&
// or ||.  A comma chain that holds one of them is then walked once too.
static Tree *markagain(Tree *t, Tree *a, Tree *b) {
  bool meetsvoid = isvoidtree(t);
  for (Tree *k : {a, b}) {
    if (k == nullptr)
      continue;
    if (k->trimmed)
      meetsvoid |= (k->trimmed & TRIM_AGAIN_VOID) != 0;
    else if (trimskeeps(k))
      meetsvoid |= isvoidtree(k);
    else
      return t;
  }
  t->trimmed = TRIM_AGAIN_SAME | (meetsvoid ? TRIM_AGAIN_VOID : 0);
  return t;
}

static Tree *trimright(Tree *p) {
  if (p->kids[1] == nullptr)
    return trim(p->kids[0]);
  Tree *l = p->kids[0], *r = p->kids[1];
  // A struct-valued call: keep the call that fills the temporary.
  if (l && l->op == CALL + B && r->op == INDIR + B)
    return l;
  // The post-increment shape RIGHT(RIGHT(v, update), v): keep the update.
  if (l && l->op == RIGHT && l->kids[0] == r)
    return l->kids[1];
  l = trim(l);
  r = trim(r);
  return l || r ? marktrimmed(mktree(RIGHT, p->type, l, r)) : nullptr;
}

static Tree *trim(Tree *p) {
  if (p == nullptr || p->mark == evaluated)
    return nullptr;
  if (p->trimmed && marked.empty()) {  // outside every conditional's arms
    if (p->trimmed & TRIM_AGAIN_VOID)
      elisioncount++;
    return p;
  }
  if (unqual(p->type)->op == VOID)
    elisioncount++;
  switch (generic(p->op)) {
  case CNST: case ADDRG: case ADDRF: case ADDRL:
    if (constcontext)
      return p;
    warnonce();
    return nullptr;
  case ARG: case ASGN: case CALL: case JUMP: case LABEL:
    return p;
  case INDIR: {
    Type *kty = p->kids[0]->type;
    if (p->type->size == 0 && unqual(p->type)->op != VOID)
      reportwarning("reference to `%t' elided\n", p->type);
    if (isptr(kty) && isvolatile(kty->type))
      reportwarning("reference to `volatile %t' elided\n", p->type);
    warnonce();
    return trim(p->kids[0]);
  }
  case NEG: case BCOM: case NOT: case FIELD:
    warnonce();
    return trim(p->kids[0]);
  case CVF: case CVI: case CVU: case CVP:
    return trimconversion(p);
  case ADD: case SUB: case LSH: case MOD: case RSH: case BAND: case BOR:
  case BXOR: case DIV: case MUL: case EQ: case GE: case GT: case LE:
  case LT: case NE:
    warnonce();
    return trimpair(p);
  case AND: case OR:
    p->kids[1] = trim(p->kids[1]);
    return p->kids[1] ? markagain(p, p->kids[1], nullptr) : trim(p->kids[0]);
  case COND:
    return trimcond(p);
  case RIGHT:
    return trimright(p);
  default:
    assert(0);
    return nullptr;
  }
}

Tree *sideeffects(Tree *e) {
  elisioncount = 0;
  evaluated = newwalk();
  return trim(e);
}

// Operator names by generic index; index 0 is the empty name.
static const char *const opnames[] = {
    "", "CNST", "ARG", "ASGN", "INDIR", "CVC", "CVD", "CVF", "CVI", "CVP",
    "CVS", "CVU", "NEG", "CALL", "LOAD", "RET", "ADDRG", "ADDRF", "ADDRL",
    "ADD", "SUB", "LSH", "MOD", "RSH", "BAND", "BCOM", "BOR", "BXOR", "DIV",
    "MUL", "EQ", "GE", "GT", "LE", "LT", "NE", "JUMP", "LABEL", "AND", "NOT",
    "OR", "COND", "RIGHT", "FIELD"};

static const char *const suffixnames[] = {
    "0", "F", "D", "C", "S", "I", "U", "P", "V", "B",
    "10", "11", "12", "13", "14", "15"};

const char *opstring(int op) {
  int g = generic(op);
  if ((g == AND || g == NOT || g == OR || g == COND || g == RIGHT ||
       g == FIELD) && op < 1024)
    return opnames[opindex(op)];
  int index = opindex(op);
  const char *name = index >= 1 && index < NELEMS(opnames)
                         ? opnames[index]
                         : interndecimal(index);
  if (op >= 1024)
    return formatstring("%s%s%d", name, suffixnames[optype(op)], opsize(op));
  return formatstring("%s%s", name, suffixnames[optype(op)]);
}

// Debugging ids: entry 0 unused, ids from 1; the table grows past its
// first 500 entries rather than overflow.
struct DebugEntry {
  int printed;
  void *p;
};
static std::deque<DebugEntry> debugtable(500);
static int nextid = 1;

int debugid(void *p) {
  if (nextid >= (int)debugtable.size())
    debugtable.resize(debugtable.size() * 2);
  debugtable[nextid].p = p;
  int i = 1;
  while (debugtable[i].p != p)
    i++;
  if (i == nextid) {
    debugtable[i].printed = 0;
    nextid++;
  }
  return i;
}

int *debugseen(int id) {
  if (id == 0) {
    nextid = 1;
    return nullptr;
  }
  assert(id > 0 && id < (int)debugtable.size());
  return &debugtable[id].printed;
}

void printtree(FILE *f, Tree *p, int indent) {
  if (p == nullptr) {
    printto(f, "%I(null)\n", indent);
    return;
  }
  printto(f, "%I%s `%t'", indent, opstring(p->op), p->type);
  switch (generic(p->op)) {
  case CNST:
    if (optype(p->op) == F)
      printto(f, " %g", (double)p->u.value.fltval);
    else if (optype(p->op) == I)
      printto(f, " %D", p->u.value.intval);
    else
      printto(f, " %U", p->u.value.unsval);
    break;
  case ADDRG: case ADDRF: case ADDRL:
    printto(f, " %s", p->u.sym->name);
    break;
  case COND:
    if (p->u.sym)
      printto(f, " %s", p->u.sym->name);
    break;
  case FIELD:
    printto(f, " %s", p->u.fieldref->name);
    break;
  }
  printto(f, "\n");
  if (p->kids[0] || p->kids[1]) {
    printtree(f, p->kids[0], indent + 2);
    if (p->kids[1] || generic(p->op) == RIGHT)
      printtree(f, p->kids[1], indent + 2);
  }
}
