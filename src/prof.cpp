// Profiling instrumentation: each function calls the run-time entries
// _prologue and _epilogue with a descriptor of itself, each call records its
// call site in _caller, each execution point increments a counter, and the
// end of the unit emits the tables that describe every counted place.
#include "prof.h"

#include <cassert>
#include <cstring>

#include "dag.h"
#include "decl.h"
#include "enode.h"
#include "event.h"
#include "expr.h"
#include "init.h"
#include "error.h"
#include "profio.h"
#include "simp.h"
#include "stmt.h"
#include "target.h"
#include "tree.h"
#include "types.h"

int pointcount;
int profcalls = -1;

// Packed positions of the execution points, 200 to a block.
struct PosBlock {
  PosBlock *next;
  int count;
  unsigned pos[200];
};

static Symbol *linksym;   // the unit's link record
static Symbol *counters;  // the point counters, with -b
static List filelist;     // string constants of the numbered file names
static PosBlock *firstblock, *lastblock;
static Symbol *curdesc, *prevdesc;  // function descriptors
static Symbol *prologuesym, *epiloguesym, *callersym;

// Line in 16 bits, column in 10, file index in 6, ordered by byte order.
static unsigned packpos(int file, int x, int y) {
  unsigned line = (unsigned)y & 0xFFFF, col = (unsigned)x & 0x3FF,
           f = (unsigned)file & 0x3F;
  if (IR->little_endian)
    return line | col << 16 | f << 26;
  return f | col << 6 | line << 16;
}

// The 1-based number of a file name, numbering it when new; 0 for none.
static int fileindex(const char *name) {
  if (name == nullptr)
    return 0;
  name = internstring(name);
  int n = 0;
  if (filelist) {
    List p = filelist;
    do {
      n++;
      p = p->link;
      if (((Symbol *)p->item)->u.c.value.ptrval == name)
        return n;
    } while (p != filelist);
  }
  filelist = listappend(stringconst(name), filelist);
  return n + 1;
}

static void defunsigned(unsigned n) {
  IR->defconst(U, unsignedtype->size, unsvalue(n));
}

// Zero fill after n bytes of p up to p's alignment.
static void padto(Symbol *p, int n) {
  int align = p->type->align;
  if (align > 0 && n % align)
    IR->space(align - n % align);
}

static void defstringaddr(const char *s) {
  emitpointer(s ? stringconst(s)->u.c.loc : nullptr);
}

// A run-time entry named by the generated code, not defined in this unit.
static Symbol *runtimesym(Symbol **p, const char *name, Type *ty) {
  if (*p == nullptr) {
    *p = supportsymbol(EXTERN, name, ty);
    (*p)->defined = 0;
  }
  return *p;
}

static Tree *addressof(Symbol *p) {
  return convert(decaytree(symboltree(p)), voidptype);
}

static void profentry(void *link, void *, void *) {
  curdesc = newgenerated(STATIC, arrayof(voidptype, 4, 0), GLOBAL);
  Symbol *f = runtimesym(&prologuesym, "_prologue",
                         functype(inttype, voidptype, voidptype, nullptr));
  treetoforest(runtimecall(f, nullptr, addressof(curdesc),
                           addressof((Symbol *)link), nullptr),
               0, 0);
}

// With a returned value the call joins the pending forest, which the
// return flushes: a flush here would release the value's tree that later
// return handlers read.
static void profreturn(void *, void *, void *value) {
  Symbol *f = runtimesym(&epiloguesym, "_epilogue",
                         functype(inttype, voidptype, nullptr));
  Tree *e = runtimecall(f, nullptr, addressof(curdesc), nullptr);
  if (value)
    buildnodes(e, 0, 0);
  else
    treetoforest(e, 0, 0);
}

// The descriptor: previous descriptor, a word for the run-time library,
// the function's name and where its definition begins.
static void profexit(void *, void *arg1, void *) {
  Symbol *f = (Symbol *)arg1;
  defineglobal(curdesc, DATASEG);
  emitpointer(prevdesc);
  emitpointer(nullptr);
  defstringaddr(f->name);
  SourceLocation *pt = &f->u.f.point;
  defunsigned(packpos(fileindex(pt->file), pt->x, pt->y));
  padto(curdesc, 3 * voidptype->size + unsignedtype->size);
  prevdesc = curdesc;
}

// The CALL under a call tree, reached through RIGHT nodes and conversions.
static Tree **callslot(Tree **e) {
  while (generic((*e)->op) != CALL) {
    Tree *t = *e;
    assert(t->op == RIGHT || !t->kids[1]);
    assert(t->kids[0]);
    e = &t->kids[0];
  }
  return e;
}

// A call-site record, and the call sets _caller to it once the callee
// expression has been evaluated.
static void profcall(void *, void *arg1, void *arg2) {
  SourceLocation *loc = (SourceLocation *)arg1;
  if (curfunc == nullptr)  // a call in a file-scope sizeof is never run
    return;
  Symbol *rec = newgenerated(STATIC, arrayof(voidptype, 3, 0), GLOBAL);
  defineglobal(rec, LITSEG);
  defstringaddr(loc->file);
  defstringaddr(curfunc->name);
  defunsigned(packpos(0, loc->x, loc->y));
  padto(rec, 2 * voidptype->size + unsignedtype->size);
  Tree **slot = callslot((Tree **)arg2), *call = *slot, *f = call->kids[0];
  Symbol *c = runtimesym(&callersym, "_caller", voidptype);
  Tree *set = storesymbol(c, addressof(rec));
  f = mktree(RIGHT, f->type, f, mktree(RIGHT, f->type, set, f));
  *slot = mktree(call->op, call->type, f, call->kids[1]);
}

// counters[pointcount] += 1 at the point, before any tree already there.
static void profpoint(void *, void *arg1, void *arg2) {
  if (constcontext)
    return;
  SourceLocation *loc = (SourceLocation *)arg1;
  Tree **slot = (Tree **)arg2;
  if (lastblock->count == NELEMS(lastblock->pos)) {
    PosBlock *b;
    NEW0(b, ARENA_PERMANENT);
    lastblock = lastblock->next = b;
  }
  lastblock->pos[lastblock->count++] =
      packpos(fileindex(loc->file), loc->x, loc->y);
  Tree *cell = fetchtree(typeplus(ADD, decaytree(symboltree(counters)),
                                  inttree(pointcount, inttype)));
  Tree *e = updatetree(INCR, cell, inttree(1, inttype));
  pointcount++;
  *slot = *slot ? mktree(RIGHT, (*slot)->type, e, *slot) : e;
}

static Symbol *filetable() {
  int n = listlength(filelist);
  Symbol *p = newgenerated(STATIC, arrayof(voidptype, n + 1, 0), GLOBAL);
  defineglobal(p, LITSEG);
  Symbol **v = (Symbol **)listtovector(&filelist, ARENA_PERMANENT);
  for (int i = 0; v[i]; i++)
    emitpointer(v[i]->u.c.loc);
  emitpointer(nullptr);
  return p;
}

static Symbol *positiontable() {
  Symbol *p =
      newgenerated(STATIC, arrayof(unsignedtype, pointcount + 1, 0), GLOBAL);
  defineglobal(p, LITSEG);
  int n = 0;
  for (PosBlock *b = firstblock; b; b = b->next)
    for (int i = 0; i < b->count; i++, n++)
      defunsigned(b->pos[i]);
  if (pointcount > n)
    IR->space((pointcount - n) * unsignedtype->size);
  defunsigned(0);
  return p;
}

// The unit's tables, and the link record that leads to all of them.
static void profend(void *, void *, void *) {
  int npoints = 0;
  if (counters) {
    npoints = pointcount > 0 ? pointcount : 1;
    counters->type = arrayof(inttype, npoints, 0);
    defineglobal(counters, BSSSEG);
    IR->space(counters->type->size);
  }
  Symbol *files = filetable(), *positions = positiontable();
  defineglobal(linksym, DATASEG);
  emitpointer(nullptr);
  defunsigned(npoints);
  padto(linksym, voidptype->size + unsignedtype->size);
  emitpointer(counters);
  emitpointer(positions);
  emitpointer(files);
  emitpointer(prevdesc);
}

void profoption(const char *arg) {
  if (strncmp(arg, "-a", 2) == 0) {
    // A missing or damaged profile leaves the unit unweighted; say so,
    // since the user asked for the profile to be used.
    const char *file = arg[2] ? arg + 2 : "prof.out";
    if (profcalls != -1)
      return;
    int status = readprofile(file);
    if (status > 0)
      profcalls = 0;
    else if (status == 0)
      reportwarning("can't read profile file `%s'\n", file);
    else
      reportwarning("malformed profile file `%s'\n", file);
    return;
  }
  if ((strcmp(arg, "-b") != 0 && strcmp(arg, "-C") != 0) || linksym)
    return;
  linksym = newgenerated(STATIC, arrayof(voidptype, 0, 0), GLOBAL);
  addhandler(profentry, linksym, &events.onentry);
  addhandler(profreturn, linksym, &events.onreturn);
  addhandler(profexit, linksym, &events.onexit);
  addhandler(profend, linksym, &events.onend);
  if (arg[1] == 'b') {
    counters = newgenerated(STATIC, arrayof(inttype, 0, 0), GLOBAL);
    NEW0(firstblock, ARENA_PERMANENT);
    lastblock = firstblock;
    addhandler(profcall, counters, &events.oncall);
    addhandler(profpoint, counters, &events.onpoint);
  }
}
