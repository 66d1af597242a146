// The x86/win32 target: Intel-syntax assembly for a segment-oriented macro
// assembler.  Floating values live on the x87 stack, which the register
// model treats as eight pseudo-registers of set 1.
#include "x86/x86.h"

#include <cassert>
#include <cstring>

#include "dag.h"
#include "error.h"
#include "gen.h"
#include "lex.h"
#include "output.h"
#include "target.h"
#include "types.h"
#include "x86_matcher.h"

static X86Registers x86regs;
static Symbol *(&x86intreg)[32] = x86regs.intreg;
static Symbol *(&x86shortreg)[32] = x86regs.shortreg;
static Symbol *(&x86charreg)[32] = x86regs.charreg;
static Symbol *&x86quo = x86regs.quo;
static Symbol *&x86rem = x86regs.rem;
static int x86cseg;              // current segment, 0 for none
static int x86swap;              // doubles are written high word first
static int x86depth;             // x87 stack depth of clobberregs
// The frame slot that holds the hidden result address of a call returning
// a structure in registers, while the call runs (0: the function has none).
static int x86resultslot;
static bool x86needresultslot;

// The C library and every Windows compiler return structures of 1, 2, 4
// and 8 bytes in eax (edx:eax for 8): the size for a function type that
// returns one, else 0.  Larger structures go through the hidden address.
static int x86regstruct(Type *fty) {
  if (!fty || !isfunc(fty) || !isstruct(returntype(fty)))
    return 0;
  int n = returntype(fty)->size;
  return n == 1 || n == 2 || n == 4 || n == 8 ? n : 0;
}

static int x86callsregstruct(Node *p) {
  return p->syms[1] ? x86regstruct(p->syms[1]->type) : 0;
}

// A __stdcall function pops its own arguments, so its caller does not.
static bool x86stdcall(Type *fty) {
  return fty && isfunc(fty) && unqual(fty)->u.f.stdcall;
}

static bool x86callsstdcall(Node *p) {
  return p->syms[1] && x86stdcall(p->syms[1]->type);
}

int x86plaincallcost(Node *p) {
  return x86callsregstruct(p) || x86callsstdcall(p) ? MAXCOST : 0;
}
int x86regstructcallcost(Node *p) {
  return x86callsregstruct(p) ? 0 : MAXCOST;
}
int x86cdeclcallcost(Node *p) { return x86callsstdcall(p) ? MAXCOST : 0; }
int x86stdcallcost(Node *p) {
  return x86callsstdcall(p) && !x86callsregstruct(p) ? 0 : MAXCOST;
}

// The bytes a __stdcall function pops: its parameters, each a multiple of
// 4, and the hidden result address unless the result comes back in
// registers; -1 for a function without a prototype.
static int x86stdcallbytes(Type *fty) {
  fty = unqual(fty);
  if (fty->u.f.nonproto || fty->u.f.params == nullptr)
    return -1;
  int n = 0;
  for (Type **p = fty->u.f.params; *p; p++)
    n += ((*p)->size + 3) / 4 * 4;
  if (isstruct(returntype(fty)) && !x86regstruct(fty))
    n += 4;
  return n;
}

// ----- Shared with x86/linux -----

bool x86sametree(const Node *a, const Node *b) {
  if (a == nullptr || b == nullptr)
    return a == b;
  return a->op == b->op && a->syms[0] == b->syms[0] &&
         x86sametree(a->kids[0], b->kids[0]) &&
         x86sametree(a->kids[1], b->kids[1]);
}

int rmwcost(Node *p) {
  assert(p);
  assert(generic(p->op) == ASGN);
  assert(p->kids[0]);
  assert(p->kids[1]);
  Node *q = p->kids[1]->kids[0];
  if (q && generic(q->op) == INDIR && x86sametree(p->kids[0], q->kids[0]))
    return 3;
  return MAXCOST;
}

int x86ckstack(Node *p, int n) {
  for (int i = 0; i < 3 && p->x.kids[i]; i++)
    if (optype(p->x.kids[i]->op) == F)
      n--;
  if (optype(p->op) == F && p->count > 0)
    n++;
  // A floating value that a statement discards (a call's result, a volatile
  // read) is still pushed by the hardware: the emitter pops it.
  if (optype(p->op) == F && p->count == 0 && p->x.listed &&
      NeedsReg[opindex(p->op)])
    p->x.popvalue = 1;
  if (n > 8)
    reporterror("expression too complicated\n");
  if (gentrace)
    fprintf(stderr, "(ckstack(%lx)=%d)\n", (unsigned long)(size_t)p, n);
  assert(n >= 0);
  return n;
}

void x86emitlist(Node *list, const char *pop) {
  for (Node *p = list; p; p = p->x.nextnode) {
    assert(p->x.registered);
    if (!((p->x.mayrequate && requate(p)) || isnullmove(p)))
      emittemplate(p, p->x.inst);
    p->x.written = 1;
    if (p->x.popvalue)
      printout("%s", pop);
  }
}

bool x86constcount(const Node *k) {
  if (generic(k->op) == CNST)
    return true;
  if (generic(k->op) != INDIR || k->kids[0] == nullptr ||
      k->kids[0]->op != VREG + P)
    return false;
  Symbol *t = k->kids[0]->syms[0];
  return t && t->temporary && t->u.t.cse && generic(t->u.t.cse->op) == CNST;
}

// ----- Registers -----

Symbol *x86rmapfor(const X86Registers &r, int kind) {
  switch (optype(kind)) {
  case F:
    return r.fltwild;
  case I:
  case U:
    if (opsize(kind) == 1)
      return r.charwild;
    if (opsize(kind) == 2)
      return r.shortwild;
    return r.intwild;
  case P:
  case B:
    return r.intwild;
  default:
    return nullptr;
  }
}

void x86makeregs(X86Registers *r, const char *const names32[8],
                 const char *const names16[8], const char *const names8[4]) {
  for (int i = 0; i < 8; i++) {
    if (names32[i]) {
      r->intreg[i] = newregister(names32[i], i, 1, IREG);
      r->shortreg[i] = newregister(names16[i], i, 1, IREG);
    }
    if (i < 4)
      r->charreg[i] = newregister(names8[i], i, 1, IREG);
    r->fltreg[i] = newregister("%d", i, 1, FREG);
  }
  r->quo = newregister(names32[X86EAX], X86EAX, 5, IREG);
  r->rem = newregister(names32[X86EDX], X86EDX, 1, IREG);
  r->rem->x.regnode->mask = 5;
  r->intwild = newwildcard(r->intreg);
  r->shortwild = newwildcard(r->shortreg);
  r->charwild = newwildcard(r->charreg);
  r->fltwild = newwildcard(r->fltreg);
}

void x86setmasks() {
  tempregs[IREG] = 0xCF;
  tempregs[FREG] = 0xFF;
  varregs[IREG] = varregs[FREG] = 0;
}

static Symbol *x86rmap(int kind) { return x86rmapfor(x86regs, kind); }

static void x86buildregs() {
  static const char *const names32[] = {"eax", "ecx", "edx", "ebx",
                                        nullptr, nullptr, "esi", "edi"};
  static const char *const names16[] = {"ax", "cx", "dx", "bx",
                                        nullptr, nullptr, "si", "di"};
  static const char *const names8[] = {"al", "cl", "dl", "bl"};
  x86makeregs(&x86regs, names32, names16, names8);
}

// ----- Program and data -----

static void x86segment(int n) {
  if (n == x86cseg)
    return;
  if (x86cseg == CODESEG || x86cseg == LITSEG)
    printout("_TEXT ends\n");
  else if (x86cseg == BSSSEG || x86cseg == DATASEG)
    printout("_DATA ends\n");
  x86cseg = n;
  if (n == CODESEG || n == LITSEG)
    printout("_TEXT segment\n");
  else if (n == BSSSEG || n == DATASEG)
    printout("_DATA segment\n");
}

static void x86progbeg(int argc, char *argv[]) {
  x86swap = !IR->little_endian;
  codegenflags(argc, argv);
  x86buildregs();
  x86setmasks();
  printout(".486\n");
  printout(".model flat\n");
  printout("extrn __fltused:near\n");
  printout("extrn __ftol:near\n");
  x86cseg = 0;
}

static void x86progend() {
  x86segment(0);
  printout("end\n");
}

static void x86export(Symbol *p) { printout("public %s\n", p->x.name); }

static void x86import(Symbol *p) {
  if (p->ref > 0) {
    int old = x86cseg;
    x86segment(0);
    printout("extrn %s:near\n", p->x.name);
    x86segment(old);
  }
}

static void x86global(Symbol *p) {
  printout("align %d\n", p->type->align > 4 ? 4 : p->type->align);
  printout("%s label byte\n", p->x.name);
}

static void x86space(int n) { printout("db %d dup (0)\n", n); }

static void x86defstring(int n, const char *s) {
  for (int i = 0; i < n; i++)
    printout("db %d\n", (unsigned char)s[i]);
}

static void x86defaddress(Symbol *p) { printout("dd %s\n", p->x.name); }

static void x86defconst(int suffix, int size, Value v) {
  if (suffix == I && size == 1)
    printout("db %d\n", (signed char)v.intval);
  else if (suffix == I && size == 2)
    printout("dw %d\n", (short)v.intval);
  else if (suffix == I && size == 4)
    printout("dd %d\n", (int)v.intval);
  else if (suffix == U && size == 1)
    printout("db 0%xH\n", (unsigned)(v.unsval & 0xFF));
  else if (suffix == U && size == 2)
    printout("dw 0%xH\n", (unsigned)(v.unsval & 0xFFFF));
  else if (suffix == U && size == 4)
    printout("dd 0%xH\n", (unsigned)v.unsval);
  else if (suffix == P && size == 4)
    printout("dd 0%xH\n", (unsigned)(size_t)v.ptrval);
  else if (suffix == F && size == 4) {
    float f = (float)v.fltval;
    unsigned w;
    memcpy(&w, &f, sizeof w);
    printout("dd 0%xH\n", w);
  } else if (suffix == F && size == 8) {
    double d = (double)v.fltval;
    unsigned w[2];
    memcpy(w, &d, sizeof w);
    printout("dd 0%xH\ndd 0%xH\n", w[x86swap], w[1 - x86swap]);
  } else
    assert(0);
}

static void x86namesymbol(Symbol *p) {
  if (p->sclass == STATIC && p->scope > PARAM)
    p->x.name = formatstring("L%d", newlabels(1));
  else if (p->generated)
    p->x.name = formatstring("L%s", p->name);
  else if ((p->scope == GLOBAL || p->sclass == EXTERN) && p->type &&
           x86stdcall(p->type) && x86stdcallbytes(p->type) >= 0)
    p->x.name = formatstring("_%s@%d", p->name, x86stdcallbytes(p->type));
  else if (p->scope == GLOBAL || p->sclass == EXTERN)
    p->x.name = formatstring("_%s", p->name);
  else if (p->scope == CONSTANTS && (isint(p->type) || isptr(p->type)) &&
           strncmp(p->name, "0x", 2) == 0)
    p->x.name = formatstring("0%sH", p->name + 2);
  else
    p->x.name = p->name;
}

// ----- Frames -----

static void x86address(Symbol *q, Symbol *p, long n) {
  if (p->scope == GLOBAL || p->sclass == STATIC || p->sclass == EXTERN) {
    q->x.name = formatstring("%s%s%D", p->x.name, n >= 0 ? "+" : "",
                             (long long)n);
  } else {
    q->x.offset = p->x.offset + (int)n;
    q->x.name = formatstring("%d", q->x.offset);
  }
}

// Used by x86/linux too, so the register class comes from the bound record.
static void x86local(Symbol *p) {
  if (isfloat(p->type))
    p->sclass = AUTO;
  Type *ty = p->type;
  if (regvarrequest(p, IR->x.rmap(typesuffix(ty) + withsize(ty->size))))
    return;
  assert(p->sclass == AUTO);
  int a = ty->align > 4 ? ty->align : 4;
  frameoffset = (frameoffset + ty->size + a - 1) / a * a;
  p->x.offset = -frameoffset;
  p->x.name = formatstring("%d", p->x.offset);
}

// The frame of a function returning a structure in registers begins with
// the result buffer (8 bytes below ebp) and the hidden address of it.
enum { X86RESULTBUF = 8, X86RESULTPTR = 12 };

static void x86loadresult(int size) {
  static const char *const load[] = {
      nullptr, "mov al,byte ptr (-8)[ebp]\n", "mov ax,word ptr (-8)[ebp]\n",
      nullptr, "mov eax,dword ptr (-8)[ebp]\n"};
  if (size == 8)
    printout("mov eax,dword ptr (-8)[ebp]\nmov edx,dword ptr (-4)[ebp]\n");
  else
    printout("%s", load[size]);
}

static void x86function(Symbol *f, Symbol *caller[], Symbol *callee[],
                        int ncalls) {
  (void)ncalls;
  printout("%s:\n", f->x.name);
  printout("push ebx\npush esi\npush edi\npush ebp\nmov ebp,esp\n");
  usedregs[IREG] = usedregs[FREG] = 0;
  freeregs[IREG] = freeregs[FREG] = ~0u;
  x86setmasks();
  argbytes = argmax = 0;
  frameoffset = 20;
  x86needresultslot = false;
  int small = x86regstruct(f->type);
  int i = 0;
  if (small) {
    // The hidden result address arrives in no argument slot: it is a local
    // that points at the result buffer, which the epilogue loads into eax
    // (and edx).
    for (Symbol *p : {callee[0], caller[0]}) {
      p->x.offset = -X86RESULTPTR;
      p->x.name = formatstring("%d", p->x.offset);
      p->sclass = AUTO;
    }
    i = 1;
  }
  for (; callee[i]; i++) {
    Symbol *p = callee[i], *q = caller[i];
    assert(q);
    p->x.offset = q->x.offset = frameoffset;
    p->x.name = q->x.name = formatstring("%d", frameoffset);
    p->sclass = q->sclass = AUTO;
    frameoffset += (q->type->size + 3) / 4 * 4;
  }
  assert(caller[i] == 0);
  int parambytes = frameoffset - 20;
  framemax = frameoffset = small ? X86RESULTPTR : 0;
  lowercodelist(caller, callee);
  framebytes = (framemax + 3) / 4 * 4;
  if (x86needresultslot) {
    framebytes += 4;
    x86resultslot = -framebytes;
  }
  if (framebytes > 4092)
    printout("mov eax,%d\ncall __chkstk\n", framebytes);
  else if (framebytes > 0)
    printout("sub esp,%d\n", framebytes);
  if (small)
    printout("lea eax,(%d)[ebp]\nmov dword ptr (%d)[ebp],eax\n",
             -X86RESULTBUF, -X86RESULTPTR);
  emitcode();
  if (small)
    x86loadresult(small);
  printout("mov esp,ebp\npop ebp\npop edi\npop esi\npop ebx\n");
  if (x86stdcall(f->type) && parambytes > 0)
    printout("ret %d\n", parambytes);
  else
    printout("ret\n");
  if (framebytes > 4095) {
    int old = x86cseg;
    x86segment(0);
    printout("extrn __chkstk:near\n");
    x86segment(old);
  }
}

// ----- Code generator hooks -----

// Structure copies use string instructions, so the block primitives of the
// code generator are never needed.
static void x86blkfetch(int, int, int, int) {}
static void x86blkstore(int, int, int, int) {}
static void x86blkloop(int, int, int, int, int, int[]) {}

static void x86doarg(Node *p) {
  assert(p && p->syms[0]);
  argslot(4, p->syms[0]->u.c.value.intval);
}

static void x86targetreg(Node *p) {
  assert(p);
  switch (typedop(p->op)) {
  case ARG + B:
    targetkid(p->kids[0], 0, x86intreg[X86ESI]);
    break;
  case ASGN + B:
    targetkid(p, 0, x86intreg[X86EDI]);
    targetkid(p->kids[1], 0, x86intreg[X86ESI]);
    break;
  case CVF + I: case CALL + I: case CALL + U: case CALL + P: case CALL + V:
    assignreg(p, x86intreg[X86EAX]);
    break;
  case RET + I: case RET + U: case RET + P:
    targetkid(p, 0, x86intreg[X86EAX]);
    break;
  case MUL + U:
    assignreg(p, x86quo);
    targetkid(p, 0, x86intreg[X86EAX]);
    break;
  case DIV + I: case DIV + U:
    assignreg(p, x86quo);
    targetkid(p, 0, x86quo);
    break;
  case MOD + I: case MOD + U:
    assignreg(p, x86rem);
    targetkid(p, 0, x86quo);
    break;
  case LSH + I: case LSH + U: case RSH + I: case RSH + U:
    // A variable count goes through ecx, which clobberregs frees: the
    // result must not be given ecx as well.
    if (!x86constcount(p->kids[1]))
      assignreg(p, x86intreg[X86EAX]);
    break;
  }
}

static void x86clobberregs(Node *p) {
  assert(p);
  x86depth = x86ckstack(p, x86depth);
  switch (typedop(p->op)) {
  case ARG + B: case ASGN + B:
    spillmask(0xC2, IREG, p);
    break;
  case CALL + F:
    spillmask(7, IREG, p);
    break;
  case CVF + I:
    // __ftol is a call: it returns in edx:eax and may use ecx.
    spillmask(6, IREG, p);
    break;
  case CALL + I: case CALL + U: case CALL + P: case CALL + V:
    spillmask(6, IREG, p);
    if (x86callsregstruct(p))
      x86needresultslot = true;
    break;
  case LSH + I: case LSH + U: case RSH + I: case RSH + U:
    if (!x86constcount(p->kids[1]))
      spillmask(2, IREG, p);
    break;
  case EQ + F:
    p->syms[1] = labelsymbol(newlabels(1));
    spillmask(1, IREG, p);
    break;
  case GE + F: case GT + F: case LE + F: case LT + F: case NE + F:
    spillmask(1, IREG, p);
    break;
  }
}

// The nonterminal of a rule's kid, by its name.
static int x86nonterm(const char *name) {
  for (int i = 1; x86_ntnametab[i]; i++)
    if (strcmp(x86_ntnametab[i], name) == 0)
      return i;
  assert(0);
  return 0;
}

// A call returning a structure in registers: the hidden result address,
// pushed last, waits in the frame while the callee finds its arguments
// where it expects them; then the registers are stored through it.
static void x86emitregstructcall(Node *p) {
  static const char *const store[] = {
      nullptr, "mov byte ptr [ecx],al\n", "mov word ptr [ecx],ax\n", nullptr,
      "mov dword ptr [ecx],eax\n"};
  static int addrj = x86nonterm("addrj");
  int size = x86callsregstruct(p);
  assert(size && x86resultslot < 0);
  printout("pop dword ptr (%d)[ebp]\ncall ", x86resultslot);
  emittemplate(p->kids[0], addrj);
  printout("\nmov ecx,dword ptr (%d)[ebp]\n", x86resultslot);
  if (size == 8)
    printout("mov dword ptr [ecx],eax\nmov dword ptr 4[ecx],edx\n");
  else
    printout("%s", store[size]);
  int args = p->syms[0]->u.c.value.intval - 4;
  if (args > 0 && !x86callsstdcall(p))
    printout("add esp,%d\n", args);
}

static void x86emitspecial(Node *p) {
  int op = typedop(p->op);
  switch (generic(p->op)) {
  case CVI: case CVU: case LOAD: {
    Node *k = p->x.kids[0];
    int ksize = opsize(k->op);
    if (opsize(p->op) == 4 && (ksize == 1 || ksize == 2) &&
        (op == CVI + I || op == CVI + U || op == CVU + I || op == CVU + U)) {
      Symbol *const *from = ksize == 1 ? x86charreg : x86shortreg;
      printout(generic(p->op) == CVI ? "movsx %s,%s\n" : "movzx %s,%s\n",
               p->syms[RX]->x.name, from[regindex(k)]->x.name);
      break;
    }
    assert(opsize(p->op) <= opsize(p->x.kids[0]->op));
    const char *d = x86intreg[regindex(p)]->x.name;
    const char *s = x86intreg[regindex(k)]->x.name;
    if (d != s)
      printout("mov %s,%s\n", d, s);
    break;
  }
  case CALL:
    x86emitregstructcall(p);
    break;
  case ARG:
    if (op == ARG + B) {
      int n = p->syms[0]->u.c.value.intval;
      printout("sub esp,%d\nmov edi,esp\nmov ecx,%d\nrep movsb\n",
               (n + 3) / 4 * 4, n);
    }
    break;
  }
}

static void x86emitforest(Node *list) { x86emitlist(list, "fstp st(0)\n"); }

BackEndInterface x86win32IR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0},
    {4, 4, 1}, {8, 8, 1}, {8, 8, 1}, {4, 4, 0}, {0, 1, 0},
    1, 0, 0, 1, 0, 0, 0,
    x86address,
    blockbeg,
    blockend,
    x86defaddress,
    x86defconst,
    x86defstring,
    x86namesymbol,
    x86emitforest,
    x86export,
    x86function,
    nativegen,
    x86global,
    x86import,
    x86local,
    x86progbeg,
    x86progend,
    x86segment,
    x86space,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    {1, x86rmap, x86blkfetch, x86blkstore, x86blkloop, x86_label,
     x86_rule, x86_kidnts, x86_kids, x86_ruletext, x86_ruletemplate,
     x86_ruleisinstr, x86_ntnametab, x86emitspecial, x86doarg,
     x86targetreg, x86clobberregs, x86_kidcount,
     x86_cover, x86_emit},
    true,
};
