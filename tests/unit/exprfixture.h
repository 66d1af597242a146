// A small declaration context for expression tests: globals of chosen
// types installed by hand, text fed through the real lexer, and a compact
// one-line form of trees.
#ifndef EXPRFIXTURE_H
#define EXPRFIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "decl.h"
#include "enode.h"
#include "error.h"
#include "expr.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "output.h"
#include "simp.h"
#include "stmt.h"
#include "sym.h"
#include "target.h"
#include "tree.h"
#include "types.h"
#include "testinput.h"

namespace exprtest {

// Symbols made by the back end's address operation, printed as base+n.
inline std::map<Symbol *, std::string> &offsets() {
  // Being static in an inline function, the map is one object shared by the test files that
  // include this header. Entries stay for the whole run.
  static std::map<Symbol *, std::string> m;
  return m;
}
// Installed as IR->address. For `a[2]` it maps the new symbol to `a+8`; a generated base is
// written as #, so a string literal's second byte prints as `#+1`.
inline void recordaddress(Symbol *q, Symbol *p, long n) {
  offsets()[q] = std::string(p->generated ? "#" : p->name) + "+" +
                 std::to_string(n);
}

using testinput::typetext;

inline std::string symname(Symbol *p) {
  // The map is searched first, because a symbol made from base and offset must print that way and
  // not under its own name. Generated symbols print as #, which keeps expected strings free of
  // their actual names.
  auto i = offsets().find(p);
  if (i != offsets().end())
    return i->second;
  return p->generated ? "#" : p->name;
}

// OP value-or-symbol (kid0,kid1); a missing first kid prints as "-".
inline std::string form(Tree *p) {
  if (p == nullptr)
    return "-";
  std::string s = opstring(p->op);
  char buf[64];
  switch (generic(p->op)) {
  case CNST:
    if (optype(p->op) == F)
      snprintf(buf, sizeof buf, " %Lg", p->u.value.fltval);
    else if (optype(p->op) == I)
      snprintf(buf, sizeof buf, " %lld", p->u.value.intval);
    else
      snprintf(buf, sizeof buf, " %llu", p->u.value.unsval);
    s += buf;
    break;
  case ADDRG: case ADDRF: case ADDRL:
    s += " " + symname(p->u.sym);
    break;
  case FIELD:
    s += std::string(".") + p->u.fieldref->name;
    break;
  }
  if (p->kids[0] || p->kids[1]) {
    s += "(" + form(p->kids[0]);
    if (p->kids[1])
      s += "," + form(p->kids[1]);
    s += ")";
  }
  return s;
}

inline Symbol *global(const char *name, Type *ty, int sclass = AUTO) {
  const char *n = internstring(name);
  // A name that already exists is reused: its type and storage class are overwritten in place, so
  // trees that refer to the symbol see the change.
  Symbol *p = findsymbol(n, globaltab);
  if (p == nullptr)
    p = addsymbol(n, &globaltab, GLOBAL, ARENA_PERMANENT);
  p->type = ty;
  p->sclass = sclass;
  return p;
}

inline Type *fn(Type *ret, Type *param) {
  // The null pointer ends the parameter list, giving a prototype with exactly one parameter.
  return functype(ret, param, nullptr);
}

// struct S { int a; unsigned b:3; int c:3; double d; }
inline Type *structS() {
  // Built once and kept, so s, ps and the functions that take or return the struct share one type
  // object.
  static Type *ty;
  if (ty)
    return ty;
  ty = newtag(STRUCT, internstring("S"));
  Field *a = addfield(internstring("a"), ty, inttype);
  Field *b = addfield(internstring("b"), ty, unsignedtype);
  Field *c = addfield(internstring("c"), ty, inttype);
  Field *d = addfield(internstring("d"), ty, doubletype);
  // Layout is filled in by hand: a at 0, b and c together in the unit at 4, d at 8. The size is 8
  // + 8 = 16, a multiple of the alignment 8.
  a->offset = 0;
  b->offset = c->offset = 4;
  b->width = c->width = 3;
  // c starts where b ends: 1 + 3 = 4.
  b->lowbit = 1;
  c->lowbit = 4;
  d->offset = 8;
  ty->size = 16;
  ty->align = 8;
  // Marks the tag as defined, so the struct counts as complete.
  ty->u.sym->defined = 1;
  return ty;
}

inline void setupglobals() {
  static int done;
  static char name[] = "compiler";
  static char *argv[] = {name, nullptr};
  // A target record must be in place before its address hook is set below; nullIR serves when none
  // has been chosen.
  if (IR == nullptr)
    IR = &nullIR;
  // Must come before the globals, whose declarations use the basic types.
  setuptypes(1, argv);
  IR->address = recordaddress;
  // The types and the hook are set on each call, the globals only on the first, when done is still
  // 0.
  if (done++)
    return;
  global("i", inttype);
  global("j", inttype);
  global("u", unsignedtype);
  global("c", chartype);
  global("uc", unsignedchartype);
  global("l", longtype);
  global("ul", unsignedlongtype);
  global("f", floattype);
  global("d", doubletype);
  global("p", pointerto(inttype));
  global("q", pointerto(inttype));
  global("vp", voidptype);
  global("pci", pointerto(qualify(CONST, inttype)));
  global("pcv", pointerto(qualify(VOLATILE, inttype)));
  global("ci", qualify(CONST, inttype));
  global("a", arrayof(inttype, 10, 0));
  global("r", inttype, REGISTER);
  global("fn", fn(inttype, inttype), EXTERN);
  global("fc", fn(inttype, chartype), EXTERN);
  global("ufn", fn(unsignedtype, inttype), EXTERN);
  global("dfn", fn(doubletype, inttype), EXTERN);
  global("ffn", fn(floattype, inttype), EXTERN);
  global("vfn", fn(voidtype, inttype), EXTERN);
  global("s", structS());
  global("ps", pointerto(structS()));
  global("pf", pointerto(fn(inttype, inttype)));
  // Declared without a prototype, so calls with any number of arguments are accepted.
  global("h1", functionof(inttype, nullptr, 1), EXTERN);
  global("T", inttype, TYPEDEF);
}

// Makes text the compiler's input and reads its first token.
inline void startat(const std::string &text) {
  testinput::feedinput(text + "\n");
  // The parsing functions start from curtok, so the first token has to be loaded before one is
  // called.
  curtok = gettoken();
}

// For a null tree, form is `-` and type is empty.
struct Result {
  Tree *tree;
  std::string form, type, messages;
};

// Parses text as a comma expression, in a constant context when asked,
// and captures the diagnostics.
inline Result parse(const std::string &text, bool inconst = false,
                    bool effect = false) {
  // The first token is read before capture begins, so messages holds only what is reported after
  // that.
  startat(text);
  testing::internal::CaptureStderr();
  // The bool adds 1 or 0 to the counter, and the same amount is taken off after parsing.
  constcontext += inconst;
  Tree *t = effect ? effectexpr(0) : commaexpr(0);
  constcontext -= inconst;
  Result r;
  r.messages = testing::internal::GetCapturedStderr();
  r.tree = t;
  r.form = form(t);
  r.type = t ? typetext(t->type) : "";
  return r;
}

struct ExprTest : testing::Test {
  void SetUp() override {
    setupglobals();
    errcnt = 0;
    // Reaching the limit ends the process, so it is set far above the number of errors these
    // tables provoke.
    errorlimit = 1000000;
    nowarn = 0;
    warnlevel = 0;
    constcontext = castdepth = 0;
    nullcheck = ptrcheck = nullptr;
  }
  // Resets again after the test, so that flags such as ptrcheck do not leak into other suites in
  // the same program.
  void TearDown() override { SetUp(); }
};

}  // namespace exprtest

#endif
