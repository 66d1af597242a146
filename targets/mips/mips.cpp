// The mips/irix target: assembly for 32-bit MIPS processors in the IRIX
// assembler's dialect, position-independent calls through $25 by default.
// Integer registers are set 0; floating registers are set 1, one symbol per
// even/odd pair, so single and double values both take a pair.
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dag.h"
#include "decl.h"
#include "gen.h"
#include "lex.h"
#include "main.h"
#include "mips_matcher.h"
#include "output.h"
#include "stab.h"
#include "target.h"
#include "types.h"

static Symbol *mipsireg[32], *mipsfreg[32];
static Symbol *mipsiwild, *mipsfwild;
static Symbol *mipsd6;      // $6 and $7: a double passed in integer registers
static Symbol *mipsblkreg;  // $8, $9 and $10: source of a block copy
static int mipscseg;        // current segment
static int mipsswap;        // 8-byte constants are written high word first
static int mipspic = 1;     // position-independent code
static int mipsgnum = 8;    // small-data limit in bytes
static int mipsprofiling;   // "-p" or "-pg": call _mcount in prologues
static int mipsfirsttarget;   // suffix of a call's first argument (targetreg)
static int mipsfirstemit;     // the same, for emitspecial
static int mipsargno;         // argument counter of doarg
static int mipstmps[] = {3, 9, 10};  // temporaries of block copies

// The saved registers of the prologue: $16-$23, $30 and $31 ($25 stands for
// the saved $gp); $f20-$f31.
enum : unsigned { MIPSSAVEI = 0xc0ff0000, MIPSSAVEF = 0xfff00000 };

static int mipsroundup(int n, int align) {
  return (n + align - 1) / align * align;
}

static int mipsbits(unsigned mask) {
  int n = 0;
  for (; mask; mask &= mask - 1)
    n++;
  return n;
}

static int mipssuffix(Type *ty) { return optype(typesuffix(ty)); }

// ----- Cost functions of the grammar -----

// 2 when the conversion's source operand has the given size.
int mipssrccost(Node *p, int size) {
  assert(p->syms[0]);
  return p->syms[0]->u.c.value.intval == size ? 2 : MAXCOST;
}

int mipspiccost(Node *, int pic, int nopic) { return mipspic ? pic : nopic; }

// Whether a global address (a global plus the offset that `address` gave
// it) is too far from the global for a GOT-relative displacement.
static bool mipsfaroffset(Node *p) {
  int n = p->syms[0]->x.offset;
  return mipspic && (n < -32768 || n > 32767);
}
int mipsnear(Node *p) { return mipsfaroffset(p) ? MAXCOST : 0; }
int mipsfar(Node *p) { return mipsfaroffset(p) ? 1 : MAXCOST; }

// ----- Registers -----

static Symbol *mipsrmap(int kind) {
  switch (optype(kind)) {
  case I: case U: case P: case B:
    return mipsiwild;
  case F:
    return mipsfwild;
  default:
    return nullptr;
  }
}

static void mipsmakeregs() {
  for (int i = 0; i < 32; i++)
    mipsireg[i] = newregister(i == 29 ? "sp" : "%d", i, 1, IREG);
  for (int i = 0; i < 32; i += 2)
    mipsfreg[i] = newregister("%d", i, 3, FREG);
  mipsd6 = newregister("6", 6, 3, IREG);
  mipsblkreg = newregister("8", 8, 7, IREG);
  mipsiwild = newwildcard(mipsireg);
  mipsfwild = newwildcard(mipsfreg);
  tempregs[IREG] = 0x0100ff00;
  tempregs[FREG] = 0x000f0ff0;
  varregs[IREG] = 0x40ff0000;
  varregs[FREG] = 0xfff00000;
}

// The register an argument travels in, or null for the stack: floating
// first and second arguments use $f12 and $f14 (a floating second after an
// integer first takes $6/$7 when it is a double), everything else the
// integer register of its word.  Every argument of a call to a variadic
// function, named or not, travels in the integer registers of its words,
// where the callee's va_arg finds it.
static Symbol *mipsargreg(int index, int offset, int suffix, int size,
                          int firstsuffix, bool variadic) {
  assert((offset&3) == 0);
  if (offset > 12)
    return nullptr;
  if (variadic)
    return mipsireg[4 + offset / 4];
  if (index == 0 && suffix == F)
    return mipsfreg[12];
  if (index == 1 && suffix == F) {
    if (firstsuffix == F)
      return mipsfreg[14];
    if (size == 8)
      return mipsd6;
  }
  return mipsireg[4 + offset / 4];
}

// ----- Program and data -----

static void mipsprogbeg(int argc, char *argv[]) {
  mipsswap = !IR->little_endian;
  printout(".set reorder\n");
  mipspic = !IR->little_endian;
  codegenflags(argc, argv);
  mipsprofiling = 0;
  for (int i = 0; i < argc; i++) {
    if (strcmp(argv[i], "-p") == 0 || strcmp(argv[i], "-pg") == 0)
      mipsprofiling = 1;
    else if (strncmp(argv[i], "-G", 2) == 0)
      mipsgnum = atoi(argv[i] + 2);
    else if (strcmp(argv[i], "-pic=0") == 0 || strcmp(argv[i], "-pic=1") == 0)
      mipspic = argv[i][5] - '0';
  }
  mipsmakeregs();
  // Debugging output is stabs, which GNU as for mips reads; its local
  // labels begin with ".L".  A debugger numbers $f0 as register 38.
  stabprefix = ".LL";
  stabfregbase = 38;
}

static void mipsprogend() {}

static void mipssegment(int n) {
  mipscseg = n;
  if (n == CODESEG)
    printout(".text\n");
  else if (n == LITSEG)
    printout(".rdata\n");
}

static void mipsexport(Symbol *p) { printout(".globl %s\n", p->x.name); }

static void mipsimport(Symbol *p) {
  if (!isfunc(p->type))
    printout(".extern %s %d\n", p->name, p->type->size);
}

// The ".align" operand for an alignment: its base-2 logarithm.
static int mipsalignlog(int align) {
  static const char digits[] = ".01.2...3";
  if (align >= 0 && align < (int)sizeof digits - 1)
    return digits[align];
  int n = 0;
  while ((1 << (n + 1)) <= align && n < 30)
    n++;
  return '0' + n;
}

static void mipsglobal(Symbol *p) {
  int size = p->type->size;
  if (mipscseg == BSSSEG) {
    printout(p->sclass == STATIC || warnlevel > 1 ? ".lcomm %s,%d\n"
                                                  : ".comm %s,%d\n",
             p->x.name, size);
    return;
  }
  if (mipscseg == DATASEG)
    printout(size != 0 && size <= mipsgnum ? ".sdata\n" : ".data\n");
  printout(".align %c\n", mipsalignlog(p->type->align));
  printout("%s:\n", p->x.name);
}

static void mipsnamesymbol(Symbol *p) {
  if (p->sclass == STATIC && p->scope > PARAM) {
    p->x.name = formatstring("L.%d", newlabels(1));
  } else if (p->generated) {
    p->x.name = formatstring("L.%s", p->name);
  } else {
    assert(p->scope != CONSTANTS || isint(p->type) || isptr(p->type));
    p->x.name = p->name;
  }
}

static void mipsspace(int n) {
  if (mipscseg != BSSSEG)
    printout(".space %d\n", n);
}

static void mipsdefstring(int n, const char *s) {
  for (int i = 0; i < n; i++)
    printout(".byte %d\n", (unsigned char)s[i]);
}

static void mipsdefaddress(Symbol *p) {
  printout(mipspic && p->scope == LABELS ? ".gpword %s\n" : ".word %s\n",
           p->x.name);
}

static void mipsdefconst(int suffix, int size, Value v) {
  if (suffix == F) {
    if (size == 4) {
      float f = (float)v.fltval;
      unsigned w;
      memcpy(&w, &f, sizeof w);
      printout(".word 0x%x\n", w);
    } else if (size == 8) {
      double d = (double)v.fltval;
      uint64_t bits;
      memcpy(&bits, &d, sizeof bits);
      unsigned hi = (unsigned)(bits >> 32), lo = (unsigned)bits;
      printout(".word 0x%x\n.word 0x%x\n", mipsswap ? hi : lo,
               mipsswap ? lo : hi);
    }
  } else if (suffix == P) {
    printout(".word 0x%x\n", (unsigned)(uintptr_t)v.ptrval);
  } else if (size == 1) {
    printout(".byte 0x%x\n", (unsigned)(v.unsval & 0xff));
  } else if (size == 2) {
    printout(".half 0x%x\n", (unsigned)(v.unsval & 0xffff));
  } else if (size == 4) {
    printout(".word 0x%x\n", (unsigned)v.unsval);
  }
}

// ----- Frames -----

static void mipsaddress(Symbol *q, Symbol *p, long n) {
  if (p->scope == GLOBAL || p->sclass == STATIC || p->sclass == EXTERN) {
    q->x.name = formatstring("%s%s%D", p->x.name, n >= 0 ? "+" : "",
                             (long long)n);
    q->x.offset = p->x.offset + (int)n;  // read by mipsfaroffset
  } else {
    q->x.offset = p->x.offset + (int)n;
    q->x.name = formatstring("%d", q->x.offset);
  }
}

static void mipslocal(Symbol *p) {
  if (regvarrequest(p, mipsrmap(typesuffix(p->type))))
    return;
  assert(p->sclass == AUTO);
  frameoffset = mipsroundup(frameoffset + p->type->size, p->type->align);
  p->x.offset = -frameoffset;
  p->x.name = formatstring("%d", p->x.offset);
}

static bool mipsisintorunsigned(Type *ty) {
  return ty == inttype || ty == unsignedtype;
}

// Lays out parameter i (callee p, caller q) at frameoffset and decides
// whether it lives in its argument register, moves to another register,
// or stays in its stack slot; returns the register it arrives in.
static Symbol *mipsparam(int i, Symbol *p, Symbol *q, Symbol *first,
                         int ncalls, bool varargs, bool variadic) {
  assert(q);
  frameoffset = mipsroundup(frameoffset, q->type->align);
  p->x.offset = q->x.offset = frameoffset;
  p->x.name = q->x.name = formatstring("%d", frameoffset);
  Symbol *r = mipsargreg(i, frameoffset, mipssuffix(q->type), q->type->size,
                         mipssuffix(first->type), variadic);
  frameoffset = mipsroundup(frameoffset + q->type->size, 4);
  if (varargs) {
    p->sclass = AUTO;
  } else if (r && ncalls == 0 && !isstruct(q->type) && !p->addressed &&
             (!isfloat(q->type) ||
              (r->x.regnode->set == FREG && p->type == q->type))) {
    // A floating value is read in its own format: an old-style float
    // parameter arrives as a double and is converted below instead.
    p->sclass = q->sclass = REGISTER;
    regvarrequest(p, r);
    assert(p->x.regnode && p->x.regnode->vbl == p);
    q->x = p->x;
    q->type = p->type;
  } else if (regvarrequest(p, mipsrmap(typesuffix(p->type))) && r) {
    if (mipsisintorunsigned(p->type) || p->type == q->type) {
      assert(q->sclass != REGISTER);
      q->sclass = REGISTER;
      q->type = p->type;
    }
  }
  return r;
}

// Prologue move of a parameter from the register r it arrived in to its
// variable's register or its stack slot.
static void mipsmoveparam(Symbol *r, Symbol *out, Symbol *in) {
  assert(out && in && r && r->x.regnode);
  int rn = r->x.regnode->number;
  int size = in->type->size;
  bool fl = mipssuffix(in->type) == F;
  bool freg = r->x.regnode->set == FREG;
  if (out->sclass == REGISTER &&
      (mipsisintorunsigned(out->type) || out->type == in->type)) {
    assert(out->sclass != REGISTER || out->x.regnode);
    int on = out->x.regnode->number;
    if (freg)
      printout(size == 8 ? "mov.d $f%d,$f%d\n" : "mov.s $f%d,$f%d\n", on, rn);
    else if (fl)
      printout(size == 8 ? "mtc1.d $%d,$f%d\n" : "mtc1 $%d,$f%d\n", rn, on);
    else
      printout("move $%d,$%d\n", on, rn);
    return;
  }
  int off = in->x.offset + framebytes;
  if (freg) {
    printout(size == 8 ? "s.d $f%d,%d($sp)\n" : "s.s $f%d,%d($sp)\n", rn, off);
    return;
  }
  for (int n = 0; n < size && rn + n / 4 <= 7; n += 4)
    printout("sw $%d,%d($sp)\n", rn + n / 4, off + n);
}

// Stores (or with load, reloads) the saved registers from offset argmax.
static void mipssaves(bool load) {
  int off = argmax;
  for (int j = 20; j <= 30; j += 2)
    if (usedregs[FREG] & (3u << j)) {
      printout(load ? "l.d $f%d,%d($sp)\n" : "s.d $f%d,%d($sp)\n", j, off);
      off += 8;
    }
  for (int j = 16; j <= 31; j++)
    if (usedregs[IREG] & (1u << j)) {
      if (j == 25 && !load)
        printout(".cprestore %d\n", off);
      else
        printout(load ? "lw $%d,%d($sp)\n" : "sw $%d,%d($sp)\n", j, off);
      off += 4;
    }
}

// The C library's _mcount counts the call from the return address in $at
// to the one in $31, returns to $31 with $31 set to $at again, and pops
// two words that its caller pushes.  Argument registers are preserved.
static void mipsprofile() {
  printout(".set noat\nmove $1,$31\nsubu $sp,$sp,8\njal _mcount\n"
           ".set at\n");
}

static void mipsprologue(Symbol *f, int nsavef, int nsavei) {
  mipssegment(CODESEG);
  printout(".align 2\n.ent %s\n%s:\n", f->x.name, f->x.name);
  stabentry(f);
  printout(".frame $sp,%d,$31\n", framebytes);
  if (mipspic)
    printout(".set noreorder\n.cpload $25\n.set reorder\n");
  if (framebytes > 0)
    printout("addu $sp,$sp,%d\n", -framebytes);
  int s = argmax + 4 * nsavef - framebytes;
  if (usedregs[FREG])
    printout(".fmask 0x%x,%d\n", usedregs[FREG], s - 8);
  if (usedregs[IREG])
    printout(".mask 0x%x,%d\n", usedregs[IREG], s + 4 * nsavei - 4);
  mipssaves(false);
  if (mipsprofiling)
    mipsprofile();
}

static void mipsfunction(Symbol *f, Symbol *caller[], Symbol *callee[],
                         int ncalls) {
  usedregs[IREG] = usedregs[FREG] = 0;
  freeregs[IREG] = freeregs[FREG] = ~0u;
  argmax = framemax = frameoffset = 0;
  int i;
  for (i = 0; callee[i]; i++)
    ;
  bool varargs = isvarargs(f->type) ||
                 (i > 0 && strcmp(callee[i - 1]->name, "va_alist") == 0);
  Symbol *argregs[4] = {};
  for (i = 0; callee[i]; i++) {
    Symbol *r = mipsparam(i, callee[i], caller[i], caller[0], ncalls, varargs,
                          isvarargs(f->type));
    if (i < 4)
      argregs[i] = r;
  }
  assert(!caller[i]);
  frameoffset = 0;
  lowercodelist(caller, callee);

  // The profiling prologue is a call: the return address is saved, and
  // the global pointer reloaded after it.
  bool calls = ncalls || mipsprofiling;
  if (calls) {
    usedregs[IREG] = ((usedregs[IREG] | 0x80000000) & MIPSSAVEI) |
                     (mipspic ? 0x02000000 : 0);
  } else {
    usedregs[IREG] &= MIPSSAVEI;
  }
  usedregs[FREG] &= MIPSSAVEF;
  int nsavef = mipsbits(usedregs[FREG]), nsavei = mipsbits(usedregs[IREG]);
  argmax = mipsroundup(argmax, nsavef ? 8 : 4);
  if (calls && argmax < 16)
    argmax = 16;
  framebytes = mipsroundup(framemax + argmax + 4 * nsavef + 4 * nsavei, 16);
  mipsprologue(f, nsavef, nsavei);

  for (i = 0; i < 4 && callee[i]; i++) {
    Symbol *r = argregs[i];
    if (r && r->x.regnode != callee[i]->x.regnode)
      mipsmoveparam(r, callee[i], caller[i]);
  }
  if (varargs && i > 0) {
    Symbol *last = callee[i - 1];
    int w = (last->type->size + last->x.offset + 3) / 4;
    for (int reg = 4 + w; w <= 3 && reg <= 7; reg++)
      printout("sw $%d,%d($sp)\n", reg, 4 * (reg - 4) + framebytes);
  }
  emitcode();
  mipssaves(true);
  if (framebytes > 0)
    printout("addu $sp,$sp,%d\n", framebytes);
  printout("j $31\n");
  printout(".end %s\n", f->x.name);
}

// ----- Code generator hooks -----

static void mipsblkfetch(int size, int off, int reg, int tmp) {
  assert(size == 1 || size == 2 || size == 4);
  if (size == 1)
    printout("lbu $%d,%d($%d)\n", tmp, off, reg);
  else if (size == 2)
    printout(salign >= 2 ? "lhu $%d,%d($%d)\n" : "ulhu $%d,%d($%d)\n", tmp,
             off, reg);
  else
    printout(salign >= 4 ? "lw $%d,%d($%d)\n" : "ulw $%d,%d($%d)\n", tmp, off,
             reg);
}

static void mipsblkstore(int size, int off, int reg, int tmp) {
  if (size == 1)
    printout("sb $%d,%d($%d)\n", tmp, off, reg);
  else if (size == 2)
    printout(dalign >= 2 ? "sh $%d,%d($%d)\n" : "ush $%d,%d($%d)\n", tmp, off,
             reg);
  else if (size == 4)
    printout(dalign >= 4 ? "sw $%d,%d($%d)\n" : "usw $%d,%d($%d)\n", tmp, off,
             reg);
}

// Copies the tail (size modulo 8) first, then 8 bytes per iteration from
// the end down, moving the source register and tmps[2] as end pointers.
static void mipsblkloop(int dreg, int doff, int sreg, int soff, int size,
                        int tmps[]) {
  int lab = newlabels(1);
  printout("addu $%d,$%d,%d\n", sreg, sreg, size & ~7);
  printout("addu $%d,$%d,%d\n", tmps[2], dreg, size & ~7);
  copyblock(tmps[2], doff, sreg, soff, size & 7, tmps);
  printout("L.%d:\n", lab);
  printout("addu $%d,$%d,%d\n", sreg, sreg, -8);
  printout("addu $%d,$%d,%d\n", tmps[2], tmps[2], -8);
  copyblock(tmps[2], doff, sreg, soff, 8, tmps);
  printout("bltu $%d,$%d,L.%d\n", dreg, tmps[2], lab);
}

static int mipsintval(Symbol *s) {
  assert(s);
  return s->u.c.value.intval;
}

// Whether the ARG node p belongs to a call of a variadic function: the
// arguments of a call are listed just before it (calls within them are
// made first, into temporaries).
static bool mipsvarargcall(Node *p) {
  for (Node *q = p->link; q; q = q->link) {
    Node *c = generic(q->op) == ASGN ? q->kids[1] : q;
    if (c && generic(c->op) == CALL)
      return c->syms[0] && c->syms[0]->type && isvarargs(c->syms[0]->type);
  }
  return false;
}

static void mipsdoarg(Node *p) {
  p->x.varargcall = mipsvarargcall(p);
  p->x.argindex = argbytes == 0 ? 0 : mipsargno;
  mipsargno = p->x.argindex + 1;
  int align = mipsintval(p->syms[1]);
  int size = mipsintval(p->syms[0]);
  p->syms[2] = intconstsym(argslot(align < 4 ? 4 : align, size));
}

// The register of argument p, recording the first argument's suffix in
// *first.
static Symbol *mipsargof(Node *p, int *first) {
  if (p->x.argindex == 0)
    *first = optype(p->op);
  return mipsargreg(p->x.argindex, mipsintval(p->syms[2]), optype(p->op),
                    opsize(p->op), *first, p->x.varargcall);
}

static bool mipsiszero(Node *p) {
  Symbol *c = p->syms[0];
  assert(c);
  if (optype(p->op) == P)
    return c->u.c.value.ptrval == nullptr;
  if (optype(p->op) == U)
    return c->u.c.value.unsval == 0;
  return c->u.c.value.intval == 0;
}

static void mipstargetreg(Node *p) {
  assert(p);
  switch (typedop(p->op)) {
  case CNST + I: case CNST + U: case CNST + P:
    if (mipsiszero(p)) {
      assignreg(p, mipsireg[0]);
      p->x.registered = 1;
    }
    break;
  case ARG + F: case ARG + I: case ARG + U: case ARG + P: {
    Symbol *r = mipsargof(p, &mipsfirsttarget);
    if (r && !(optype(p->op) == F && r->x.regnode->set == IREG))
      targetkid(p, 0, r);
    break;
  }
  case ARG + B:
    targetkid(p->kids[0], 0, mipsblkreg);
    break;
  case ASGN + B:
    targetkid(p->kids[1], 0, mipsblkreg);
    break;
  case CALL + F:
    targetkid(p, 0, mipsireg[25]);
    assignreg(p, mipsfreg[0]);
    break;
  case CALL + I: case CALL + U: case CALL + P:
    targetkid(p, 0, mipsireg[25]);
    assignreg(p, mipsireg[2]);
    break;
  case CALL + V:
    targetkid(p, 0, mipsireg[25]);
    break;
  case RET + F:
    targetkid(p, 0, mipsfreg[0]);
    break;
  case RET + I: case RET + U: case RET + P:
    targetkid(p, 0, mipsireg[2]);
    break;
  }
}

static void mipsclobberregs(Node *p) {
  assert(p);
  switch (typedop(p->op)) {
  case CALL + F:
    spillmask(0x0100ff04, IREG, p);
    spillmask(0x000f0ff0, FREG, p);
    break;
  case CALL + I: case CALL + U: case CALL + P:
    spillmask(0x0100ff00, IREG, p);
    spillmask(0x000f0ff3, FREG, p);
    break;
  case CALL + V:
    spillmask(0x0100ff04, IREG, p);
    spillmask(0x000f0ff3, FREG, p);
    break;
  }
}

// An argument that goes on the stack is stored to its slot; a floating one
// that travels in integer registers is moved there.
static void mipsemitarg(Node *p) {
  Symbol *r = mipsargof(p, &mipsfirstemit);
  int v = regindex(p->x.kids[0]);
  int size = opsize(p->op);
  bool fl = optype(p->op) == F;
  if (r == nullptr) {
    const char *fmt = !fl ? "sw $%d,%d($sp)\n"
                      : size == 4 ? "s.s $f%d,%d($sp)\n"
                                  : "s.d $f%d,%d($sp)\n";
    printout(fmt, v, mipsintval(p->syms[2]));
  } else if (fl && r->x.regnode->set == IREG) {
    printout(size == 4 ? "mfc1 $%d,$f%d\n" : "mfc1.d $%d,$f%d\n",
             r->x.regnode->number, v);
  }
}

// A structure argument is copied to its slot and the words that belong in
// $4 to $7 are loaded there.
static void mipsemitargb(Node *p) {
  int off = mipsintval(p->syms[2]), size = mipsintval(p->syms[0]);
  dalign = 4;
  salign = mipsintval(p->syms[1]);
  copyblock(29, off, regindex(p->x.kids[0]), 0, size, mipstmps);
  for (int o = off; o <= 12 && o < off + size; o += 4)
    printout("lw $%d,%d($sp)\n", o / 4 + 4, o);
}

static void mipsemitspecial(Node *p) {
  switch (typedop(p->op)) {
  case ARG + F: case ARG + I: case ARG + U: case ARG + P:
    mipsemitarg(p);
    break;
  case ARG + B:
    mipsemitargb(p);
    break;
  case ASGN + B:
    salign = dalign = mipsintval(p->syms[1]);
    copyblock(regindex(p->x.kids[0]), 0, regindex(p->x.kids[1]), 0,
              mipsintval(p->syms[0]), mipstmps);
    break;
  }
}

BackEndInterface mipsIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0},
    {4, 4, 1}, {8, 8, 1}, {8, 8, 1}, {4, 4, 0}, {0, 1, 0},
    0, 0, 0, 1, 1, 0, 0,
    mipsaddress,
    blockbeg,
    blockend,
    mipsdefaddress,
    mipsdefconst,
    mipsdefstring,
    mipsnamesymbol,
    emitinstrs,
    mipsexport,
    mipsfunction,
    nativegen,
    mipsglobal,
    mipsimport,
    mipslocal,
    mipsprogbeg,
    mipsprogend,
    mipssegment,
    mipsspace,
    stabblock,
    stabend,
    nullptr,  // dbgfuncend
    stabinit,
    stabline,
    stabsym,
    stabtype,
    {4, mipsrmap, mipsblkfetch, mipsblkstore, mipsblkloop, mips_label,
     mips_rule, mips_kidnts, mips_kids, mips_ruletext, mips_ruletemplate,
     mips_ruleisinstr, mips_ntnametab, mipsemitspecial, mipsdoarg,
     mipstargetreg, mipsclobberregs, mips_kidcount,
     mips_cover, mips_emit},
};
