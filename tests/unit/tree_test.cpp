// Trees: operator names, side-effect trimming with its warnings, the tree
// utilities, the id table and the printer.
#include "exprfixture.h"

#include <vector>

using namespace exprtest;

namespace {

// Pins down how expression trees are named, built, trimmed and printed. Most tests go from source
// text or hand-made nodes to a tree and compare its one-line form, in which "-" stands for no
// tree, together with the exact warnings. Trimming keeps calls, assignments and the conditions
// that guard them and drops the rest. Several tests change globals such as constcontext, refweight
// or the flags in IR, and put them back because later tests share them.
TEST(Operators, Names) {
  struct {
    int op;
    const char *name;
  } rows[] = {
      {RIGHT, "RIGHT"},
      {COND, "COND"},
      {CNST + I + withsize(4), "CNSTI4"},
      {INDIR + I + withsize(4), "INDIRI4"},
      {ADDRG + P + withsize(4), "ADDRGP4"},
      {CALL + V, "CALLV"},
      {ASGN + B, "ASGNB"},
      {CVF + I + withsize(4), "CVFI4"},
      {CVI + F + withsize(8), "CVIF8"},
      {JUMP + V, "JUMPV"},
      {LABEL + V, "LABELV"},
      {VREG + P, "44P"},
      {(50 << 4) + 3, "50C"},
      {AND + withsize(4), "AND04"},
      {CNST + 12, "CNST12"},
      {0, "00"},
  };
  for (auto &row : rows)
    EXPECT_STREQ(opstring(row.op), row.name);
  // The names above are built from the same constants as the operators and would survive a
  // renumbering; this literal value would not.
  EXPECT_EQ(INDIR + I + withsize(4), 4165);
}

struct Trees : ExprTest {};

TEST_F(Trees, OpForType) {
  EXPECT_EQ(opfortype(INDIR, inttype), INDIR + I);
  EXPECT_EQ(opfortype(CNST, voidptype), CNST + P);
  EXPECT_EQ(opfortype(ASGN, structS()), ASGN + B);
  EXPECT_EQ(opfortype(ADD, qualify(CONST, doubletype)), ADD + F);
  EXPECT_EQ(opfortype(CALL, voidtype), CALL + V);
}

TEST_F(Trees, Effects) {
  // One warning covers a whole expression, however many of its nodes are dropped.
  const std::string once = "1: warning: expression with no effect elided\n";
  // Two calls under a dropped + survive in order below RIGHT, and a condition stays only while an
  // arm still has an effect: "p && fn(1)" keeps its test, "p && 1" vanishes. A cast to void drops
  // the value silently. Dropping a cast around a call warns for unsigned char and for double to
  // int, but not for the widening casts or for int to char.
  struct {
    const char *text, *form;
    std::string messages;
  } rows[] = {
      {"i + 1", "-", once},
      {"i + u + c", "-", once},
      {"(void)(i + 1)", "-", ""},
      {"fn(1) + fn(2)",
       "RIGHT(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn)),CALLI(RIGHT(ARGI(CNSTI "
       "2),ADDRGP fn)))",
       once},
      {"i++", "ASGNI(ADDRGP i,ADDI(INDIRI(ADDRGP i),CNSTI 1))", ""},
      {"p && fn(1)",
       "AND(NEU(CVPU(INDIRP(ADDRGP p)),CNSTU 0),RIGHT(CALLI(RIGHT(ARGI(CNSTI "
       "1),ADDRGP fn))))",
       once},
      {"p && 1", "-", once},
      {"(unsigned char)ufn(1)", "CALLU(RIGHT(ARGI(CNSTI 1),ADDRGP ufn))",
       once},
      {"(unsigned long)ufn(1)", "CALLU(RIGHT(ARGI(CNSTI 1),ADDRGP ufn))", ""},
      {"(char)fn(1)", "CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn))", ""},
      {"(int)dfn(1)", "CALLF(RIGHT(ARGI(CNSTI 1),ADDRGP dfn))", once},
      {"(double)ffn(1)", "CALLF(RIGHT(ARGI(CNSTI 1),ADDRGP ffn))", ""},
      {"*pcv", "-",
       "1: warning: reference to `volatile int' elided\n" + once},
      {"i ? fn(1) : 2",
       "COND(NEI(INDIRI(ADDRGP i),CNSTI 0),RIGHT(CALLI(RIGHT(ARGI(CNSTI 1),"
       "ADDRGP fn))))",
       once},
      {"i, j = 1", "RIGHT(-,ASGNI(ADDRGP j,CNSTI 1))", once},
  };
  for (auto &row : rows) {
    Result r = parse(row.text, false, true);
    EXPECT_EQ(r.form, row.form) << row.text;
    EXPECT_EQ(r.messages, row.messages) << row.text;
  }
}

// Each operand of a comma chain trims the chain before it again: what is
// trimmed already comes back as it is, not as a copy, or a long chain
// takes memory quadratic in its length.
TEST_F(Trees, TrimmedTreesComeBackUncopied) {
  const char *texts[] = {"fn(1), i++, j = 1", "fn(1) + fn(2), i ? fn(3) : 2",
                         "p && fn(1), i, j = 2"};
  for (const char *text : texts) {
    Result r = parse(text, false, true);
    ASSERT_NE(r.tree, nullptr) << text;
    testing::internal::CaptureStderr();
    // The second pass has to be silent as well, since the first one has already warned about what
    // it dropped.
    EXPECT_EQ(form(sideeffects(r.tree)), r.form) << text;
    // Only a RIGHT at the root is held to pointer identity; for other roots an equal form is
    // enough.
    if (generic(r.tree->op) == RIGHT) {
      EXPECT_EQ(sideeffects(r.tree), r.tree) << text;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << text;
  }
}

TEST_F(Trees, ConstantsKeptInConstantContext) {
  startat("5");
  Tree *t = primaryexpr();
  constcontext = 1;
  // With constcontext set, a bare constant is kept and no warning is due; the same tree is trimmed
  // to nothing once the flag is cleared.
  EXPECT_EQ(sideeffects(t), t);
  constcontext = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(sideeffects(t), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: warning: expression with no effect elided\n");
}

TEST_F(Trees, Utilities) {
  Tree *i = valuetree(inttype, intvalue(3));
  // A copy is made only when the type differs, so the caller may get the very node it passed in.
  EXPECT_EQ(typedcopy(i, inttype), i);
  Tree *c = typedcopy(i, longtype);
  EXPECT_NE(c, i);
  EXPECT_EQ(c->type, longtype);
  EXPECT_EQ(c->u.value.intval, 3);
  // The value is cut to the width of its type: 0x1ff keeps its low eight bits, 0xff.
  EXPECT_EQ(valuetree(unsignedchartype, unsvalue(0x1ff))->u.value.unsval,
            0xffu);
  EXPECT_EQ(form(inttree(7, arrayof(inttype, 2, 0))), "CNSTP 7");
  // The inner RIGHT has no second operand, so lastkid has to fall back to its first one, c.
  Tree *r = mktree(RIGHT, inttype, i, mktree(RIGHT, inttype, c, nullptr));
  EXPECT_EQ(lastkid(r), c);
  // The INDIR keeps one operand from being a constant, so foldtree leaves a real comparison. That
  // already is a truth value, but as an ordinary value it needs a COND around it.
  Tree *lt = foldtree(LT + I, inttype, mktree(INDIR + I, inttype, i, nullptr),
                      i);
  EXPECT_EQ(truthvalue(lt), lt);
  EXPECT_EQ(generic(asvalue(lt)->op), COND);
  EXPECT_EQ(asvalue(i), i);
  EXPECT_EQ(containscall(i), 0);
  // With mulops_calls set, an integer division counts as a call while a floating one does not. IR
  // is shared, so the flag is cleared again below.
  IR->mulops_calls = 1;
  EXPECT_EQ(containscall(mktree(DIV + I, inttype, i, i)), 1);
  EXPECT_EQ(containscall(mktree(DIV + F, doubletype, i, i)), 0);
  IR->mulops_calls = 0;
  EXPECT_EQ(containscall(mktree(DIV + I, inttype, i, i)), 0);
}

// Each level uses the one below twice, as i++ shares its operand: a walk
// of every path would take 2^64 steps.  Marks of an earlier walk do not
// make a later one skip a call.
TEST_F(Trees, SharedSubtreesAreWalkedOnce) {
  Tree *clean = inttree(1, inttype);
  Tree *dirty = mktree(CALL + I, inttype, nullptr, nullptr);
  for (int i = 0; i < 64; i++) {
    clean = mktree(ADD + I, inttype, clean, clean);
    dirty = mktree(ADD + I, inttype, dirty, dirty);
  }
  EXPECT_EQ(containscall(clean), 0);
  EXPECT_EQ(containscall(dirty), 1);
  EXPECT_EQ(containscall(mktree(ADD + I, inttype, clean, dirty)), 1);
  EXPECT_EQ(containscall(mktree(ADD + I, inttype, clean, clean)), 0);
}

TEST_F(Trees, StructCallShape) {
  Symbol *t = maketemp(AUTO, structS());
  Tree *call = mktree(CALL + B, structS(), nullptr, nullptr);
  Tree *e = mktree(RIGHT, structS(), call, symboltree(t));
  EXPECT_TRUE(isstructcall(e));
  // The tree is not rebuilt: isstructcall looks at the symbol's temporary flag at the time it is
  // asked.
  t->temporary = 0;
  EXPECT_FALSE(isstructcall(e));
}

TEST_F(Trees, ReferenceWeights) {
  Symbol *x = global("weighted", inttype);
  x->ref = 0;
  // Each symboltree call adds the current refweight to the symbol's count: 0 + 10 + 1 = 11.
  refweight = 10;
  symboltree(x);
  refweight = 1;
  symboltree(x);
  EXPECT_FLOAT_EQ(x->ref, 11);
}

TEST_F(Trees, StructParameterByAddress) {
  Symbol *prm;
  NEW0(prm, ARENA_PERMANENT);
  prm->name = internstring("sp");
  prm->scope = PARAM;
  prm->type = structS();
  // Without wants_argb the parameter holds the structure's address, which costs one more INDIRP;
  // with it the parameter is the structure itself.
  EXPECT_EQ(form(symboltree(prm)), "INDIRB(INDIRP(ADDRFP sp))");
  IR->wants_argb = 1;
  EXPECT_EQ(form(symboltree(prm)), "INDIRB(ADDRFP sp)");
  IR->wants_argb = 0;
}

TEST_F(Trees, DebugIds) {
  // Empties the table, so that numbering starts at 1 whatever ran before.
  debugseen(0);
  int x, y;
  EXPECT_EQ(debugid(&x), 1);
  EXPECT_EQ(debugid(&y), 2);
  EXPECT_EQ(debugid(&x), 1);
  *debugseen(1) = 1;
  EXPECT_EQ(*debugseen(1), 1);
  // Past the first 500 ids the table grows.
  std::vector<int> many(1200);
  // x and y hold ids 1 and 2, so the vector gets 3 to 1202, and y must still be found after the
  // growth.
  for (int k = 0; k < 1200; k++)
    EXPECT_EQ(debugid(&many[k]), k + 3);
  EXPECT_EQ(debugid(&y), 2);
  EXPECT_EQ(debugseen(0), nullptr);
  EXPECT_EQ(debugid(&y), 1);
}

TEST_F(Trees, Printer) {
  Result r = parse("i + 3");
  char *buf = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&buf, &size);
  printtree(f, r.tree);
  // The stream has to be closed before buf and size may be relied on; buf then belongs to the
  // caller, who frees it.
  fclose(f);
  EXPECT_EQ(std::string(buf, size),
            "ADDI `int'\n"
            "  INDIRI `int'\n"
            "    ADDRGP `pointer to int' i\n"
            "  CNSTI `int' 3\n");
  free(buf);
}

}  // namespace
