// The shared code generator of the native targets.  nativegen selects
// instructions for a forest with the target's matcher, reduces the labelled
// trees to a list of instruction nodes and allocates registers for them one
// by one, spilling to frame temporaries when a class runs out; emitinstrs
// prints the list through the rules' templates.
#include "gen.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "alloc.h"
#include "error.h"
#include "lex.h"
#include "output.h"
#include "tree.h"
#include "types.h"
#include "stack.h"

unsigned freeregs[NREGSETS], usedregs[NREGSETS], tempregs[NREGSETS],
    varregs[NREGSETS];
int frameoffset, framemax, framebytes, argbytes, argmax;
int gentrace;
Node *lastforest;
int salign, dalign;

// Operators that produce a value in a register.
const char NeedsReg[64] = {
    0,          // 0
    1, 0, 0, 1, // CNST ARG ASGN INDIR
    0, 0, 1, 1, // CVC CVD CVF CVI
    1, 0, 1, 1, // CVP CVS CVU NEG
    1, 1, 0, 1, // CALL LOAD RET ADDRG
    1, 1, 1, 1, // ADDRF ADDRL ADD SUB
    1, 1, 1, 1, // LSH MOD RSH BAND
    1, 1, 1, 1, // BCOM BOR BXOR DIV
    1,          // MUL
};

namespace {

// A node's address as the traces print it.
unsigned nodeid(const void *p) { return (unsigned)(uintptr_t)p; }

Symbol *rmapof(int op) { return IR->x.rmap(opkind(op)); }

int roundup(int n, int align) {
  if (align <= 1)
    return n;
  return (n + align - 1) / align * align;
}

void masktrace() {
  if (gentrace)
    printto(stderr, "(free[0]=%x)\n(free[1]=%x)\n", freeregs[0], freeregs[1]);
}

enum { KIDROOM = 8 };

// The n nodes matched by the leaves of rule r at p, stored in buf when
// its KIDROOM entries hold them all.
Node **rulekids(Node *p, int r, int n, Node **buf) {
  Node **kids = n <= KIDROOM ? buf
                             : static_cast<Node **>(arenaarray(
                                   n, sizeof(Node *), ARENA_FUNCTION));
  IR->x._kids(p, r, kids);
  return kids;
}

// The length of rule r's list of kid nonterminals nts.
inline int countkids(int r, const short *nts) {
  if (IR->x._kidcount)
    return IR->x._kidcount[r];
  int n = 0;
  while (nts[n])
    n++;
  return n;
}

// The kids of rule r at p with their nonterminals (zero-terminated).
struct RuleKids {
  Node *buf[KIDROOM];
  Node **kids;
  int n;
  const short *nts;
  RuleKids(Node *p, int r) {
    nts = IR->x._kidnts[r];
    n = countkids(r, nts);
    kids = rulekids(p, r, n, buf);
  }
};

// The matcher state of p holds a cost for nt below MAXCOST.
int costof(Node *p, int nt) {
  return p->x.matchstate ? matchcost(p->x.matchstate, nt) : MAXCOST;
}

}  // namespace

// ===== Cost functions of the generated matchers =====

int boundscost(Node *p, int lo, int hi) {
  switch (typedop(p->op)) {
  case CNST + I: {
    long long v = p->syms[0]->u.c.value.intval;
    return v >= lo && v <= hi ? 0 : MAXCOST;
  }
  case CNST + U: {
    unsigned long long v = p->syms[0]->u.c.value.unsval;
    return v >= (unsigned long long)(unsigned)lo &&
                   v <= (unsigned long long)(unsigned)hi
               ? 0
               : MAXCOST;
  }
  case CNST + P:
    return p->syms[0]->u.c.value.ptrval == nullptr && lo <= 0 && 0 <= hi
               ? 0
               : MAXCOST;
  case ADDRF + P:
  case ADDRL + P: {
    int v = p->syms[0]->x.offset;
    return v >= lo && v <= hi ? 0 : MAXCOST;
  }
  }
  return MAXCOST;
}

int markcopy(Node *p) {
  p->x.ismove = 1;
  return 1;
}

// Only temporaries carry a common subexpression; its labelled state is what
// the matcher copies.
int tryrecompute(Node *p) {
  assert(p && p->syms[RX]);
  Symbol *t = p->syms[RX];
  Node *e = t->temporary ? t->u.t.cse : nullptr;
  if (!e || !e->x.matchstate)
    return 0;
  switch (generic(e->op)) {
  case CNST: case ADDRG: case ADDRF: case ADDRL:
    p->x.recomputable = 1;
    return 1;
  }
  return 0;
}

// ===== Register model =====

Symbol *newregister(const char *fmt, int n, unsigned mask, int set) {
  Symbol *p;
  NEW0(p, ARENA_PERMANENT);
  p->name = p->x.name = formatstring(fmt, n);
  RegisterDesc *r;
  NEW0(r, ARENA_PERMANENT);
  r->number = (short)n;
  r->set = (short)set;
  r->mask = mask << n;
  p->x.regnode = r;
  return p;
}

namespace {

// A wildcard whose entry i, when present, is the register of bit i alone,
// all in one set: its highest free register is the highest bit of a mask.
struct BitWildcard {
  Symbol **regs;
  int set;
  unsigned present;
};
BitWildcard bitwildcards[16];
int nbitwildcards;

// An array made into a wildcard again replaces what was noted of it.
void notebitwildcard(Symbol **regs) {
  for (int i = 0; i < nbitwildcards; i++)
    if (bitwildcards[i].regs == regs) {
      nbitwildcards--;
      bitwildcards[i] = bitwildcards[nbitwildcards];
      i--;
    }
  BitWildcard w = {regs, -1, 0};
  for (int i = 0; i < 32; i++) {
    if (!regs[i])
      continue;
    RegisterDesc *d = regs[i]->x.regnode;
    if (d->mask != 1u << i || (w.set >= 0 && d->set != w.set))
      return;
    w.set = d->set;
    w.present |= d->mask;
  }
  if (w.set >= 0 && nbitwildcards < (int)(sizeof bitwildcards /
                                          sizeof bitwildcards[0]))
    bitwildcards[nbitwildcards++] = w;
}

const BitWildcard *findbitwildcard(Symbol **regs) {
  for (int i = 0; i < nbitwildcards; i++)
    if (bitwildcards[i].regs == regs)
      return &bitwildcards[i];
  return nullptr;
}

}  // namespace

Symbol *newwildcard(Symbol **regs) {
  Symbol *p;
  NEW0(p, ARENA_PERMANENT);
  p->name = p->x.name = internstring("wildcard");
  p->x.wildcard = regs;
  notebitwildcard(regs);
  return p;
}

Symbol *claimreg(Symbol *r) {
  assert(r && r->x.regnode);
  RegisterDesc *d = r->x.regnode;
  if ((freeregs[d->set] & d->mask) != d->mask)
    return nullptr;
  freeregs[d->set] &= ~d->mask;
  usedregs[d->set] |= d->mask;
  return r;
}

// Registers are handed out from the highest number down.
Symbol *findfreereg(Symbol *rs, const unsigned masks[]) {
  assert(rs);
  if (!rs->x.wildcard)
    return claimreg(rs);
  if (const BitWildcard *w = findbitwildcard(rs->x.wildcard)) {
    unsigned m = w->present & masks[w->set] & freeregs[w->set];
    return m ? claimreg(w->regs[31 - __builtin_clz(m)]) : nullptr;
  }
  for (int i = 31; i >= 0; i--) {
    Symbol *r = rs->x.wildcard[i];
    if (r && (r->x.regnode->mask & ~masks[r->x.regnode->set]) == 0 &&
        claimreg(r))
      return r;
  }
  return nullptr;
}

void freereg(Symbol *r) {
  assert(r && r->x.regnode);
  freeregs[r->x.regnode->set] |= r->x.regnode->mask;
  if (gentrace)
    printto(stderr, "(freeing %s)\n", r->x.name);
  masktrace();
}

void assignreg(Node *p, Symbol *r) { p->syms[RX] = r; }

int regindex(Node *p) {
  assert(p && p->syms[RX] && p->syms[RX]->x.regnode);
  return p->syms[RX]->x.regnode->number;
}

int readsreg(Node *p) {
  return generic(p->op) == INDIR && p->kids[0] &&
         generic(p->kids[0]->op) == VREG;
}

// A committed kid gets a copy in front of it, so that only the copy is
// forced into r; the copy stands where the kid stood.
void targetkid(Node *p, int n, Symbol *r) {
  Node *q = p->kids[n];
  assert(q);
  assert(r);
  assert(r->sclass == REGISTER || !r->x.wildcard);
  assert(q->syms[RX]);
  if (q->syms[RX] != r && !q->syms[RX]->x.wildcard) {
    Node *copy = freshnode(LOAD + opkind(q->op), q, nullptr, q->syms[0]);
    q->count--;  // p's reference moved to the copy
    copy->count = 1;
    if (r->temporary && r->u.t.cse == q)
      r->u.t.cse = copy;
    p->kids[n] = p->x.kids[n] = copy;
    copy->x.kids[0] = q;
    q = copy;
  }
  q->syms[RX] = r;
  if (gentrace)
    printto(stderr, "(targeting %x->x.kids[%d]=%x to %s)\n", nodeid(p), n,
            nodeid(q), r->x.name);
}

// ===== Frames and arguments =====

void blockbeg(BlockEnv *e) {
  e->offset = frameoffset;
  e->freemask[0] = freeregs[0];
  e->freemask[1] = freeregs[1];
}

// Locals of sibling blocks share frame space; variables of the block give
// their registers back.
void blockend(BlockEnv *e) {
  if (framemax < frameoffset)
    framemax = frameoffset;
  frameoffset = e->offset;
  freeregs[0] = e->freemask[0];
  freeregs[1] = e->freemask[1];
}

void placeauto(Symbol *p) {
  assert(p->sclass == AUTO);
  frameoffset = roundup(frameoffset + p->type->size, p->type->align);
  p->x.offset = -frameoffset;
  p->x.name = interndecimal(p->x.offset);
}

int argslot(int align, int size) {
  int n = roundup(argbytes, align);
  argbytes = n + size;
  return n;
}

int regvarrequest(Symbol *p, Symbol *regs) {
  assert(p);
  if (p->sclass != REGISTER)
    return 0;
  if (!isscalar(p->type)) {
    p->sclass = AUTO;
    return 0;
  }
  if (p->temporary) {
    p->x.name = "?";  // chosen instruction by instruction
    return 1;
  }
  Symbol *r = findfreereg(regs, varregs);
  if (!r) {
    p->sclass = AUTO;
    return 0;
  }
  p->x.regnode = r->x.regnode;
  r->x.regnode->vbl = p;
  p->x.name = r->x.name;
  if (gentrace)
    printto(stderr, "(allocating %s to symbol %s)\n", r->x.name, p->name);
  masktrace();
  return 1;
}

// ===== Selection =====

void codegenflags(int argc, char *argv[]) {
  for (int i = 0; i < argc; i++)
    if (argv[i] && strcmp(argv[i], "-d") == 0)
      gentrace = 1;
}

void finishcall(Node *p) {
  p->syms[1] = p->syms[0];
  p->syms[0] = intconstsym(argbytes);
  if (argmax < argbytes)
    argmax = argbytes;
  argbytes = 0;
}

void prepnode(Node *p) {
  if (!p)
    return;
  prepnode(p->kids[0]);
  prepnode(p->kids[1]);
  if (NeedsReg[opindex(p->op)])
    p->syms[RX] = rmapof(p->op);
  switch (generic(p->op)) {
  case CVI: case CVP: case CVU:
    // Narrowing or same-size integer conversions only copy the register.
    if (optype(p->op) != F && opsize(p->op) <= p->syms[0]->u.c.value.intval)
      p->op = (short)(LOAD + opkind(p->op));
    break;
  case ASGN:
    if (generic(p->kids[0]->op) == VREG)
      targetkid(p, 1, p->kids[0]->syms[0]);
    break;
  case INDIR:
    if (generic(p->kids[0]->op) == VREG)
      p->syms[RX] = p->kids[0]->syms[0];
    break;
  case ADDRF: case ADDRL:
    if (p->syms[0]->sclass == REGISTER)
      p->op = VREG + P;
    break;
  }
  IR->x.targetreg(p);
}

void badcover(Node *p) {
  printto(stderr, "(%x->op=%s at %w is corrupt.)\n", nodeid(p),
          opstring(p->op), &tokenloc);
  assert(0);
}

namespace {

// findrule and substcse for the walks over every node of a cover.
inline int ruleat(Node *p, int nt) {
  assert(p);
  int r = IR->x._rule(p->x.matchstate, nt);
  if (!r)
    badcover(p);
  return r;
}

inline Node *coveredas(Node *p, int nt) {
  return p->x.recomputable ? substcse(p, nt) : p;
}

}  // namespace

int findrule(Node *p, int nt) { return ruleat(p, nt); }

// A recomputable temporary read is covered by the temporary's expression
// wherever that expression costs nothing.
Node *substcse(Node *p, int nt) {
  if (generic(p->op) == INDIR && p->kids[0] &&
      generic(p->kids[0]->op) == VREG && p->x.recomputable && p->syms[RX] &&
      p->syms[RX]->temporary) {
    Node *e = p->syms[RX]->u.t.cse;
    if (e && costof(e, nt) == 0)
      return e;
  }
  return p;
}

void coverinstr(Node *p, int nt) {
  assert(p->x.inst == 0 || p->x.inst == nt);
  p->x.inst = (short)nt;
  Symbol *t = p->syms[RX];
  if (t && t->temporary) {
    t->x.uses++;
    if (gentrace)
      printto(stderr, "(using %s)\n", t->name);
  }
}

void markcover(Node *p, int nt) {
  if (IR->x._cover) {
    IR->x._cover(p, nt);
    return;
  }
  checkstack();
  p = coveredas(p, nt);
  int r = ruleat(p, nt);
  RuleKids k(p, r);
  for (int i = 0; i < k.n; i++)
    markcover(k.kids[i], k.nts[i]);
  if (IR->x._ruleisinstr[r])
    coverinstr(p, nt);
}

void selectinstr(Node *p) {
  assert(p->x.inst == 0);
  prepnode(p);
  if (gentrace) {
    tracetree(p);
    printto(stderr, "\n");
  }
  IR->x._label(p);
  if (gentrace)
    dumpcover(p, 1, 0);
  markcover(p, 1);
}

// ===== Reduction to an instruction list =====

namespace {

enum { MAXINSTKIDS = 3 };

// Stores the instruction nodes of p's cover into pp, which may not pass end.
Node **prune(Node *p, Node **pp, Node **end) {
  if (!p)
    return pp;
  p->x.kids[0] = p->x.kids[1] = p->x.kids[2] = nullptr;
  Symbol *t = p->syms[RX];
  if (p->x.inst && t && t->temporary && t->x.uses <= 1) {
    // No instruction reads the temporary: its computation folds into its
    // single user.
    if (gentrace)
      printto(stderr, "(clobbering %s)\n", t->name);
    p->x.inst = 0;
  }
  if (!p->x.inst)
    return prune(p->kids[1], prune(p->kids[0], pp, end), end);
  prune(p->kids[1], prune(p->kids[0], p->x.kids, p->x.kids + MAXINSTKIDS),
        p->x.kids + MAXINSTKIDS);
  if (pp >= end)
    internalerror("gatherkids", "Too many register operands in %d\n", p->op);
  *pp = p;
  return pp + 1;
}

}  // namespace

// pp has room for three nodes, as many as an instruction reads.
Node **gatherkids(Node *p, Node **pp) {
  return prune(p, pp, pp + MAXINSTKIDS);
}

void linkinstr(Node *p, Node *next) {
  for (int i = 0; i < MAXINSTKIDS && p->x.kids[i]; i++)
    linkinstr(p->x.kids[i], next);
  p->x.nextnode = next;
  p->x.prevnode = next->x.prevnode;
  next->x.prevnode->x.nextnode = p;
  next->x.prevnode = p;
  if (gentrace)
    printto(stderr, "(listing %x)\n", nodeid(p));
}

namespace {

// Whether root p computes a value that no one reads.
bool discarded(Node *p) {
  return p->x.listed && NeedsReg[opindex(p->op)] && rmapof(p->op);
}

}  // namespace

Node *nativegen(Node *forest) {
  lastforest = forest;
  for (Node *p = forest; p; p = p->link) {
    assert(p->count == 0);
    if (generic(p->op) == CALL)
      finishcall(p);
    else if (generic(p->op) == ASGN && generic(p->kids[1]->op) == CALL)
      finishcall(p->kids[1]);
    else if (generic(p->op) == ARG)
      IR->x.doarg(p);
    selectinstr(p);
    p->x.listed = 1;
  }
  for (Node *p = forest; p; p = p->link) {
    Node *dummy[MAXINSTKIDS];
    gatherkids(p, dummy);
  }
  Node sentinel = Node();
  sentinel.x.prevnode = sentinel.x.nextnode = &sentinel;
  for (Node *p = forest; p; p = p->link)
    linkinstr(p, &sentinel);
  forest = sentinel.x.nextnode;
  assert(forest != &sentinel);
  sentinel.x.prevnode->x.nextnode = nullptr;
  forest->x.prevnode = nullptr;
  // Use chains of temporaries, earliest use first.
  for (Node *p = forest; p; p = p->x.nextnode)
    for (int i = 0; i < MAXINSTKIDS && p->x.kids[i]; i++) {
      assert(p->x.kids[i]->syms[RX]);
      Symbol *t = p->x.kids[i]->syms[RX];
      if (t->temporary) {
        p->x.kids[i]->x.earlieruse = t->x.finaluse;
        t->x.finaluse = p->x.kids[i];
      }
    }
  for (Node *p = forest; p; p = p->x.nextnode) {
    ralloc(p);
    if (discarded(p)) {
      assert(generic(p->op) == CALL || generic(p->op) == LOAD);
      freereg(p->syms[RX]);
    }
  }
  return forest;
}

// ===== Register allocation =====

namespace {

// The distance from here to the first instruction that reads a register
// overlapping d; -1 when none does.
int nextread(Node *here, RegisterDesc *d) {
  int dist = 0;
  for (Node *q = here; q; q = q->x.nextnode, dist++)
    for (int i = 0; i < MAXINSTKIDS; i++) {
      Node *k = q->x.kids[i];
      if (k && k->x.registered && k->syms[RX] && k->syms[RX]->x.regnode &&
          k->syms[RX]->x.regnode->set == d->set &&
          (k->syms[RX]->x.regnode->mask & d->mask))
        return dist;
    }
  return -1;
}

// The live register of class whose value is needed farthest ahead.
Symbol *pickspill(Symbol *cls, const unsigned masks[], Node *here) {
  if (!cls->x.wildcard)
    return cls;
  Symbol *bestreg = nullptr;
  int bestdist = -1;
  for (int i = 31; i >= 0; i--) {
    Symbol *r = cls->x.wildcard[i];
    if (!r || !r->x.finaluse)
      continue;
    RegisterDesc *d = r->x.regnode;
    if (!(d->mask & tempregs[d->set]) || !(d->mask & masks[d->set]))
      continue;
    int dist = nextread(here, d);
    if (dist > bestdist) {
      bestdist = dist;
      bestreg = r;
    }
  }
  assert(bestreg);
  return bestreg;
}

void genspill(Symbol *r, Node *def, Symbol *tmp) {
  if (gentrace) {
    printto(stderr, "(genspill: ");
    tracetree(def);
    printto(stderr, ")\n");
  }
  Symbol *s;
  NEW0(s, ARENA_FUNCTION);
  s->name = s->x.name = r->x.name;
  s->sclass = REGISTER;
  s->x.regnode = r->x.regnode;
  int addr = ADDRL + P + withsize(IR->ptrmetric.size);
  int kind = opkind(def->op);
  Node *q = freshnode(ASGN + kind, freshnode(addr, nullptr, nullptr, tmp),
                      freshnode(INDIR + kind,
                                freshnode(addr, nullptr, nullptr, s), nullptr,
                                nullptr),
                      nullptr);
  q->x.spillcode = 1;
  selectinstr(q);
  q->x.listed = 1;
  Node *dummy[MAXINSTKIDS];
  gatherkids(q, dummy);
  Node *next = def->x.nextnode;
  assert(next);
  linkinstr(q, next);
  for (Node *p = def->x.nextnode; p != next; p = p->x.nextnode) {
    assert(!p->x.listed || !NeedsReg[opindex(p->op)] ||
           !(*IR->x.rmap)(opkind(p->op)));
    ralloc(p);
  }
}

// Rewrites p's tree so that its n-th instruction kid in cover order is the
// node now in p->x.kids[n]; k counts the instruction kids met so far.
int reprune(Node **pp, int k, int n, Node *p) {
  Node *q = *pp;
  if (!q || k > n)
    return k;
  if (!q->x.inst)
    return reprune(&q->kids[1], reprune(&q->kids[0], k, n, p), n, p);
  if (k == n) {
    if (gentrace)
      printto(stderr, "(reprune changes %x from %x to %x)\n", nodeid(pp),
              nodeid(q), nodeid(p->x.kids[n]));
    *pp = p->x.kids[n];
    Node copy = *p;  // redo the targeting for the new kid only
    IR->x.targetreg(&copy);
  }
  return k + 1;
}

void genreload(Node *p, Symbol *tmp, int i) {
  Node *kid = p->x.kids[i];
  if (gentrace) {
    printto(stderr, "(replacing %x with a reload from %s)\n", nodeid(kid),
            tmp->name);
    printto(stderr, "(genreload: ");
    tracetree(kid);
    printto(stderr, ")\n");
  }
  Node *q = freshnode(INDIR + opkind(kid->op),
                      freshnode(ADDRL + P + withsize(IR->ptrmetric.size),
                                nullptr, nullptr, tmp),
                      nullptr, nullptr);
  q->count = 1;  // read once, by p
  p->x.kids[i] = q;
  selectinstr(q);
  Node *dummy[MAXINSTKIDS];
  gatherkids(q, dummy);
  reprune(&p->kids[1], reprune(&p->kids[0], 0, i, p), i, p);
  gatherkids(p, dummy);
  linkinstr(q, p);
}

// Stores r's value right after its definition and reloads it before every
// later read.
void spillone(Symbol *r, Node *here) {
  Node *p = r->x.finaluse;
  assert(p);
  for (;; p = p->x.earlieruse) {
    assert(r == p->syms[RX]);
    if (!p->x.earlieruse)
      break;
  }
  assert(p->x.registered && !readsreg(p));
  Symbol *tmp = basictemp(AUTO, optype(p->op), opsize(p->op));
  if (gentrace)
    printto(stderr, "(spilling %s to local %s)\n", r->x.name, tmp->name);
  genspill(r, p, tmp);
  for (Node *q = here->x.nextnode; q; q = q->x.nextnode)
    for (int i = 0; i < MAXINSTKIDS && q->x.kids[i]; i++) {
      Node *k = q->x.kids[i];
      if (k->x.registered && k->syms[RX] == r)
        genreload(q, tmp, i);
    }
  freereg(r);
}

}  // namespace

void spillmask(unsigned mask, int n, Node *here) {
  here->x.spillcode = 1;
  usedregs[n] |= mask;
  if ((freeregs[n] & mask) == mask)
    return;
  assert(here->x.registered == 0 || here->syms[RX] == NULL ||
         here->syms[RX]->x.regnode == NULL ||
         here->syms[RX]->x.regnode->set != n ||
         (here->syms[RX]->x.regnode->mask & mask) == 0);
  for (Node *p = here; p; p = p->x.nextnode)
    for (int i = 0; i < MAXINSTKIDS && p->x.kids[i]; i++) {
      Symbol *r = p->x.kids[i]->syms[RX];
      assert(r);
      if (p->x.kids[i]->x.registered && r->x.regnode &&
          r->x.regnode->set == n && (r->x.regnode->mask & mask))
        spillone(r, here);
    }
}

namespace {

// Kids whose registers die here give them back first, so that p's result
// may reuse them.
void freedying(Node *p) {
  for (int i = 0; i < MAXINSTKIDS && p->x.kids[i]; i++) {
    Node *kid = p->x.kids[i];
    Symbol *r = kid->syms[RX];
    assert(r && kid->x.registered);
    if (r->sclass != REGISTER && r->x.finaluse == kid)
      freereg(r);
  }
}

// A result that may share its first operand's register must not take the
// register of a later operand, which it would overwrite before reading.
void excludelater(Node *p, Symbol *sym, unsigned masks[]) {
  for (int i = 1; i < MAXINSTKIDS && p->x.kids[i]; i++) {
    assert(p->x.kids[i]->x.registered);
    Symbol *r = p->x.kids[i]->syms[RX];
    assert(r && r->x.regnode);
    assert(sym->x.wildcard || sym != r);
    masks[r->x.regnode->set] &= ~r->x.regnode->mask;
  }
}

void allocresult(Node *p, unsigned masks[]) {
  Symbol *sym = p->syms[RX];
  assert(sym);
  Symbol *set = sym->temporary ? rmapof(p->op) : sym;
  assert(set);
  if (set->sclass == REGISTER)
    return;  // a register variable: computed in place
  const char *tmpl = IR->x._ruletemplate[findrule(p, p->x.inst)];
  if (tmpl && tmpl[0] == '?')
    excludelater(p, sym, masks);
  Symbol *r = findfreereg(set, masks);
  if (!r) {
    Symbol *bestreg = pickspill(set, masks, p);
    assert(bestreg->x.regnode->vbl == NULL);
    spillmask(bestreg->x.regnode->mask, bestreg->x.regnode->set, p);
    r = findfreereg(set, masks);
    assert(r && r->x.regnode);
  }
  r->x.regnode->vbl = nullptr;
  if (sym->temporary) {
    for (Node *q = sym->x.finaluse; q; q = q->x.earlieruse) {
      q->syms[RX] = r;
      q->x.registered = 1;
      if (q->x.ismove && sym->u.t.cse)
        q->x.mayrequate = 1;
    }
    r->x.finaluse = sym->x.finaluse;
  } else {
    p->syms[RX] = r;
    r->x.finaluse = p;
  }
  if (gentrace)
    printto(stderr, "(allocating %s to node %x)\n", r->x.name, nodeid(p));
  masktrace();
}

void rallocwith(Node *p, unsigned masks[]) {
  if (gentrace)
    printto(stderr, "(rallocing %x)\n", nodeid(p));
  freedying(p);
  if (!p->x.registered && NeedsReg[opindex(p->op)] && rmapof(p->op))
    allocresult(p, masks);
  p->x.registered = 1;
  IR->x.clobberregs(p);
}

// The fixed register p must compute into when that register is chosen by
// targeting rather than by the allocator; null otherwise.
Symbol *pinnedresult(Node *p) {
  if (p->x.registered || !NeedsReg[opindex(p->op)] || !rmapof(p->op))
    return nullptr;
  Symbol *sym = p->syms[RX];
  if (!sym || sym->temporary || sym->x.wildcard || !sym->x.regnode)
    return nullptr;
  return sym;
}

// The registers that hold the value of register r: the one it names and
// those above it in its mask.  A claim may also reserve registers below
// the named one (a remainder in edx reserves eax as well), which the value
// does not occupy.
unsigned valuebits(RegisterDesc *d) {
  return d->mask & ~((1u << d->number) - 1);
}

// Whether computing into d overwrites the value in register a.
bool sharesreg(Symbol *a, RegisterDesc *d) {
  return a && a->x.regnode && a->x.regnode->set == d->set &&
         (valuebits(a->x.regnode) & valuebits(d));
}

// Reads p's kid i through a copy in another register, linked just before
// p: the copy reads the kid's register by name, and p reads the copy.
void moveaside(Node *p, int i, RegisterDesc *pinned) {
  Node *kid = p->x.kids[i];
  Symbol *r = kid->syms[RX];
  if (gentrace)
    printto(stderr, "(moving %x out of %s)\n", nodeid(kid), r->x.name);
  Symbol *s;
  NEW0(s, ARENA_FUNCTION);
  s->name = s->x.name = r->x.name;
  s->sclass = REGISTER;
  s->x.regnode = r->x.regnode;
  int kind = opkind(kid->op);
  Node *copy = freshnode(
      LOAD + kind,
      freshnode(INDIR + kind,
                freshnode(ADDRL + P + withsize(IR->ptrmetric.size), nullptr,
                          nullptr, s),
                nullptr, nullptr),
      nullptr, nullptr);
  copy->count = 1;  // read once, by p
  p->x.kids[i] = copy;
  selectinstr(copy);
  Node *dummy[MAXINSTKIDS];
  gatherkids(copy, dummy);
  reprune(&p->kids[1], reprune(&p->kids[0], 0, i, p), i, p);
  gatherkids(p, dummy);
  linkinstr(copy, p);
  // The kid's register now dies at the copy, which must not take it nor
  // the register p computes into.
  Node *first = copy;
  while (first->x.kids[0])
    first = first->x.kids[0];
  for (Node *q = first; q != p; q = q->x.nextnode) {
    unsigned masks[NREGSETS] = {tempregs[0], tempregs[1]};
    if (q == copy) {
      masks[pinned->set] &= ~pinned->mask;
      masks[r->x.regnode->set] &= ~r->x.regnode->mask;
    }
    rallocwith(q, masks);
    if (q == copy && r->sclass != REGISTER && r->x.finaluse == kid)
      freereg(r);
  }
}

// A result pinned to a register by targeting must respect the exclusion
// that a wildcard result does: a later operand sitting in that register is
// moved out of the way first.
void clearpinned(Node *p) {
  Symbol *sym = pinnedresult(p);
  if (!sym)
    return;
  const char *tmpl = IR->x._ruletemplate[findrule(p, p->x.inst)];
  if (!tmpl || tmpl[0] != '?')
    return;
  for (int i = 1; i < MAXINSTKIDS && p->x.kids[i]; i++)
    if (sharesreg(p->x.kids[i]->syms[RX], sym->x.regnode))
      moveaside(p, i, sym->x.regnode);
}

}  // namespace

void ralloc(Node *p) {
  clearpinned(p);
  unsigned masks[NREGSETS] = {tempregs[0], tempregs[1]};
  rallocwith(p, masks);
}

// ===== Copy elimination =====

int isnullmove(Node *p) {
  if (!p->x.ismove || !p->syms[RX] || !p->x.kids[0] ||
      !p->x.kids[0]->syms[RX])
    return 0;
  return p->syms[RX]->x.name == p->x.kids[0]->syms[RX]->x.name;
}

namespace {

bool overlaps(Symbol *a, Symbol *b) {
  return a && b && a->x.regnode && b->x.regnode &&
         a->x.regnode->set == b->x.regnode->set &&
         (a->x.regnode->mask & b->x.regnode->mask);
}

}  // namespace

// The reads of tmp that follow copy q use q's source register instead, as
// long as that register keeps its value.
int requate(Node *q) {
  Symbol *src = q->x.kids[0]->syms[RX];
  Symbol *tmp = q->syms[RX];
  if (gentrace)
    printto(stderr, "(requate(%x): tmp=%s src=%s)\n", nodeid(q), tmp->x.name,
            src->x.name);
  int n = 0;
  Node *p;
  for (p = q->x.nextnode; p; p = p->x.nextnode) {
    Symbol *pr = p->syms[RX];
    if (p->x.ismove && pr == src && p->x.kids[0] &&
        p->x.kids[0]->syms[RX] == tmp) {
      p->syms[RX] = tmp;  // a copy back becomes a null move
      if (gentrace)
        printto(stderr, "(requate arm 0 at %x)\n", nodeid(p));
      continue;
    }
    if (overlaps(pr, src) && !isnullmove(p) && !readsreg(p))
      return 0;
    if (p->x.spillcode)
      return 0;
    if ((generic(p->op) == CALL || p->op == LABEL + V) && p->x.nextnode)
      return 0;
    if (pr == tmp) {
      if (!readsreg(p))
        break;
      n++;
      if (gentrace)
        printto(stderr, "(requate arm 5 at %x)\n", nodeid(p));
    }
  }
  if (gentrace)
    printto(stderr, "(requate arm 7 at %x)\n", nodeid(p));
  assert(n > 0);
  for (p = q; p && n > 0; p = p->x.nextnode)
    if (p->syms[RX] == tmp && readsreg(p)) {
      p->syms[RX] = src;
      n--;
    }
  return 1;
}

// ===== Emission =====

void emitinstrs(Node *list) {
  for (Node *p = list; p; p = p->x.nextnode) {
    assert(p->x.registered);
    if (!((p->x.mayrequate && requate(p)) || isnullmove(p)))
      emittemplate(p, p->x.inst);
    p->x.written = 1;
  }
}

void emittemplate(Node *p, int nt) {
  if (IR->x._emit) {
    IR->x._emit(p, nt);
    return;
  }
  p = coveredas(p, nt);
  int r = ruleat(p, nt);
  const char *fmt = IR->x._ruletemplate[r];
  assert(fmt);
  if (IR->x._ruleisinstr[r] && p->x.written) {
    // An instruction used as an operand stands for its register.
    putoutputs(p->syms[RX]->x.name);
    return;
  }
  if (*fmt == '#') {
    IR->x.emitspecial(p);
    return;
  }
  if (*fmt == '?') {
    assert(p->kids[0]);
    fmt++;
    // The leading move into the result is needless when the result
    // already shares its first operand's register.
    if (p->x.kids[0] && p->syms[RX] == p->x.kids[0]->syms[RX])
      while (*fmt && *fmt++ != '\n')
        ;
  }
  // The kids are looked up at the first operand that needs them.
  const short *nts = IR->x._kidnts[r];
  Node *buf[KIDROOM], **kids = nullptr;
  for (; *fmt; fmt++) {
    if (*fmt != '%') {
      putoutput(*fmt);
      continue;
    }
    int c = *++fmt;
    if (c == 0)
      break;
    if (c == 'F') {
      printout("%d", framebytes);
    } else if (c >= '0' && c <= '9') {
      int i = c - '0';
      if (!kids)
        kids = rulekids(p, r, countkids(r, nts), buf);
      assert(i < countkids(r, nts));
      emittemplate(kids[i], nts[i]);
    } else if (c >= 'a' && c <= 'c') {
      assert(p->syms[c - 'a']);
      putoutputs(p->syms[c - 'a']->x.name);
    } else {
      putoutput((char)c);
    }
  }
}

// ===== Block copies =====

void copypieces(int k, int dreg, int doff, int sreg, int soff, int size,
                int tmps[]) {
  int max = IR->x.max_unaligned_load;
  assert(IR->x.max_unaligned_load);
  if (k > max && (k > salign || k > dalign))
    k = max;
  int i = 0;
  // Two temporaries alternate so that two loads are in flight.
  for (; i + k < size; i += 2 * k) {
    IR->x.blkfetch(k, soff + i, sreg, tmps[0]);
    IR->x.blkfetch(k, soff + i + k, sreg, tmps[1]);
    IR->x.blkstore(k, doff + i, dreg, tmps[0]);
    IR->x.blkstore(k, doff + i + k, dreg, tmps[1]);
  }
  if (i < size) {
    IR->x.blkfetch(k, soff + i, sreg, tmps[0]);
    IR->x.blkstore(k, doff + i, dreg, tmps[0]);
  }
}

void copyblock(int dreg, int doff, int sreg, int soff, int size, int tmps[]) {
  assert(size >= 0);
  if (size > 16) {
    IR->x.blkloop(dreg, doff, sreg, soff, size, tmps);
    return;
  }
  if (size >= 4) {
    int words = size & ~3;
    copypieces(4, dreg, doff, sreg, soff, words, tmps);
    doff += words;
    soff += words;
    size -= words;
  }
  if (size == 1 || size == 2) {
    copypieces(size, dreg, doff, sreg, soff, size, tmps);
  } else if (size == 3) {
    copypieces(2, dreg, doff, sreg, soff, 2, tmps);
    copypieces(1, dreg, doff + 2, sreg, soff + 2, 1, tmps);
  }
}

// ===== Tracing =====

void tracetree(Node *p) {
  if (!p)
    return;
  if (p->op == VREG + P && p->syms[0]) {
    printto(stderr, "VREGP(%s)", p->syms[0]->name);
    return;
  }
  if (generic(p->op) == LOAD) {
    printto(stderr, "LOAD(");
    tracetree(p->kids[0]);
    printto(stderr, ")");
    return;
  }
  printto(stderr, "%s(", opstring(p->op));
  switch (generic(p->op)) {
  case CNST: case ADDRG: case ADDRF: case ADDRL: case LABEL:
    if (p->syms[0])
      printto(stderr, "%s", p->syms[0]->name);
    break;
  case ASGN: case ADD: case SUB: case LSH: case MOD: case RSH: case BAND:
  case BOR: case BXOR: case DIV: case MUL: case EQ: case GE: case GT:
  case LE: case LT: case NE:
    tracetree(p->kids[0]);
    printto(stderr, ", ");
    tracetree(p->kids[1]);
    break;
  case CALL:
    tracetree(p->kids[0]);
    if (p->op == CALL + B) {
      printto(stderr, ", ");
      tracetree(p->kids[1]);
    }
    break;
  case RET: case ARG: case INDIR: case CVF: case CVI: case CVP: case CVU:
  case NEG: case BCOM: case JUMP:
    tracetree(p->kids[0]);
    break;
  default:
    assert(0);
  }
  printto(stderr, ")");
}

void dumpcover(Node *p, int nt, int depth) {
  p = substcse(p, nt);
  int rulenum = findrule(p, nt);
  printto(stderr, "dumpcover(%x) = ", nodeid(p));
  for (int i = 0; i < depth; i++)
    fputc(' ', stderr);
  assert(rulenum);
  printto(stderr, "%s / %s", IR->x._ruletext[rulenum],
          IR->x._ruletemplate[rulenum]);
  if (!IR->x._ruleisinstr[rulenum])
    printto(stderr, "\n");
  RuleKids k(p, rulenum);
  for (int i = 0; i < k.n; i++)
    dumpcover(k.kids[i], k.nts[i], depth + 1);
}
