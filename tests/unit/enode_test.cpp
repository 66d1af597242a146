// Operator typing: the usual conversions, pointer arithmetic, conversion
// trees, assignment, the conditional operator, calls, and the messages.
#include "exprfixture.h"

#include <vector>

using namespace exprtest;

namespace {

// Expression text goes through the fixture's parse(), and the tree's one-line form, its type and
// the captured diagnostics are compared with literal strings. A few tests skip parse() and hand
// types or trees straight to convert, arithtype, widenedtype or runtimecall. They share the
// fixture's file-scope symbols and compiler globals such as warnlevel, ptrcheck and nullcheck,
// which a test sets before parsing and the fixture resets around it. Expected strings assume a
// 4-byte int, so `p + i` shifts i left by 2.
struct Typed {
  const char *text, *form, *type;
};

struct Typing : ExprTest {};

TEST_F(Typing, MixedOperands) {
  // Rows must parse silently, since the loop also expects empty messages. For `d = u` the value is
  // halved, converted as signed, doubled, and its low bit added back: 3000000001 gives 1500000000
  // * 2 + 1, so the signed step stays in range. For `p - q` the byte difference is taken unsigned,
  // made signed, then divided by 4: 12 bytes are 3 elements.
  const std::vector<Typed> rows = {
      {"i + u", "ADDU(CVIU(INDIRI(ADDRGP i)),INDIRU(ADDRGP u))",
       "unsigned int"},
      {"c + c", "ADDI(CVII(INDIRI(ADDRGP c)),CVII(INDIRI(ADDRGP c)))", "int"},
      {"i + d", "ADDF(CVIF(INDIRI(ADDRGP i)),INDIRF(ADDRGP d))", "double"},
      {"f * f", "MULF(INDIRF(ADDRGP f),INDIRF(ADDRGP f))", "float"},
      {"l + u", "ADDI(INDIRI(ADDRGP l),CVUI(INDIRU(ADDRGP u)))", "long int"},
      {"ul - i", "SUBU(INDIRU(ADDRGP ul),CVIU(INDIRI(ADDRGP i)))",
       "unsigned long"},
      {"i < u", "LTU(CVIU(INDIRI(ADDRGP i)),INDIRU(ADDRGP u))", "int"},
      {"d > 1", "GTF(INDIRF(ADDRGP d),CNSTF 1)", "int"},
      {"i << c", "LSHI(INDIRI(ADDRGP i),CVII(INDIRI(ADDRGP c)))", "int"},
      {"c >> 1", "RSHI(CVII(INDIRI(ADDRGP c)),CNSTI 1)", "int"},
      {"~c", "BCOMI(CVII(INDIRI(ADDRGP c)))", "int"},
      {"+c", "CVII(INDIRI(ADDRGP c))", "int"},
      {"i || d",
       "OR(NEI(INDIRI(ADDRGP i),CNSTI 0),NEF(INDIRF(ADDRGP d),CNSTF 0))",
       "int"},
      {"p + i", "ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),INDIRP(ADDRGP p))",
       "pointer to int"},
      {"p - q",
       "DIVI(CVUI(SUBU(CVPU(INDIRP(ADDRGP p)),CVPU(INDIRP(ADDRGP q)))),"
       "CNSTI 4)",
       "long int"},
      {"p == 0", "EQU(CVPU(INDIRP(ADDRGP p)),CNSTU 0)", "int"},
      {"0 == p", "EQU(CVPU(INDIRP(ADDRGP p)),CNSTU 0)", "int"},
      {"vp == p", "EQU(CVPU(INDIRP(ADDRGP p)),CVPU(INDIRP(ADDRGP vp)))",
       "int"},
      {"p < q", "LTU(CVPU(INDIRP(ADDRGP p)),CVPU(INDIRP(ADDRGP q)))", "int"},
      {"i = d", "ASGNI(ADDRGP i,CVFI(INDIRF(ADDRGP d)))", "int"},
      {"c = i", "ASGNI(ADDRGP c,CVII(INDIRI(ADDRGP i)))", "char"},
      {"d = u",
       "ASGNF(ADDRGP d,CVFF(ADDF(MULF(CNSTF 2,CVIF(CVUI(RSHU(INDIRU(ADDRGP "
       "u),CNSTI 1)))),CVIF(CVUI(BANDU(INDIRU(ADDRGP u),CNSTU 1))))))",
       "double"},
      {"vp = p", "ASGNP(ADDRGP vp,INDIRP(ADDRGP p))", "pointer to void"},
      {"p = vp", "ASGNP(ADDRGP p,INDIRP(ADDRGP vp))", "pointer to int"},
      {"pci = p", "ASGNP(ADDRGP pci,INDIRP(ADDRGP p))",
       "pointer to const int"},
      {"p = 0", "ASGNP(ADDRGP p,CNSTP 0)", "pointer to int"},
      {"(long)p", "CVUI(CVPU(INDIRP(ADDRGP p)))", "long int"},
      {"(char)i", "CVII(INDIRI(ADDRGP i))", "char"},
      {"(int)i", "RIGHT(-,INDIRI(ADDRGP i))", "int"},
      {"(void)i", "RIGHT(-,INDIRI(ADDRGP i))", "void"},
      {"(int *)vp", "RIGHT(-,INDIRP(ADDRGP vp))", "pointer to int"},
      {"1 ? i : d", "CVIF(INDIRI(ADDRGP i))", "double"},
      {"0 ? i : d", "INDIRF(ADDRGP d)", "double"},
      {"fc(i)",
       "CALLI(RIGHT(ARGI(CVII(CVII(INDIRI(ADDRGP i)))),ADDRGP fc))", "int"},
      {"ufn(c)", "CALLU(RIGHT(ARGI(CVII(INDIRI(ADDRGP c))),ADDRGP ufn))",
       "unsigned int"},
      {"vfn(1)", "CALLV(RIGHT(ARGI(CNSTI 1),ADDRGP vfn))", "void"},
      {"fn(fn(1))",
       "CALLI(RIGHT(RIGHT(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn)),"
       "ARGI(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn)))),ADDRGP fn))",
       "int"},
  };
  // The source text is appended to a failed check, as the line number alone would not tell which
  // row broke.
  for (const Typed &row : rows) {
    Result r = parse(row.text);
    EXPECT_EQ(r.form, row.form) << row.text;
    EXPECT_EQ(r.type, row.type) << row.text;
    EXPECT_EQ(r.messages, "") << row.text;
  }
}

TEST_F(Typing, ConditionalMakesTemporary) {
  // The condition is not constant, so both arms are kept and assign to a generated symbol, printed
  // as #. With a constant condition, as in `1 ? i : d` above, only the chosen arm remains,
  // converted to the common type.
  Result r = parse("i ? 1 : 2");
  EXPECT_EQ(r.form,
            "COND(NEI(INDIRI(ADDRGP i),CNSTI 0),RIGHT(ASGNI(ADDRGP #,CNSTI "
            "1),ASGNI(ADDRGP #,CNSTI 2)))");
  // The COND node carries the temporary in u.sym; stop here if it is null, because the next check
  // dereferences it.
  ASSERT_TRUE(r.tree->u.sym);
  EXPECT_EQ(r.tree->u.sym->sclass, REGISTER);
  // The result takes the qualifier from either pointed-to type: const int and int give pointer to
  // const int.
  r = parse("i ? pci : p");
  EXPECT_EQ(r.type, "pointer to const int");
  // Void arms have no value to keep, so no temporary is made and u.sym stays null.
  r = parse("i ? vfn(1) : vfn(2)");
  EXPECT_EQ(r.tree->u.sym, nullptr);
  EXPECT_EQ(r.type, "void");
}

TEST_F(Typing, DoubleToUnsignedIsAChoice) {
  Result r = parse("u = d");
  // Only the first 40 characters are compared, ending just after d. That is enough to show that
  // the conversion tests d with >= and selects between two results.
  EXPECT_EQ(r.form.substr(0, 40), "ASGNU(ADDRGP u,COND(GEF(INDIRF(ADDRGP d)");
  // A constant is folded with no run-time choice. 3000000000 exceeds the largest signed int,
  // 2147483647, but fits 32 unsigned bits.
  r = parse("u = 3e9");
  EXPECT_EQ(r.form, "ASGNU(ADDRGP u,CNSTU 3000000000)");
}

TEST_F(Typing, BitFieldStores) {
  Result r = parse("s.c = 5");
  // Field c is signed and 3 bits wide, so 5, binary 101, is stored as -3. The constant is cut to
  // the field when the tree is built.
  EXPECT_EQ(r.form, "ASGNI(FIELD.c(INDIRI(ADDRGP s+4)),CNSTI -3)");
  // The narrow unsigned field's value is an int: the stored value too.
  r = parse("s.b = u");
  // Masking with 7, which is 2^3 - 1, makes the assignment's value equal what the field holds: u =
  // 9 yields 1.
  EXPECT_EQ(r.form, "ASGNI(FIELD.b(INDIRU(ADDRGP s+4)),BANDI(CVUI(INDIRU("
                    "ADDRGP u)),CNSTI 7))");
  r = parse("s.c = i");
  // The shift count is 32 - 3 = 29. Shifting left and then right, signed, leaves the low three
  // bits sign-extended, so i = 5 yields -3 as in the constant case above.
  EXPECT_EQ(r.form, "ASGNI(FIELD.c(INDIRI(ADDRGP s+4)),RSHI(LSHI(INDIRI("
                    "ADDRGP i),CNSTI 29),CNSTI 29))");
}

TEST_F(Typing, Messages) {
  // Messages are matched whole, with the newline; the leading 1 is the line, and no file name
  // comes before it. Warnings are listed beside errors, so a row does not imply that the
  // expression was rejected.
  struct {
    const char *text, *messages;
  } rows[] = {
      {"p * 2",
       "1: operands of * have illegal types `pointer to int' and `int'\n"},
      {"-p", "1: operand of unary - has illegal type `pointer to int'\n"},
      {"!s", "1: operand of unary ! has illegal type `struct S'\n"},
      {"vp + 1", "1: unknown size for type `void'\n"},
      {"ci = 1", "1: assignment to const identifier `ci'\n"},
      {"*pci = 1", "1: assignment to const location\n"},
      {"1 = i", "1: lvalue required\n"},
      {"(int)i = 1", "1: lvalue required\n"},
      {"p = pci", "1: operands of = have illegal types `pointer to int' and "
                  "`pointer to const int'\n"},
      {"i ? i : p", "1: operands of ?: have illegal types `int' and "
                    "`pointer to int'\n"},
      {"p - vp", "1: operands of - have illegal types `pointer to int' and "
                 "`pointer to void'\n"},
      {"-u", "1: warning: unsigned operand of unary -\n"},
      {"(char)p",
       "1: warning: conversion from `pointer to int' to `char' is "
       "undefined\n"},
  };
  for (auto &row : rows) {
    Result r = parse(row.text);
    EXPECT_EQ(r.messages, row.messages) << row.text;
  }
  // The warning does not stop the tree from being built. Negation is complement plus one: for u =
  // 1 that is 4294967294 + 1 = 4294967295.
  EXPECT_EQ(parse("-u").form,
            "ADDU(BCOMU(INDIRU(ADDRGP u)),CNSTU 1)");
  // After the operand error the tree still has a type, int.
  EXPECT_EQ(parse("p * 2").type, "int");
}

TEST_F(Typing, EnumPointerAssignmentWarnsWithA) {
  // The enum is built by hand with int as its underlying type and int's size and alignment, so a
  // pointer to it can be mixed with a pointer to int.
  Type *e = newtag(ENUM, internstring("E"));
  e->type = inttype;
  e->size = inttype->size;
  e->align = inttype->align;
  global("pe", pointerto(e));
  // The message depends on this level: the same assignment is silent at 0, as the end of the test
  // checks.
  warnlevel = 1;
  Result r = parse("pe = p");
  EXPECT_EQ(r.messages, "1: warning: assignment between `pointer to enum E' "
                        "and `pointer to int' is compiler-dependent\n");
  warnlevel = 0;
  EXPECT_EQ(parse("pe = p").messages, "");
}

TEST_F(Typing, FunctionPointerConversionIsCompilerDependent) {
  startat("vp");
  Tree *e = unaryexpr();
  // Capture starts after the operand has been parsed, so the text holds only what convert reports.
  testing::internal::CaptureStderr();
  Tree *t = convert(e, pointerto(fn(inttype, inttype)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: warning: conversion from `pointer to void' to `pointer to int "
            "function(int)' is compiler dependent\n");
  // The form shows no conversion node for this pointer-to-pointer change.
  EXPECT_EQ(form(t), "INDIRP(ADDRGP vp)");
}

TEST_F(Typing, ArithmeticConversionsOrder) {
  // Results are compared as Type pointers, so arithtype must return the very type object listed,
  // not an equal copy. Two operands narrower than int, such as char and short, meet at int.
  struct {
    Type *a, *b, *result;
  } rows[] = {
      {longdoubletype, inttype, longdoubletype},
      {doubletype, floattype, doubletype},
      {floattype, unsignedlonglongtype, floattype},
      {unsignedlonglongtype, longlongtype, unsignedlonglongtype},
      {longlongtype, unsignedlongtype, longlongtype},
      {unsignedlongtype, longtype, unsignedlongtype},
      {longtype, unsignedtype, longtype},  // long is wider here
      {unsignedtype, longtype, longtype},
      {longtype, inttype, longtype},
      {unsignedtype, chartype, unsignedtype},
      {chartype, shorttype, inttype},
      {qualify(CONST, unsignedtype), inttype, inttype},
  };
  for (auto &row : rows)
    EXPECT_EQ(arithtype(row.a, row.b), row.result)
        << typetext(row.a) << " " << typetext(row.b);
  // Small integers grow to int or unsigned, a pointer maps to uptrtype, and double is already wide
  // enough to stay as it is.
  EXPECT_EQ(widenedtype(chartype), inttype);
  EXPECT_EQ(widenedtype(unsignedshorttype), unsignedtype);
  EXPECT_EQ(widenedtype(voidptype), uptrtype);
  EXPECT_EQ(widenedtype(doubletype), doubletype);
}

TEST_F(Typing, RuntimeCallCollectsNestedCalls) {
  Symbol *chk = global("chk", fn(inttype, inttype), EXTERN);
  // Only the operand is parsed; the call to chk around it is built directly with runtimecall,
  // whose argument list ends with a null pointer.
  startat("fn(1)");
  Tree *inner = unaryexpr();
  Tree *t = runtimecall(chk, nullptr, inner,
                        valuetree(inttype, intvalue(2)), nullptr);
  // The nested call to fn is placed to the left of the outer RIGHT, so it runs before chk's
  // arguments are set up. In the ARGI chain the last argument, 2, is outermost and the first is
  // inside it.
  EXPECT_EQ(form(t),
            "CALLI(RIGHT(RIGHT(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn)),ARGI("
            "CNSTI 2,ARGI(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn))))),ADDRGP "
            "chk))");
}

TEST_F(Typing, PointerChecks) {
  // Setting ptrcheck turns the checks on, and the fixture clears it afterwards. The parameter list
  // passed to functype ends with nullptr.
  ptrcheck = global("pchk", functype(voidptype, voidptype, inttype, inttype,
                                     inttype, charptype, inttype, nullptr),
                    EXTERN);
  // The addition is routed through pchk. Only the start of the call and its callee are matched,
  // and the result keeps the type pointer to int although pchk returns a void pointer.
  Result r = parse("p + i");
  EXPECT_EQ(r.form.substr(0, 12), "CALLP(RIGHT(");
  EXPECT_NE(r.form.find("ADDRGP pchk))"), std::string::npos);
  EXPECT_EQ(r.type, "pointer to int");
  // Address constants are not checked.
  EXPECT_EQ(parse("a + i").form,
            "ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),ADDRGP a)");
}

TEST_F(Typing, NullChecks) {
  nullcheck = global("_YYnull", fn(voidtype, charptype), EXTERN);
  Result r = parse("*p");
  // The pointer is first assigned, then compared with null. OR skips its right side when the left
  // is true, so the handler call found below runs only for a null pointer, ahead of the load.
  EXPECT_EQ(r.form.substr(0, 30), "INDIRI(RIGHT(OR(NEU(CVPU(ASGNP");
  EXPECT_NE(r.form.find("CALLV(RIGHT("), std::string::npos);
  // With the handler cleared, the same text gives a plain load again.
  nullcheck = nullptr;
  EXPECT_EQ(parse("*p").form, "INDIRI(INDIRP(ADDRGP p))");
}

}  // namespace
