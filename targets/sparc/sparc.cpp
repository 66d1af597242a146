// The sparc targets: 32-bit big-endian SPARC with register windows.  The
// sparc/sun and sparc/solaris records share every operation but the five in
// which their assemblers differ: segment, global, export, progend and
// namesymbol (".seg" and underscore names on sun; ELF ".section", ".type"
// and ".size" and plain names on solaris).
#include <cassert>
#include <cstring>

#include "dag.h"
#include "decl.h"
#include "error.h"
#include "gen.h"
#include "main.h"
#include "output.h"
#include "stab.h"
#include "target.h"
#include "types.h"
#include "sparc_matcher.h"

// Nonterminal numbers of the grammar that emitspecial needs.
enum { SPNTBASE = 7 };

// Integer registers g0-g7, o0-o7, l0-l7, i0-i7 are numbers 0 to 31.
enum { SPG0 = 0, SPG1 = 1, SPO0 = 8, SPI0 = 24 };

static Symbol *spireg[32], *spfreg[32], *spdreg[32];
static Symbol *spiwild, *spfwild, *spdwild;
static int spcseg;          // the current segment
static int spswap;          // 8-byte constants are written high word first
static int spprofiling;     // "-p" or "-pg": call mcount in prologues
static int spstructret;     // the function returns a struct; first local
static int spnreglocals;    // register locals of nested blocks
static int spsolaris;       // the bound record is sparc/solaris
static Symbol *sppending;   // solaris: a global whose ".size" is unknown

// ----- Cost functions of the grammar -----

int sparcsrcsizecost(Node *p, int size, int cost) {
  return p->syms[0] && p->syms[0]->u.c.value.intval == size ? cost : MAXCOST;
}

// The spill rules reach a frame address through %g1; within the immediate
// range they cost more than the direct forms, so those win ties.
int sparcspillcost(Node *p) { return boundscost(p, -4096, 4091) == 0; }

// ----- Registers -----

static Symbol *sprmap(int kind) {
  switch (optype(kind)) {
  case I: case U: case P: case B:
    return spiwild;
  case F:
    return opsize(kind) == 4 ? spfwild : spdwild;
  default:
    return nullptr;
  }
}

static void spmakeregs() {
  static const char groups[] = "goli";
  for (int i = 0; i < 32; i++) {
    const char *name = formatstring("%c%d", groups[i / 8], i % 8);
    spireg[i] = newregister(name, i, 1, IREG);
    spfreg[i] = newregister("%d", i, 1, FREG);
    spdreg[i] = i % 2 == 0 ? newregister("%d", i, 3, FREG) : nullptr;
  }
  spiwild = newwildcard(spireg);
  spfwild = newwildcard(spfreg);
  spdwild = newwildcard(spdreg);
  tempregs[IREG] = 0x3fff3e00;  // o1-o5, l0-l7, i0-i5
  tempregs[FREG] = 0xffffffff;
  varregs[IREG] = 0x3ff00000;   // l4-l7, i0-i5
  varregs[FREG] = 0;            // floating variables stay in memory
}

// A leaf function runs in its caller's window: its in registers are the
// caller's out registers, so the names and numbers of the two groups are
// exchanged while it is emitted, and exchanged back afterwards.
static void spswapinout() {
  for (int k = 0; k < 8; k++) {
    Symbol *in = spireg[SPI0 + k], *out = spireg[SPO0 + k];
    if (in->x.regnode->vbl)
      in->x.regnode->vbl->x.name = out->x.name;
    const char *name = in->x.name;
    in->x.name = out->x.name;
    out->x.name = name;
    short number = in->x.regnode->number;
    in->x.regnode->number = out->x.regnode->number;
    out->x.regnode->number = number;
  }
}

// ----- Program, segments and data -----

// Shared by both records; the dialect is told by the bound record.
static void spprogbeg(int argc, char *argv[]) {
  assert(strcmp(sparc_ntnametab[SPNTBASE], "base") == 0);
  spsolaris = IR == &sparcsolarisIR;
  spswap = !IR->little_endian;
  codegenflags(argc, argv);
  spprofiling = 0;
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "-p") == 0 || strcmp(argv[i], "-pg") == 0)
      spprofiling = 1;
  stabprefix = spsolaris ? ".LL" : "L";
  spmakeregs();
  spcseg = 0;
  sppending = nullptr;
}

// solaris: the ".size" of a global whose type was incomplete when it was
// defined, once the size is known.
static void spflushpending() {
  if (sppending && sppending->type->size > 0)
    printout(".size %s,%d\n", sppending->x.name, sppending->type->size);
  sppending = nullptr;
}

static void spsunprogend() {}

static void spsolprogend() { spflushpending(); }

static void spsunsegment(int n) {
  spcseg = n;
  switch (n) {
  case CODESEG: printout(".seg \"text\"\n"); break;
  case BSSSEG: printout(".seg \"bss\"\n"); break;
  case DATASEG: printout(".seg \"data\"\n"); break;
  case LITSEG: printout(".seg \"text\"\n"); break;
  }
}

static void spsolsegment(int n) {
  spcseg = n;
  switch (n) {
  case CODESEG: printout(".section \".text\"\n"); break;
  case BSSSEG: printout(".section \".bss\"\n"); break;
  case DATASEG: printout(".section \".data\"\n"); break;
  case LITSEG: printout(".section \".rodata\"\n"); break;
  }
}

static void spsunexport(Symbol *p) { printout(".global %s\n", p->x.name); }

static void spsolexport(Symbol *p) {
  spflushpending();
  printout(".global %s\n", p->x.name);
}

static void spimport(Symbol *) {}

static void spsunglobal(Symbol *p) {
  assert(p->u.seg);
  printout(".align %d\n", p->type->align);
  if (p->u.seg != BSSSEG)
    printout("%s:\n", p->x.name);
  else if (p->sclass == STATIC || warnlevel > 1)
    printout(".reserve %s,%d\n", p->x.name, p->type->size);
  else
    printout(".common %s,%d\n", p->x.name, p->type->size);
}

static void spsolglobal(Symbol *p) {
  assert(p->u.seg);
  spflushpending();
  if (!p->generated) {
    printout(".type %s,#%s\n", p->x.name,
             isfunc(p->type) ? "function" : "object");
    if (p->type->size > 0)
      printout(".size %s,%d\n", p->x.name, p->type->size);
    else
      sppending = p;
  }
  const char *name = p->x.name;
  int size = p->type->size, align = p->type->align;
  if (p->u.seg != BSSSEG)
    printout(".align %d\n%s:\n", align, name);
  else if (p->sclass == STATIC)
    printout(".local %s\n.common %s,%d,%d\n", name, name, size, align);
  else if (warnlevel > 1)
    printout(".align %d\n%s:.skip %d\n", align, name, size);
  else
    printout(".common %s,%d,%d\n", name, size, align);
}

// Static locals get a fresh number; globals and statics a prefix that keeps
// them apart from the generated labels.
static void spnamesymbol(Symbol *p, const char *localfmt, const char *genfmt,
                         const char *userfmt) {
  if (p->sclass == STATIC && p->scope > PARAM) {
    p->x.name = formatstring(localfmt, newlabels(1));
  } else {
    assert(p->scope != CONSTANTS || isint(p->type) || isptr(p->type));
    p->x.name = p->name;
  }
  if (p->scope > CONSTANTS)
    p->x.name = formatstring(p->generated ? genfmt : userfmt, p->x.name);
}

static void spsunnamesymbol(Symbol *p) { spnamesymbol(p, "%d", "L%s", "_%s"); }

static void spsolnamesymbol(Symbol *p) {
  spnamesymbol(p, ".%d", ".L%s", "%s");
}

static void spspace(int n) {
  if (spcseg != BSSSEG)
    printout(".skip %d\n", n);
}

static void spdefstring(int n, const char *s) {
  for (int i = 0; i < n; i++)
    printout(".byte %d\n", (unsigned char)s[i]);
}

static void spdefaddress(Symbol *p) { printout(".word %s\n", p->x.name); }

static void spdefconst(int suffix, int size, Value v) {
  if (suffix == F && size == 4) {
    float f = (float)v.fltval;
    unsigned w;
    memcpy(&w, &f, sizeof w);
    printout(".word 0x%x\n", w);
  } else if (suffix == F && size == 8) {
    double d = (double)v.fltval;
    unsigned w[2];
    memcpy(w, &d, sizeof w);
    // The host is little-endian: w[1] holds the high half.
    printout(".word 0x%x\n.word 0x%x\n", w[spswap], w[1 - spswap]);
  } else if (suffix == P) {
    printout(".word 0x%x\n", (unsigned)(size_t)v.ptrval);
  } else if ((suffix == I || suffix == U) && size == 1) {
    printout(".byte 0x%x\n", (unsigned)(v.unsval & 0xff));
  } else if ((suffix == I || suffix == U) && size == 2) {
    printout(".half 0x%x\n", (unsigned)(v.unsval & 0xffff));
  } else if ((suffix == I || suffix == U) && size == 4) {
    printout(".word 0x%x\n", (unsigned)v.unsval);
  } else {
    assert(0);
  }
}

// ----- Frames -----

static void spaddress(Symbol *q, Symbol *p, long n) {
  if (p->scope == GLOBAL || p->sclass == STATIC || p->sclass == EXTERN) {
    q->x.name = formatstring("%s%s%D", p->x.name, n >= 0 ? "+" : "",
                             (long long)n);
  } else {
    q->x.offset = p->x.offset + (int)n;
    q->x.name = formatstring("%d", q->x.offset);
  }
}

static int sproundup(int n, int m) { return (n + m - 1) / m * m; }

static void spframeslot(Symbol *p, int offset) {
  p->x.offset = offset;
  p->x.name = formatstring("%d", offset);
  p->sclass = AUTO;
}

static void splocal(Symbol *p) {
  if (spstructret) {
    // The caller's slot for the address of the result.
    assert(p == retv);
    spframeslot(p, 64);
    spstructret = 0;
    return;
  }
  // Scalars go to registers when they can, except a temporary asked for in
  // memory: that is the register allocator's spill slot.
  Type *ty = p->type;
  bool spillslot = p->temporary && p->sclass == AUTO;
  if (isscalar(ty) && !p->addressed && !isfloat(ty) && !spillslot)
    p->sclass = REGISTER;
  if (regvarrequest(p, sprmap(typesuffix(ty) + withsize(ty->size)))) {
    if (p->scope > LOCAL)
      spnreglocals++;
    return;
  }
  assert(p->sclass == AUTO);
  frameoffset = sproundup(frameoffset + ty->size, ty->align);
  p->x.offset = -frameoffset;
  p->x.name = formatstring("%d", p->x.offset);
}

// Places the parameters: the first six words arrive in %i0-%i5, the rest
// and every floating parameter live in the caller's frame from %fp+68.
// Returns the number of register words the parameters use; *autos counts
// those kept in memory.
static int spparams(Symbol *caller[], Symbol *callee[], bool varargs,
                    int *autos) {
  int w = 0, i;
  frameoffset = 68;
  for (i = 0; callee[i]; i++) {
    Symbol *p = callee[i], *q = caller[i];
    assert(q);
    int sz = q->type->size;
    if (isfloat(p->type) || w > 5) {
      spframeslot(p, frameoffset);
      spframeslot(q, frameoffset);
      ++*autos;
    } else if (p->addressed || varargs) {
      spframeslot(p, frameoffset);
      q->sclass = REGISTER;
      regvarrequest(q, spireg[SPI0 + w]);
      assert(q->x.regnode);
      ++*autos;
    } else {
      p->sclass = q->sclass = REGISTER;
      regvarrequest(p, spireg[SPI0 + w]);
      assert(p->x.regnode);
      q->x.name = p->x.name;
    }
    frameoffset += sproundup(sz, 4);
    w += isstruct(p->type) ? 1 : sproundup(sz, 4) / 4;
  }
  assert(caller[i] == 0);
  return w;
}

// Stores the register words of floating parameters, and with varargs every
// argument register from the first unnamed one, next to the stacked
// arguments, where the body reads them.  The caller leaves those words of
// the argument area unwritten.
static void spdumpparams(Symbol *caller[], bool varargs, int w) {
  if (varargs)
    for (int k = w; k <= 5; k++)
      printout("st %%i%d,[%%fp+%d]\n", k, 68 + 4 * k);
  int offset = 68, k = 0;
  for (int i = 0; caller[i]; i++) {
    Type *ty = caller[i]->type;
    // A double in the last register word has its second word stacked.
    int words = isfloat(ty) ? ty->size / 4 : 1;
    for (int n = 0; n < words; n++, k++)
      if (isfloat(ty) && k <= 5)
        printout("st %%r%d,[%%fp+%d]\n", SPI0 + k, offset + 4 * n);
    offset += sproundup(ty->size, 4);
  }
}

// Whether f may run without a register window of its own.
static bool spisleaf(Symbol *f, int ncalls, int autos) {
  return ncalls == 0 && autos == 0 && framemax == 0 && spnreglocals == 0 &&
         !isstruct(returntype(f->type)) &&
         (usedregs[IREG] & 0xffff01) == 0 &&
         (usedregs[FREG] & 0xfffffffc) == 0 && !spprofiling &&
         debuglevel == 0;
}

// In a leaf the parameters stay in the caller's out registers.
static void spleafparams(Symbol *caller[], Symbol *callee[]) {
  for (int i = 0; caller[i] && callee[i]; i++) {
    Symbol *p = caller[i], *q = callee[i];
    if (p->sclass != REGISTER || q->sclass != REGISTER)
      continue;
    assert(q->x.regnode);
    assert(q->x.regnode->set == IREG);
    assert(q->x.regnode->number >= 24);
    assert(q->x.regnode->number <= 31);
    p->x.name = spireg[q->x.regnode->number - 16]->x.name;
  }
  spswapinout();
}

static void spprofile() {
  int lab = newlabels(1);
  printout("set L%d,%%o0; call mcount; nop\n", lab);
  printout(".seg \"data\"\n.align 4; L%d:.word 0\n.seg \"text\"\n", lab);
}

static void spfunction(Symbol *f, Symbol *caller[], Symbol *callee[],
                       int ncalls) {
  if (spsolaris)
    spflushpending();
  int n = 0;
  while (callee[n])
    n++;
  bool varargs = isvarargs(f->type) ||
                 (n > 0 && strcmp(callee[n - 1]->name, "__builtin_va_alist") == 0);
  spnreglocals = 0;
  usedregs[IREG] = usedregs[FREG] = 0;
  freeregs[IREG] = freeregs[FREG] = ~0u;
  for (int k = 0; k < 8; k++)
    spireg[SPI0 + k]->x.regnode->vbl = nullptr;
  argbytes = 0;
  argmax = 24;
  int autos = 0;
  int w = spparams(caller, callee, varargs, &autos);
  framemax = frameoffset = 0;
  bool structret = isstruct(returntype(f->type));
  spstructret = structret;
  lowercodelist(caller, callee);
  argmax = sproundup(argmax, 4);
  framebytes = sproundup(framemax + argmax + 68, 8);
  assert(!varargs || autos);
  bool leaf = spisleaf(f, ncalls, autos);
  printout(".align 4\n%s:\n", f->x.name);
  stabentry(f);
  if (leaf)
    spleafparams(caller, callee);
  else if (framebytes > 4095)
    printout("set %d,%%g1; save %%sp,%%g1,%%sp\n", -framebytes);
  else
    printout("save %%sp,%d,%%sp\n", -framebytes);
  spdumpparams(caller, varargs, w);
  if (spprofiling)
    spprofile();
  emitcode();
  if (structret) {
    printout("jmp %%i7+12; restore\n");  // skips the caller's size word
  } else if (leaf) {
    spswapinout();
    printout("retl; nop\n");
  } else {
    printout("ret; restore\n");
  }
  if (spsolaris) {
    printout(".type %s,#function\n", f->x.name);
    printout(".size %s,.-%s\n", f->x.name, f->x.name);
  }
}

// ----- Code generator hooks -----

static int spword(Node *p) { return p->syms[2]->u.c.value.intval; }

static void spdoarg(Node *p) {
  assert(p && p->syms[0] && p->op != ARG + B);
  p->syms[2] = intconstsym(argslot(4, p->syms[0]->u.c.value.intval) / 4);
}

static void sptargetreg(Node *p) {
  assert(p);
  switch (typedop(p->op)) {
  case CNST + I: case CNST + U: case CNST + P:
    if (boundscost(p, 0, 0) == 0) {
      assignreg(p, spireg[SPG0]);
      p->x.registered = 1;
    }
    break;
  case ARG + I: case ARG + U: case ARG + P: {
    int n = spword(p);
    if (n <= 5) {
      targetkid(p, 0, spireg[SPO0 + n]);
      p->op = LOAD + opkind(p->op);
      assignreg(p, spireg[SPO0 + n]);
    }
    break;
  }
  case CALL + I: case CALL + U: case CALL + P: case CALL + V:
    assignreg(p, spireg[SPO0]);
    break;
  case CALL + F:
    assignreg(p, opsize(p->op) == 4 ? spfreg[0] : spdreg[0]);
    break;
  case CALL + B:
    assert(p->syms[1] && p->syms[1]->type && isfunc(p->syms[1]->type));
    p->syms[1] = intconstsym(returntype(p->syms[1]->type)->size);
    // Like every call's, its result is %o0: a register the allocator
    // chose could be one of o1-o5, which the call itself destroys.
    assignreg(p, spireg[SPO0]);
    break;
  case RET + F:
    targetkid(p, 0, opsize(p->op) == 4 ? spfreg[0] : spdreg[0]);
    break;
  case RET + I: case RET + U: case RET + P:
    targetkid(p, 0, spireg[SPI0]);
    p->kids[0]->x.registered = 1;
    break;
  }
}

// A call destroys the floating registers but f0/f1 and, since the callee's
// window starts at our out registers, o1-o5.
static void spclobbercall(Node *p) {
  spillmask(0x3e00, IREG, p);
  spillmask(0xfffffffc, FREG, p);
}

static void spclobberregs(Node *p) {
  assert(p);
  switch (typedop(p->op)) {
  case ARG + F: {
    int n = spword(p);
    if (opsize(p->op) == 4 && n <= 6)
      spillmask(1u << (n + 8), IREG, p);
    else if (opsize(p->op) == 8 && n <= 5)
      spillmask((3u << (n + 8)) & 0xff00, IREG, p);
    break;
  }
  case CALL + F: case CALL + I: case CALL + U: case CALL + P: case CALL + B:
    spclobbercall(p);
    break;
  case CALL + V:
    spillmask(spireg[SPO0]->x.regnode->mask, IREG, p);
    spclobbercall(p);
    break;
  }
}

// Stores a floating argument of word n into its stack slot and, for the
// first six words, loads it into its out register.
static void spargf(Node *p) {
  int r = regindex(p->x.kids[0]), n = spword(p);
  const char *st = "st %%f%d,[%%sp+4*%d+68]\n";
  const char *ld = "ld [%%sp+4*%d+68],%%o%d\n";
  printout(st, r, n);
  if (opsize(p->op) == 8)
    printout(st, r + 1, n + 1);
  if (n <= 5)
    printout(ld, n, n);
  if (opsize(p->op) == 8 && n < 5)
    printout(ld, n + 1, n + 1);
}

static void spemitspecial(Node *p) {
  switch (typedop(p->op)) {
  case ASGN + B: {
    static int tmps[] = {1, 2, 3};
    salign = dalign = p->syms[1]->u.c.value.intval;
    copyblock(regindex(p->x.kids[0]), 0, regindex(p->x.kids[1]), 0,
              p->syms[0]->u.c.value.intval, tmps);
    break;
  }
  case ARG + F:
    spargf(p);
    break;
  case ASGN + F:
    if (opsize(p->op) == 8 && p->kids[0]->op != VREG + P) {
      int r = regindex(p->kids[1]);
      printout("st %%f%d,[", r);
      emittemplate(p->kids[0], SPNTBASE);
      printout("]; st %%f%d,[", r + 1);
      emittemplate(p->kids[0], SPNTBASE);
      printout("+4]\n");
    }
    break;
  case INDIR + F:
    if (opsize(p->op) == 8 && p->kids[0]->op != VREG + P) {
      int r = regindex(p);
      printout("ld [");
      emittemplate(p->kids[0], SPNTBASE);
      printout("],%%f%d; ld [", r);
      emittemplate(p->kids[0], SPNTBASE);
      printout("+4],%%f%d\n", r + 1);
    }
    break;
  case NEG + F:
  case LOAD + F:
    if (opsize(p->op) == 8) {
      int s = regindex(p->x.kids[0]), d = regindex(p);
      printout(generic(p->op) == NEG ? "fnegs %%f%d,%%f%d; " : "fmovs %%f%d,%%f%d; ",
               s, d);
      printout("fmovs %%f%d,%%f%d\n", s + 1, d + 1);
    }
    break;
  }
}

static void spblkfetch(int k, int off, int reg, int tmp) {
  assert(k == 1 || k == 2 || k == 4);
  assert(salign >= k);
  const char *fmt = k == 1   ? "ldub [%%r%d+%d],%%r%d\n"
                    : k == 2 ? "lduh [%%r%d+%d],%%r%d\n"
                             : "ld [%%r%d+%d],%%r%d\n";
  printout(fmt, reg, off, tmp);
}

static void spblkstore(int k, int off, int reg, int tmp) {
  assert(k == 1 || k == 2 || k == 4);
  assert(dalign >= k);
  const char *fmt = k == 1   ? "stb %%r%d,[%%r%d+%d]\n"
                    : k == 2 ? "sth %%r%d,[%%r%d+%d]\n"
                             : "st %%r%d,[%%r%d+%d]\n";
  printout(fmt, tmp, reg, off);
}

// Copies the odd tail first, then 8 bytes per turn from the end toward the
// start; the source register is decremented in the delay slot and ends
// where it began.
static void spblkloop(int dreg, int doff, int sreg, int soff, int size,
                      int tmps[]) {
  int f = size & ~7, t = tmps[2];
  if (f > 4088) {
    printout("set %d,%%r%d\n", f, t);
    printout("add %%r%d,%%r%d,%%r%d\n", sreg, t, sreg);
    printout("add %%r%d,%%r%d,%%r%d\n", dreg, t, t);
  } else {
    printout("add %%r%d,%d,%%r%d\n", sreg, f, sreg);
    printout("add %%r%d,%d,%%r%d\n", dreg, f, t);
  }
  copyblock(t, doff, sreg, soff, size & 7, tmps);
  printout("1: dec 8,%%r%d\n", t);
  copyblock(t, doff, sreg, soff - 8, 8, tmps);
  printout("cmp %%r%d,%%r%d; ", t, dreg);
  printout("bgt 1b; ");
  printout("dec 8,%%r%d\n", sreg);
}

// ----- The records -----

#define SPMETRICS                                           \
  {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0},    \
      {4, 4, 1}, {8, 8, 1}, {8, 8, 1}, {4, 4, 0}, {0, 1, 0}, \
      0, 0, 1, 0, 1, 0, 0
#define SPCODEGEN                                                          \
  {1, sprmap, spblkfetch, spblkstore, spblkloop, sparc_label, sparc_rule, \
   sparc_kidnts, sparc_kids, sparc_ruletext, sparc_ruletemplate,          \
   sparc_ruleisinstr, sparc_ntnametab, spemitspecial, spdoarg,            \
   sptargetreg, spclobberregs, sparc_kidcount,    \
   sparc_cover, sparc_emit}

BackEndInterface sparcsunIR = {
    SPMETRICS,
    spaddress,
    blockbeg,
    blockend,
    spdefaddress,
    spdefconst,
    spdefstring,
    spsunnamesymbol,
    emitinstrs,
    spsunexport,
    spfunction,
    nativegen,
    spsunglobal,
    spimport,
    splocal,
    spprogbeg,
    spsunprogend,
    spsunsegment,
    spspace,
    stabblock,
    nullptr,  // dbgend
    nullptr,  // dbgfuncend
    stabinit,
    stabline,
    stabsym,
    stabtype,
    SPCODEGEN,
};

BackEndInterface sparcsolarisIR = {
    SPMETRICS,
    spaddress,
    blockbeg,
    blockend,
    spdefaddress,
    spdefconst,
    spdefstring,
    spsolnamesymbol,
    emitinstrs,
    spsolexport,
    spfunction,
    nativegen,
    spsolglobal,
    spimport,
    splocal,
    spprogbeg,
    spsolprogend,
    spsolsegment,
    spspace,
    stabblock,
    nullptr,  // dbgend
    nullptr,  // dbgfuncend
    stabinit,
    stabline,
    stabsym,
    stabtype,
    SPCODEGEN,
};
