// Forest construction from parsed expressions: what is shared, where
// sharing stops, how constants, bit-field stores and struct calls are
// lowered, how the DAG is undone for back ends that want trees, and the
// jump table written from the code list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dag.h"
#include "exprfixture.h"

namespace {

using exprtest::parse;

// OP sym (kid0,kid1), with "@" before a node met earlier in the same form.
std::string nodeform(Node *p, std::vector<Node *> &seen) {
  if (p == nullptr)
    return "-";
  for (Node *q : seen)
    if (q == p)
      return std::string("@") + opstring(p->op);
  seen.push_back(p);
  std::string s = opstring(p->op);
  int g = generic(p->op);
  if (p->syms[0] && g != CALL && g != ASGN && g != ARG && g != CVI &&
      g != CVU && g != CVF && g != CVP)
    s += std::string(" ") + (p->syms[0]->name ? p->syms[0]->name : "?");
  if (p->kids[0]) {
    s += "(" + nodeform(p->kids[0], seen);
    if (p->kids[1])
      s += "," + nodeform(p->kids[1], seen);
    s += ")";
  }
  return s;
}

struct Dag : exprtest::ExprTest {
  BackEndInterface saved;
  void SetUp() override {
    ExprTest::SetUp();
    saved = *IR;
    forest = nullptr;
    cleardag();
    labeltab = newtable(nullptr, LABELS);
  }
  void TearDown() override {
    forest = nullptr;
    cleardag();
    *IR = saved;
    ExprTest::TearDown();
  }
  // Converts an expression statement's tree, as the statement code does.
  Node *build(const std::string &text, int tlab = 0, int flab = 0,
              bool effect = true) {
    exprtest::Result r = parse(text, false, effect);
    EXPECT_EQ(r.messages, "");
    return buildnodes(r.tree, tlab, flab);
  }
  std::vector<Node *> roots() {
    std::vector<Node *> v;
    if (forest)
      for (Node *p = forest->link;; p = p->link) {
        v.push_back(p);
        if (p == forest)
          break;
      }
    return v;
  }
  // The roots of the pending forest, one form each, sharing marked.
  std::string forms() {
    std::vector<Node *> seen;
    std::string s;
    for (Node *p : roots())
      s += (s.empty() ? "" : "; ") + nodeform(p, seen);
    return s;
  }
};

TEST_F(Dag, SharesPureSubexpressions) {
  build("i = (j + i) * (j + i)");
  EXPECT_EQ(forms(), "ASGNI4(ADDRGP4 i,MULI4(ADDI4(INDIRI4(ADDRGP4 j),"
                     "INDIRI4(@ADDRGP4)),@ADDI4))");
  Node *mul = roots()[0]->kids[1];
  EXPECT_EQ(mul->kids[0], mul->kids[1]);
  EXPECT_EQ(mul->kids[0]->count, 2);
  // A second statement shares the sum while nothing flushes the table.
  build("u = j + 1");
  build("i = j + 1");
  std::vector<Node *> r = roots();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1]->kids[1]->kids[0], r[2]->kids[1]);
}

// A store through a computed address forgets every load; a store to a
// named variable forgets only that variable's loads.
TEST_F(Dag, StoresLimitSharing) {
  build("i = j");
  Node *loadj = roots()[0]->kids[1];
  build("*p = 1");
  build("u = j");
  EXPECT_NE(roots()[2]->kids[1]->kids[0], loadj);
  forest = nullptr;
  cleardag();
  build("u = j + i");
  Node *first = roots()[0]->kids[1]->kids[0];
  build("i = 1");
  build("u = j + i");
  Node *again = roots()[2]->kids[1]->kids[0];
  EXPECT_EQ(again->kids[0], first->kids[0]);  // j's load is kept
  EXPECT_NE(again->kids[1], first->kids[1]);  // i's is rebuilt
}

TEST_F(Dag, VolatileLoadsAreNeverShared) {
  build("i = *pcv + *pcv");
  Node *add = roots()[0]->kids[1];
  EXPECT_NE(add->kids[0], add->kids[1]);
  EXPECT_EQ(add->kids[0]->kids[0], add->kids[1]->kids[0]);
}

// A constant tested against a label jumps only when the test is decided
// for that label.
TEST_F(Dag, ConstantConditions) {
  struct {
    const char *text;
    int tlab, flab;
    const char *forms;
  } cases[] = {
      {"1", 5, 0, "JUMPV(ADDRGP4 5)"},
      {"0", 5, 0, ""},
      {"1", 0, 5, ""},
      {"0", 0, 5, "JUMPV(ADDRGP4 5)"},
  };
  for (auto &c : cases) {
    forest = nullptr;
    EXPECT_EQ(build(c.text, c.tlab, c.flab, false), nullptr);
    EXPECT_EQ(forms(), c.forms) << c.text << " " << c.tlab << " " << c.flab;
  }
}

// s.b is an unsigned 3-bit field at bit 0 of the word at offset 4.
TEST_F(Dag, BitFieldStores) {
  struct {
    const char *text, *forms;
  } cases[] = {
      {"s.b = 0", "ASGNU4(ADDRGP4 s+4,BANDU4(INDIRU4(@ADDRGP4),CNSTU4 0x"
                  "fffffff8))"},
      {"s.b = 7", "ASGNU4(ADDRGP4 s+4,BORU4(INDIRU4(@ADDRGP4),CNSTU4 7))"},
      {"s.b = 15", "ASGNU4(ADDRGP4 s+4,BORU4(INDIRU4(@ADDRGP4),CNSTU4 7))"},
      {"s.b = 2", "ASGNU4(ADDRGP4 s+4,BORU4(BANDU4(INDIRU4(@ADDRGP4),CNSTU4 "
                  "0xfffffff8),CNSTU4 2))"},
  };
  for (auto &c : cases) {
    forest = nullptr;
    exprtest::offsets().clear();
    build(c.text);
    std::string f = forms();
    // The address symbol's name comes from the back end; show it as s+4.
    for (Node *p : roots())
      if (p->kids[0] && p->kids[0]->syms[0])
        p->kids[0]->syms[0]->name = "s+4";
    EXPECT_EQ(forms(), c.forms) << c.text << ": " << f;
  }
}

// s.c is a signed 3-bit field at bit 3: the word is fetched, masked and
// merged with the value, which the store first narrows to the field.
TEST_F(Dag, BitFieldStoreOfAVariable) {
  build("s.c = i");
  std::string f = forms();
  EXPECT_EQ(f.substr(f.find(',')),
            ",BORU4(BANDU4(CVIU4(INDIRI4(@ADDRGP4)),CNSTU4 0xffffffc7),"
            "BANDU4(LSHU4(CVIU4(RSHI4(LSHI4(INDIRI4(ADDRGP4 i),CNSTI4 29),"
            "@CNSTI4)),CNSTI4 3),CNSTU4 56)))");
}

// Without wants_callb the result's address is a hidden ARG+P: first on
// left-to-right targets, last before the call otherwise.
TEST_F(Dag, StructCallPassesTheResultAddress) {
  Type *sty = exprtest::structS();
  exprtest::global("sfn", exprtest::fn(sty, inttype), EXTERN);
  for (int ltr = 1; ltr >= 0; ltr--) {
    IR->left_to_right = ltr;
    forest = nullptr;
    build("s = sfn(1)");
    std::string f = forms();
    const char *first = ltr ? "ARGP4" : "ARGI4";
    EXPECT_EQ(f.compare(0, 5, first), 0) << f;
    EXPECT_NE(f.find("CALLV"), std::string::npos) << f;
  }
}

// For a back end that wants trees a shared value is stored into a
// temporary first and read back at each use.
// i's address is shared by the load and the store, and the sum by the
// product.
TEST_F(Dag, UndoneForTreeTargets) {
  IR->wants_dag = 0;
  CodeEntry *tail = codetail;
  exprtest::Result r = parse("i = (j + i) * (j + i)", false, true);
  treetoforest(r.tree, 0, 0);
  ASSERT_NE(codetail, tail);
  std::vector<Node *> seen;
  std::vector<std::string> f;
  std::vector<Symbol *> temps;
  for (Node *p = codetail->u.forest; p; p = p->link) {
    f.push_back(nodeform(p, seen));
    Symbol *t = p->kids[0]->syms[0];
    if (t && t->temporary) {
      EXPECT_EQ(t->u.t.cse, p->kids[1]);
      temps.push_back(t);
    }
  }
  ASSERT_EQ(temps.size(), 2u);
  std::string a = temps[0]->name, s = temps[1]->name;
  EXPECT_EQ(f, (std::vector<std::string>{
                   "ASGNP4(ADDRLP4 " + a + ",ADDRGP4 i)",
                   "ASGNI4(ADDRLP4 " + s + ",ADDI4(INDIRI4(ADDRGP4 j),"
                       "INDIRI4(INDIRP4(ADDRLP4 " + a + "))))",
                   "ASGNI4(INDIRP4(ADDRLP4 " + a + "),MULI4(INDIRI4(ADDRLP4 " +
                       s + "),INDIRI4(ADDRLP4 " + s + ")))"}));
  codetail = tail;
  codetail->next = nullptr;
}

// The table of a switch on 1, 2 and 5 lists five addresses, the default's
// in the gaps, each label followed to the end of its equated chain.
TEST_F(Dag, SwitchTableFillsGaps) {
  static std::string addrs;
  addrs.clear();
  IR->defaddress = [](Symbol *p) { addrs += std::string(" ") + p->name; };
  Symbol *l1 = labelsymbol(101), *l2 = labelsymbol(102),
         *l5 = labelsymbol(105), *def = labelsymbol(110),
         *end = labelsymbol(111);
  aliaslabel(l2, end);
  Symbol *labels[] = {l1, l2, l5};
  long long values[] = {1, 2, 5};
  CodeEntry entry{};
  entry.kind = CODE_SWITCH;
  entry.u.swtch.table = newgenerated(STATIC, voidptype, GLOBAL);
  entry.u.swtch.deflab = def;
  entry.u.swtch.size = 3;
  entry.u.swtch.values = values;
  entry.u.swtch.labels = labels;
  CodeEntry *saved = codestart.next;
  codestart.next = &entry;
  emitcode();
  codestart.next = saved;
  EXPECT_EQ(addrs, " 101 111 110 110 105");
  EXPECT_EQ(equated(l2), end);
  EXPECT_EQ(equated(l1), l1);
}

TEST_F(Dag, PrintForest) {
  build("i = j + j");
  testing::internal::CaptureStdout();
  printforest(nullptr, 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "#2   ADDRGP4 count=1 i\n"
            "#5   ADDRGP4 count=1 j\n"
            "#4   INDIRI4 count=2 #5\n"
            "#3   ADDI4 count=1 #4 #4\n"
            "'1   ASGNI4 count=0 #2 #3 4 4\n");
}

}  // namespace
