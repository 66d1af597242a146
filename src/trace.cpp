// Call tracing: at entry a traced function prints its name, its activation
// number and its arguments; at each return, its name, activation number and
// returned value.  Each line is one call of the print function with a format
// built here and the traced values as arguments.
#include "trace.h"

#include <cassert>
#include <cstring>

#include "dag.h"
#include "decl.h"
#include "enode.h"
#include "event.h"
#include "expr.h"
#include "init.h"
#include "main.h"
#include "stmt.h"
#include "target.h"
#include "tree.h"
#include "types.h"

// The call being built: its format text and its arguments, newest first
// through kids[1].
static struct {
  char *buf;
  int len, size;
} tracefmt;
static Tree *traceargs;
static Symbol *framenumber;  // the traced function's activation number
static Symbol *nullstring;   // "(null)", for null char pointers

static void fmtappend(const char *s) {
  int n = (int)strlen(s);
  if (tracefmt.buf == nullptr) {
    tracefmt.size = 80;
    tracefmt.buf = (char *)arenaalloc(tracefmt.size, ARENA_FUNCTION);
    tracefmt.len = 0;
  }
  while (tracefmt.len + n + 1 > tracefmt.size) {
    char *b = (char *)arenaalloc(2 * tracefmt.size, ARENA_FUNCTION);
    memcpy(b, tracefmt.buf, tracefmt.len);
    tracefmt.buf = b;
    tracefmt.size *= 2;
  }
  memcpy(tracefmt.buf + tracefmt.len, s, n);
  tracefmt.len += n;
}

// The type in declaration form.  The type printer warns about untagged
// structs, which is meant for prototypes; tracing reports nothing.
static const char *typetext(Type *ty) {
  nowarn++;
  const char *s = declstring(ty, "");
  nowarn--;
  return s;
}

// Pushes the promoted value of e as the next argument.
static void addargument(Tree *e) {
  Type *ty = argpromote(e->type);
  e = convert(e, ty);
  traceargs = mktree(opfortype(ARG, ty), ty, e, traceargs);
}

static void traceargument(Tree *e, int depth);

static void tracefields(Tree *e, Type *ty, int depth) {
  Tree *addr = addressthrough(e);
  for (Field *f = fieldsof(ty); f; f = f->next) {
    fmtappend(f->name);
    fmtappend("=");
    traceargument(fieldexpr(addr, f->name), depth + 1);
    if (f->next)
      fmtappend(",");
  }
}

static void traceelements(Tree *e, Type *ty, int depth) {
  Type *et = unqual(ty)->type;
  for (int i = 0, n = ty->size / et->size; i < n; i++) {
    Tree *p = typeplus(ADD, decaytree(e), inttree(i, inttype));
    if (isptr(p->type) && isarray(unqual(p->type)->type))
      p = typedcopy(p, unqual(p->type)->type);
    else
      p = fetchtree(p);
    if (i > 0)
      fmtappend(",");
    traceargument(p, depth + 1);
  }
}

// A char pointer prints as an address and as the text it points to.
static void tracestring(Tree *e, int depth) {
  traceargument(convert(e, unsignedtype), depth + 1);
  fmtappend(" \"%.30s\"");
  if (nullstring == nullptr)
    nullstring = stringconst("(null)");
  Tree *text = convert(decaytree(symboltree(nullstring->u.c.loc)), e->type);
  addargument(typechoice(e, e, text));
}

static void tracepointer(Tree *e, Type *ty, int depth) {
  if (ischar(ty->type)) {
    tracestring(e, depth);
    return;
  }
  fmtappend("(");
  fmtappend(typetext(ty));
  fmtappend(")0x%x");
  addargument(e);
}

static void traceinteger(Tree *e, Type *ty) {
  if (ischar(ty))
    fmtappend("'\\x%02x'");
  else if (ty == longtype)
    fmtappend("0x%ld");
  else if (ty == unsignedlongtype)
    fmtappend("0x%lx");
  else
    fmtappend(ty->op == UNSIGNED ? "0x%x" : "0x%d");
  addargument(e);
}

// Appends a conversion for the value of e and adds its scalar values as
// arguments.
static void traceargument(Tree *e, int depth) {
  Type *ty = unqual(e->type);
  // An enumeration prints as its integer type.
  if (ty->op == ENUM)
    ty = unqual(ty->type);
  switch (ty->op) {
  case FLOAT:
    // long double too prints as a double, which it converts to without
    // loss (it has the double's representation on every target): the C
    // libraries of x86/linux, sparc and alpha read a %Lg argument as
    // their own, wider long double.
    fmtappend("%g");
    addargument(convert(e, doubletype));
    break;
  case INT: case UNSIGNED:
    traceinteger(e, ty);
    break;
  case POINTER:
    tracepointer(e, ty, depth);
    break;
  case STRUCT:
    fmtappend("(");
    fmtappend(typetext(ty));
    fmtappend("){");
    tracefields(e, ty, depth);
    fmtappend("}");
    break;
  case UNION:
    fmtappend("(");
    fmtappend(typetext(ty));
    fmtappend("){...}");
    break;
  case ARRAY:
    if (depth == 0 || unqual(ty)->type->size <= 0) {
      fmtappend(typetext(ty));
      break;
    }
    fmtappend("{");
    traceelements(e, ty, depth);
    fmtappend("}");
    break;
  default:
    assert(0);
  }
}

// Calls pr with the format and the arguments gathered, compiled at once.
// At a return with a value the call joins the pending forest instead: the
// returned-value tree lives in the statement arena, which a flush releases,
// and the other return handlers still read it; the return flushes it.
static void emittracecall(Symbol *pr, int pending) {
  fmtappend("");
  tracefmt.buf[tracefmt.len] = 0;
  Tree *fmt = decaytree(symboltree(stringconst(tracefmt.buf)->u.c.loc));
  Tree *arg = mktree(opfortype(ARG, fmt->type), fmt->type, fmt, nullptr);
  Tree **end = &traceargs;
  while (*end)
    end = &(*end)->kids[1];
  *end = arg;
  Tree *f = decaytree(symboltree(pr));
  Tree *call = makecall(f, returntype(pr->type), traceargs, nullptr);
  if (pending)
    buildnodes(call, 0, 0);
  else
    treetoforest(call, 0, 0);
  traceargs = nullptr;
  tracefmt.buf = nullptr;
}

static void traceentry(void *pr, void *arg1, void *) {
  Symbol *f = (Symbol *)arg1;
  Symbol *counter = newgenerated(STATIC, inttype, GLOBAL);
  defineglobal(counter, BSSSEG);
  IR->space(inttype->size);
  framenumber = newgenerated(AUTO, inttype, level);
  declarelocal(framenumber);
  fmtappend(f->name);
  fmtappend("#");
  traceargument(storesymbol(framenumber, updatetree(INCR, symboltree(counter),
                                                    inttree(1, inttype))),
                0);
  fmtappend("(");
  Symbol **params = f->u.f.callee;
  for (int i = 0; params && params[i]; i++) {
    if (i > 0)
      fmtappend(",");
    fmtappend(params[i]->name);
    fmtappend("=");
    traceargument(symboltree(params[i]), 0);
  }
  if (isvarargs(f->type))
    fmtappend(",...");
  fmtappend(") called\n");
  emittracecall((Symbol *)pr, 0);
}

static void tracereturn(void *pr, void *arg1, void *arg2) {
  Symbol *f = (Symbol *)arg1;
  Tree *v = (Tree *)arg2;
  fmtappend(f->name);
  fmtappend("#");
  traceargument(symboltree(framenumber), 0);
  fmtappend(" returned");
  if (unqual(returntype(f->type)) != voidtype && v) {
    fmtappend(" ");
    traceargument(v, 0);
  }
  fmtappend("\n");
  emittracecall((Symbol *)pr, v != nullptr);
}

void traceoption(const char *arg) {
  if (strncmp(arg, "-t", 2) != 0 || strchr(arg, '='))
    return;
  const char *name = internstring(arg[2] ? arg + 2 : "printf");
  // A second option naming the same function shares its symbol.
  Symbol *pr = findsymbol(name, globaltab);
  if (pr == nullptr || pr->sclass != EXTERN) {
    Type *ty = functype(inttype, pointerto(qualify(CONST, chartype)),
                        voidtype, nullptr);
    pr = supportsymbol(EXTERN, name, ty);
    pr->defined = 0;
  }
  addhandler(traceentry, pr, &events.onentry);
  addhandler(tracereturn, pr, &events.onreturn);
}
