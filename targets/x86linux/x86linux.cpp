// The x86/linux target: AT&T-syntax assembly for ELF systems, with stabs
// debugging output and the "-p"/"-pg" profiling prologue.  Frame placement
// of locals, folded addresses and argument slots are x86/win32's.
#include <cassert>
#include <cstring>

#include "dag.h"
#include "error.h"
#include "gen.h"
#include "lex.h"
#include "output.h"
#include "stab.h"
#include "target.h"
#include "types.h"
#include "x86/x86.h"
#include "x86linux_matcher.h"

static X86Registers lxregs;
static Symbol *(&lxintreg)[32] = lxregs.intreg;
static Symbol *(&lxshortreg)[32] = lxregs.shortreg;
static Symbol *(&lxcharreg)[32] = lxregs.charreg;
static Symbol *&lxquo = lxregs.quo;
static Symbol *&lxrem = lxregs.rem;
static int lxcseg;             // current segment, 0 for none
static int lxswap;             // doubles are written high word first
static int lxprofiling;        // "-p" or "-pg": call mcount in prologues
static int lxproflabel;        // number of the next ".LP" counter
static Symbol *lxpending;      // a global whose ".size" is still unknown
static int lxdepth;            // x87 stack depth of clobberregs

// ----- Registers -----

static Symbol *lxrmap(int kind) { return x86rmapfor(lxregs, kind); }

static void lxmakeregs() {
  static const char *const names32[] = {"%%eax", "%%ecx", "%%edx", "%%ebx",
                                        nullptr, nullptr, "%%esi", "%%edi"};
  static const char *const names16[] = {"%%ax", "%%cx", "%%dx", "%%bx",
                                        nullptr, nullptr, "%%si", "%%di"};
  static const char *const names8[] = {"%%al", "%%cl", "%%dl", "%%bl"};
  x86makeregs(&lxregs, names32, names16, names8);
}

// ----- Program and data -----

// Prints the ".size" line of a global defined before its size was known.
static void lxflushsize() {
  if (lxpending && lxpending->type->size > 0)
    printout(".size %s,%d\n", lxpending->x.name, lxpending->type->size);
  lxpending = nullptr;
}

static void lxsegment(int n) {
  if (n == lxcseg)
    return;
  lxcseg = n;
  if (n == CODESEG)
    printout(".text\n");
  else if (n == BSSSEG)
    printout(".bss\n");
  else if (n == DATASEG || n == LITSEG)
    printout(".data\n");
}

extern BackEndInterface x86linuxIR;

static void lxprogbeg(int argc, char *argv[]) {
  assert(!x86linuxIR.address);
  assert(!x86linuxIR.local);
  assert(!x86linuxIR.x.blkfetch);
  assert(!x86linuxIR.x.blkstore);
  assert(!x86linuxIR.x.blkloop);
  assert(!x86linuxIR.x.doarg);
  x86linuxIR.address = x86win32IR.address;
  x86linuxIR.local = x86win32IR.local;
  x86linuxIR.x.blkfetch = x86win32IR.x.blkfetch;
  x86linuxIR.x.blkstore = x86win32IR.x.blkstore;
  x86linuxIR.x.blkloop = x86win32IR.x.blkloop;
  x86linuxIR.x.doarg = x86win32IR.x.doarg;
  lxswap = !IR->little_endian;
  codegenflags(argc, argv);
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "-p") == 0 || strcmp(argv[i], "-pg") == 0)
      lxprofiling = 1;
  lxmakeregs();
  x86setmasks();
  lxcseg = 0;
  stabprefix = ".LL";
}

static void lxprogend() {
  lxflushsize();
  lxsegment(CODESEG);
  printout(".ident \"TOV: 4.2\"\n");
}

static void lxexport(Symbol *p) {
  lxflushsize();
  printout(".globl %s\n", p->x.name);
}

static void lximport(Symbol *) {}

static void lxglobal(Symbol *p) {
  lxflushsize();
  printout(".align %d\n", p->type->align > 4 ? 4 : p->type->align);
  if (!p->generated) {
    printout(".type %s,@%s\n", p->x.name,
             isfunc(p->type) ? "function" : "object");
    if (p->type->size > 0)
      printout(".size %s,%d\n", p->x.name, p->type->size);
    else
      lxpending = p;
  }
  if (p->u.seg != BSSSEG)
    printout("%s:\n", p->x.name);
  else if (p->sclass == STATIC)
    printout(".lcomm %s,%d\n", p->x.name, p->type->size);
  else
    printout(".comm %s,%d\n", p->x.name, p->type->size);
}

static void lxspace(int n) {
  if (lxcseg != BSSSEG)
    printout(".space %d\n", n);
}

static void lxdefstring(int n, const char *s) {
  for (int i = 0; i < n; i++)
    printout(".byte %d\n", (unsigned char)s[i]);
}

static void lxdefaddress(Symbol *p) { printout(".long %s\n", p->x.name); }

static void lxdefconst(int suffix, int size, Value v) {
  if (suffix == I && size == 1)
    printout(".byte %d\n", (signed char)v.intval);
  else if (suffix == I && size == 2)
    printout(".word %d\n", (short)v.intval);
  else if (suffix == I && size == 4)
    printout(".long %d\n", (int)v.intval);
  else if (suffix == U && size == 1)
    printout(".byte %d\n", (signed char)(v.unsval & 0xFF));
  else if (suffix == U && size == 2)
    printout(".word %d\n", (int)(v.unsval & 0xFFFF));
  else if (suffix == U && size == 4)
    printout(".long %d\n", (int)(unsigned)v.unsval);
  else if (suffix == P && size == 4)
    printout(".long %d\n", (unsigned)(size_t)v.ptrval);
  else if (suffix == F && size == 4) {
    float f = (float)v.fltval;
    unsigned w;
    memcpy(&w, &f, sizeof w);
    printout(".long %d\n", w);
  } else if (suffix == F && size == 8) {
    double d = (double)v.fltval;
    unsigned w[2];
    memcpy(w, &d, sizeof w);
    printout(".long %d\n.long %d\n", w[lxswap], w[1 - lxswap]);
  } else
    assert(0);
}

static void lxnamesymbol(Symbol *p) {
  if (p->sclass == STATIC && p->scope > PARAM)
    p->x.name = formatstring("%s.%d", p->name, newlabels(1));
  else if (p->generated)
    p->x.name = formatstring(".LC%s", p->name);
  else
    p->x.name = p->name;
}

// ----- Functions -----

// ebp points at the saved ebp, so parameters start above it and the
// return address.
static void lxparams(Symbol *caller[], Symbol *callee[]) {
  frameoffset = 8;
  int i;
  for (i = 0; callee[i]; i++) {
    Symbol *p = callee[i], *q = caller[i];
    assert(q);
    int a = q->type->align > 0 ? q->type->align : 1;
    frameoffset = (frameoffset + a - 1) / a * a;
    p->x.offset = q->x.offset = frameoffset;
    p->x.name = q->x.name = formatstring("%d", frameoffset);
    p->sclass = q->sclass = AUTO;
    frameoffset += (q->type->size + 3) / 4 * 4;
  }
  assert(caller[i] == 0);
}

// The bytes that the saved ebx, esi and edi take just below the saved
// ebp; locals go below them.
enum { LXSAVED = 12 };

// The frame starts "pushl %ebp; movl %esp,%ebp", the form a debugger
// recognises, so it finds the return address at 4(%ebp) and the caller's
// frame at 0(%ebp); the callee-saved registers are pushed after it.
static void lxfunction(Symbol *f, Symbol *caller[], Symbol *callee[],
                       int ncalls) {
  (void)ncalls;
  lxflushsize();
  printout(".align 16\n.type %s,@function\n%s:\n", f->x.name, f->x.name);
  stabentry(f);
  printout("pushl %%ebp\nmovl %%esp,%%ebp\n");
  if (lxprofiling) {
    lxsegment(DATASEG);
    printout(".align 4\n.LP%d:\n.long 0\n", lxproflabel);
    lxsegment(CODESEG);
    printout("movl $.LP%d,%%edx\ncall mcount\n", lxproflabel);
    lxproflabel++;
  }
  printout("pushl %%ebx\npushl %%esi\npushl %%edi\n");
  usedregs[IREG] = usedregs[FREG] = 0;
  freeregs[IREG] = freeregs[FREG] = ~0u;
  x86setmasks();
  argbytes = argmax = 0;
  lxparams(caller, callee);
  framemax = frameoffset = LXSAVED;
  lowercodelist(caller, callee);
  framebytes = (framemax + 3) / 4 * 4 - LXSAVED;
  if (framebytes > 0)
    printout("subl $%d,%%esp\n", framebytes);
  emitcode();
  // A function returning a struct leaves the hidden result address, its
  // first parameter, in eax, as the ABI has it: a debugger's finish and
  // gcc's callers read the result through it.
  if (isstruct(returntype(f->type)))
    printout("movl 8(%%ebp),%%eax\n");
  printout("leal -%d(%%ebp),%%esp\npopl %%edi\npopl %%esi\npopl %%ebx\n"
           "popl %%ebp\n", LXSAVED);
  printout(isstruct(returntype(f->type)) ? "ret $4\n" : "ret\n");
  int lab = newlabels(1);
  printout(".Lf%d:\n.size %s,.Lf%d-%s\n", lab, f->x.name, lab, f->x.name);
}

// ----- Code generator hooks -----

static void lxtargetreg(Node *p) {
  assert(p);
  switch (typedop(p->op)) {
  case ARG + B:
    targetkid(p->kids[0], 0, lxintreg[X86ESI]);
    break;
  case ASGN + B:
    targetkid(p, 0, lxintreg[X86EDI]);
    targetkid(p->kids[1], 0, lxintreg[X86ESI]);
    break;
  case LSH + I: case LSH + U: case RSH + I: case RSH + U:
    if (!x86constcount(p->kids[1])) {
      targetkid(p, 1, lxintreg[X86ECX]);
      assignreg(p, lxintreg[X86EAX]);
    }
    break;
  case CVF + I: case CALL + I: case CALL + U: case CALL + P: case CALL + V:
    assignreg(p, lxintreg[X86EAX]);
    break;
  case RET + I: case RET + U: case RET + P:
    targetkid(p, 0, lxintreg[X86EAX]);
    break;
  case MUL + U:
    assignreg(p, lxquo);
    targetkid(p, 0, lxintreg[X86EAX]);
    break;
  case DIV + I: case DIV + U:
    assignreg(p, lxquo);
    targetkid(p, 0, lxintreg[X86EAX]);
    targetkid(p, 1, lxintreg[X86ECX]);
    break;
  case MOD + I: case MOD + U:
    assignreg(p, lxrem);
    targetkid(p, 0, lxintreg[X86EAX]);
    targetkid(p, 1, lxintreg[X86ECX]);
    break;
  }
}

static void lxclobberregs(Node *p) {
  assert(p);
  lxdepth = x86ckstack(p, lxdepth);
  switch (typedop(p->op)) {
  case ARG + B: case ASGN + B:
    spillmask(0xC2, IREG, p);
    break;
  case CVF + I:
    spillmask(4, IREG, p);
    break;
  case CALL + F:
    spillmask(7, IREG, p);
    break;
  case CALL + I: case CALL + U: case CALL + P: case CALL + V:
    spillmask(6, IREG, p);
    break;
  case EQ + F: case GE + F: case GT + F: case LE + F: case LT + F:
  case NE + F:
    spillmask(1, IREG, p);
    break;
  }
}

static void lxemitspecial(Node *p) {
  int op = typedop(p->op);
  switch (generic(p->op)) {
  case CVI: case CVU: case LOAD: {
    Node *k = p->x.kids[0];
    int ksize = opsize(k->op);
    if (opsize(p->op) == 4 && (ksize == 1 || ksize == 2) &&
        (op == CVI + I || op == CVI + U || op == CVU + I || op == CVU + U)) {
      static const char *const forms[2][2] = {
          {"movsbl %s,%s\n", "movswl %s,%s\n"},
          {"movzbl %s,%s\n", "movzwl %s,%s\n"}};
      Symbol *const *from = ksize == 1 ? lxcharreg : lxshortreg;
      printout(forms[generic(p->op) == CVU][ksize == 2],
               from[regindex(k)]->x.name, p->syms[RX]->x.name);
      break;
    }
    assert(opsize(p->op) <= opsize(p->x.kids[0]->op));
    const char *d = lxintreg[regindex(p)]->x.name;
    const char *s = lxintreg[regindex(k)]->x.name;
    if (d != s)
      printout("movl %s,%s\n", s, d);
    break;
  }
  case ARG:
    if (op == ARG + B) {
      int n = p->syms[0]->u.c.value.intval;
      printout("subl $%d,%%esp\nmovl %%esp,%%edi\nmovl $%d,%%ecx\nrep\n"
               "movsb\n",
               (n + 3) / 4 * 4, n);
    }
    break;
  }
}

// ----- Call costs -----

// 0 when the call pushed arguments that the caller must pop, else MAXCOST.
int lxcallcost(Node *p) {
  return p->syms[0] && p->syms[0]->u.c.value.intval > 0 ? 0 : MAXCOST;
}

// Whether the called function returns a struct or union: such a callee pops
// its hidden result address itself.
static bool lxcallsstructfn(Node *p) {
  Symbol *f = p->syms[1];
  return f && f->type && isfunc(f->type) && isstruct(returntype(f->type));
}

int lxcallvstructcost(Node *p) {
  return lxcallcost(p) + (lxcallsstructfn(p) ? 0 : 1);
}

int lxcallvplaincost(Node *p) {
  return lxcallcost(p) + (lxcallsstructfn(p) ? 1 : 0);
}

static void lxemitforest(Node *list) { x86emitlist(list, "fstp %st(0)\n"); }

BackEndInterface x86linuxIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0},
    {4, 4, 1}, {8, 4, 1}, {8, 4, 1}, {4, 4, 0}, {0, 1, 0},
    1, 0, 0, 1, 0, 0, 0,
    nullptr,  // address: x86/win32's, installed by progbeg
    blockbeg,
    blockend,
    lxdefaddress,
    lxdefconst,
    lxdefstring,
    lxnamesymbol,
    lxemitforest,
    lxexport,
    lxfunction,
    nativegen,
    lxglobal,
    lximport,
    nullptr,  // local: x86/win32's, installed by progbeg
    lxprogbeg,
    lxprogend,
    lxsegment,
    lxspace,
    stabblock,
    stabend,
    nullptr,  // dbgfuncend
    stabinit,
    stabline,
    stabsym,
    stabtype,
    {1, lxrmap, nullptr, nullptr, nullptr, x86linux_label, x86linux_rule,
     x86linux_kidnts, x86linux_kids, x86linux_ruletext, x86linux_ruletemplate,
     x86linux_ruleisinstr, x86linux_ntnametab, lxemitspecial, nullptr,
     lxtargetreg, lxclobberregs, x86linux_kidcount,
     x86linux_cover, x86linux_emit},
};
