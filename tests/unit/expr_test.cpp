// The expression parser: grouping, compound assignment, postfix forms,
// member selection, calls and their argument checks, casts, sizeof, and the
// parser's messages at the right line.
#include "exprfixture.h"

#include <vector>

using namespace exprtest;

namespace {

// Source text is parsed with the fixture and the resulting tree form, type or messages are
// compared, mostly in tables. The later tests add symbols by hand or change warnlevel and
// IR->wants_argb to reach other paths of the parser. Symbol tables are not emptied between tests,
// so a name declared implicitly stays known; tests that need an undeclared name pick a fresh one,
// such as g1 or g4.
struct Parser : ExprTest {};

TEST_F(Parser, Grouping) {
  // `i && j && u` nests to the right, while subtraction nests to the left. A comparison used as a
  // value becomes a COND that assigns 1 or 0 to a temporary. In `i + j * 3` the constant moves to
  // the left of MULI, and in the last row the inner conditional folds to 2 before the outer tree
  // is built. A comma operand without effect is dropped and prints as `-`.
  struct {
    const char *text, *form;
  } rows[] = {
      {"i = j = 0", "ASGNI(ADDRGP i,ASGNI(ADDRGP j,CNSTI 0))"},
      {"i - j - 1",
       "SUBI(SUBI(INDIRI(ADDRGP i),INDIRI(ADDRGP j)),CNSTI 1)"},
      {"i || j && u",
       "OR(NEI(INDIRI(ADDRGP i),CNSTI 0),AND(NEI(INDIRI(ADDRGP j),CNSTI 0),"
       "NEU(INDIRU(ADDRGP u),CNSTU 0)))"},
      {"i && j && u",
       "AND(NEI(INDIRI(ADDRGP i),CNSTI 0),AND(NEI(INDIRI(ADDRGP j),CNSTI 0),"
       "NEU(INDIRU(ADDRGP u),CNSTU 0)))"},
      {"i + j * 3", "ADDI(INDIRI(ADDRGP i),MULI(CNSTI 3,INDIRI(ADDRGP j)))"},
      {"i | j ^ i & j",
       "BORI(INDIRI(ADDRGP i),BXORI(INDIRI(ADDRGP j),BANDI(INDIRI(ADDRGP i),"
       "INDIRI(ADDRGP j))))"},
      {"i < j == j < i",
       "EQI(COND(LTI(INDIRI(ADDRGP i),INDIRI(ADDRGP j)),RIGHT(ASGNI(ADDRGP #,"
       "CNSTI 1),ASGNI(ADDRGP #,CNSTI 0))),COND(LTI(INDIRI(ADDRGP j),INDIRI("
       "ADDRGP i)),RIGHT(ASGNI(ADDRGP #,CNSTI 1),ASGNI(ADDRGP #,CNSTI 0))))"},
      {"(i, j)", "RIGHT(-,INDIRI(ADDRGP j))"},
      {"i ? j : 1 ? 2 : 3",
       "COND(NEI(INDIRI(ADDRGP i),CNSTI 0),RIGHT(ASGNI(ADDRGP #,INDIRI("
       "ADDRGP j)),ASGNI(ADDRGP #,CNSTI 2)))"},
  };
  // This test looks at forms only, so warnings, such as the one for a dropped comma operand, are
  // switched off.
  nowarn = 1;
  for (auto &row : rows)
    EXPECT_EQ(parse(row.text).form, row.form) << row.text;
}

TEST_F(Parser, CompoundAssignment) {
  // A compound assignment expands to a plain one that loads the target again. `i *= 4` becomes a
  // shift by 2, and `p += 1` adds 4 bytes, the size of an int, while `--p` adds -4. `c += 1`
  // widens c, adds as int and narrows for the store. In `i++` the load stands to the left of the
  // store and is also the final value, so the result is the old i.
  struct {
    const char *text, *form;
  } rows[] = {
      {"u += 2", "ASGNU(ADDRGP u,ADDU(INDIRU(ADDRGP u),CNSTU 2))"},
      {"i -= j", "ASGNI(ADDRGP i,SUBI(INDIRI(ADDRGP i),INDIRI(ADDRGP j)))"},
      {"i *= 4", "ASGNI(ADDRGP i,LSHI(INDIRI(ADDRGP i),CNSTI 2))"},
      {"i /= 3", "ASGNI(ADDRGP i,DIVI(INDIRI(ADDRGP i),CNSTI 3))"},
      {"i %= 3", "ASGNI(ADDRGP i,MODI(INDIRI(ADDRGP i),CNSTI 3))"},
      {"i <<= 1", "ASGNI(ADDRGP i,LSHI(INDIRI(ADDRGP i),CNSTI 1))"},
      {"i >>= 1", "ASGNI(ADDRGP i,RSHI(INDIRI(ADDRGP i),CNSTI 1))"},
      {"i &= 1", "ASGNI(ADDRGP i,BANDI(INDIRI(ADDRGP i),CNSTI 1))"},
      {"i |= 1", "ASGNI(ADDRGP i,BORI(INDIRI(ADDRGP i),CNSTI 1))"},
      {"i ^= 1", "ASGNI(ADDRGP i,BXORI(INDIRI(ADDRGP i),CNSTI 1))"},
      {"c += 1",
       "ASGNI(ADDRGP c,CVII(ADDI(CVII(INDIRI(ADDRGP c)),CNSTI 1)))"},
      {"p += 1", "ASGNP(ADDRGP p,ADDP(INDIRP(ADDRGP p),CNSTI 4))"},
      {"++i", "ASGNI(ADDRGP i,ADDI(INDIRI(ADDRGP i),CNSTI 1))"},
      {"--p", "ASGNP(ADDRGP p,ADDP(INDIRP(ADDRGP p),CNSTI -4))"},
      {"i++",
       "RIGHT(RIGHT(INDIRI(ADDRGP i),ASGNI(ADDRGP i,ADDI(INDIRI(ADDRGP i),"
       "CNSTI 1))),INDIRI(ADDRGP i))"},
  };
  for (auto &row : rows) {
    Result r = parse(row.text);
    EXPECT_EQ(r.form, row.form) << row.text;
    EXPECT_EQ(r.messages, "") << row.text;
  }
  // With a space between them, + and = are two tokens, so the parser meets = where an operand
  // should start.
  Result r = parse("u + =1");
  EXPECT_EQ(r.messages, "1: illegal expression\n");
}

TEST_F(Parser, Postfix) {
  // `a[i]` and `i[a]` give one form, since the scaled index goes first either way. A constant
  // index folds into the address: `a[2]` is 2 * 4 = 8 bytes past a, printed a+8. Taking the
  // address of `*p` cancels the load. Sizes follow from the types: `sizeof a` is 10 * 4 = 40, and
  // `sizeof \"abc\"` counts the terminating null, 3 + 1 = 4.
  struct {
    const char *text, *form, *type;
  } rows[] = {
      {"a[i]", "INDIRI(ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),ADDRGP a))",
       "int"},
      {"i[a]", "INDIRI(ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),ADDRGP a))",
       "int"},
      {"a[2]", "INDIRI(ADDRGP a+8)", "int"},
      {"*a", "INDIRI(ADDRGP a)", "int"},
      {"&a", "ADDRGP a", "pointer to array 10 of int"},
      {"&i", "ADDRGP i", "pointer to int"},
      {"&*p", "INDIRP(ADDRGP p)", "pointer to int"},
      {"s.a", "INDIRI(ADDRGP s)", "int"},
      {"s.d", "INDIRF(ADDRGP s+8)", "double"},
      {"ps->d", "INDIRF(ADDP(INDIRP(ADDRGP ps),CNSTI 8))", "double"},
      // A 3-bit unsigned field's value is an int.
      {"ps->b", "FIELD.b(INDIRU(ADDP(INDIRP(ADDRGP ps),CNSTI 4)))", "int"},
      {"&s.d", "ADDRGP s+8", "pointer to double"},
      {"\"ab\"", "ADDRGP #", "array 3 of char"},
      {"\"ab\"[1]", "INDIRI(ADDRGP #+1)", "char"},
      {"__typecode(double)", "CNSTI 1", "int"},
      {"__typecode(const int)", "CNSTI 15", "int"},
      {"__typecode i", "CNSTI 5", "int"},
      {"sizeof(int)", "CNSTU 4", "unsigned long"},
      {"sizeof i", "CNSTU 4", "unsigned long"},
      {"sizeof a", "CNSTU 40", "unsigned long"},
      {"sizeof(a) / sizeof a[0]", "CNSTU 10", "unsigned long"},
      {"sizeof s", "CNSTU 16", "unsigned long"},
      {"sizeof(char *)", "CNSTU 4", "unsigned long"},
      {"sizeof \"abc\"", "CNSTU 4", "unsigned long"},
      {"'a'", "CNSTI 97", "int"},
      {"2.5f", "CNSTF 2.5", "float"},
  };
  for (auto &row : rows) {
    Result r = parse(row.text);
    EXPECT_EQ(r.form, row.form) << row.text;
    EXPECT_EQ(r.type, row.type) << row.text;
    EXPECT_EQ(r.messages, "") << row.text;
  }
  // The `&i` row marked the symbol itself, so the flag is still there after that row's parse has
  // finished.
  EXPECT_TRUE(findsymbol(internstring("i"), globaltab)->addressed);
}

TEST_F(Parser, Messages) {
  // Rows cover misuse of names, operands, fields and arguments. A call through a pointer has no
  // name to print, so its message says `a function`. The last row runs out of text before the
  // closing parenthesis, which gives a warning and then a syntax error.
  struct {
    const char *text, *messages;
  } rows[] = {
      {"zz", "1: undeclared identifier `zz'\n"},
      {"T + 1", "1: illegal use of type name `T'\n"},
      {"__firstarg", "1: illegal use of `__firstarg'\n"},
      {"__argword(i)", "1: illegal use of `__argword'\n"},
      {")", "1: illegal expression\n"},
      {"sizeof vfn", "1: invalid type argument `void function(int)' to "
                     "`sizeof'\n"},
      {"sizeof(void)", "1: invalid type argument `void' to `sizeof'\n"},
      {"sizeof s.b", "1: `sizeof' applied to a bit field\n"},
      {"&r", "1: invalid operand of unary &; `r' is declared register\n"},
      {"(int *)d", "1: cast from `double' to `pointer to int' is illegal\n"},
      {"i(1)", "1: found `int' expected a function\n"},
      {"i.a", "1: left operand of . has incompatible type `int'\n"},
      {"i->a", "1: left operand of -> has incompatible type `int'\n"},
      {"s. 1", "1: field name expected\n"},
      {"ps->", "1: field name expected\n"},
      {"s.zz", "1: unknown field `zz' of `struct S'\n"},
      {"fn(p)", "1: type error in argument 1 to `fn'; found `pointer to "
                "int' expected `int'\n"},
      {"fn(1, 2)", "1: too many arguments to `fn'\n"},
      {"fn()", "1: insufficient number of arguments to `fn'\n"},
      {"(*pf)(s)", "1: type error in argument 1 to a function; found "
                    "`struct S' expected `int'\n"},
      {"&3", "1: lvalue required\n"},
      {"i = (1, 2", "1: warning: expression with no effect elided\n"
                   "1: syntax error; found `end of input' expecting `)'\n"},
  };
  for (auto &row : rows) {
    Result r = parse(row.text);
    EXPECT_EQ(r.messages, row.messages) << row.text;
    // A tree must come back even after an error.
    ASSERT_TRUE(r.tree) << row.text;
  }
  // After the error, sizeof still gives 4, the size of the field's unsigned type.
  EXPECT_EQ(parse("sizeof s.b").form, "CNSTU 4");
  // A refused cast leaves an int tree, not one of the requested pointer type.
  EXPECT_EQ(parse("(int *)d").type, "int");
}

TEST_F(Parser, MessageLines) {
  Result r = parse("i +\n\n  zzz2 + 1");
  EXPECT_EQ(r.messages, "3: undeclared identifier `zzz2'\n");
}

TEST_F(Parser, ImplicitDeclarations) {
  // An unknown name followed by a parenthesis is declared as a function returning int, silently at
  // warning level 0.
  Result r = parse("g1(1)");
  EXPECT_EQ(r.form, "CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP g1))");
  EXPECT_EQ(r.messages, "");
  Symbol *g = findsymbol(internstring("g1"), identtab);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->sclass, EXTERN);
  // At file scope the declaration is the file-scope symbol itself, with no
  // second copy in the externs table.
  EXPECT_EQ(g->scope, GLOBAL);
  EXPECT_EQ(findsymbol(internstring("g1"), externtab), nullptr);
  // Level 1 adds the prototype warning. A fresh name is needed because g1 is already declared.
  warnlevel = 1;
  EXPECT_EQ(parse("g2 (2)").messages, "1: warning: missing prototype\n");
  // Without a call: an int variable from then on.
  EXPECT_EQ(parse("g3").messages, "1: undeclared identifier `g3'\n");
  // The error is given once: the first use declared g3, so this one finds an int variable.
  r = parse("g3 + 1");
  EXPECT_EQ(r.messages, "");
  EXPECT_EQ(r.form, "ADDI(INDIRI(ADDRGP g3),CNSTI 1)");
}

TEST_F(Parser, ImplicitDeclarationMismatch) {
  // The entry goes into externtab only, so g4 is not visible as an identifier and the call
  // declares it implicitly. That declaration, returning int, is then compared with the recorded
  // one, returning double.
  Symbol *e = addsymbol(internstring("g4"), &externtab, GLOBAL,
                        ARENA_PERMANENT);
  e->type = fn(doubletype, inttype);
  e->sclass = EXTERN;
  // No file name is set, so the message gives the earlier position as just the line, 9.
  e->src = {nullptr, 0, 9};
  EXPECT_EQ(parse("g4(1)").messages,
            "1: warning: implicit declaration of `g4' does not match previous "
            "declaration at 9\n");
}

TEST_F(Parser, ArgumentCount) {
  // Builds a call with n arguments: n = 3 gives `h1(1,1,1)`, and the first argument gets no comma.
  auto call = [](int n) {
    std::string s = "h1(";
    for (int k = 0; k < n; k++)
      s += k ? ",1" : "1";
    return s + ")";
  };
  // h1 has no prototype, so the number of arguments is not checked against its type and only the
  // limit of 31 can produce a message.
  warnlevel = 2;
  EXPECT_EQ(parse(call(31)).messages, "");
  EXPECT_EQ(parse(call(32)).messages,
            "1: warning: more than 31 arguments in a call to `h1'\n");
  // The same 32 arguments are silent one level lower.
  warnlevel = 1;
  EXPECT_EQ(parse(call(32)).messages, "");
}

TEST_F(Parser, ConditionWarnings) {
  // Level 2 reports a bare function name used as a condition.
  warnlevel = 2;
  EXPECT_EQ(parse("fn ? 1 : 2").messages,
            "1: warning: `fn' used in a conditional expression\n");
  warnlevel = 1;
  // Two messages come in a fixed order. The first needs level 1; the second is also given at level
  // 0.
  EXPECT_EQ(parse("(char)p").messages,
            "1: warning: conversion from `pointer to int' to `char' is "
            "compiler dependent\n"
            "1: warning: conversion from `pointer to int' to `char' is "
            "undefined\n");
}

TEST_F(Parser, StructArgumentsPassedByCopy) {
  global("sfn", fn(inttype, structS()), EXTERN);
  // By default the struct is copied first and a pointer is passed, hence ARGP with an assignment
  // inside it. The rest of the tree is not compared.
  Result r = parse("sfn(s)");
  EXPECT_EQ(r.form.substr(0, 27), "CALLI(RIGHT(ARGP(RIGHT(ASGN");
  // With this flag set the struct itself is the argument, ARGB, and no copy is made in the tree.
  IR->wants_argb = 1;
  r = parse("sfn(s)");
  // IR is shared by the tests and the fixture's SetUp does not restore this flag, so it must be
  // cleared here.
  IR->wants_argb = 0;
  EXPECT_EQ(r.form, "CALLI(RIGHT(ARGB(INDIRB(ADDRGP s)),ADDRGP sfn))");
}

TEST_F(Parser, StructResults) {
  global("rfn", fn(structS(), inttype), EXTERN);
  Result r = parse("rfn(1).d");
  EXPECT_EQ(r.messages, "");
  // A member of a returned struct is not an lvalue.
  EXPECT_EQ(r.form.substr(0, 27), "RIGHT(INDIRF(RIGHT(CALLB(RI");
  EXPECT_EQ(parse("rfn(1).d = 1").messages, "1: lvalue required\n");
  // The call receives the address of s as its second operand, so the result is written straight
  // into s with no temporary to copy from. The value of the whole expression is then a load of s.
  r = parse("s = rfn(1)");
  EXPECT_EQ(r.form,
            "RIGHT(CALLB(RIGHT(ARGI(CNSTI 1),ADDRGP rfn),ADDRGP s),INDIRB("
            "ADDRGP s))");
}

TEST_F(Parser, LocalArrayAddressIsRecordedInTheCodeList) {
  // A local array is set up by hand, with NEW0 clearing the fields not assigned here.
  Symbol *x;
  NEW0(x, ARENA_PERMANENT);
  x->name = internstring("la");
  x->scope = LOCAL;
  x->sclass = AUTO;
  x->type = arrayof(inttype, 4, 0);
  // Remember the end of the code list, so that an entry added by the folding below can be
  // recognised.
  CodeEntry *before = codetail;
  // Adding 8 bytes, two ints, to the local's address folds to a single ADDRL node with a symbol of
  // its own.
  Tree *t = foldtree(ADD + P, pointerto(inttype), symboltree(x),
                     inttree(8, sptrtype));
  EXPECT_EQ(t->op, ADDRL + P);
  // The checks below read the new entry, so stop if the list did not grow. The entry ties the new
  // symbol to its base x and the offset 8.
  ASSERT_NE(codetail, before);
  EXPECT_EQ(codetail->kind, CODE_ADDRESS);
  EXPECT_EQ(codetail->u.addr.base, x);
  EXPECT_EQ(codetail->u.addr.sym, t->u.sym);
  EXPECT_EQ(codetail->u.addr.offset, 8);
  EXPECT_TRUE(x->defined);
}

}  // namespace
