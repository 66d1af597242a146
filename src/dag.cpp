// Forest construction: statement trees become DAG nodes with shared pure
// subexpressions, short-circuit operators, conditionals and bit-fields
// lowered to jumps, labels, shifts and masks, and, for back ends that want
// trees, shared values routed through temporaries.  Also the two
// per-function passes over the code list and the node dump.
#include "dag.h"

#include <cassert>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "decl.h"
#include "enode.h"
#include "error.h"
#include "init.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "simp.h"
#include "stmt.h"
#include "target.h"
#include "tree.h"
#include "types.h"
#include "stack.h"

// A node table entry: the node and its bucket chain link.  Fresh nodes are
// allocated the same way so that every node has the same footprint.
struct DagEntry {
  Node node;
  DagEntry *hlink;
};

// The node table: chains of a power-of-two count, at least 16.  A long
// expression grows them so that lookups stay short; emptying the table
// goes back to 16 chains (in the same storage), so that the many small
// tables of ordinary statements are emptied cheaply.
static DagEntry *smallbuckets[16];
static DagEntry **dagbuckets = smallbuckets;
static unsigned dagsize = 16;  // chains in use
static DagEntry **bigbuckets;  // storage for more than 16 chains
static unsigned bigcapacity;
int dagcount;
Node *forest;
static Tree *pendingarg;  // hidden struct-result argument not yet listed
static int elidetemps = -1;
// Temporaries elided from the current function's forests.
static std::unordered_set<Symbol *> elidedtemps;

static Node *newnode(int op, Node *l, Node *r, Symbol *sym, DagEntry **e) {
  DagEntry *p;
  NEW0(p, ARENA_FUNCTION);
  p->node.op = (short)op;
  p->node.kids[0] = l;
  p->node.kids[1] = r;
  p->node.syms[0] = sym;
  if (l)
    l->count++;
  if (r)
    r->count++;
  if (e)
    *e = p;
  return &p->node;
}

Node *freshnode(int op, Node *l, Node *r, Symbol *sym) {
  return newnode(op, l, r, sym, nullptr);
}

// True for ADDRG+P, ADDRF+P and ADDRL+P nodes of any size.
static bool isaddrnode(const Node *p) {
  return p && isaddrop(typedop(p->op));
}

// The loads in the table, found without a walk over it: through computed
// addresses, and of each named variable.  The loads of a variable are
// chained through a pool of links from a slot of an open-addressed table
// keyed by the variable; both are emptied with the node table: most
// statements note a few loads, so neither may cost an allocation, and the
// nodes stay as small as they are.
static std::vector<DagEntry *> computedloads;
struct LoadLink {
  DagEntry *load;
  unsigned next;  // 1 + the pool index of the next link, 0 at the end
};
static std::vector<LoadLink> loadpool;
struct LoadSlot {
  Symbol *sym;
  unsigned loads;  // 1 + the pool index of the newest link, 0: none
};
static LoadSlot *loadslots;
static unsigned loadmask, loadcount;
static std::vector<unsigned> loadused;  // the slots in use, to empty them

static unsigned loadhash(Symbol *sym) {
  uint64_t h = (uint64_t)(uintptr_t)sym * 0x9E3779B97F4A7C15u;
  return (unsigned)(h >> 32);
}

// The slot of sym, or the empty slot where it would go.
static LoadSlot *loadslot(Symbol *sym) {
  unsigned i = loadhash(sym) & loadmask;
  while (loadslots[i].sym && loadslots[i].sym != sym)
    i = (i + 1) & loadmask;
  return &loadslots[i];
}

// Doubles the table (or makes the first), moving the slots in use.
static void growloads() {
  LoadSlot *old = loadslots;
  unsigned oldsize = loadslots ? loadmask + 1 : 0;
  unsigned size = oldsize ? 2 * oldsize : 64;
  loadslots = (LoadSlot *)calloc(size, sizeof *loadslots);
  if (loadslots == nullptr) {
    reporterror("insufficient memory\n");
    exit(1);
  }
  loadmask = size - 1;
  loadused.clear();
  for (unsigned i = 0; i < oldsize; i++)
    if (old[i].sym) {
      LoadSlot *q = loadslot(old[i].sym);
      *q = old[i];
      loadused.push_back((unsigned)(q - loadslots));
    }
  free(old);
}

static void noteload(DagEntry *e) {
  Node *a = e->node.kids[0];
  if (!isaddrnode(a)) {
    computedloads.push_back(e);
    return;
  }
  if (loadslots == nullptr || 2 * (loadcount + 1) > loadmask + 1)
    growloads();
  LoadSlot *q = loadslot(a->syms[0]);
  if (q->sym == nullptr) {
    q->sym = a->syms[0];
    loadcount++;
    loadused.push_back((unsigned)(q - loadslots));
  }
  loadpool.push_back(LoadLink{e, q->loads});
  q->loads = (unsigned)loadpool.size();
}

static void clearloads() {
  computedloads.clear();
  for (unsigned i : loadused)
    loadslots[i] = LoadSlot{nullptr, 0};
  loadused.clear();
  loadpool.clear();
  loadcount = 0;
}

// The chain of (op, l, r, sym): all four mixed, so that chains of unary
// operators over one operand spread too.
static unsigned dagbucket(int op, Node *l, Node *r, Symbol *sym) {
  uint64_t h = (uint64_t)(unsigned)op;
  h = (h ^ (uintptr_t)l) * 0x9E3779B97F4A7C15u;
  h = (h ^ (uintptr_t)r) * 0x9E3779B97F4A7C15u;
  h = (h ^ (uintptr_t)sym) * 0x9E3779B97F4A7C15u;
  return (unsigned)(h >> 32) & (dagsize - 1);
}

// Relinks the table's nodes into twice as many chains.
static void growdag() {
  DagEntry *all = nullptr;
  for (unsigned i = 0; i < dagsize; i++)
    for (DagEntry *e = dagbuckets[i], *next; e; e = next) {
      next = e->hlink;
      e->hlink = all;
      all = e;
    }
  unsigned n = 2 * dagsize;
  if (n > bigcapacity) {
    DagEntry **b = (DagEntry **)realloc(bigbuckets, n * sizeof *b);
    if (b == nullptr) {
      reporterror("insufficient memory\n");
      exit(1);
    }
    bigbuckets = b;
    bigcapacity = n;
  }
  dagbuckets = bigbuckets;
  dagsize = n;
  for (unsigned i = 0; i < n; i++)
    dagbuckets[i] = nullptr;
  for (DagEntry *e = all, *next; e; e = next) {
    next = e->hlink;
    Node *p = &e->node;
    DagEntry **head =
        &dagbuckets[dagbucket(p->op, p->kids[0], p->kids[1], p->syms[0])];
    e->hlink = *head;
    *head = e;
  }
}

// Takes entry e out of the table.
static void unlinkentry(DagEntry *e) {
  Node *p = &e->node;
  DagEntry **q =
      &dagbuckets[dagbucket(p->op, p->kids[0], p->kids[1], p->syms[0])];
  while (*q != e)
    q = &(*q)->hlink;
  *q = e->hlink;
  dagcount--;
}

Node *sharednode(int op, Node *l, Node *r, Symbol *sym) {
  unsigned h = dagbucket(op, l, r, sym);
  for (DagEntry *p = dagbuckets[h]; p; p = p->hlink)
    if (p->node.op == op && p->node.syms[0] == sym && p->node.kids[0] == l &&
        p->node.kids[1] == r)
      return &p->node;
  DagEntry *e;
  Node *p = newnode(op, l, r, sym, &e);
  e->hlink = dagbuckets[h];
  dagbuckets[h] = e;
  if (generic(op) == INDIR)
    noteload(e);
  if (++dagcount > (int)dagsize)
    growdag();
  return p;
}

void cleardag() {
  if (dagcount > 0 || dagsize > 16)
    for (unsigned i = 0; i < 16; i++)
      smallbuckets[i] = nullptr;
  dagbuckets = smallbuckets;
  dagsize = 16;
  dagcount = 0;
  clearloads();
}

void addroot(Node *p) {
  if (p == nullptr || p->link)
    return;
  if (forest) {
    p->link = forest->link;
    forest->link = p;
  } else
    p->link = p;
  forest = p;
}

// Loads of sym, and loads through computed addresses, may have changed:
// drop them from the table.  Loads of other named variables stay.
static void forgetloads(Symbol *sym) {
  for (DagEntry *e : computedloads)
    unlinkentry(e);
  computedloads.clear();
  if (loadcount == 0)
    return;
  LoadSlot *q = loadslot(sym);
  for (unsigned i = q->loads; i; i = loadpool[i - 1].next)
    unlinkentry(loadpool[i - 1].load);
  q->loads = 0;
}

static void labelroot(int lab) {
  assert(lab);
  if (forest && forest->op == LABEL + V)
    aliaslabel(labelsymbol(lab), forest->syms[0]);
  else
    addroot(freshnode(LABEL + V, nullptr, nullptr, labelsymbol(lab)));
  cleardag();
}

// Removes the last root; its predecessor becomes the last.
static void droproot() {
  assert(forest);
  assert(forest != forest->link);
  Node *p = forest->link;
  while (p->link != forest)
    p = p->link;
  p->link = forest->link;
  forest->link = nullptr;
  forest = p;
}

Tree *constcell(Tree *tp) {
  Symbol *p = internconst(tp->type, tp->u.value);
  if (p->u.c.loc == nullptr)
    p->u.c.loc = newgenerated(STATIC, tp->type, GLOBAL);
  if (isarray(tp->type)) {
    Tree *e = foldtree(ADDRG + P, arraytoptr(tp->type), nullptr, nullptr);
    e->u.sym = p->u.c.loc;
    return e;
  }
  return symboltree(p->u.c.loc);
}

// The node operator of tree tp: its op plus the operand size.
static int nodeop(Tree *tp) {
  int op = tp->op;
  switch (op) {
  case ARG + B: case ASGN + B: case CALL + B: case INDIR + B:
    return op;
  }
  int g = generic(op);
  if (g == ADDRG || g == ADDRF || g == ADDRL || isarray(tp->type))
    return op + withsize(voidptype->size);
  return op + withsize(tp->type->size);
}

// True for nodes that are calls: CALL, and the multiplicative operators of
// integers on targets that call a library for them.
static bool iscallnode(const Node *p) {
  int g = generic(p->op);
  if (g == CALL)
    return true;
  return IR->mulops_calls && (g == MOD || g == DIV || g == MUL) &&
         (optype(p->op) == I || optype(p->op) == U);
}

static Symbol *sizesym(Type *ty) { return intconstsym(ty->size); }
static Symbol *alignsym(Type *ty) { return intconstsym(ty->align); }

static Tree *unsignedconst(unsigned n) {
  return valuetree(unsignedtype, unsvalue(n));
}

// The low width bits, all of them when width reaches unsigned's size.
static unsigned fieldmask(const Field *f) {
  if (f->width >= 8 * unsignedtype->size)
    return ~0u;
  return (1u << f->width) - 1;
}

static int fieldshift(const Field *f) {
  assert(f->lowbit >= 1 && f->lowbit <= 8 * (int)sizeof(unsigned));
  return f->lowbit - 1;
}

static bool isconstint(Tree *p) {
  return p->op == CNST + I || p->op == CNST + U;
}

static Node *cnstnode(Tree *tp, int tlab, int flab) {
  Type *ty = unqual(tp->type);
  assert(ty->u.sym);
  if (tlab || flab) {
    assert(ty == inttype);
    if (tlab && tp->u.value.intval != 0)
      addroot(jumpnode(tlab));
    else if (flab && tp->u.value.intval == 0)
      addroot(jumpnode(flab));
    return nullptr;
  }
  if (ty->u.sym->addressed)
    return buildnodes(constcell(tp), 0, 0);
  return sharednode(nodeop(tp), nullptr, nullptr,
                    internconst(tp->type, tp->u.value));
}

long long framebytesof(Type *ty) {
  return (long long)ty->size + 16;
}

// Argument bytes listed since the last call, as the back ends count them.
static long long argumentbytes;

static Node *argnode(Tree *tp) {
  bool fitted = argumentbytes <= MAXFRAMEBYTES;
  argumentbytes += framebytesof(tp->type);
  if (fitted && argumentbytes > MAXFRAMEBYTES)
    reporterror("size of arguments exceeds %d bytes\n", MAXFRAMEBYTES);
  if (IR->left_to_right)
    buildnodes(tp->kids[1], 0, 0);
  if (pendingarg) {
    Tree *a = pendingarg;
    pendingarg = nullptr;
    buildnodes(a, 0, 0);
  }
  Node *l = buildnodes(tp->kids[0], 0, 0);
  Node *p = freshnode(nodeop(tp), l, nullptr, nullptr);
  addroot(p);
  p->syms[0] = sizesym(tp->type);
  p->syms[1] = alignsym(tp->type);
  if (!IR->left_to_right)
    buildnodes(tp->kids[1], 0, 0);
  return nullptr;
}

// The word stored for an assignment to bit-field f of the unit fetched by
// q; *value is set when the value to be stored was converted first.
static Tree *fieldword(Tree *q, const Field *f, Tree *r) {
  unsigned fmask = fieldmask(f);
  unsigned mask = fmask << fieldshift(f);
  if (isconstint(r) && r->u.value.unsval == 0)
    return typebits(BAND, q, unsignedconst(~mask));
  if (isconstint(r) && (r->u.value.unsval & fmask) == fmask)
    return typebits(BOR, q, unsignedconst(mask));
  buildnodes(r, 0, 0);
  Tree *fetch = mktree(q->op, q->type, q->kids[0], nullptr);
  Tree *shifted = typeshift(LSH, convert(r, unsignedtype),
                            valuetree(inttype, intvalue(fieldshift(f))));
  return typebits(BOR, typebits(BAND, fetch, unsignedconst(~mask)),
                  typebits(BAND, shifted, unsignedconst(mask)));
}

static Node *asgnnode(Tree *tp) {
  Tree *dst = tp->kids[0];
  Node *l, *r;
  int op;
  if (dst->op == FIELD) {
    Tree *x = dst->kids[0];
    const Field *f = dst->u.fieldref;
    assert(generic(x->op) == INDIR);
    cleardag();
    l = buildnodes(indiraddr(x), 0, 0);
    if (f->width < 8 * f->type->size) {
      Tree *word = fieldword(x, f, tp->kids[1]);
      // A unit narrower than int (the Windows dialect's char and short
      // bit fields) is stored in its own size.
      if (word->type->size > f->type->size)
        word = convert(word, unqual(f->type));
      r = buildnodes(word, 0, 0);
      op = ASGN + typesuffix(word->type);
    } else {
      r = buildnodes(tp->kids[1], 0, 0);
      op = ASGN + typesuffix(tp->kids[1]->type);
    }
  } else {
    l = buildnodes(dst, 0, 0);
    r = buildnodes(tp->kids[1], 0, 0);
    op = nodeop(tp);
  }
  Node *p = freshnode(op, l, r, nullptr);
  addroot(p);
  p->syms[0] = sizesym(tp->kids[1]->type);
  p->syms[1] = alignsym(tp->kids[1]->type);
  if (isaddrop(dst->op) && !dst->u.sym->computed)
    forgetloads(dst->u.sym);
  else
    cleardag();
  return buildnodes(tp->kids[1], 0, 0);
}

static Node *indirnode(Tree *tp) {
  Node *l = buildnodes(tp->kids[0], 0, 0);
  Type *ty = tp->kids[0]->type;
  if (isptr(ty))
    ty = unqual(ty)->type;
  if (isvolatile(ty) ||
      (isstruct(ty) && unqual(ty)->u.sym && unqual(ty)->u.sym->u.s.vfields))
    return freshnode(nodeop(tp), l, nullptr, nullptr);
  return sharednode(nodeop(tp), l, nullptr, nullptr);
}

static Node *callnode(Tree *tp) {
  Tree *save = pendingarg;
  pendingarg = nullptr;
  Node *p;
  if (tp->op != CALL + B || IR->wants_callb) {
    Node *l = buildnodes(tp->kids[0], 0, 0);
    Node *r = buildnodes(tp->kids[1], 0, 0);
    p = freshnode(nodeop(tp), l, r, nullptr);
  } else {
    // The result's address goes as a hidden argument.
    Tree *a = mktree(ARG + P, tp->kids[1]->type, tp->kids[1], nullptr);
    if (IR->left_to_right)
      pendingarg = a;
    Node *l = buildnodes(tp->kids[0], 0, 0);
    if (!IR->left_to_right || pendingarg) {
      pendingarg = nullptr;
      buildnodes(a, 0, 0);
    }
    p = freshnode(CALL + V, l, nullptr, nullptr);
  }
  Type *fty = tp->kids[0]->type;
  assert(isptr(fty));
  assert(isfunc(unqual(fty)->type));
  Symbol *info;
  NEW0(info, ARENA_FUNCTION);
  info->type = unqual(fty)->type;
  p->syms[0] = info;
  addroot(p);
  cleardag();
  argumentbytes = 0;
  if (curfunc)
    curfunc->u.f.calls++;
  pendingarg = save;
  return p;
}

static Node *binarynode(Tree *tp) {
  Node *l = buildnodes(tp->kids[0], 0, 0);
  Node *r = buildnodes(tp->kids[1], 0, 0);
  Node *p = sharednode(nodeop(tp), l, r, nullptr);
  int g = generic(tp->op);
  if ((g == MOD || g == DIV || g == MUL) && IR->mulops_calls &&
      (unqual(tp->type)->op == INT || unqual(tp->type)->op == UNSIGNED)) {
    addroot(p);
    if (curfunc)
      curfunc->u.f.calls++;
  }
  return p;
}

// The comparison that holds exactly when op does not.
static int inverted(int g) {
  switch (g) {
  case EQ: return NE;
  case NE: return EQ;
  case GE: return LT;
  case LT: return GE;
  case GT: return LE;
  case LE: return GT;
  }
  assert(0);
  return g;
}

static Node *comparenode(Tree *tp, int tlab, int flab) {
  assert(tp->u.sym == 0);
  assert(errcnt || tlab || flab);
  Node *l = buildnodes(tp->kids[0], 0, 0);
  Node *r = buildnodes(tp->kids[1], 0, 0);
  if (l == nullptr || r == nullptr) {
    assert(errcnt);
    return nullptr;
  }
  assert(errcnt || opkind(l->op) == opkind(r->op));
  assert(errcnt || optype(tp->op) == optype(l->op));
  int g = generic(tp->op);
  int kind = opkind(l->op);
  if (tlab && optype(tp->op) == F && g != EQ && g != NE) {
    // A floating branch on <, <=, > or >= is also taken when the operands
    // are unordered (a NaN), so that its inverse is exact; the comparison
    // itself, false for a NaN, jumps to tlab when the inverse does not.
    int lab = newlabels(1);
    addroot(freshnode(inverted(g) + kind, l, r, labelsymbol(lab)));
    forest->syms[0]->ref += 1;
    addroot(jumpnode(tlab));
    labelroot(lab);
    return nullptr;
  }
  if (tlab)
    addroot(freshnode(g + kind, l, r, labelsymbol(tlab)));
  else if (flab)
    addroot(freshnode(inverted(g) + kind, l, r, labelsymbol(flab)));
  if (forest && forest->syms[0])
    forest->syms[0]->ref += 1;
  return nullptr;
}

// Every AND and OR, nested or not, starts with an empty node table: a node
// built before it (an operand still waiting for the rest of its
// expression) would otherwise be shared by a conditional arm and first
// computed there, and read after the join where the arm was skipped.
static void andnode(Tree *tp, int tlab, int flab) {
  cleardag();
  if (flab) {
    buildnodes(tp->kids[0], 0, flab);
    buildnodes(tp->kids[1], 0, flab);
  } else {
    int lab = newlabels(1);
    buildnodes(tp->kids[0], 0, lab);
    buildnodes(tp->kids[1], tlab, 0);
    labelroot(lab);
  }
}

static void ornode(Tree *tp, int tlab, int flab) {
  cleardag();
  if (tlab) {
    buildnodes(tp->kids[0], tlab, 0);
    buildnodes(tp->kids[1], tlab, 0);
  } else {
    int lab = newlabels(1);
    buildnodes(tp->kids[0], lab, 0);
    buildnodes(tp->kids[1], 0, flab);
    labelroot(lab);
  }
}

// An arm that ends with a label: that label is equated to the end label,
// so the jump over the other arm is not reached through a jump.
static void droplabelroot(int endlab) {
  if (forest && forest->op == LABEL + V) {
    aliaslabel(forest->syms[0], labelsymbol(endlab));
    droproot();
  }
}

static Node *condnode(Tree *tp) {
  Tree *q = tp->kids[1];
  assert(q && q->op == RIGHT);
  if (tp->u.sym)
    declarelocal(tp->u.sym);
  int lab = newlabels(2);
  buildnodes(tp->kids[0], 0, lab);
  cleardag();
  buildnodes(q->kids[0], 0, 0);
  droplabelroot(lab + 1);
  addroot(jumpnode(lab + 1));
  labelroot(lab);
  buildnodes(q->kids[1], 0, 0);
  droplabelroot(lab + 1);
  labelroot(lab + 1);
  if (tp->u.sym)
    return buildnodes(symboltree(tp->u.sym), 0, 0);
  return nullptr;
}

static Node *rightnode(Tree *tp, int tlab, int flab) {
  Tree *k0 = tp->kids[0], *k1 = tp->kids[1];
  if (k0 && k1 && generic(k1->op) == ASGN &&
      ((generic(k0->op) == INDIR && k0->kids[0] == k1->kids[0]) ||
       (k0->op == FIELD && k0 == k1->kids[0]))) {
    // A post-increment: the old value is listed so that it is computed
    // before the store.
    Node *p;
    if (generic(k0->op) == INDIR) {
      p = buildnodes(k0, 0, 0);
      addroot(p);
    } else {
      assert(generic(k0->kids[0]->op) == INDIR);
      addroot(buildnodes(k0->kids[0], 0, 0));
      p = buildnodes(k0, 0, 0);
    }
    buildnodes(k1, 0, 0);
    return p;
  }
  if (k0 && k1) {
    buildnodes(k0, 0, 0);
    return buildnodes(k1, tlab, flab);
  }
  return buildnodes(k0 ? k0 : k1, tlab, flab);
}

// A bit-field read: shifts and masks of the fetched unit.
static Node *fieldnode(Tree *tp) {
  const Field *f = tp->u.fieldref;
  // A signed unit narrower than int is widened to int first.
  int n = 8 * inttype->size - f->width;
  Tree *unit = tp->kids[0];
  Tree *e;
  // The field's own type decides the extension: a conversion to another
  // type of the same size keeps the FIELD and only changes its type.
  if (unqual(f->type) == inttype ||
      (isint(f->type) && !isunsigned(f->type) &&
       f->type->size < inttype->size)) {
    Tree *up = typeshift(LSH, unit,
                         valuetree(inttype, intvalue(n - fieldshift(f))));
    e = typeshift(RSH, up, valuetree(inttype, intvalue(n)));
  } else if (f->width < 8 * f->type->size) {
    Tree *down = typeshift(RSH, unit,
                           valuetree(inttype, intvalue(fieldshift(f))));
    e = typebits(BAND, down, unsignedconst(fieldmask(f)));
  } else
    e = unit;
  // The value of a narrow unsigned field is an int: the extraction's
  // unsigned result changes class to the type the tree gives the value.
  return buildnodes(convert(e, unqual(tp->type)), 0, 0);
}

Node *buildnodes(Tree *tp, int tlab, int flab) {
  checkstack();
  assert(tlab == 0 || flab == 0);
  if (tp == nullptr)
    return nullptr;
  if (tp->node)
    return tp->node;
  int g = generic(tp->op);
  if (g != CNST && g != AND && g != OR && g != NOT && g != COND &&
      g != RIGHT && !(g >= EQ && g <= NE))
    assert(tlab == 0 && flab == 0);
  Node *p = nullptr;
  switch (g) {
  case CNST:
    p = cnstnode(tp, tlab, flab);
    break;
  case ARG:
    p = argnode(tp);
    break;
  case ASGN:
    p = asgnnode(tp);
    break;
  case INDIR:
    p = indirnode(tp);
    break;
  case CVF: case CVI: case CVP: case CVU: {
    assert(optype(tp->kids[0]->op) != optype(tp->op) ||
           tp->kids[0]->type->size != tp->type->size);
    Node *l = buildnodes(tp->kids[0], 0, 0);
    p = sharednode(nodeop(tp), l, nullptr, sizesym(tp->kids[0]->type));
    break;
  }
  case NEG: case BCOM:
    p = sharednode(nodeop(tp), buildnodes(tp->kids[0], 0, 0), nullptr,
                   nullptr);
    break;
  case CALL:
    p = callnode(tp);
    break;
  case RET:
    addroot(freshnode(nodeop(tp), buildnodes(tp->kids[0], 0, 0), nullptr,
                      nullptr));
    break;
  case ADDRL:
    if (tp->u.sym->generated)
      declarelocal(tp->u.sym);
    // fall through
  case ADDRG: case ADDRF:
    p = sharednode(nodeop(tp), nullptr, nullptr, tp->u.sym);
    break;
  case ADD: case SUB: case LSH: case RSH: case BAND: case BOR: case BXOR:
  case MOD: case DIV: case MUL:
    p = binarynode(tp);
    break;
  case EQ: case GE: case GT: case LE: case LT: case NE:
    p = comparenode(tp, tlab, flab);
    break;
  case JUMP:
    assert(tp->u.sym == 0);
    assert(tp->kids[0]);
    addroot(freshnode(JUMP + V, buildnodes(tp->kids[0], 0, 0), nullptr,
                      nullptr));
    cleardag();
    break;
  case AND:
    andnode(tp, tlab, flab);
    break;
  case OR:
    ornode(tp, tlab, flab);
    break;
  case NOT:
    p = buildnodes(tp->kids[0], flab, tlab);
    break;
  case COND:
    p = condnode(tp);
    break;
  case RIGHT:
    p = rightnode(tp, tlab, flab);
    break;
  case FIELD:
    p = fieldnode(tp);
    break;
  default:
    assert(0);
  }
  tp->node = p;
  return p;
}

// ----- undoing the DAG for back ends that want trees -----

static Node **rebuildtail;  // end of the rebuilt root list

static void appendroot(Node *p) {
  *rebuildtail = p;
  rebuildtail = &p->link;
}

static Node *addrlnode(Symbol *t) {
  return freshnode(ADDRL + P + withsize(voidptype->size), nullptr, nullptr,
                   t);
}

// A read of the temporary that holds shared node p.
static Node *tempread(Node *p) {
  Symbol *tmp = p->syms[RX];
  assert(tmp);
  if (--p->count == 0)
    p->syms[RX] = nullptr;
  Node *r = freshnode(INDIR + opkind(p->op), addrlnode(tmp), nullptr, nullptr);
  r->count = 1;
  return r;
}

// The node that stands for p in the rebuilt trees; a shared value is
// stored into a temporary by a root appended to the rebuilt list.
static Node *hoistshared(Node *p, int listed) {
  if (p == nullptr)
    return nullptr;
  if (p->syms[RX])
    return tempread(p);
  if (!(p->count > 1 || (p->count == 1 && iscallnode(p)))) {
    p->kids[0] = hoistshared(p->kids[0], 0);
    p->kids[1] = hoistshared(p->kids[1], 0);
    return p;
  }
  int g = generic(p->op);
  if (g == ADDRL || g == ADDRF) {
    assert(!listed);
    Node *c = freshnode(p->op, nullptr, nullptr, p->syms[0]);
    c->count = 1;
    return c;
  }
  if (p->op == INDIR + B) {
    Node *c = freshnode(p->op, p->kids[0], nullptr, nullptr);
    c->count = 1;
    c->kids[0] = hoistshared(c->kids[0], 0);
    return c;
  }
  p->kids[0] = hoistshared(p->kids[0], 0);
  p->kids[1] = hoistshared(p->kids[1], 0);
  Symbol *tmp = maketemp(REGISTER, basictype(optype(p->op), opsize(p->op)));
  p->syms[RX] = tmp;
  assert(!p->syms[RX]->defined);
  tmp->u.t.cse = p;
  tmp->ref = 1.0f;
  Node *a = freshnode(ASGN + opkind(p->op), addrlnode(tmp), p, nullptr);
  a->syms[0] = sizesym(tmp->type);
  a->syms[1] = alignsym(tmp->type);
  appendroot(a);
  return listed ? p : tempread(p);
}

// Rebuilds the opened forest first as a list of trees.
static Node *undag(Node *first) {
  Node *head = nullptr;
  rebuildtail = &head;
  for (Node *p = first, *next; p; p = next) {
    next = p->link;
    p->link = nullptr;
    if (generic(p->op) == INDIR) {
      assert(p->count >= 1);
      hoistshared(p, 1);
      if (p->syms[RX]) {
        assert(p->syms[RX]->u.t.cse);
        p->syms[RX]->u.t.cse = nullptr;
        declarelocal(p->syms[RX]);
      }
    } else if (iscallnode(p) && p->count >= 1)
      hoistshared(p, 1);
    else {
      assert(p->count == 0);
      hoistshared(p, 1);
      appendroot(p);
    }
  }
  *rebuildtail = nullptr;
  return head;
}

void treetoforest(Tree *tp, int tlab, int flab) {
  buildnodes(tp, tlab, flab);
  if (forest) {
    Node *first = forest->link;
    forest->link = nullptr;
    if (!IR->wants_dag && errcnt == 0)
      first = undag(first);
    appendcode(CODE_GEN)->u.forest = first;
    forest = nullptr;
  }
  cleardag();
  freearena(ARENA_STATEMENT);
}

// ----- the per-function passes -----

Symbol *equated(Symbol *label) {
  Symbol *q = label;
  while (q->u.l.equatedto) {
    q = q->u.l.equatedto;
    assert(label != q);
  }
  return q;
}

static bool isnamedload(const Node *e) {
  return generic(e->op) == INDIR && isaddrnode(e->kids[0]);
}

// A read of an elided temporary becomes its cheap defining expression.
static Node *tempsubst(Node *p) {
  if (p == nullptr)
    return nullptr;
  if (generic(p->op) == INDIR && p->kids[0] &&
      generic(p->kids[0]->op) == ADDRL && p->kids[0]->syms[0]->temporary &&
      elidedtemps.count(p->kids[0]->syms[0])) {
    Node *e = p->kids[0]->syms[0]->u.t.cse;
    Node *c;
    if (isnamedload(e)) {
      Node *a = freshnode(e->kids[0]->op, nullptr, nullptr,
                          e->kids[0]->syms[0]);
      c = freshnode(e->op, a, nullptr, nullptr);
    } else if (generic(e->op) == ADDRG)
      c = freshnode(e->op, nullptr, nullptr, e->syms[0]);
    else {
      assert(0);
      return p;
    }
    c->count = 1;
    return c;
  }
  p->kids[0] = tempsubst(p->kids[0]);
  p->kids[1] = tempsubst(p->kids[1]);
  return p;
}

// Drops the stores of temporaries whose value is as cheap to recompute as
// to read, and substitutes them in the roots that follow.
static Node *elidetempstores(Node *first) {
  int count = 0;
  Node *head = first, **tail = &head;
  for (Node *p = first; p; p = p->link) {
    if (count > 0) {
      p->kids[0] = tempsubst(p->kids[0]);
      p->kids[1] = tempsubst(p->kids[1]);
    }
    if (generic(p->op) == ASGN && p->kids[0] &&
        generic(p->kids[0]->op) == ADDRL &&
        p->kids[0]->syms[0]->temporary &&
        p->kids[0]->syms[0]->u.t.cse == p->kids[1]) {
      Symbol *t = p->kids[0]->syms[0];
      if (!t->defined) {
        IR->local(t);
        t->defined = 1;
      }
      Node *e = p->kids[1];
      if ((isnamedload(e) && e->kids[0]->syms[0]->sclass == REGISTER) ||
          (t->sclass == AUTO &&
           (isnamedload(e) || generic(e->op) == ADDRG))) {
        elidedtemps.insert(t);
        count++;
        *tail = p->link;
        continue;
      }
    }
    *tail = p;
    tail = &p->link;
  }
  assert(*tail == NULL);
  return head;
}

// Labels of jumps and comparisons become the ends of their equated chains.
static void resolvelabels(Node *first) {
  for (Node *p = first; p; p = p->link) {
    int g = generic(p->op);
    if (g >= EQ && g <= NE) {
      assert(p->syms[0]);
      p->syms[0] = equated(p->syms[0]);
    } else if (g == JUMP && p->kids[0] && generic(p->kids[0]->op) == ADDRG)
      p->kids[0]->syms[0] = equated(p->kids[0]->syms[0]);
    else if (g == LABEL)
      assert(p->syms[0] == equated(p->syms[0]));
  }
}

static bool sameparam(Symbol *caller, Symbol *callee) {
  return caller->sclass == callee->sclass && caller->type == callee->type;
}

// Stores of parameters whose caller-side form differs from the body's go
// right after the start of the code list.
static void copyparams(Symbol *caller[], Symbol *callee[]) {
  CodeEntry *body = codestart.next, *bodytail = codetail;
  codestart.next = nullptr;
  codetail = &codestart;
  for (int i = 0; caller[i] && callee[i]; i++)
    if (!sameparam(caller[i], callee[i]))
      treetoforest(storesymbol(callee[i], symboltree(caller[i])), 0, 0);
  CodeEntry *last = codetail;
  last->next = body;
  if (body) {
    body->prev = last;
    codetail = bodytail;
  }
}

// Bytes of the locals given a place so far in the open blocks, and at the
// start of each open block (a block's locals are released at its end).
static long long localbytes;
static std::vector<long long> blockstarts;

// Gives p its place unless the frame would outgrow what an int counts.
static bool placelocal(Symbol *p) {
  localbytes += framebytesof(p->type);
  if (localbytes > MAXFRAMEBYTES) {
    // Temporaries have no place of their own: the statement's is given.
    SourceLocation saved = tokenloc;
    if (p->src.y > 0)
      tokenloc = p->src;
    reporterror("size of local objects exceeds %d bytes\n", MAXFRAMEBYTES);
    tokenloc = saved;
    return false;
  }
  IR->local(p);
  return true;
}

static void lowerentry(CodeEntry *cp) {
  switch (cp->kind) {
  case CODE_BLOCKBEG:
    IR->blockbeg(&cp->u.block.x);
    blockstarts.push_back(localbytes);
    for (Symbol **p = cp->u.block.locals; p && *p; p++)
      if (((*p)->ref != 0.0f || debuglevel) && !placelocal(*p))
        break;
    break;
  case CODE_BLOCKEND:
    IR->blockend(&cp->u.begin->u.block.x);
    if (!blockstarts.empty()) {
      localbytes = blockstarts.back();
      blockstarts.pop_back();
    }
    break;
  case CODE_LOCAL:
    placelocal(cp->u.var);
    break;
  case CODE_ADDRESS:
    assert(IR->address);
    IR->address(cp->u.addr.sym, cp->u.addr.base, cp->u.addr.offset);
    break;
  case CODE_DEFPOINT:
    tokenloc = cp->u.point.src;
    break;
  case CODE_LABEL: case CODE_GEN: case CODE_JUMP:
    if (elidetemps)
      cp->u.forest = elidetempstores(cp->u.forest);
    resolvelabels(cp->u.forest);
    cp->u.forest = IR->genforest(cp->u.forest);
    break;
  case CODE_SWITCH:
    break;
  default:
    assert(0);
  }
}

void lowercodelist(Symbol *caller[], Symbol *callee[]) {
  if (elidetemps == -1)
    elidetemps = !IR->wants_dag;
  elidedtemps.clear();
  localbytes = 0;
  blockstarts.clear();
  SourceLocation saved = tokenloc;
  copyparams(caller, callee);
  if (debuglevel && IR->dbgsym) {
    // Each parameter is described once, by the symbol the body reads; a
    // second description of the caller's form (a promoted char, a copy
    // in a register) would list the parameter twice in a debugger.
    for (int i = 0; caller[i] && callee[i]; i++)
      IR->dbgsym(callee[i]);
    selectsegment(CODESEG);
  }
  for (CodeEntry *cp = codestart.next; errcnt <= 0 && cp; cp = cp->next)
    lowerentry(cp);
  tokenloc = saved;
}

// Describes a block's or the unit's names to the debugger: objects with
// linkage or static storage, typedefs and tags.
static void describesymbol(Symbol *p, void *) {
  if (!isfunc(p->type) && (p->sclass == EXTERN || p->sclass == STATIC)) {
    if (IR->dbgsym)
      IR->dbgsym(p);
  } else if (p->sclass == TYPEDEF || p->sclass == 0) {
    if (IR->dbgtype)
      IR->dbgtype(p);
  }
}

// A jump table: one address per value from the lowest case to the highest,
// the default label in the gaps.
static void emitswitch(CodeEntry *cp) {
  defineglobal(cp->u.swtch.table, LITSEG);
  Symbol *deflab = equated(cp->u.swtch.deflab);
  long long *v = cp->u.swtch.values;
  IR->defaddress(equated(cp->u.swtch.labels[0]));
  for (int i = 1; i < cp->u.swtch.size; i++) {
    // The gap is counted unsigned: the values may span the whole range.
    unsigned long long gap = (unsigned long long)v[i] - v[i - 1];
    for (unsigned long long k = 1; k < gap; k++)
      IR->defaddress(deflab);
    IR->defaddress(equated(cp->u.swtch.labels[i]));
  }
  selectsegment(CODESEG);
}

static void emitentry(CodeEntry *cp) {
  switch (cp->kind) {
  case CODE_BLOCKBEG:
    // The block's statics, typedefs and tags are described with its
    // locals, ahead of the block's opening record: a debugger gives the
    // block the names that precede that record.
    if (debuglevel && IR->dbgblock) {
      if (cp->u.block.identifiers)
        visitsymbols(cp->u.block.identifiers, cp->u.block.level,
                     describesymbol, nullptr);
      if (cp->u.block.types)
        visitsymbols(cp->u.block.types, cp->u.block.level, describesymbol,
                     nullptr);
      IR->dbgblock('{', cp->u.block.level - LOCAL, cp->u.block.locals);
      selectsegment(CODESEG);
    }
    break;
  case CODE_BLOCKEND:
    if (debuglevel && IR->dbgblock) {
      CodeEntry *be = cp->u.begin;
      IR->dbgblock('}', be->u.block.level - LOCAL, be->u.block.locals);
      selectsegment(CODESEG);
    }
    break;
  case CODE_LOCAL:
    if (debuglevel && IR->dbgsym) {
      IR->dbgsym(cp->u.var);
      selectsegment(CODESEG);
    }
    break;
  case CODE_ADDRESS:
    break;
  case CODE_DEFPOINT:
    tokenloc = cp->u.point.src;
    if (debuglevel > 0 && IR->dbgline) {
      IR->dbgline(&cp->u.point.src);
      selectsegment(CODESEG);
    }
    break;
  case CODE_LABEL: case CODE_GEN: case CODE_JUMP:
    if (cp->u.forest)
      IR->emitforest(cp->u.forest);
    break;
  case CODE_SWITCH:
    emitswitch(cp);
    break;
  default:
    assert(0);
  }
}

void emitcode() {
  SourceLocation saved = tokenloc;
  for (CodeEntry *cp = codestart.next; errcnt <= 0 && cp; cp = cp->next)
    emitentry(cp);
  tokenloc = saved;
}

// ----- the node dump -----

static void printnode(FILE *f, Node *p, int lev) {
  if (p == nullptr)
    return;
  int id = debugid(p);
  int *seen = debugseen(id);
  if (*seen)
    return;
  *seen = 1;
  printnode(f, p->kids[0], lev + 1);
  printnode(f, p->kids[1], lev + 1);
  printto(f, "%c%d%s", lev == 0 ? '\'' : '#', id,
          id < 10 ? "   " : id < 100 ? "  " : " ");
  printto(f, "%s count=%d", opstring(p->op), p->count);
  for (int i = 0; i < 2 && p->kids[i]; i++)
    printto(f, " #%d", debugid(p->kids[i]));
  if (generic(p->op) == CALL && p->syms[0] && p->syms[0]->type)
    printto(f, " {%t}", p->syms[0]->type);
  else
    for (int i = 0; i < 3 && p->syms[i]; i++)
      if (p->syms[i]->name)
        printto(f, " %s", p->syms[i]->name);
      else
        printto(f, " %p", (void *)p->syms[i]);
  printto(f, "\n");
}

void printforest(Node *p, int fd) {
  FILE *f = fd == 1 ? stdout : stderr;
  debugseen(0);
  if (p) {
    int id = debugid(p);
    if (*debugseen(id))
      printto(f, "node'%d printed above\n", id);
    else
      printnode(f, p, 0);
  } else if (forest) {
    Node *q = forest->link;
    do {
      printnode(f, q, 0);
      q = q->link;
    } while (q != forest->link);
  }
}
