// Types: construction identity, printing, compatibility, composition,
// promotions, messages, and the metric options (one child process each,
// because the basic types are built once per process).
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

// Checks how types are built, shared, printed, compared and merged, and how command-line options
// change the basic ones. Types are mostly compared by pointer, because equal constructions are
// meant to give the same object. The Types tests share one set of basic types for the null target,
// and their fixture resets the error and position globals before each test. The TypeMetrics tests
// need other basic types, which can be built only once per process, so each case starts a child,
// runs setuptypes there and reports through the exit code.
std::string words(Type *ty) { return testinput::typetext(ty); }

Type *cnst(Type *ty) { return qualify(CONST, ty); }

// Only the globals are reset between tests; tags, typedefs and cached types made by one test are
// still there for the next. Tests that complete a named tag therefore use names of their own, or
// newtag would report a redefinition.
struct Types : testing::Test {
  static void SetUpTestSuite() { usenulltypes(); }
  void SetUp() override {
    errcnt = 0;
    nowarn = 0;
    warnlevel = 0;
    mainfile = curfile = nullptr;
    // With no file name set, messages start with the bare line number, here 7. Tags remember the
    // position too, hence "defined at 7" in the expected texts.
    tokenloc = {nullptr, 0, 7};
  }
  void TearDown() override {
    warnlevel = 0;
    errcnt = 0;
  }
  // Runs f and returns what it printed on the standard error stream.
  static std::string diagnostics(const std::function<void()> &f) {
    // Google Test allows one capture of the stream at a time, so f must not call diagnostics
    // itself.
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }
};

// A complete struct tag at file scope with the given size.
Type *completetag(int op, const char *name, int size) {
  Type *ty = newtag(op, internstring(name));
  // The nonzero size is what keeps "incomplete" out of the printed type; setting defined is not
  // enough, as tpair shows in TagsAndFields. The defined mark makes a later newtag with the same
  // name and scope a redefinition.
  ty->size = size;
  ty->align = 4;
  ty->u.sym->defined = 1;
  return ty;
}

Symbol *typedefsym(const char *name, Type *ty) {
  // The printers find a typedef name through its type, so the symbol has to be entered in
  // identtab. It stays there for later tests, which matters if ty is a shared type such as
  // charptype.
  Symbol *p = addsymbol(internstring(name), &identtab, level, ARENA_PERMANENT);
  p->sclass = TYPEDEF;
  p->type = ty;
  return p;
}

}  // namespace

TEST_F(Types, ConstructionIsShared) {
  EXPECT_EQ(pointerto(inttype), pointerto(inttype));
  EXPECT_EQ(arrayof(inttype, 10, 0), arrayof(inttype, 10, 0));
  // Arrays without a size and functions are new objects on each call, so pointer comparison says
  // nothing about them; sametype has to be used instead.
  EXPECT_NE(arrayof(inttype, 0, 0), arrayof(inttype, 0, 0));
  EXPECT_NE(functionof(inttype, nullptr, 1), functionof(inttype, nullptr, 1));
  EXPECT_EQ(cnst(inttype), cnst(inttype));
  // The order in which qualifiers are added does not matter: both ways end in one node whose op is
  // CONST + VOLATILE, and unqual removes both at once.
  EXPECT_EQ(cnst(qualify(VOLATILE, inttype)),
            qualify(VOLATILE, cnst(inttype)));
  EXPECT_EQ(cnst(qualify(VOLATILE, inttype))->op, CONST + VOLATILE);
  EXPECT_EQ(unqual(cnst(qualify(VOLATILE, inttype))), inttype);
  EXPECT_EQ(voidptype, pointerto(voidtype));
  EXPECT_EQ(charptype, pointerto(chartype));
  EXPECT_EQ(funcptype->type->op, FUNCTION);
  // Ten ints of 4 bytes give 40. The last argument is an alignment, and 8 on the next line
  // overrides the 1 of char.
  EXPECT_EQ(arrayof(inttype, 10, 0)->size, 40);
  EXPECT_EQ(arrayof(chartype, 3, 8)->align, 8);
  EXPECT_EQ(errcnt, 0);
}

TEST_F(Types, BasicTypesOfTheNullTarget) {
  // Sizes and alignments repeat the null target's metrics, and addressed repeats the outofline
  // number: long is 8/8/1 there and so is addressed here, while int is 4/4/0 and is not.
  struct {
    Type *ty;
    const char *name;
    int op, size, align, addressed;
  } rows[] = {
      {chartype, "char", INT, 1, 1, 0},
      {signedchartype, "signed char", INT, 1, 1, 0},
      {unsignedchartype, "unsigned char", UNSIGNED, 1, 1, 0},
      {shorttype, "short", INT, 2, 2, 0},
      {unsignedshorttype, "unsigned short", UNSIGNED, 2, 2, 0},
      {inttype, "int", INT, 4, 4, 0},
      {unsignedtype, "unsigned int", UNSIGNED, 4, 4, 0},
      {longtype, "long int", INT, 8, 8, 1},
      {unsignedlongtype, "unsigned long", UNSIGNED, 8, 8, 1},
      {longlongtype, "long long int", INT, 8, 8, 1},
      {unsignedlonglongtype, "unsigned long long", UNSIGNED, 8, 8, 1},
      {floattype, "float", FLOAT, 4, 4, 1},
      {doubletype, "double", FLOAT, 8, 8, 1},
      {longdoubletype, "long double", FLOAT, 16, 16, 1},
      {voidtype, "void", VOID, 0, 0, 0},
  };
  for (auto &r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(words(r.ty), r.name);
    EXPECT_EQ(r.ty->op, r.op);
    EXPECT_EQ(r.ty->size, r.size);
    EXPECT_EQ(r.ty->align, r.align);
    EXPECT_EQ(r.ty->u.sym->addressed, (unsigned)r.addressed);
    // The symbols of the basic types live in the tag table under the printed name, multi-word
    // names included.
    EXPECT_EQ(findsymbol(internstring(r.name), tagtab), r.ty->u.sym);
  }
  EXPECT_EQ(inttype->u.sym->u.range.max.intval, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int constant.
  EXPECT_EQ(inttype->u.sym->u.range.min.intval, -2147483647 - 1);
  EXPECT_EQ(longtype->u.sym->u.range.max.intval, 2147483647);
  EXPECT_EQ(chartype->u.sym->u.range.max.intval, 127);
  EXPECT_EQ(chartype->u.sym->u.range.min.intval, -128);
  EXPECT_EQ(unsignedshorttype->u.sym->u.range.max.unsval, 0xFFFFu);
  EXPECT_EQ(unsignedlongtype->u.sym->u.range.max.unsval, 0xFFFFFFFFu);
  EXPECT_EQ(floattype->u.sym->u.range.max.fltval, FLT_MAX);
  EXPECT_EQ(doubletype->u.sym->u.range.max.fltval, DBL_MAX);
  EXPECT_EQ(longdoubletype->u.sym->u.range.max.fltval, LDBL_MAX);
  EXPECT_EQ(doubletype->u.sym->u.range.min.fltval, -DBL_MAX);
  Symbol *ptr = voidptype->u.sym;
  EXPECT_STREQ(ptr->name, "T*");
  EXPECT_EQ(ptr->u.range.max.unsval, 0xFFFFFFFFu);
  // Pointers are 4 bytes aligned to 4 on this target, so the int pair matches and no separate
  // integer types are made for them.
  EXPECT_EQ(uptrtype, unsignedtype);
  EXPECT_EQ(sptrtype, inttype);
  EXPECT_EQ(widechar, unsignedshorttype);
}

TEST_F(Types, Words) {
  Type *s = completetag(STRUCT, "wpoint", 8);
  Type *u = newtag(UNION, internstring("wopen"));
  Type *anon = completetag(STRUCT, "", 4);
  Type *anonu = completetag(UNION, "", 4);
  typedefsym("wanon_t", anonu);
  // Moves the position before the enum is made, which shows that a tag records the line of its
  // creation and not the line at which it is printed.
  tokenloc.y = 9;
  Type *e = newtag(ENUM, internstring("wcolor"));
  // In functype the return type comes first and a null ends the list. A void after other
  // parameters stands for the ellipsis, while a void alone, or no parameter, prints as (void). An
  // old-style function prints no list. Nested sized arrays merge into "3,4", but an array of
  // unknown size keeps its element array apart.
  struct {
    Type *ty;
    const char *want;
  } rows[] = {
      {pointerto(cnst(charptype)), "pointer to const pointer to char"},
      {pointerto(arrayof(arrayof(inttype, 4, 0), 3, 0)),
       "pointer to array 3,4 of int"},
      {functype(inttype, inttype, voidtype, nullptr), "int function(int,...)"},
      {functype(voidtype, nullptr), "void function(void)"},
      {functype(voidtype, voidtype, nullptr), "void function(void)"},
      {functype(chartype, pointerto(inttype), doubletype, nullptr),
       "char function(pointer to int,double)"},
      {functionof(inttype, nullptr, 1), "int function"},
      {cnst(qualify(VOLATILE, chartype)), "const volatile char"},
      {qualify(VOLATILE, inttype), "volatile int"},
      {arrayof(inttype, 0, 0), "incomplete array of int"},
      {arrayof(arrayof(inttype, 5, 0), 0, 0), "incomplete array of array 5 of int"},
      {s, "struct wpoint"},
      {u, "incomplete union wopen defined at 7"},
      {anon, "struct defined at 7"},
      {anonu, "wanon_t"},
      {e, "incomplete enum wcolor defined at 9"},
      {pointerto(functionof(voidtype, nullptr, 1)),
       "pointer to void function"},
      {nullptr, "void"},
  };
  for (auto &r : rows)
    EXPECT_EQ(words(r.ty), r.want);
  EXPECT_EQ(errcnt, 0);
}

TEST_F(Types, DeclarationStrings) {
  Type *s = completetag(STRUCT, "dnode", 8);
  Type *anon = completetag(STRUCT, "", 4);
  Type *fp = pointerto(functype(voidtype, inttype, nullptr));
  Type *named = completetag(STRUCT, "", 4);
  typedefsym("dnamed_t", named);
  typedefsym("dhandler_t", fp);
  typedefsym("dstr_t", charptype);
  // The name sits in the middle of the declaration: a pointer to an array needs parentheses
  // because [] binds tighter than *, and a const pointer has its qualifier after the star. Where a
  // typedef names the type, its name replaces the spelling, also inside an array as in dhandler_t
  // v[2].
  struct {
    Type *ty;
    const char *name, *want;
  } rows[] = {
      {pointerto(arrayof(inttype, 10, 0)), "p", "int (*p)[10]"},
      {arrayof(arrayof(inttype, 4, 0), 3, 0), "a", "int a[3][4]"},
      {arrayof(inttype, 0, 0), "a", "int a[]"},
      {pointerto(pointerto(chartype)), "argv", "char **argv"},
      {pointerto(cnst(chartype)), "s", "const char *s"},
      {cnst(charptype), "p", "char *const p"},
      {cnst(inttype), "n", "const int n"},
      {cnst(inttype), "", "const int"},
      {functype(inttype, inttype, voidtype, nullptr), "f", "int f(int, ...)"},
      {functype(voidtype, nullptr), "f", "void f(void)"},
      {functype(voidtype, voidtype, nullptr), "f", "void f(void)"},
      {functionof(inttype, nullptr, 1), "f", "int f()"},
      {pointerto(functype(voidtype, nullptr)), "fp", "void (*fp)(void)"},
      {functype(pointerto(inttype), pointerto(cnst(chartype)), unsignedtype,
                nullptr),
       "g", "int *g(const char *, unsigned int)"},
      {pointerto(s), "n", "struct dnode *n"},
      {s, "", "struct dnode"},
      {named, "x", "dnamed_t x"},
      {fp, "h", "dhandler_t h"},
      {arrayof(fp, 2, 0), "v", "dhandler_t v[2]"},
      // Pointers to characters are spelled out even with a typedef.
      {charptype, "c", "char *c"},
      {unsignedlonglongtype, "", "unsigned long long"},
  };
  for (auto &r : rows)
    EXPECT_STREQ(declstring(r.ty, internstring(r.name)), r.want);
  // A structure with neither tag nor typedef is printed under its generated name. That name
  // depends on what was made before, so the expected text is put together from the symbol.
  EXPECT_EQ(diagnostics([&] {
              EXPECT_STREQ(declstring(pointerto(anon), "q"),
                           formatstring("struct %s *q", anon->u.sym->name));
            }),
            "7: warning: unnamed struct in prototype\n");
}

TEST_F(Types, DeclarationOutput) {
  // Zeroed symbols with just a name, a storage class and, for the functions, a type. declout takes
  // the type as an argument, while protoout takes it from the symbol.
  Symbol a = {}, e = {}, st = {}, td = {}, f = {}, g = {};
  a.name = "a", a.sclass = AUTO;
  e.name = "e", e.sclass = EXTERN;
  st.name = "s", st.sclass = STATIC;
  td.name = "t", td.sclass = TYPEDEF;
  f.name = "f", f.sclass = AUTO, f.type = functionof(inttype, nullptr, 1);
  g.name = "g", g.sclass = STATIC, g.type = functionof(inttype, nullptr, 1);
  Symbol p1 = {}, p2 = {};
  p1.type = chartype;
  p2.type = pointerto(doubletype);
  // A null ends each list; a list with nothing before it makes protoout print (void).
  Symbol *params[] = {&p1, &p2, nullptr}, *none[] = {nullptr};
  EXPECT_EQ(diagnostics([&] {
              declout(&a, arrayof(inttype, 3, 0));
              declout(&e, pointerto(inttype));
              declout(&st, doubletype);
              // A typedef prints nothing, so it has no line in the expected output.
              declout(&td, inttype);
              protoout(&f, params);
              protoout(&g, none);
            }),
            "int a[3];\n"
            "extern int *e;\n"
            "static double s;\n"
            "int f(char, double *);\n"
            "static int g(void);\n");
}

TEST_F(Types, SameType) {
  Type *e = completetag(ENUM, "senum", 4);
  // Gives the enum its underlying type, which lets it match an old-style function just as int
  // does.
  e->type = inttype;
  Type *oldf = functionof(inttype, nullptr, 1);
  // An old-style function matches a prototype only if each parameter survives the default
  // promotions: int and double do, char, const short and float do not, and neither does an
  // ellipsis. The ret value decides whether a sized and an unsized array match at the outer level;
  // below a pointer they match even with 0. Qualifiers on the parameters themselves and an array's
  // alignment make no difference.
  struct {
    Type *a, *b;
    int ret;
    bool want;
  } rows[] = {
      {oldf, functype(inttype, chartype, nullptr), 1, false},
      {oldf, functype(inttype, inttype, nullptr), 1, true},
      {functype(inttype, inttype, nullptr), oldf, 1, true},
      {oldf, functype(inttype, inttype, voidtype, nullptr), 1, false},
      {oldf, functype(inttype, floattype, nullptr), 1, false},
      {oldf, functype(inttype, doubletype, nullptr), 1, true},
      {oldf, functype(inttype, cnst(shorttype), nullptr), 1, false},
      {oldf, functype(inttype, e, nullptr), 1, true},
      {oldf, functionof(inttype, nullptr, 1), 1, true},
      {oldf, functionof(chartype, nullptr, 1), 1, false},
      {functype(inttype, cnst(inttype), nullptr),
       functype(inttype, inttype, nullptr), 1, true},
      {functype(inttype, inttype, nullptr),
       functype(inttype, inttype, inttype, nullptr), 1, false},
      {functype(inttype, inttype, nullptr),
       functype(inttype, unsignedtype, nullptr), 1, false},
      {arrayof(inttype, 0, 0), arrayof(inttype, 5, 0), 1, true},
      {arrayof(inttype, 0, 0), arrayof(inttype, 5, 0), 0, false},
      {arrayof(inttype, 3, 0), arrayof(inttype, 5, 0), 1, false},
      {pointerto(arrayof(inttype, 0, 0)), pointerto(arrayof(inttype, 5, 0)), 0,
       true},
      {arrayof(inttype, 5, 0), arrayof(inttype, 5, 8), 0, true},
      {inttype, longtype, 1, false},
      {longtype, longlongtype, 1, false},
      {inttype, cnst(inttype), 1, false},
      {pointerto(inttype), pointerto(cnst(inttype)), 1, false},
      {cnst(pointerto(oldf)),
       cnst(pointerto(functype(inttype, inttype, nullptr))), 1, true},
      {completetag(STRUCT, "sa", 4), completetag(STRUCT, "sb", 4), 1, false},
  };
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++)
    EXPECT_EQ(sametype(rows[i].a, rows[i].b, rows[i].ret), rows[i].want)
        << "row " << i;
}

TEST_F(Types, CompositeType) {
  Type *five = arrayof(inttype, 5, 0);
  // Whichever side knows the array size supplies it, and as sized arrays are shared the result is
  // the very object five.
  EXPECT_EQ(compositetype(arrayof(inttype, 0, 0), five), five);
  EXPECT_EQ(compositetype(five, arrayof(inttype, 0, 0)), five);
  EXPECT_EQ(compositetype(arrayof(inttype, 0, 0), arrayof(inttype, 0, 0))->size,
            0);
  EXPECT_EQ(compositetype(pointerto(arrayof(inttype, 0, 0)), pointerto(five)),
            pointerto(five));
  Type *open = pointerto(arrayof(inttype, 0, 0));
  // Qualifiers around a pointer are taken off, the pointers merged and the same qualifiers put
  // back, so the result is again the shared type.
  EXPECT_EQ(compositetype(cnst(open), cnst(pointerto(five))),
            cnst(pointerto(five)));
  EXPECT_EQ(compositetype(cnst(qualify(VOLATILE, open)),
                          cnst(qualify(VOLATILE, pointerto(five)))),
            cnst(qualify(VOLATILE, pointerto(five))));

  Type *oldf = functionof(inttype, nullptr, 1);
  Type *proto = functype(inttype, inttype, nullptr);
  Type *c = compositetype(oldf, proto);
  // Merging an old-style function with a prototype keeps the prototype's parameter list, the same
  // pointer and not a copy.
  EXPECT_EQ(c->u.f.params, proto->u.f.params);
  EXPECT_EQ(c->u.f.nonproto, 0u);
  c = compositetype(oldf, functionof(inttype, nullptr, 1));
  EXPECT_EQ(c->u.f.params, nullptr);
  EXPECT_EQ(c->u.f.nonproto, 1u);
  // Parameters are merged one by one. Their outer qualifiers are united, const and volatile giving
  // both, and the second pointer takes the known size 5 from the first prototype.
  c = compositetype(functype(inttype, cnst(inttype), pointerto(five), nullptr),
                    functype(inttype, qualify(VOLATILE, inttype),
                             pointerto(arrayof(inttype, 0, 0)), nullptr));
  EXPECT_EQ(words(c), "int function(const volatile int,pointer to array 5 of int)");
}

TEST_F(Types, PromotionsAndSuffixes) {
  Type *e = completetag(ENUM, "penum", 4);
  e->type = inttype;
  // Types narrower than int become int, unsigned ones included, since a 4-byte int holds all their
  // values here. float becomes double, an enum its underlying type, and qualifiers are dropped.
  struct {
    Type *ty, *want;
  } promoted[] = {
      {chartype, inttype},       {unsignedchartype, inttype},
      {cnst(shorttype), inttype}, {unsignedshorttype, inttype},
      {unsignedtype, unsignedtype}, {longtype, longtype},
      {floattype, doubletype},   {longdoubletype, longdoubletype},
      {e, inttype},              {cnst(charptype), charptype},
  };
  for (auto &r : promoted)
    EXPECT_EQ(argpromote(r.ty), r.want) << words(r.ty);
  EXPECT_EQ(signedof(unsignedtype), inttype);
  EXPECT_EQ(signedof(unsignedlongtype), longtype);
  // A type that is signed already comes back as it is.
  EXPECT_EQ(signedof(shorttype), shorttype);

  // The suffix holds only a kind and a size, so the way back is not one to one: signed char
  // returns as char, and long long as long, because both are 8 bytes here. A null back marks kinds
  // with no basic type to return to.
  struct {
    Type *ty;
    int suffix;
    Type *back;
  } suffixes[] = {
      {chartype, I + withsize(1), chartype},
      {signedchartype, I + withsize(1), chartype},
      {unsignedchartype, U + withsize(1), unsignedchartype},
      {cnst(shorttype), I + withsize(2), shorttype},
      {inttype, I + withsize(4), inttype},
      {longlongtype, I + withsize(8), longtype},
      {unsignedlonglongtype, U + withsize(8), unsignedlongtype},
      {floattype, F + withsize(4), floattype},
      {doubletype, F + withsize(8), doubletype},
      {longdoubletype, F + withsize(16), longdoubletype},
      {pointerto(doubletype), P + withsize(4), voidptype},
      {functionof(inttype, nullptr, 1), P + withsize(4), voidptype},
      {e, I + withsize(4), inttype},
      {voidtype, V, nullptr},
      {arrayof(inttype, 2, 0), B, nullptr},
      {completetag(UNION, "sunion", 4), B, nullptr},
  };
  for (auto &r : suffixes) {
    EXPECT_EQ(typesuffix(r.ty), r.suffix) << words(r.ty);
    if (r.back) {
      // The generic operator ADD is there to show that basictype looks only at the type part of
      // the operator.
      EXPECT_EQ(basictype(ADD + optype(r.suffix), opsize(r.suffix)), r.back)
          << words(r.ty);
    }
  }
}

TEST_F(Types, Predicates) {
  Type *oldf = functionof(inttype, nullptr, 1);
  EXPECT_TRUE(isvarargs(functype(inttype, inttype, voidtype, nullptr)));
  // A void counts as an ellipsis only after another parameter; alone it means an empty list.
  EXPECT_FALSE(isvarargs(functype(voidtype, voidtype, nullptr)));
  EXPECT_FALSE(isvarargs(functype(voidtype, nullptr)));
  EXPECT_FALSE(isvarargs(oldf));
  EXPECT_FALSE(isvarargs(inttype));
  // The check looks through pointers, arrays and return types, so a single old-style function at
  // any of these depths makes the answer false.
  EXPECT_TRUE(allprototyped(pointerto(functype(inttype, nullptr))));
  EXPECT_FALSE(allprototyped(arrayof(pointerto(oldf), 2, 0)));
  EXPECT_FALSE(allprototyped(functype(pointerto(oldf), nullptr)));
  EXPECT_TRUE(allprototyped(cnst(inttype)));
  EXPECT_TRUE(ischar(cnst(unsignedchartype)));
  EXPECT_FALSE(ischar(voidptype));
  EXPECT_TRUE(isscalar(pointerto(inttype)) && isarith(floattype) &&
              isfloat(cnst(doubletype)) && isunsigned(cnst(unsignedtype)));
  EXPECT_FALSE(isarith(voidptype));
  EXPECT_TRUE(isptr(cnst(voidptype)) && isqual(cnst(voidptype)));
}

TEST_F(Types, Messages) {
  Type *ci = cnst(inttype);
  Type *fn = functionof(inttype, nullptr, 1);
  Type *open = newtag(STRUCT, internstring("mopen"));
  // Each type is made by a function, not stored in the table, so that its message appears while
  // diagnostics is capturing. Construction goes on after an error with a usable type: the element
  // of an array of functions becomes int, and an array that is too large gets one element.
  // 536870912 ints take 2147483648 bytes, one over the limit; one int fewer takes 2147483644 and
  // passes.
  struct {
    std::function<Type *()> make;
    Type *want;  // null: not checked
    const char *message;
  } rows[] = {
      {[&] { return cnst(ci); }, ci, "7: illegal type `const const int'\n"},
      {[&] { return qualify(VOLATILE, qualify(VOLATILE, ci)); }, nullptr,
       "7: illegal type `volatile const volatile int'\n"},
      {[&] { return cnst(fn); }, fn,
       "7: warning: qualified function type ignored\n"},
      {[&] { return cnst(arrayof(inttype, 3, 0)); }, arrayof(ci, 3, 0), ""},
      {[&] { return pointee(inttype); }, inttype,
       "7: type error: pointer expected\n"},
      {[&] { return arraytoptr(inttype); }, pointerto(inttype),
       "7: type error: array expected\n"},
      {[&] { return returntype(doubletype); }, inttype,
       "7: type error: function expected\n"},
      {[&] { return arrayof(fn, 2, 0); }, arrayof(inttype, 2, 0),
       "7: illegal type `array of int function'\n"},
      {[&] { return arrayof(voidtype, 2, 0); }, nullptr,
       "7: illegal type `array of void'\n"},
      {[&] { return arrayof(arrayof(inttype, 0, 0), 2, 0); }, nullptr,
       "7: missing array size\n"},
      {[&] { return arrayof(open, 2, 0); }, nullptr, ""},
      {[&] { return arrayof(inttype, 536870912, 0); }, arrayof(inttype, 1, 0),
       "7: size of `array of int' exceeds 2147483647 bytes\n"},
      {[&] { return arrayof(inttype, 536870911, 0); }, nullptr, ""},
      {[&] { return functionof(arrayof(inttype, 3, 0), nullptr, 1); }, nullptr,
       "7: illegal return type `array 3 of int'\n"},
      {[&] { return functionof(fn, nullptr, 1); }, nullptr,
       "7: illegal return type `int function'\n"},
  };
  for (auto &r : rows) {
    Type *got = nullptr;
    EXPECT_EQ(diagnostics([&] { got = r.make(); }), r.message);
    if (r.want) {
      EXPECT_EQ(got, r.want) << r.message;
    }
  }
  EXPECT_EQ(pointee(cnst(pointerto(shorttype))), shorttype);
  // The same array passed silently in the table above; the message appears at this warning level.
  // TearDown sets the level back.
  warnlevel = 2;
  EXPECT_EQ(diagnostics([&] { arrayof(open, 2, 0); }),
            "7: warning: declaring type array of incomplete struct mopen "
            "defined at 7' is undefined\n");
}

TEST_F(Types, TagsAndFields) {
  Type *s = newtag(STRUCT, internstring("tpair"));
  EXPECT_EQ(newtag(STRUCT, internstring("tpair")), s);  // forward reference
  s->u.sym->defined = 1;
  tokenloc.y = 12;
  Type *again = nullptr;
  // The error does not stop newtag: it returns a new type, and from then on the table finds that
  // one instead of s.
  EXPECT_EQ(diagnostics([&] { again = newtag(STRUCT, internstring("tpair")); }),
            "12: redefinition of `tpair' previously defined at 7\n");
  EXPECT_NE(again, s);
  EXPECT_EQ(findsymbol(internstring("tpair"), tagtab)->type, again);
  Type *u = nullptr;
  EXPECT_EQ(diagnostics([&] { u = newtag(UNION, internstring("tpair")); }),
            "12: redefinition of `tpair' previously defined at 12\n");

  const char *a = internstring("a"), *b = internstring("b");
  Field *fa = addfield(a, s, inttype);
  Field *fb = addfield(b, s, chartype);
  Field *gen = addfield(nullptr, s, inttype);
  EXPECT_EQ(diagnostics([&] { addfield(a, s, doubletype); }),
            "12: duplicate field name `a' in `incomplete struct tpair "
            "defined at 7'\n");
  EXPECT_EQ(fieldsof(s), fa);
  EXPECT_EQ(fa->next, fb);
  EXPECT_EQ(fb->next, gen);
  // A field without a name gets a generated one that starts with a digit, so no identifier in a
  // source program can equal it.
  EXPECT_TRUE(gen->name[0] >= '1' && gen->name[0] <= '9');
  EXPECT_EQ(gen->next->type, doubletype);
  // Fields are looked up through the qualifiers of the structure type.
  EXPECT_EQ(findfield(b, cnst(s)), fb);
  EXPECT_EQ(findfield(internstring("zz"), s), nullptr);

  Type *anon1 = newtag(STRUCT, ""), *anon2 = newtag(STRUCT, "");
  EXPECT_NE(anon1, anon2);
  EXPECT_NE(anon1->u.sym->name, anon2->u.sym->name);
}

TEST_F(Types, InnerTagsLeaveTheCache) {
  // Two scopes are needed to get from GLOBAL to LOCAL; both are closed before the end, because
  // level is shared with the other tests.
  openscope();
  openscope();
  ASSERT_EQ(level, LOCAL);
  Type *t = newtag(STRUCT, internstring("inner"));
  Symbol *tag = t->u.sym;
  Type *p = pointerto(t);
  EXPECT_EQ(tagtab->level, LOCAL);
  // Asks the type cache directly: while the scope is open, the tag's symbol leads to t.
  EXPECT_EQ(interntype(STRUCT, nullptr, 0, 0, tag), t);
  closescope();
  EXPECT_EQ(tagtab->level, GLOBAL);
  EXPECT_EQ(findsymbol(internstring("inner"), tagtab), nullptr);
  // Leaving the scope has removed the entry, so the same request builds a new type. Otherwise a
  // tag that is out of scope could still be found through the cache.
  EXPECT_NE(interntype(STRUCT, nullptr, 0, 0, tag), t);
  EXPECT_EQ(pointerto(t), p);  // derived types stay
  EXPECT_EQ(pointerto(inttype), pointerto(inttype));
  EXPECT_EQ(findsymbol(internstring("int"), tagtab), inttype->u.sym);
  closescope();
  EXPECT_EQ(level, GLOBAL);
}

// Metric options: each row builds the basic types in a fresh process.
namespace {

// Runs check in a child after setuptypes has built the basic types for the given target and
// options. The parent sees only the exit code, 0 if check holds and 3 if not, so the target and
// the first option are added to the failure message. An assertion that aborts the child fails the
// test as well.
void typesinchild(const char *target, std::vector<const char *> args,
                  const std::function<bool()> &check) {
  // argv has the shape main gets: program name, options, closing null. The null is not counted,
  // hence size() - 1 in the call.
  std::vector<char *> argv{(char *)"compiler"};
  for (auto a : args)
    argv.push_back((char *)a);
  argv.push_back(nullptr);
  // In this style the child starts the test program afresh and runs just this test up to the
  // statement, so basic types built by other tests in the parent are not there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (int i = 0; targets[i].name; i++)
          if (strcmp(targets[i].name, target) == 0)
            IR = targets[i].ir;
        setuptypes((int)argv.size() - 1, argv.data());
        exit(check() ? 0 : 3);
      },
      testing::ExitedWithCode(0), "")
      << target << " " << (args.empty() ? "" : args[0]);
}

}  // namespace

TEST(TypeMetrics, PlainChar) {
  // The option swaps the roles of the 1-byte types: plain char becomes the type found for U, and
  // signed char takes its place for I.
  typesinchild("null", {"-charmetric=1,1,0", "-unsigned_char=1"}, [] {
    return chartype->op == UNSIGNED &&
           chartype->u.sym->u.range.max.unsval == 255 &&
           basictype(U, 1) == chartype && basictype(I, 1) == signedchartype;
  });
  // Ending with the value 2, or giving no value as in the next case, leaves char signed.
  typesinchild("null", {"-unsigned_char=3", "-unsigned_char=2"},
               [] { return chartype->op == INT; });
  typesinchild("null", {"-unsigned_char="}, [] { return chartype->op == INT; });
}

TEST(TypeMetrics, PointerSizedIntegers) {
  // The rows hold addresses of the type variables because the types do not exist until setuptypes
  // has run in the child; reading the variables here would be too early. A null uptr means that no
  // basic type fits, and only then is ptrmax checked. With 8,4,0 the size matches long but the
  // alignment does not, so new types are made.
  struct {
    const char *target, *arg;
    Type **uptr, **sptr;
    unsigned long long ptrmax;  // constants are 64 bits with 8-byte longs
  } rows[] = {
      {"null", nullptr, &unsignedtype, &inttype, 0},
      {"alpha/osf", nullptr, &unsignedlongtype, &longtype, 0},
      {"null", "-ptrmetric=2,2,0", &unsignedshorttype, &shorttype, 0},
      {"null", "-ptrmetric=8,8,0", &unsignedlongtype, &longtype, 0},
      {"null", "-ptrmetric=8,4,0", nullptr, nullptr, ~0ull},
      {"symbolic/irix", "-ptrmetric=8,8,0", nullptr, nullptr, 0xFFFFFFFFu},
  };
  for (auto &r : rows) {
    std::vector<const char *> args;
    if (r.arg)
      args.push_back(r.arg);
    typesinchild(r.target, args, [&] {
      if (r.uptr)
        return uptrtype == *r.uptr && sptrtype == *r.sptr;
      // No integer type fits: new ones with the pointer metrics.
      return uptrtype->op == UNSIGNED && sptrtype->op == INT &&
             uptrtype->size == 8 && sptrtype->size == 8 &&
             uptrtype->align == voidptype->align &&
             uptrtype->u.sym == voidptype->u.sym &&
             strcmp(uptrtype->u.sym->name, "T*") == 0 &&
             voidptype->u.sym->u.range.max.unsval == r.ptrmax;
    });
  }
  // A third number of 1 sets addressed, and the range follows the size: two bytes reach 0xFFFF.
  typesinchild("null", {"-ptrmetric=2,2,1"}, [] {
    return voidptype->size == 2 &&
           voidptype->u.sym->u.range.max.unsval == 0xFFFFu &&
           voidptype->u.sym->addressed;
  });
}

TEST(TypeMetrics, EveryMetricForm) {
  // The unsigned long row shows that a metric applies to both signs. In the last two rows the
  // option is malformed and the target's own 4 and 4 have to remain, with no part of it taken
  // over.
  struct {
    const char *arg;
    Type **ty;
    int size, align;
  } rows[] = {
      {"-charmetric=2,2,0", &chartype, 2, 2},
      {"-shortmetric=4,2,0", &shorttype, 4, 2},
      {"-intmetric=2,2,0", &inttype, 2, 2},
      {"-longmetric=4,4,0", &unsignedlongtype, 4, 4},
      {"-longlongmetric=16,8,1", &longlongtype, 16, 8},
      {"-floatmetric=8,8,1", &floattype, 8, 8},
      {"-doublemetric=4,4,1", &doubletype, 4, 4},
      {"-longdoublemetric=12,4,1", &longdoubletype, 12, 4},
      {"-ptrmetric=8,8,0", &voidptype, 8, 8},
      {"-intmetric=2,2", &inttype, 4, 4},    // all three numbers or nothing
      {"-intmetric=x2,2,0", &inttype, 4, 4},
  };
  for (auto &r : rows)
    typesinchild("null", {r.arg}, [&] {
      return (*r.ty)->size == r.size && (*r.ty)->align == r.align;
    });
  // No basic type carries the structure metric, so it is read from IR itself.
  typesinchild("null", {"-structmetric=0,8,0"},
               [] { return IR->structmetric.align == 8; });
  // Limits are worked out from the new size: 16 bits give 32767 and -32768.
  typesinchild("null", {"-intmetric=2,2,1"}, [] {
    return inttype->u.sym->addressed &&
           inttype->u.sym->u.range.max.intval == 32767 &&
           inttype->u.sym->u.range.min.intval == -32768;
  });
  // All three floating types have 4 bytes on this target. double therefore gets the limit of
  // float, and the search by kind and size has to settle on float.
  typesinchild("bytecode", {}, [] {
    return doubletype->u.sym->u.range.max.fltval == FLT_MAX &&
           basictype(F, 4) == floattype;
  });
}

TEST(TypeMetrics, WideChar) {
  // The last value that is recognized wins. unsigned_long and unsigned_intx are not, so they leave
  // the earlier choice or the default unsigned short in place, which also shows that the whole
  // word is compared.
  struct {
    std::vector<const char *> args;
    Type **want;
  } rows[] = {
      {{}, &unsignedshorttype},
      {{"-wchar_t=unsigned_int"}, &unsignedtype},
      {{"-wchar_t=unsigned_char"}, &unsignedchartype},
      {{"-wchar_t=unsigned_int", "-wchar_t=unsigned_short"},
       &unsignedshorttype},
      {{"-wchar_t=unsigned_int", "-wchar_t=unsigned_long"}, &unsignedtype},
      {{"-wchar_t=unsigned_intx"}, &unsignedshorttype},
  };
  for (auto &r : rows)
    typesinchild("null", r.args, [&] { return widechar == *r.want; });
}

TEST(TypeMetrics, SizeMustBeAMultipleOfTheAlignment) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 6 is no multiple of 4 (the remainder is 2), so elements of an array could not all be aligned.
  // The strings are arrays because setuptypes takes pointers to writable characters.
  static char a0[] = "compiler", a1[] = "-intmetric=6,4,0";
  static char *argv[] = {a0, a1, nullptr};
  EXPECT_DEATH(
      {
        IR = &nullIR;
        setuptypes(2, argv);
      },
      "ty->align == 0 \\|\\| ty->size%ty->align == 0");
}

TEST(TypeMetrics, EveryTargetRow) {
  // Follows the table to its null name, so a new target is covered without a change here.
  for (int i = 0; targets[i].name; i++)
    typesinchild(targets[i].name, {}, [] {
      // IR is read in the child, where it is already set to the row under test. The last line
      // makes sure that the integer types for pointers have the pointer's size on each target,
      // whether found or newly made.
      return chartype->size == IR->charmetric.size &&
             inttype->size == IR->intmetric.size &&
             longlongtype->size == IR->longlongmetric.size &&
             doubletype->align == IR->doublemetric.align &&
             longdoubletype->size == IR->longdoublemetric.size &&
             voidptype->size == IR->ptrmetric.size &&
             uptrtype->size == voidptype->size && sptrtype->op == INT;
    });
}
