// The bytecode back end: a line-oriented text for a stack machine.  Data
// become byte/skip/address lines, each function a proc ... endproc block,
// and every tree is written in post-order, one operator per line, so that
// an interpreter can run the lines with an evaluation stack.  Parameters
// and locals are named by their byte offsets in two separate areas.
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "dag.h"
#include "gen.h"
#include "lex.h"
#include "output.h"
#include "target.h"
#include "tree.h"
#include "types.h"

static int bcsegment;            // current segment, 0 before the first
static const char *bcfile;       // last file written by dbgline
static int bcline;               // last line written by dbgline

// Offsets wrap round as on the 32-bit machines the text is meant for, so
// that absurdly large frames cannot overflow a signed int.
static int bcadd(int a, int b) { return (int)((unsigned)a + (unsigned)b); }

// Raises frameoffset to p's alignment and gives p the slot there.
static void bcplace(Symbol *p) {
  unsigned a = p->type->align > 0 ? p->type->align : 1;
  frameoffset = (int)(((unsigned)frameoffset + a - 1) / a * a);
  p->x.name = interndecimal(frameoffset);
  p->x.offset = frameoffset;
  frameoffset = bcadd(frameoffset, p->type->size);
}

static const char *bcconstname(Symbol *p) {
  Type *ty = unqual(p->type);
  switch (ty->op) {
  case INT:
    return formatstring("%D", p->u.c.value.intval);
  case UNSIGNED:
    return formatstring("%U", p->u.c.value.unsval);
  case POINTER:
    return formatstring("%U", (unsigned long long)(unsigned)(uintptr_t)p->u.c.value.ptrval);
  default:
    assert(0);
    return nullptr;
  }
}

static void bcnamesymbol(Symbol *p) {
  if (p->scope == CONSTANTS)
    p->x.name = bcconstname(p);
  else if (p->scope >= LOCAL && p->sclass == STATIC)
    p->x.name = formatstring("$%d", newlabels(1));
  else if (p->scope == LABELS || p->generated)
    p->x.name = formatstring("$%s", p->name);
  else
    p->x.name = p->name;
}

// p's back-end name.  After some errors the front end hands on a symbol it
// never named (an enumeration constant redeclared as an object); it is named
// here rather than printed as a null string.
static const char *bcname(Symbol *p) {
  if (p->x.name == nullptr)
    bcnamesymbol(p);
  return p->x.name;
}

static void bcaddress(Symbol *q, Symbol *p, long n) {
  q->x.name = formatstring("%s%s%D", bcname(p), n > 0 ? "+" : "", (long long)n);
}

static void bclocal(Symbol *p) { bcplace(p); }

static void bcsegmentop(int n) {
  static const char *const names[] = {nullptr, "code", "bss", "data", "lit"};
  if (n == bcsegment)
    return;
  if (n < CODESEG || n > LITSEG)
    assert(0);
  bcsegment = n;
  printout("%s\n", names[n]);
}

static void bcspace(int n) { printout("skip %d\n", n); }
static void bcimport(Symbol *p) { printout("import %s\n", bcname(p)); }
static void bcexport(Symbol *p) { printout("export %s\n", bcname(p)); }
static void bcdefaddress(Symbol *p) { printout("address %s\n", bcname(p)); }

static void bcglobal(Symbol *p) {
  int a = p->type->align;
  printout("align %d\n", a > 4 ? 4 : a);
  printout("LABELV %s\n", bcname(p));
}

static void bcdefstring(int len, const char *s) {
  for (int i = 0; i < len; i++)
    printout("byte 1 %d\n", (unsigned char)s[i]);
}

// Floating data as 32-bit words of the IEEE 754 pattern: one for a float,
// two (low-order word first) for anything wider.
static void bcfloat(int size, long double v) {
  if (size == 4) {
    float f = (float)v;
    uint32_t w;
    memcpy(&w, &f, sizeof w);
    printout("byte 4 %u\n", (unsigned)w);
    return;
  }
  double d = (double)v;
  uint64_t w;
  memcpy(&w, &d, sizeof w);
  printout("byte 4 %u\n", (unsigned)(w & 0xFFFFFFFFu));
  printout("byte 4 %u\n", (unsigned)(w >> 32));
}

static void bcdefconst(int suffix, int size, Value v) {
  switch (suffix) {
  case I:
    printout("byte %d %D\n", size, v.intval);
    break;
  case U:
    printout("byte %d %U\n", size, v.unsval);
    break;
  case P:
    printout("byte %d %U\n", size, (unsigned long long)(unsigned)(uintptr_t)v.ptrval);
    break;
  case F:
    bcfloat(size, v.fltval);
    break;
  default:
    assert(0);
  }
}

static void bcfunction(Symbol *f, Symbol *caller[], Symbol *callee[], int) {
  IR->segment(CODESEG);
  frameoffset = 0;
  if (caller[0] && callee[0])
    for (int i = 0; caller[i] && callee[i]; i++) {
      bcplace(caller[i]);
      callee[i]->x.name = caller[i]->x.name;
      callee[i]->x.offset = caller[i]->x.offset;
    }
  frameoffset = argbytes = framemax = argmax = 0;
  lowercodelist(caller, callee);
  printout("proc %s %d %d\n", bcname(f), framemax, argmax);
  emitcode();
  printout("endproc %s %d %d\n", bcname(f), framemax, argmax);
}

// Adds each argument's slot to argbytes; a call closes its argument area.
static void bcmeasure(Node *p) {
  if (p == nullptr)
    return;
  bcmeasure(p->kids[0]);
  bcmeasure(p->kids[1]);
  if (generic(p->op) == ARG) {
    assert(p->syms[0]);
    int n = p->syms[0]->u.c.value.intval;
    argbytes = bcadd(argbytes, n < 4 ? 4 : n);
  } else if (generic(p->op) == CALL) {
    if (argbytes > argmax)
      argmax = argbytes;
    argbytes = 0;
  }
}

static Node *bcgenforest(Node *forest) {
  assert(forest);
  for (Node *p = forest; p; p = p->link)
    bcmeasure(p);
  return forest;
}

static void bcnokids(Node *p) {
  assert(!p->kids[0]);
  assert(!p->kids[1]);
}

static void bconekid(Node *p) {
  assert(p->kids[0]);
  assert(!p->kids[1]);
}

static void bctwokids(Node *p) {
  assert(p->kids[0]);
  assert(p->kids[1]);
}

// The line of one node, after those of its kids.
static void bcemitnode(Node *p) {
  const char *op = opstring(p->op);
  switch (generic(p->op)) {
  case CNST: case ADDRG: case ADDRF: case ADDRL: case LABEL:
    bcnokids(p);
    assert(p->syms[0] && p->syms[0]->x.name);
    printout("%s %s\n", op, p->syms[0]->x.name);
    break;
  case ASGN:
    bctwokids(p);
    if (optype(p->op) == B) {
      assert(p->syms[0]);
      printout("%s %d\n", op, (int)p->syms[0]->u.c.value.intval);
    } else
      printout("%s\n", op);
    break;
  case RET:
    if (optype(p->op) == V)
      bcnokids(p);
    else
      bconekid(p);
    printout("%s\n", op);
    break;
  case ARG: case INDIR: case NEG: case BCOM: case JUMP:
    bconekid(p);
    printout("%s\n", op);
    break;
  case ADD: case SUB: case LSH: case MOD: case RSH: case BAND: case BOR:
  case BXOR: case DIV: case MUL:
    bctwokids(p);
    printout("%s\n", op);
    break;
  case CVF: case CVI: case CVP: case CVU:
    bconekid(p);
    assert(p->syms[0]);
    printout("%s %d\n", op, (int)p->syms[0]->u.c.value.intval);
    break;
  case CALL:
    assert(optype(p->op) != B);
    bconekid(p);
    printout("%s\n", op);
    if (p->count == 0)
      puts("pop");
    break;
  case EQ: case GE: case GT: case LE: case LT: case NE:
    bctwokids(p);
    assert(p->syms[0]);
    assert(p->syms[0]->x.name);
    printout("%s %s\n", op, p->syms[0]->x.name);
    break;
  default:
    assert(0);
  }
}

static void bcemittree(Node *p) {
  if (p == nullptr)
    return;
  bcemittree(p->kids[0]);
  bcemittree(p->kids[1]);
  bcemitnode(p);
}

static void bcemitforest(Node *forest) {
  for (Node *p = forest; p; p = p->link)
    bcemittree(p);
}

static void bcdbgline(SourceLocation *cp) {
  if (cp->file && (bcfile == nullptr || strcmp(bcfile, cp->file) != 0)) {
    printout("file \"%s\"\n", cp->file);
    bcfile = cp->file;
    bcline = 0;
  }
  if (cp->y != bcline) {
    printout("line %d\n", cp->y);
    bcline = cp->y;
  }
}

static void bcprogbeg(int, char *[]) {}
static void bcprogend() {}

// Metrics in order: char short int long long-long float double long-double
// pointer struct; then the flags little_endian mulops_calls wants_callb
// wants_argb left_to_right wants_dag unsigned_char.
BackEndInterface bytecodeIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0},
    {4, 4, 1}, {4, 4, 1}, {4, 4, 1}, {4, 4, 0}, {0, 4, 0},
    0, 0, 0, 0, 1, 0, 0,
    bcaddress,     // address
    blockbeg,      // blockbeg
    blockend,      // blockend
    bcdefaddress,  // defaddress
    bcdefconst,    // defconst
    bcdefstring,   // defstring
    bcnamesymbol,  // namesymbol
    bcemitforest,  // emitforest
    bcexport,      // export
    bcfunction,    // function
    bcgenforest,   // genforest
    bcglobal,      // global
    bcimport,      // import
    bclocal,       // local
    bcprogbeg,     // progbeg
    bcprogend,     // progend
    bcsegmentop,   // segment
    bcspace,       // space
    nullptr,       // dbgblock
    nullptr,       // dbgend
    nullptr,       // dbgfuncend
    nullptr,       // dbginit
    bcdbgline,     // dbgline
    nullptr,       // dbgsym
    nullptr,       // dbgtype
    {},  // no code generator
};
