// Symbols: scopes and visibility, constant interning, constant text,
// labels, generated names, temporaries and use records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "error.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "ops.h"
#include "output.h"
#include "sym.h"
#include "target.h"
#include "types.h"
#include "testinput.h"

namespace {

using testinput::usenulltypes;

// Records which symbols the back end was asked to name or allocate.
std::vector<Symbol *> named, allocated;
// The back end record takes plain function pointers, which cannot carry a test object, so the two
// hooks append to file-level vectors that SetUp empties.
void recordname(Symbol *p) { named.push_back(p); }
void recordlocal(Symbol *p) { allocated.push_back(p); }

// Replaces two back end operations with recorders for the length of each test. Types and global
// symbols survive from one test to the next, which is why the tests declare globals under names of
// their own, such as sv_x and ds_x.
struct Symbols : testing::Test {
  static void SetUpTestSuite() { usenulltypes(); }
  void SetUp() override {
    errcnt = 0;
    nowarn = 0;
    warnlevel = 0;
    mainfile = curfile = nullptr;
    tokenloc = {nullptr, 0, 7};
    named.clear();
    allocated.clear();
    // Copies the whole record, so TearDown undoes both replacements with one assignment.
    saved = *IR;
    IR->namesymbol = recordname;
    IR->local = recordlocal;
  }
  void TearDown() override {
    *IR = saved;
    warnlevel = 0;
    errcnt = 0;
    // Every openscope in a test needs its closescope; a scope left open would change the level at
    // which the next test starts.
    EXPECT_EQ(level, GLOBAL);
    EXPECT_EQ(identtab, globaltab);
  }
  BackEndInterface saved;
};

// The members share storage, so all of it is cleared first and no stale bytes remain beside the
// int.
Value intvalue(int n) {
  Value v;
  memset(&v, 0, sizeof v);
  v.intval = n;
  return v;
}

// Takes a long double so that differences finer than double precision reach the constant table
// unrounded.
Value fltvalue(long double d) {
  Value v;
  memset(&v, 0, sizeof v);
  v.fltval = d;
  return v;
}

Value ptrvalue(const void *p) {
  Value v;
  memset(&v, 0, sizeof v);
  v.ptrval = (void *)p;
  return v;
}

// The table is passed by address because a declaration at a deeper level replaces identtab with a
// new table. Symbols inside a function come from the function arena, while globals need storage
// that lasts.
Symbol *declare(const char *name, int lev) {
  Symbol *p = addsymbol(internstring(name), &identtab, lev,
                        lev > GLOBAL ? ARENA_FUNCTION : ARENA_PERMANENT);
  p->sclass = AUTO;
  p->type = inttype;
  return p;
}

// While visiting, tokenloc holds the symbol's own source position, so the entry shows both the
// visiting order and the line, as in "v_c@12".
void collect(Symbol *p, void *cl) {
  auto *seen = (std::vector<std::string> *)cl;
  seen->push_back(std::string(p->name) + "@" + std::to_string(tokenloc.y));
}

}  // namespace

// It takes two openscope calls to get from GLOBAL to LOCAL. Nothing is declared at the level
// between, so it never gets a table and the outer table of LOCAL is globaltab itself.
TEST_F(Symbols, ScopesAndVisibility) {
  Symbol *g = declare("sv_x", GLOBAL);
  openscope();
  openscope();
  EXPECT_EQ(level, LOCAL);
  EXPECT_EQ(identtab, globaltab);  // no table until something is declared
  Symbol *l = declare("sv_x", level);
  Symbol *y = declare("sv_y", level);
  EXPECT_EQ(identtab->level, LOCAL);
  EXPECT_EQ(identtab->outer, globaltab);
  EXPECT_EQ(findsymbol(internstring("sv_x"), identtab), l);
  EXPECT_EQ(findsymbol(internstring("sv_x"), globaltab), g);
  EXPECT_EQ(identtab->lastsym, y);
  EXPECT_EQ(y->chain, l);
  EXPECT_EQ(l->chain, g);  // the chain continues into the enclosing scope
  openscope();
  EXPECT_EQ(findsymbol(internstring("sv_y"), identtab), y);
  closescope();
  closescope();
  EXPECT_EQ(identtab, globaltab);
  EXPECT_EQ(findsymbol(internstring("sv_x"), identtab), g);
  EXPECT_EQ(findsymbol(internstring("sv_y"), identtab), nullptr);
  // Closes the first of the scopes opened above, which brings the level back to GLOBAL.
  closescope();
  EXPECT_EQ(findsymbol(internstring("sv_none"), identtab), nullptr);
}

// Deep scopes: each lookup sees the innermost declaration of the name in
// its own chain of tables (identifiers and tags apart), and closing a
// scope uncovers the one beneath it.
TEST_F(Symbols, DeepScopesAndShadowing) {
  enum { DEPTH = 3000 };
  const char *x = internstring("ds_x"), *y = internstring("ds_y");
  Symbol *g = declare("ds_x", GLOBAL);
  std::vector<Symbol *> inner;
  for (int i = 0; i < DEPTH; i++) {
    openscope();
    // Only even scopes redeclare the name. Odd ones repeat the previous symbol, so inner[i] is
    // what a lookup must find with scope i innermost, whether or not that scope declared it.
    if (i % 2 == 0)
      inner.push_back(declare("ds_x", level));
    else
      inner.push_back(inner.back());
    // Scope 10 is even, so it declares the name both as an identifier and as a tag, and the two
    // must be different symbols.
    if (i == 10)
      addsymbol(x, &tagtab, level, ARENA_FUNCTION);
  }
  EXPECT_EQ(findsymbol(x, identtab), inner.back());
  EXPECT_EQ(findsymbol(y, identtab), nullptr);
  Symbol *tag = findsymbol(x, tagtab);
  ASSERT_NE(tag, nullptr);
  EXPECT_NE(tag, inner[10]);
  // Each lookup runs before its scope is closed, so the tag is still visible at i = 10 and gone at
  // i = 9.
  for (int i = DEPTH - 1; i >= 0; i--) {
    EXPECT_EQ(findsymbol(x, identtab), inner[i]) << i;
    EXPECT_EQ(findsymbol(x, tagtab), i >= 10 ? tag : nullptr) << i;
    closescope();
  }
  EXPECT_EQ(findsymbol(x, identtab), g);
  EXPECT_EQ(findsymbol(x, tagtab), nullptr);
}

// Many names in one table, and constants of many values, stay distinct.
TEST_F(Symbols, LargeTables) {
  enum { N = 20000 };
  std::vector<Symbol *> globals;
  for (int i = 0; i < N; i++)
    globals.push_back(declare(("lt_" + std::to_string(i)).c_str(), GLOBAL));
  for (int i = 0; i < N; i += 7)
    EXPECT_EQ(findsymbol(internstring(("lt_" + std::to_string(i)).c_str()),
                         globaltab),
              globals[i]);
  // These values all have the same low eight bits, so a table that hashed on those bits would have
  // to separate them by comparing values.
  for (int i = 0; i < N; i += 5)
    EXPECT_EQ(intconstsym(i * 256)->u.c.value.intval, i * 256);
  EXPECT_EQ(intconstsym(512), intconstsym(512));
}

TEST_F(Symbols, VisitNewestFirstAtOneLevel) {
  SymbolTable *tp = newtable(nullptr, GLOBAL);
  const char *names[] = {"v_a", "v_b", "v_c"};
  for (int i = 0; i < 3; i++)
    addsymbol(internstring(names[i]), &tp, GLOBAL, ARENA_FUNCTION)->src.y =
        10 + i;
  // Declaring at LOCAL makes tp point to a new inner table, so the first visit has to walk outward
  // to reach the GLOBAL one.
  addsymbol(internstring("v_inner"), &tp, LOCAL, ARENA_FUNCTION)->src.y = 20;
  std::vector<std::string> seen;
  visitsymbols(tp, GLOBAL, collect, &seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"v_c@12", "v_b@11", "v_a@10"}));
  EXPECT_EQ(tokenloc.y, 7);  // restored
  seen.clear();
  visitsymbols(tp, LOCAL, collect, &seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"v_inner@20"}));
  seen.clear();
  visitsymbols(tp, PARAM, collect, &seen);  // no table at that level
  EXPECT_TRUE(seen.empty());
}

// Moving the middle symbol must relink its neighbours, leaving c chained to a, and b's own chain
// must end in its new table. Moving it again dies because it is no longer in the source table.
TEST_F(Symbols, MoveSymbol) {
  SymbolTable *from = newtable(nullptr, GLOBAL), *to = newtable(nullptr, GLOBAL);
  Symbol *a = addsymbol(internstring("m_a"), &from, GLOBAL, ARENA_FUNCTION);
  Symbol *b = addsymbol(internstring("m_b"), &from, GLOBAL, ARENA_FUNCTION);
  Symbol *c = addsymbol(internstring("m_c"), &from, GLOBAL, ARENA_FUNCTION);
  EXPECT_EQ(movesymbol(internstring("m_b"), from, to), b);
  EXPECT_EQ(findsymbol(internstring("m_b"), from), nullptr);
  EXPECT_EQ(findsymbol(internstring("m_b"), to), b);
  EXPECT_EQ(c->chain, a);
  EXPECT_EQ(to->lastsym, b);
  EXPECT_EQ(b->chain, nullptr);
  EXPECT_DEATH(movesymbol(internstring("m_b"), from, to), "\\*q");
}

TEST_F(Symbols, LevelAssertions) {
  // Death tests run the statement in a child process, so the level here is untouched.
  EXPECT_DEATH(closescope(), "level >= GLOBAL");
  SymbolTable *tp = newtable(nullptr, LOCAL);
  EXPECT_DEATH(addsymbol(internstring("la"), &tp, PARAM, ARENA_FUNCTION),
               "level == 0 \\|\\| level >= tp->level");
  // Level 0 installs into the table as it is.
  Symbol *p = addsymbol(internstring("la"), &tp, 0, ARENA_FUNCTION);
  EXPECT_EQ(p->scope, 0);
  EXPECT_EQ(tp->level, LOCAL);
}

// The count is checked when a block closes, and only from warning level 2 up: 128 names warn at
// level 2 but not at level 1, and 127 never exceed the limit.
TEST_F(Symbols, BlockSizeWarning) {
  struct {
    int warnlevel, count;
    const char *want;
  } rows[] = {
      {2, 128, "7: warning: more than 127 identifiers declared in a block\n"},
      {3, 200, "7: warning: more than 127 identifiers declared in a block\n"},
      {2, 127, ""},
      {1, 128, ""},
  };
  for (auto &r : rows) {
    warnlevel = r.warnlevel;
    openscope();
    openscope();
    for (int i = 0; i < r.count; i++)
      declare(formatstring("bw_%d", i), level);
    testing::internal::CaptureStderr();
    // Only the inner scope, which holds the declarations, is closed while output is captured.
    closescope();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), r.want)
        << r.warnlevel << " " << r.count;
    closescope();
  }
}

TEST_F(Symbols, IntegerAndStringConstants) {
  Symbol *five = intconstsym(5);
  EXPECT_EQ(intconstsym(5), five);
  // Qualifiers do not make a new constant, but a different type does, even when the value is the
  // same.
  EXPECT_EQ(internconst(qualify(CONST, inttype), intvalue(5)), five);
  EXPECT_NE(internconst(unsignedtype, intvalue(5)), five);
  EXPECT_NE(internconst(longtype, intvalue(5)), five);
  EXPECT_NE(intconstsym(5 + 256), five);  // same bucket, other value
  EXPECT_STREQ(five->name, "5");
  EXPECT_EQ(five->scope, CONSTANTS);
  EXPECT_EQ(five->sclass, STATIC);
  EXPECT_EQ(five->type, inttype);
  EXPECT_TRUE(five->defined);

  Symbol *s = stringconst("abc");
  // An array at another address with the same characters must give the same symbol, so strings are
  // matched by content.
  char copy[] = "abc";
  EXPECT_EQ(stringconst(copy), s);
  EXPECT_STREQ(s->name, "abc");
  // The length is 4: three characters and the terminating null.
  EXPECT_EQ(s->type, arrayof(chartype, 4, 0));
  ASSERT_NE(s->u.c.loc, nullptr);
  EXPECT_TRUE(s->u.c.loc->generated);
  EXPECT_EQ(s->u.c.loc->sclass, STATIC);
  EXPECT_EQ(s->u.c.loc->scope, GLOBAL);
  EXPECT_NE(stringconst("abd"), s);
  EXPECT_NE(stringconst("ab"), s);
}

// Comparing with == would be wrong at both ends: it calls 0.0 and -0.0 equal although they need
// separate constants, and it never matches NaN, so each NaN gets a new symbol. 1e-50 would become
// zero if rounded to float, yet must stay distinct.
TEST_F(Symbols, FloatingConstants) {
  long double nan = std::numeric_limits<long double>::quiet_NaN();
  Symbol *one = internconst(doubletype, fltvalue(1.0));
  EXPECT_EQ(internconst(doubletype, fltvalue(1.0)), one);
  EXPECT_NE(internconst(floattype, fltvalue(1.0)), one);
  EXPECT_STREQ(one->name, "1");
  Symbol *zero = internconst(doubletype, fltvalue(0.0));
  Symbol *negzero = internconst(doubletype, fltvalue(-0.0L));
  EXPECT_NE(zero, negzero);
  EXPECT_EQ(internconst(doubletype, fltvalue(0.0)), zero);
  EXPECT_EQ(internconst(doubletype, fltvalue(-0.0L)), negzero);
  // Values that look equal in single precision are still different.
  EXPECT_NE(internconst(doubletype, fltvalue(1e-50L)), zero);
  EXPECT_NE(internconst(doubletype, fltvalue(-1e-50L)), negzero);
  // The difference of 1e-18 is lost in a double, so the constants are distinct only where long
  // double is wider.
  EXPECT_NE(internconst(longdoubletype, fltvalue(1.0L + 1e-18L)),
            internconst(longdoubletype, fltvalue(1.0L)));
  EXPECT_NE(internconst(doubletype, fltvalue(nan)),
            internconst(doubletype, fltvalue(nan)));
  // Floating constants live in memory on the null target: not named.
  named.clear();
  internconst(doubletype, fltvalue(2.75));
  EXPECT_TRUE(named.empty());
  // A constant already in the table would come back without being named again, so the value must
  // be one not used before.
  Symbol *seven = intconstsym(7000001);
  EXPECT_EQ(named, std::vector<Symbol *>{seven});
}

// Unsigned values print in decimal up to 0x7FFF, that is 32767, and in hexadecimal from 0x8000.
// Arrays of any char type print their characters, while other arrays print as an address.
TEST_F(Symbols, ConstantText) {
  int ints[3] = {};
  void (*fn)() = nullptr;
  Value f = ptrvalue(nullptr);
  f.fnval = fn;
  struct {
    Type *ty;
    Value v;
    const char *want;
  } rows[] = {
      {inttype, intvalue(-3), "-3"},
      {qualify(CONST, inttype), intvalue(-2147483647 - 1), "-2147483648"},
      {unsignedtype, intvalue(7), "7"},
      {unsignedtype, intvalue(0x7FFF), "32767"},
      {unsignedtype, intvalue(0x8000), "0x8000"},
      {unsignedlongtype, intvalue(-1), "0xffffffff"},
      {doubletype, fltvalue(1.5), "1.5"},
      {floattype, fltvalue(1e10), "1e+10"},
      {longdoubletype, fltvalue(-0.0L), "-0"},
      {arrayof(chartype, 3, 0), ptrvalue("hi"), "hi"},
      {arrayof(signedchartype, 3, 0), ptrvalue("hs"), "hs"},
      {arrayof(unsignedchartype, 3, 0), ptrvalue("hu"), "hu"},
      {arrayof(inttype, 3, 0), ptrvalue(ints), formatstring("%p", ints)},
      {voidptype, ptrvalue(nullptr), "0"},
      {voidptype, ptrvalue((void *)0x10), "0x10"},
      {functionof(inttype, nullptr, 1), f, "0"},
  };
  for (auto &r : rows)
    EXPECT_STREQ(constanttext(r.ty, r.v), r.want) << r.want;
  // The text comes back interned, so equal results can be compared by pointer.
  EXPECT_EQ(constanttext(inttype, intvalue(42)), internstring("42"));
}

TEST_F(Symbols, Labels) {
  // Returns the first of three consecutive numbers, n to n + 2, so the next request starts at n +
  // 3.
  int n = newlabels(3);
  EXPECT_EQ(newlabels(1), n + 3);
  labeltab = newtable(nullptr, LABELS);
  Symbol *p = labelsymbol(n);
  EXPECT_EQ(labelsymbol(n), p);
  EXPECT_NE(labelsymbol(n + 256), p);  // same bucket
  EXPECT_EQ(p->name, interndecimal(n));
  EXPECT_EQ(p->scope, LABELS);
  EXPECT_TRUE(p->generated);
  EXPECT_EQ(p->u.l.label, n);
  // Two distinct labels were created; the repeated lookup of n did not name its symbol again.
  EXPECT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0], p);
  labeltab = nullptr;
}

TEST_F(Symbols, GeneratedNamesAndTemporaries) {
  Symbol *g = newgenerated(STATIC, inttype, GLOBAL);
  Symbol *h = newgenerated(AUTO, inttype, LOCAL);
  // The name is a decimal number from a counter shared by both calls, whatever the scope or
  // storage class.
  EXPECT_EQ(atoi(h->name), atoi(g->name) + 1);
  EXPECT_EQ(g->scope, GLOBAL);
  EXPECT_EQ(h->scope, LOCAL);
  EXPECT_TRUE(g->generated && h->generated);
  EXPECT_EQ(g->sclass, STATIC);
  EXPECT_EQ(named, std::vector<Symbol *>{g});  // only file-scope ones

  Symbol *early = maketemp(AUTO, inttype);
  EXPECT_EQ(early->scope, LOCAL);  // never below the function's outer block
  openscope();
  openscope();  // entering LOCAL restarts the numbering
  Symbol *t1 = maketemp(REGISTER, doubletype);
  openscope();
  // The type follows from the operator's suffix and the size, U with 2 bytes giving unsigned
  // short. Unlike maketemp, this also marks the symbol defined and has the back end allocate it,
  // which is why allocated holds only t2.
  Symbol *t2 = basictemp(AUTO, ADD + U, 2);
  EXPECT_STREQ(t1->name, "1");
  EXPECT_STREQ(t2->name, "2");
  EXPECT_EQ(t1->scope, LOCAL);
  EXPECT_EQ(t2->scope, LOCAL + 1);
  EXPECT_TRUE(t1->temporary && t1->generated && !t1->defined);
  EXPECT_EQ(t1->sclass, REGISTER);
  EXPECT_EQ(t2->type, unsignedshorttype);
  EXPECT_TRUE(t2->defined && t2->temporary);
  EXPECT_EQ(allocated, std::vector<Symbol *>{t2});
  closescope();
  closescope();
  closescope();
}

// An EXTERN support symbol is entered in the global table, where later lookups find it. A STATIC
// one stays out of the table, so its name cannot be found there, though the back end still names
// it.
TEST_F(Symbols, SupportSymbols) {
  Symbol *e = supportsymbol(EXTERN, "sup_extern", inttype);
  Symbol *s = supportsymbol(STATIC, "sup_static", voidptype);
  EXPECT_EQ(findsymbol(internstring("sup_extern"), globaltab), e);
  EXPECT_EQ(findsymbol(internstring("sup_static"), globaltab), nullptr);
  EXPECT_EQ(s->name, internstring("sup_static"));
  EXPECT_EQ(e->scope, GLOBAL);
  EXPECT_EQ(s->scope, GLOBAL);
  EXPECT_TRUE(e->defined && s->defined);
  EXPECT_EQ(e->sclass, EXTERN);
  EXPECT_EQ(named, (std::vector<Symbol *>{e, s}));
}

TEST_F(Symbols, UseRecords) {
  Symbol *p = declare("use_x", GLOBAL);
  SourceLocation loc = {"u.c", 3, 4};
  noteuse(p, loc);
  // Changing the same variable between calls shows that noteuse copies the location: the first
  // record must still say 4.
  loc.y = 5;
  noteuse(p, loc);
  ASSERT_EQ(listlength(p->uselist), 2);
  auto **uses = (SourceLocation **)listtovector(&p->uselist, ARENA_PERMANENT);
  EXPECT_EQ(uses[0]->y, 4);
  EXPECT_EQ(uses[1]->y, 5);
  EXPECT_STREQ(uses[1]->file, "u.c");

  int before = listlength(uselocs);
  // Adds one entry to each of two parallel lists, so a location and its symbol sit at the same
  // position. Here the pointer to the location is stored, not a copy, and the symbol is the one
  // most recently declared in globaltab.
  notepoint(globaltab, &loc);
  EXPECT_EQ(listlength(uselocs), before + 1);
  EXPECT_EQ(listlength(usesyms), before + 1);
  EXPECT_EQ(uselocs->item, &loc);  // the list's last node
  EXPECT_EQ(usesyms->item, p);
}

TEST_F(Symbols, TypedefNames) {
  // An array of 77 shorts is unusual enough that no typedef for it should exist beforehand.
  Type *ty = arrayof(shorttype, 77, 0);
  EXPECT_EQ(typedefname(ty), nullptr);
  Symbol *obj = declare("td_obj", GLOBAL);
  obj->type = ty;  // an object of the type is not a name for it
  EXPECT_EQ(typedefname(ty), nullptr);
  Symbol *outer = declare("td_outer", GLOBAL);
  outer->sclass = TYPEDEF;
  outer->type = ty;
  EXPECT_EQ(typedefname(ty), outer);
  openscope();
  Symbol *inner = declare("td_inner", level);
  inner->sclass = TYPEDEF;
  inner->type = ty;
  // The search begins in the innermost scope, so the inner name wins until its scope is closed.
  EXPECT_EQ(typedefname(ty), inner);
  closescope();
  EXPECT_EQ(typedefname(ty), outer);
}
