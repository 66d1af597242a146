// checkforest on forests built by hand: well-formed roots pass, misshapen
// roots and nodes whose sizes the target lacks stop the compiler.
#include <gtest/gtest.h>

#include <deque>

#include "dag.h"
#include "dagcheck/dagcheck.h"
#include "dagcheck_matcher.h"
#include "target.h"

namespace {

// Runs checkforest on node trees built by hand, against a 32-bit target installed in the global
// IR. A well-formed root must come back with a match state whose nonterminal 1 costs 0; a bad one
// must stop the process, which the death tests watch from outside in a child process. The sizes
// sit above the operator bits, so ADD + I + W4 is 309 + 4096 = 4405, the form in which rejected
// operators are expected in the output.
enum { W1 = 1 << 10, W2 = 2 << 10, W3 = 3 << 10, W4 = 4 << 10, W8 = 8 << 10 };

// Points IR at record for the length of one test and puts the old value back afterwards, so these
// sizes don't reach other tests.
class CheckForest : public ::testing::Test {
 protected:
  BackEndInterface record = {};
  BackEndInterface *saved = nullptr;
  // A deque, since emplace_back leaves earlier nodes where they are and kids hold plain pointers
  // to them.
  std::deque<Node> nodes;

  // A 32-bit target: 4-byte long and pointers, 8-byte long long and double.
  void SetUp() override {
    record.charmetric = {1, 1, 0};
    record.shortmetric = {2, 2, 0};
    record.intmetric = {4, 4, 0};
    record.longmetric = {4, 4, 0};
    record.longlongmetric = {8, 8, 0};
    record.floatmetric = {4, 4, 1};
    record.doublemetric = {8, 8, 1};
    record.longdoublemetric = {8, 8, 1};
    record.ptrmetric = {4, 4, 0};
    saved = IR;
    IR = &record;
  }
  void TearDown() override {
    IR = saved;
    freearena(ARENA_FUNCTION);
  }
  // Also keeps the use counts: a node's count is the number of kid slots that point to it, so a
  // root stays at 0.
  Node *node(int op, Node *l = nullptr, Node *r = nullptr) {
    nodes.emplace_back();
    Node *p = &nodes.back();
    p->op = (short)op;
    p->kids[0] = l;
    p->kids[1] = r;
    if (l)
      l->count++;
    if (r)
      r->count++;
    return p;
  }
  Node *global() { return node(ADDRG + P + W4); }
  Node *local() { return node(ADDRL + P + W4); }
};

TEST_F(CheckForest, AcceptsWellFormedRoots) {
  Node *sum = node(ADD + I + W4, node(INDIR + I + W4, global()),
                   node(CNST + I + W4));
  // A kid's size need not equal its parent's: the RET + I + W4 root sits on a 1-byte load.
  Node *roots[] = {
      node(ASGN + I + W4, local(), sum),
      node(LABEL + V),
      node(JUMP + V, global()),
      node(CALL + V, global()),
      node(ARG + P + W4, local()),
      node(EQ + I + W4,
           node(CVU + I + W4, node(INDIR + U + W2, global())),
           node(CNST + I + W4)),
      node(RET + I + W4,
           node(INDIR + I + W1,
                node(ADD + P + W4, global(), node(CNST + I + W4)))),
      node(ASGN + B, local(), node(INDIR + B, global())),
      node(ARG + B, node(INDIR + B, global())),
      node(CALL + B, global(), local()),
      node(INDIR + F + W8, global()),
      node(RET + V),
      node(ASGN + F + W8, local(),
           node(CVI + F + W8, node(CVF + I + W4, node(CNST + F + W4)))),
      node(ASGN + U + W8, local(),
           node(LSH + U + W8, node(CNST + U + W8), node(CNST + I + W4))),
  };
  for (Node *p : roots) {
    checkforest(p);
    EXPECT_EQ(matchcost(p->x.matchstate, 1), 0) << p->op;
  }
}

// A DAG: one shared sum feeds both operands of the product.
TEST_F(CheckForest, AcceptsSharedNodes) {
  Node *x = node(ADD + I + W4, node(INDIR + I + W4, global()),
                 node(CNST + I + W4));
  Node *root = node(ASGN + I + W4, global(), node(MUL + I + W4, x, x));
  checkforest(root);
  // Both kid slots hold x, so node counted it twice; checkforest must leave that 2 alone.
  EXPECT_EQ(x->count, 2);
  EXPECT_EQ(matchcost(root->x.matchstate, 1), 0);
}

using CheckForestDeath = CheckForest;

#ifdef PRINTFOREST_STANDIN
// Adjacent literals join, which puts the printed line in front of the assertion text. # takes the
// argument as spelled, so the operator is given as a number.
#define PRINTED(op, n) "printforest op=" #op " count=" #n "\n.*"
#else
#define PRINTED(op, n) ""
#endif

// A count of 0 in the expected line points to the root: the ADD of two pointers is reported at the
// ASGN above it, 4151.
TEST_F(CheckForestDeath, RejectsMisshapenRoots) {
  // A value computed and dropped is no statement.
  EXPECT_DEATH(checkforest(node(ADD + I + W4, node(CNST + I + W4),
                                node(CNST + I + W4))),
               PRINTED(4405, 0) "Assertion `0' failed");
  // ADDP of two pointers.
  EXPECT_DEATH(checkforest(node(ASGN + P + W4, local(),
                                node(ADD + P + W4, global(), global()))),
               PRINTED(4151, 0) "Assertion `0' failed");
  // Storing an unsigned through ASGNI.
  EXPECT_DEATH(checkforest(node(ASGN + I + W4, local(),
                                node(CNST + U + W4))),
               PRINTED(4149, 0) "Assertion `0' failed");
}

// Where the expected count is 1, the rejected node is a kid: 3093 is the CNST, with 3 << 10 = 3072
// in its size bits.
TEST_F(CheckForestDeath, RejectsSizesTheTargetLacks) {
  // No 3-byte integer type; the constant itself is printed.
  EXPECT_DEATH(checkforest(node(ASGN + I + W4, local(), node(CNST + I + W3))),
               PRINTED(3093, 1) "Assertion `0' failed");
  // Pointers are 4 bytes here.
  EXPECT_DEATH(checkforest(node(JUMP + V, node(ADDRG + P + W8))),
               PRINTED(8455, 1) "Assertion `0' failed");
  // A label carries no size.
  EXPECT_DEATH(checkforest(node(LABEL + V + W4)),
               PRINTED(4696, 0) "Assertion `0' failed");
  // No 2-byte floating type.
  EXPECT_DEATH(checkforest(node(RET + F + W2, node(CNST + F + W2))),
               PRINTED(2289, 0) "Assertion `0' failed");
}

// The message drops the size: 4325 - 4096 = 229. This path exits with status 1 instead of failing
// an assertion.
TEST_F(CheckForestDeath, UnknownOperatorIsAnInternalError) {
  EXPECT_EXIT(checkforest(node(LOAD + I + W4, node(CNST + I + W4))),
              ::testing::ExitedWithCode(1),
              "compiler error in _label--Bad terminal 229\n");
}

TEST(DagCheckGrammar, Counts) {
  EXPECT_EQ(DAGCHECK_NRULES, 157);
  EXPECT_EQ(DAGCHECK_NNTS, 8);
}

}  // namespace
