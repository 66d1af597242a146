// The alpha/osf target: assembly for the 64-bit Alpha under OSF.  Calls go
// through $27 with the return address in $26; $gp is loaded at every
// function entry and reloaded after every call.  Argument word k travels in
// $(16+k) or $f(16+k); words beyond the sixth go on the stack.
#include <cassert>
#include <cstdio>
#include <cstring>

#include "dag.h"
#include "decl.h"
#include "gen.h"
#include "main.h"
#include "output.h"
#include "stab.h"
#include "target.h"
#include "types.h"
#include "alpha_matcher.h"

static Symbol *alintreg[32], *alfltreg[32];
static Symbol *alintwild, *alfltwild;
static Symbol *alblkreg;          // $1 with $2-$4: source of block copies
static int alcseg;                // current segment
static int alswap;                // doubles are written high word first
static int alprofiling;           // "-p" or "-pg": call _mcount in prologues
static int altmps[] = {4, 2, 3};  // temporaries of block copies

// ----- Registers -----

static Symbol *alrmap(int kind) {
  switch (optype(kind)) {
  case I: case U: case P: case B:
    return alintwild;
  case F:
    return alfltwild;
  default:
    return nullptr;
  }
}

static void almakeregs() {
  for (int i = 0; i < 32; i++) {
    const char *name = i == 29 ? "gp" : i == 30 ? "sp" : "%d";
    alintreg[i] = newregister(name, i, 1, IREG);
    alfltreg[i] = newregister("%d", i, 1, FREG);
  }
  alblkreg = newregister("1", 1, 15, IREG);
  alintwild = newwildcard(alintreg);
  alfltwild = newwildcard(alfltreg);
  tempregs[IREG] = 0x0a4001fe;  // $1-$8, $22, $25, $27
  tempregs[FREG] = 0x7fc0fc00;  // $f10-$f15, $f22-$f30
  varregs[IREG] = 0x00007e00;   // $9-$14
  varregs[FREG] = 0x000003fc;   // $f2-$f9
}

// The register in which the argument word at byte offset travels, or null
// when it goes on the stack.
static Symbol *alargregister(int offset, int suffix) {
  if (offset > 47)
    return nullptr;
  int n = 16 + offset / 8;
  return suffix == F ? alfltreg[n] : alintreg[n];
}

// ----- Program and data -----

static void alprogbeg(int argc, char *argv[]) {
  alswap = !IR->little_endian;
  codegenflags(argc, argv);
  alprofiling = 0;
  for (int i = 1; i < argc; i++)
    if (strcmp(argv[i], "-p") == 0 || strcmp(argv[i], "-pg") == 0)
      alprofiling = 1;
  almakeregs();
  alcseg = 0;
  // Debugging output is stabs, which GNU as for the alpha writes into an
  // ELF .stab section when told not to make ECOFF debugging records; its
  // local labels begin with ".L".  A debugger numbers $f0 as register 32.
  stabprefix = ".LL";
  stabfregbase = 32;
}

static void alprogend() {}

static void alsegment(int n) {
  alcseg = n;
  switch (n) {
  case CODESEG: printout(".text\n"); break;
  case DATASEG: printout(".sdata\n"); break;
  case LITSEG: printout(".rdata\n"); break;
  }
}

static void alexport(Symbol *p) { printout(".globl %s\n", p->x.name); }

static void alimport(Symbol *p) {
  if (!isfunc(p->type))
    printout(".extern %s %d\n", p->name, p->type->size);
}

static void alglobal(Symbol *p) {
  if (p->u.seg == DATASEG || p->u.seg == LITSEG) {
    assert(p->type->align <= 8);
    printout(".align %c\n", ".01.2...3"[p->type->align]);
    printout("%s:\n", p->x.name);
  } else if (p->sclass == STATIC || warnlevel > 1) {
    printout(".lcomm %s,%d\n", p->x.name, p->type->size);
  } else {
    printout(".comm %s,%d\n", p->x.name, p->type->size);
  }
}

static void alnamesymbol(Symbol *p) {
  assert(p->scope != CONSTANTS || isint(p->type) || isptr(p->type));
  if (p->sclass == STATIC && p->scope > PARAM)
    p->x.name = formatstring("L.%d", newlabels(1));
  else if (p->generated)
    p->x.name = formatstring("L.%s", p->name);
  else
    p->x.name = p->name;
}

static void alspace(int n) {
  if (alcseg != BSSSEG)
    printout(".space %d\n", n);
}

static void aldefstring(int n, const char *s) {
  for (int i = 0; i < n; i++)
    printout(".byte %d\n", (unsigned char)s[i]);
}

static void aldefaddress(Symbol *p) { printout(".quad %s\n", p->x.name); }

// ".quad" with capital hexadecimal digits, from the whole 64-bit value.
static void alquad(long long v) {
  char buf[32];
  snprintf(buf, sizeof buf, "%llX", (unsigned long long)v);
  printout(".quad 0x%s\n", buf);
}

static void aldefconst(int suffix, int size, Value v) {
  if (suffix == F && size == 4) {
    float f = (float)v.fltval;
    unsigned w;
    memcpy(&w, &f, sizeof w);
    printout(".long 0x%x\n", w);
  } else if (suffix == F && size == 8) {
    double d = (double)v.fltval;
    unsigned w[2];
    memcpy(w, &d, sizeof w);
    printout(".long 0x%x\n.long 0x%x\n", w[alswap], w[1 - alswap]);
  } else if (suffix == P) {
    alquad(v.unsval);
  } else if (size == 1) {
    printout(".byte 0x%x\n", (unsigned)v.unsval);
  } else if (size == 2) {
    printout(".word 0x%x\n", (unsigned)(v.unsval & 0xFFFF));
  } else if (size == 4) {
    printout(".long 0x%x\n", (unsigned)v.unsval);
  } else if (size == 8) {
    alquad(suffix == I ? (long long)v.intval : (long long)v.unsval);
  }
}

// ----- Frames -----

static void aladdress(Symbol *q, Symbol *p, long n) {
  if (p->scope == GLOBAL || p->sclass == STATIC || p->sclass == EXTERN) {
    q->x.name = formatstring("%s%s%D", p->x.name, n >= 0 ? "+" : "",
                             (long long)n);
  } else {
    q->x.offset = p->x.offset + (int)n;
    q->x.name = formatstring("%d", q->x.offset);
  }
}

static void allocal(Symbol *p) {
  if (regvarrequest(p, alrmap(typesuffix(p->type))))
    return;
  placeauto(p);
}

static int alroundup(int n, int m) { return (n + m - 1) / m * m; }

static int albitcount(unsigned m) {
  int n = 0;
  for (; m; m &= m - 1)
    n++;
  return n;
}

// Step 3 of function: gives parameter i its argument slot and decides
// whether it lives in a register; returns its argument register or null.
// A variadic function keeps its floating parameters of the first six
// words in the floating home, 48 bytes below the integer one; those
// beyond the sixth are in the caller's argument area like any other.
static Symbol *alparam(Symbol *out, Symbol *in, bool varargs, int ncalls) {
  bool floathome = isfloat(out->type) && varargs && frameoffset < 48;
  int off = floathome ? frameoffset - 96 : frameoffset - 48;
  out->x.offset = in->x.offset = off;
  out->x.name = in->x.name = formatstring("%d", off);
  frameoffset = alroundup(frameoffset, in->type->align);
  Symbol *r = alargregister(frameoffset, optype(typesuffix(in->type)));
  frameoffset = alroundup(frameoffset + in->type->size, 8);
  if (varargs) {
    out->sclass = AUTO;
  } else if (r && ncalls == 0 && !isstruct(in->type) && !out->addressed) {
    out->sclass = in->sclass = REGISTER;
    regvarrequest(out, r);
    Symbol *p = out;
    assert(p->x.regnode && p->x.regnode->vbl == p);
    in->x = out->x;
    in->type = out->type;
  } else if (regvarrequest(out, alrmap(typesuffix(out->type))) && r) {
    Symbol *q = in;
    assert(q->sclass != REGISTER);
    out->sclass = in->sclass = REGISTER;
    in->type = out->type;
  }
  return r;
}

// Moves parameter i from its argument register r to where the body keeps
// it: another register, or its home slot.
static void almoveparam(Symbol *out, Symbol *in, Symbol *r) {
  assert(out && in && r && r->x.regnode);
  int rn = r->x.regnode->number;
  if (out->sclass == REGISTER) {
    assert(out->sclass != REGISTER || out->x.regnode);
    printout(r->x.regnode->set == FREG ? "fmov $f%d,$f%d\n" : "mov $%d,$%d\n",
             rn, out->x.regnode->number);
    return;
  }
  int off = in->x.offset + framebytes;
  if (r->x.regnode->set == FREG) {
    if (isfloat(in->type) && in->type->size == 8)
      printout("stt $f%d,%d($sp)\n", rn, off);
    else if (isfloat(in->type) && in->type->size == 4)
      printout("sts $f%d,%d($sp)\n", rn, off);
    return;
  }
  for (int j = rn; j < rn + (in->type->size + 7) / 8 && j <= 21; j++)
    printout("stq $%d,%d($sp)\n", j, off + 8 * (j - rn));
}

// Prints the saves (or restores) of the registers in the masks, from the
// bottom of the save area up, in the order the ".mask" and ".fmask"
// directives describe (the assembler turns them into the frame description
// a debugger unwinds by): each area from the offset they give, $26 first,
// then the others in ascending order.
static void alsaveregs(const char *ffmt, const char *ifmt, unsigned fmask,
                       unsigned imask) {
  int off = argmax;
  for (int j = 2; j <= 9; j++)
    if (fmask & (1u << j)) {
      printout(ffmt, j, off);
      off += 8;
    }
  if (imask & (1u << 26)) {
    printout(ifmt, 26, off);
    off += 8;
  }
  for (int j = 9; j < 26; j++)
    if (imask & (1u << j)) {
      printout(ifmt, j, off);
      off += 8;
    }
}

// A function returning a structure leaves the address of the result, its
// hidden first parameter, in $0, as the calling convention has it: a
// debugger's finish reads the returned value there.
static void alresultaddress(Symbol *p) {
  if (p->sclass == REGISTER)
    printout("mov $%d,$0\n", p->x.regnode->number);
  else
    printout("ldq $0,%d($sp)\n", p->x.offset + framebytes);
}

// Whether the function being compiled is variadic: its conversions then
// use the scratch slot below the 96-byte home area (alscratchcost).
static bool alvarargs;

int alscratchcost(Node *, int cost, int varargs) {
  return alvarargs == (varargs != 0) ? cost : MAXCOST;
}

static void alfunction(Symbol *f, Symbol *caller[], Symbol *callee[],
                       int ncalls) {
  usedregs[IREG] = usedregs[FREG] = 0;
  freeregs[IREG] = freeregs[FREG] = ~0u;
  framemax = frameoffset = argmax = argbytes = 0;
  int n = 0;
  while (callee[n])
    n++;
  bool varargs = isvarargs(f->type) ||
                 (n > 0 && strcmp(callee[n - 1]->name, "va_alist") == 0);
  int homesize = varargs ? 96 : 48;
  alvarargs = varargs;
  Symbol *argregs[6] = {};
  int i;
  for (i = 0; callee[i]; i++) {
    Symbol *q = caller[i];
    assert(q);
    Symbol *r = alparam(callee[i], caller[i], varargs, ncalls);
    if (i < 6)
      argregs[i] = r;
  }
  assert(!caller[i]);
  frameoffset = homesize + 8;
  lowercodelist(caller, callee);

  unsigned imask = usedregs[IREG] & 0xf580fe00;
  unsigned fmask = usedregs[FREG] & 0x800003fc;
  if (ncalls || imask || fmask)
    imask |= 0x04000000;  // $26
  int fsave = 8 * albitcount(fmask), isave = 8 * albitcount(imask);
  argmax = argmax > 48 ? argmax - 48 : 0;
  if (framemax < homesize)
    framemax = homesize;
  framebytes = alroundup(argmax + fsave + isave + framemax, 16);

  alsegment(CODESEG);
  printout(".ent %s\n%s:\n", f->x.name, f->x.name);
  stabentry(f);
  printout("ldgp $gp,0($27)\n");
  // The C library's _mcount counts the call from the return address in
  // $26 to the one in $at, and preserves every register but $at.
  if (alprofiling)
    printout(".set noat\nlda $28,_mcount\njsr $28,($28),_mcount\n"
             ".set at\n");
  if (framebytes > 0)
    printout("lda $sp,%d($sp)\n", -framebytes);
  // Each offset is that of the lowest slot of its save area from the top
  // of the frame.
  if (fmask)
    printout(".fmask 0x%x,%d\n", fmask, argmax - framebytes);
  if (imask)
    printout(".mask 0x%x,%d\n", imask, argmax + fsave - framebytes);
  printout(".frame $sp,%d,$26,%d\n", framebytes, homesize);
  alsaveregs("stt $f%d,%d($sp)\n", "stq $%d,%d($sp)\n", fmask, imask);

  int last = -1;
  for (i = 0; i < 6 && callee[i]; i++) {
    last = i;
    Symbol *r = argregs[i];
    if (r && r->x.regnode != callee[i]->x.regnode)
      almoveparam(callee[i], caller[i], r);
  }
  if (varargs) {
    int w = 0;
    if (last >= 0) {
      Symbol *p = callee[last];
      // Offsets below -48 are those of the floating home.
      int argoff = p->x.offset + (p->x.offset < -48 ? 96 : 48);
      w = (argoff + alroundup(caller[last]->type->size, 8)) / 8;
    }
    for (int k = w; k < 6; k++) {
      printout("stq $%d,%d($sp)\n", 16 + k, framebytes - 48 + 8 * k);
      printout("stt $f%d,%d($sp)\n", 16 + k, framebytes - 96 + 8 * k);
    }
  }
  printout(".prologue 1\n");
  emitcode();
  if (isstruct(returntype(f->type)))
    alresultaddress(callee[0]);

  alsaveregs("ldt $f%d,%d($sp)\n", "ldq $%d,%d($sp)\n", fmask, imask);
  if (framebytes > 0)
    printout("lda $sp,%d($sp)\n", framebytes);
  printout("ret\n");
  printout(".end %s\n", f->x.name);
}

// ----- Code generator hooks -----

static void alblkfetch(int size, int off, int reg, int tmp) {
  assert(size == 1 || size == 2 || size == 4 || size == 8);
  if (size == 1)
    printout("ldb $%d,%d($%d)\n", tmp, off, reg);
  else if (size == 2)
    printout("ldw $%d,%d($%d)\n", tmp, off, reg);
  else if (size == 4)
    printout(salign >= 4 ? "ldl $%d,%d($%d)\n" : "uldl $%d,%d($%d)\n", tmp,
             off, reg);
  else
    printout(salign >= 8 ? "ldq $%d,%d($%d)\n" : "uldq $%d,%d($%d)\n", tmp,
             off, reg);
}

static void alblkstore(int size, int off, int reg, int tmp) {
  assert(size == 1 || size == 2 || size == 4 || size == 8);
  if (size == 1)
    printout("stb $%d,%d($%d)\n", tmp, off, reg);
  else if (size == 2)
    printout("stw $%d,%d($%d)\n", tmp, off, reg);
  else if (size == 4)
    printout(dalign >= 4 ? "stl $%d,%d($%d)\n" : "ustl $%d,%d($%d)\n", tmp,
             off, reg);
  else
    printout(dalign >= 8 ? "stq $%d,%d($%d)\n" : "ustq $%d,%d($%d)\n", tmp,
             off, reg);
}

// Copies from the end of the block towards its start, 8 bytes a turn,
// after the odd tail.
static void alblkloop(int dreg, int doff, int sreg, int soff, int size,
                      int tmps[]) {
  int lab = newlabels(1);
  printout("addq $%d,%d,$%d\n", sreg, size & ~7, sreg);
  printout("addq $%d,%d,$%d\n", dreg, size & ~7, tmps[2]);
  copyblock(tmps[2], doff, sreg, soff, size & 7, tmps);
  printout("L.%d:\n", lab);
  printout("addq $%d,%d,$%d\n", sreg, -8, sreg);
  printout("addq $%d,%d,$%d\n", tmps[2], -8, tmps[2]);
  copyblock(tmps[2], doff, sreg, soff, 8, tmps);
  printout("cmpult $%d,$%d,$23\nbne $23,L.%d\n", dreg, tmps[2], lab);
}

// Every argument takes whole 8-byte words.
static void aldoarg(Node *p) {
  int size = p->syms[0]->u.c.value.intval;
  p->syms[2] = intconstsym(argslot(8, alroundup(size, 8)));
}

// A conversion to a 4-byte integer from another kind or a wider value,
// turned into a plain copy by the code generator, would leave the register
// out of canonical form (an int not sign-extended, an unsigned not
// zero-extended), which 64-bit compares and conversions rely on.  It is
// made a 4-byte extension again, by the CVII4 and CVUU4 rules.
static void alcanonical(Node *p) {
  Node *k = p->kids[0];
  if (generic(p->op) != LOAD || opsize(p->op) != 4 || k == nullptr ||
      opkind(k->op) == opkind(p->op))
    return;
  if (optype(p->op) == I)
    p->op = CVI + I + withsize(4);
  else if (optype(p->op) == U)
    p->op = CVU + U + withsize(4);
  else
    return;
  p->syms[0] = intconstsym(4);
}

static void altargetreg(Node *p) {
  assert(p);
  alcanonical(p);
  switch (typedop(p->op)) {
  case CNST + F:
    if (p->syms[0]->u.c.value.fltval == 0) {
      p->syms[RX] = alfltreg[31];
      p->x.registered = 1;
    }
    break;
  case CNST + I: case CNST + U: case CNST + P:
    if (boundscost(p, 0, 0) == 0) {
      p->syms[RX] = alintreg[31];
      p->x.registered = 1;
    }
    break;
  case ARG + F: case ARG + I: case ARG + U: case ARG + P: {
    Symbol *r = alargregister(p->syms[2]->u.c.value.intval, optype(p->op));
    if (r)
      targetkid(p, 0, r);
    break;
  }
  case ARG + B:
    targetkid(p->kids[0], 0, alblkreg);
    break;
  case ASGN + B:
    targetkid(p->kids[1], 0, alblkreg);
    break;
  case CALL + F:
    targetkid(p, 0, alintreg[27]);
    assignreg(p, alfltreg[0]);
    break;
  case CALL + I: case CALL + U: case CALL + P:
    targetkid(p, 0, alintreg[27]);
    assignreg(p, alintreg[0]);
    break;
  case CALL + V:
    targetkid(p, 0, alintreg[27]);
    break;
  case RET + F:
    targetkid(p, 0, alfltreg[0]);
    break;
  case RET + I: case RET + U: case RET + P:
    targetkid(p, 0, alintreg[0]);
    break;
  }
}

static void alclobberregs(Node *p) {
  assert(p);
  switch (typedop(p->op)) {
  case ASGN + I: case ASGN + U:
    if (opsize(p->op) == 1 || opsize(p->op) == 2)
      spillmask(0x01000000, IREG, p);  // $24
    break;
  case CALL + F:
    spillmask(0x0a4001ff, IREG, p);
    spillmask(0x7fc0fc00, FREG, p);
    break;
  case CALL + I: case CALL + U: case CALL + P:
    spillmask(0x0a4001fe, IREG, p);
    spillmask(0x7fc0fc03, FREG, p);
    break;
  case CALL + V:
    spillmask(0x0a4001ff, IREG, p);
    spillmask(0x7fc0fc03, FREG, p);
    break;
  case DIV + I: case DIV + U: case MOD + I: case MOD + U:
    // The division routines use $24, $25 and $27.
    spillmask(0x0b000000 & ~p->syms[RX]->x.regnode->mask, IREG, p);
    break;
  }
}

// Floating arithmetic and conversions between float and double, with
// software completion.  The trap handler redoes the trapping instruction
// from its operands, so it must not overwrite one: a result register that
// is an operand gets the value through $f1.
static void alfloatop(Node *p) {
  static const char *const names[][2] = {{"adds", "addt"}, {"subs", "subt"},
                                         {"muls", "mult"}, {"divs", "divt"}};
  int c = regindex(p), a = regindex(p->x.kids[0]);
  int b = p->x.kids[1] ? regindex(p->x.kids[1]) : -1;
  int d = c == a || c == b ? 1 : c;
  int wide = opsize(p->op) == 8;
  int op = generic(p->op);
  if (op == CVF)
    printout(wide ? "cvtst/s $f%d,$f%d\n" : "cvtts/su $f%d,$f%d\n", a, d);
  else {
    int k = op == ADD ? 0 : op == SUB ? 1 : op == MUL ? 2 : 3;
    assert(op == ADD || op == SUB || op == MUL || op == DIV);
    printout("%s/su $f%d,$f%d,$f%d\n", names[k][wide], a, b, d);
  }
  printout("trapb\n");
  if (d != c)
    printout("fmov $f1,$f%d\n", c);
}

// The '#' templates: arguments, structure arguments and structure copies,
// floating operations.
static void alemitspecial(Node *p) {
  switch (typedop(p->op)) {
  case ADD + F: case SUB + F: case MUL + F: case DIV + F: case CVF + F:
    alfloatop(p);
    break;
  case ARG + F: case ARG + I: case ARG + U: case ARG + P: {
    int off = p->syms[2]->u.c.value.intval;
    if (alargregister(off, optype(p->op)))
      break;
    int v = regindex(p->x.kids[0]), size = opsize(p->op);
    if (optype(p->op) == F && size == 4)
      printout("sts $f%d,%d($sp)\n", v, off - 48);
    else if (optype(p->op) == F && size == 8)
      printout("stt $f%d,%d($sp)\n", v, off - 48);
    else if (size == 4 || size == 8)
      printout("stq $%d,%d($sp)\n", v, off - 48);
    else
      assert(0);
    break;
  }
  case ARG + B: {
    dalign = 8;
    salign = p->syms[1]->u.c.value.intval;
    int off = p->syms[2]->u.c.value.intval;
    int size = p->syms[0]->u.c.value.intval;
    int s = regindex(p->x.kids[0]), piece = 0;
    for (; off <= 40 && size > 0; off += 8, piece += 8, size -= 8)
      printout("uldq $%d,%d($%d)\n", 16 + off / 8, piece, s);
    if (size > 0)
      copyblock(30, off - 48, s, piece, size, altmps);
    break;
  }
  case ASGN + B:
    salign = dalign = p->syms[1]->u.c.value.intval;
    copyblock(regindex(p->x.kids[0]), 0, regindex(p->x.kids[1]), 0,
              p->syms[0]->u.c.value.intval, altmps);
    break;
  }
}

BackEndInterface alphaIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {8, 8, 0}, {8, 8, 0},
    {4, 4, 1}, {8, 8, 1}, {8, 8, 1}, {8, 8, 0}, {0, 1, 0},
    1, 0, 0, 1, 1, 0, 0,
    aladdress,
    blockbeg,
    blockend,
    aldefaddress,
    aldefconst,
    aldefstring,
    alnamesymbol,
    emitinstrs,
    alexport,
    alfunction,
    nativegen,
    alglobal,
    alimport,
    allocal,
    alprogbeg,
    alprogend,
    alsegment,
    alspace,
    stabblock,
    stabend,
    nullptr,    // dbgfuncend
    stabinit,
    stabline,
    stabsym,
    stabtype,
    {1, alrmap, alblkfetch, alblkstore, alblkloop, alpha_label, alpha_rule,
     alpha_kidnts, alpha_kids, alpha_ruletext, alpha_ruletemplate,
     alpha_ruleisinstr, alpha_ntnametab, alemitspecial, aldoarg,
     altargetreg, alclobberregs, alpha_kidcount,
     alpha_cover, alpha_emit},
};
