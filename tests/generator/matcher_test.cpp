// Matchers generated from basic.grammar and typed.grammar, run on nodes
// built by hand: costs, chosen rules, tie-breaks, chain closures, the kids
// of a rule, register-temporary reads, the tables and the internal errors.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>

#include "alloc.h"
#include "basic_matcher.h"
#include "dag.h"
#include "typed_matcher.h"

// Drives the generated matchers over node trees built by hand. Labelling a root fills in the match
// states of the tree; matchcost and basic_rule then read the cost and the chosen rule for a
// nonterminal from a state, and basic_kids turns a rule into the nodes its leaves cover. Labelling
// therefore comes first, and a temporary's expression is labelled before the read of it. The
// fixture finds basic rules and nonterminals by their text, so tests that use it don't depend on
// the numbering. The 4096 in the sized operators is 4 << 10, a 4-byte value.
enum {
  CNSTI4 = CNST + I + 4096, ADDI4 = ADD + I + 4096, LSHI4 = LSH + I + 4096,
  INDIRI4 = INDIR + I + 4096, ASGNI4 = ASGN + I + 4096,
  ADDRGP4 = ADDRG + P + 4096, LOADI4 = LOAD + I + 4096,
  SUBI4 = SUB + I + 4096, VREGP = VREG + P, ASGNB = ASGN + B,
  INDIRB = INDIR + B, LABELV = LABEL + V
};

// Costs 0 for constants in [lo, hi], read from the constant's symbol.
int rangecost(Node *p, int lo, int hi) {
  // Needs syms[0] to be set, which cnst does; both ends of the range count as inside.
  int v = p->syms[0]->u.c.value.intval;
  return v >= lo && v <= hi ? 0 : MAXCOST;
}

namespace {

class Matcher : public ::testing::Test {
 protected:
  // Deques keep earlier elements in place as they grow, so pointers to nodes and symbols stay
  // valid for the whole test.
  std::deque<Node> nodes;
  std::deque<Symbol> syms;

  void TearDown() override { freearena(ARENA_FUNCTION); }

  Node *node(int op, Node *l = nullptr, Node *r = nullptr) {
    nodes.emplace_back();
    Node *p = &nodes.back();
    p->op = (short)op;
    p->kids[0] = l;
    p->kids[1] = r;
    return p;
  }
  Node *cnst(int v) {
    syms.emplace_back();
    syms.back().u.c.value.intval = v;
    Node *p = node(CNSTI4);
    p->syms[0] = &syms.back();
    return p;
  }
  // A read of a register temporary whose value is expression e.
  Node *tempread(Node *e) {
    // The expression hangs off the symbol, and the symbol sits at RX of the load, which is where
    // tryrecompute looks for it.
    syms.emplace_back();
    Symbol *t = &syms.back();
    t->temporary = 1;
    t->u.t.cse = e;
    Node *p = node(INDIRI4, node(VREGP));
    p->syms[RX] = t;
    return p;
  }
  // Entry 0 is null and another null ends the table, so the search runs from 1. An unknown name
  // fails the test and gives 0, which is no nonterminal.
  static int nt(const char *name) {
    for (int i = 1; basic_ntnametab[i]; i++)
      if (strcmp(basic_ntnametab[i], name) == 0)
        return i;
    ADD_FAILURE() << "no nonterminal " << name;
    return 0;
  }
  static int rule(const char *text) {
    // Rule numbers run from 1 to BASIC_NRULES inclusive; slot 0 holds no text and must not reach
    // strcmp.
    for (int i = 1; i <= BASIC_NRULES; i++)
      if (strcmp(basic_ruletext[i], text) == 0)
        return i;
    ADD_FAILURE() << "no rule " << text;
    return 0;
  }
  static int cost(Node *p, const char *name) {
    return matchcost(p->x.matchstate, nt(name));
  }
  static int chosen(Node *p, const char *name) {
    return basic_rule(p->x.matchstate, nt(name));
  }
};

TEST_F(Matcher, ConstantCostsAndChainClosures) {
  Node *p = cnst(5);
  basic_label(p);
  EXPECT_EQ(cost(p, "con"), 0);
  EXPECT_EQ(chosen(p, "con"), rule("con: CNSTI4"));
  EXPECT_EQ(cost(p, "small"), 0);
  EXPECT_EQ(chosen(p, "small"), rule("small: CNSTI4"));
  EXPECT_EQ(cost(p, "reg"), 1);
  EXPECT_EQ(chosen(p, "reg"), rule("reg: con"));
  // Reached through reg: con then stmt: reg.
  EXPECT_EQ(cost(p, "stmt"), 1);
  EXPECT_EQ(chosen(p, "stmt"), rule("stmt: reg"));
  EXPECT_EQ(cost(p, "addr"), 1);
  EXPECT_EQ(chosen(p, "addr"), rule("addr: reg"));
  // Nothing derives mem from a constant.
  EXPECT_EQ(cost(p, "mem"), MAXCOST);
  EXPECT_EQ(chosen(p, "mem"), 0);
}

// rc costs 1 both as rc: reg (via reg: con) and as rc: con; the closure of
// con reaches reg's closure first, which keeps the choice.
TEST_F(Matcher, ClosureOrderDecidesChainTies) {
  Node *p = cnst(5);
  basic_label(p);
  EXPECT_EQ(cost(p, "rc"), 1);
  EXPECT_EQ(chosen(p, "rc"), rule("rc: reg"));
}

TEST_F(Matcher, RangeCostFunction) {
  Node *one = cnst(1), *big = cnst(32);
  Node *a = node(LSHI4, node(INDIRI4, node(ADDRGP4)), one);
  Node *b = node(LSHI4, node(INDIRI4, node(ADDRGP4)), big);
  basic_label(a);
  basic_label(b);
  EXPECT_EQ(cost(one, "small"), 0);
  EXPECT_EQ(cost(big, "small"), MAXCOST);
  EXPECT_EQ(chosen(big, "small"), 0);
  // Both LSHI4 rules fit here: with small the cost is 1 + 0 + 1 = 2, with reg 1 + 1 + 3 = 5. For
  // 32, small is MAXCOST and the reg form is what remains.
  EXPECT_EQ(chosen(a, "reg"), rule("reg: LSHI4(reg,small)"));
  EXPECT_EQ(cost(a, "reg"), 2);  // reg: mem 1, small 0, rule 1
  EXPECT_EQ(chosen(b, "reg"), rule("reg: LSHI4(reg,reg)"));
  EXPECT_EQ(cost(b, "reg"), 5);  // 1 + 1 + 3
}

TEST_F(Matcher, EqualCostKeepsTheEarlierRule) {
  // Each constant costs 0 as con and 1 as reg, so either order gives 1 + 0 + 1; a later rule must
  // be strictly cheaper to win.
  Node *p = node(ADDI4, cnst(1), cnst(2));
  basic_label(p);
  // reg: ADDI4(reg,con) and reg: ADDI4(con,reg) both cost 2.
  EXPECT_EQ(cost(p, "reg"), 2);
  EXPECT_EQ(chosen(p, "reg"), rule("reg: ADDI4(reg,con)"));
}

// The first rule sets reg to 3 and closes over it; the cheaper rule after it
// lowers reg to 2, and its closure lowers what was derived from reg.
TEST_F(Matcher, CheaperRuleReRunsClosures) {
  Node *p = node(ADDI4, node(INDIRI4, node(ADDRGP4)), cnst(7));
  basic_label(p);
  EXPECT_EQ(cost(p, "reg"), 2);
  EXPECT_EQ(chosen(p, "reg"), rule("reg: ADDI4(reg,con)"));
  // These hang on reg through chain rules that add nothing; without the second closure they would
  // still show 3.
  EXPECT_EQ(cost(p, "stmt"), 2);
  EXPECT_EQ(cost(p, "rc"), 2);
  EXPECT_EQ(cost(p, "addr"), 2);
}

TEST_F(Matcher, NestedPatternAndItsKids) {
  Node *dst = node(ADDRGP4), *mem = node(INDIRI4, node(ADDRGP4));
  Node *c = cnst(1);
  Node *p = node(ASGNI4, dst, node(ADDI4, mem, c));
  basic_label(p);
  int r = rule("stmt: ASGNI4(addr,ADDI4(mem,con))");
  EXPECT_EQ(chosen(p, "stmt"), r);
  // The nested rule beats stmt: ASGNI4(addr,rc), where the sum costs 2 as rc and the rule 1 more,
  // 3 in all.
  EXPECT_EQ(cost(p, "stmt"), 1);
  Node *kids[BASIC_MAXKIDS];
  ASSERT_GE(BASIC_MAXKIDS, 3);
  basic_kids(p, r, kids);
  // Leaves come out left to right; the ADDI4 in the middle of the pattern is matched by the rule
  // itself and takes no slot.
  EXPECT_EQ(kids[0], dst);
  EXPECT_EQ(kids[1], mem);
  EXPECT_EQ(kids[2], c);
  const short *nts = basic_kidnts[r];
  EXPECT_EQ(nts[0], nt("addr"));
  EXPECT_EQ(nts[1], nt("mem"));
  EXPECT_EQ(nts[2], nt("con"));
  EXPECT_EQ(nts[3], 0);
}

TEST_F(Matcher, InnerTerminalMustMatch) {
  Node *p = node(ASGNI4, node(ADDRGP4),
                 node(LSHI4, node(INDIRI4, node(ADDRGP4)), cnst(1)));
  basic_label(p);
  EXPECT_EQ(chosen(p, "stmt"), rule("stmt: ASGNI4(addr,rc)"));
  EXPECT_EQ(cost(p, "stmt"), 3);  // addr 0 + rc 2 + 1
}

TEST_F(Matcher, ChainRuleKidIsTheNodeItself) {
  Node *p = cnst(3);
  basic_label(p);
  Node *kids[BASIC_MAXKIDS] = {};
  basic_kids(p, rule("reg: con"), kids);
  EXPECT_EQ(kids[0], p);
  basic_kids(p, rule("con: CNSTI4"), kids);  // no leaves: nothing stored
  // Still p from the call before, which shows that the second call wrote nothing here.
  EXPECT_EQ(kids[0], p);
  EXPECT_EQ(basic_kidnts[rule("con: CNSTI4")][0], 0);
}

TEST_F(Matcher, OperatorOnlyInsidePatternsGetsNoCosts) {
  Node *src = node(ADDRGP4), *blk = node(INDIRB, src);
  Node *p = node(ASGNB, node(ADDRGP4), blk);
  basic_label(p);
  EXPECT_EQ(chosen(p, "stmt"), rule("stmt: ASGNB(addr,INDIRB(addr))"));
  // No rule has INDIRB as its outermost operator, so its state must offer nothing for every
  // nonterminal, though the address under it is still labelled.
  for (int i = 1; i <= BASIC_NNTS; i++) {
    EXPECT_EQ(matchcost(blk->x.matchstate, i), MAXCOST);
    EXPECT_EQ(basic_rule(blk->x.matchstate, i), 0);
  }
  EXPECT_EQ(matchcost(src->x.matchstate, nt("addr")), 0);
}

TEST_F(Matcher, CostFunctionWithoutArguments) {
  Node *p = node(LOADI4, node(INDIRI4, node(ADDRGP4)));
  basic_label(p);
  EXPECT_EQ(chosen(p, "reg"), rule("reg: LOADI4(reg)"));
  // 1 for the load as reg plus the 1 that markcopy returns; markcopy also sets ismove, so
  // labelling has a side effect on the node.
  EXPECT_EQ(cost(p, "reg"), 2);
  EXPECT_TRUE(p->x.ismove);
}

TEST_F(Matcher, RecomputableTemporaryTakesItsExpressionsZeroCosts) {
  Node *e = cnst(4);
  basic_label(e);
  Node *p = tempread(e);
  basic_label(p);
  EXPECT_TRUE(p->x.recomputable);
  EXPECT_EQ(cost(p, "con"), 0);
  EXPECT_EQ(chosen(p, "con"), rule("con: CNSTI4"));
  EXPECT_EQ(cost(p, "small"), 0);
  // reg costs 1 in e, so the read's own rule gives it.
  EXPECT_EQ(cost(p, "reg"), 0);
  EXPECT_EQ(chosen(p, "reg"), rule("reg: INDIRI4(VREGP)"));
  // stmt: reg adds nothing to the read's 0, whereas the constant itself costs 1 as stmt because it
  // must first become a reg.
  EXPECT_EQ(cost(p, "stmt"), 0);
}

TEST_F(Matcher, TemporaryOfAGlobalsAddressCoversAnAddress) {
  Node *e = node(ADDRGP4);
  basic_label(e);
  Node *p = tempread(e);
  basic_label(p);
  EXPECT_EQ(cost(p, "addr"), 0);
  // addr: reg would cost 0 as well, but the cost taken from the expression is in place first and a
  // tie does not replace it.
  EXPECT_EQ(chosen(p, "addr"), rule("addr: ADDRGP4"));
}

TEST_F(Matcher, OtherTemporaryIsOnlyARegister) {
  // ADD is none of the four operators tryrecompute accepts, so it returns 0 and leaves
  // recomputable unset.
  Node *e = node(ADDI4, cnst(1), cnst(2));
  basic_label(e);
  Node *p = tempread(e);
  basic_label(p);
  EXPECT_FALSE(p->x.recomputable);
  EXPECT_EQ(cost(p, "con"), MAXCOST);
  EXPECT_EQ(chosen(p, "reg"), rule("reg: INDIRI4(VREGP)"));
  EXPECT_EQ(cost(p, "addr"), 0);
  EXPECT_EQ(chosen(p, "addr"), rule("addr: reg"));
}

TEST_F(Matcher, Tables) {
  EXPECT_EQ(basic_ruletext[0], nullptr);
  EXPECT_STREQ(basic_ruletext[1], "reg: INDIRI4(VREGP)");
  int r = rule("stmt: ASGNI4(addr,ADDI4(mem,con))");
  EXPECT_STREQ(basic_ruletemplate[r], "inc %0 by %2 # \"?\" 100%%\n");
  EXPECT_EQ(basic_ruleisinstr[r], 1);
  EXPECT_EQ(basic_ruleisinstr[rule("stmt: reg")], 0);
  EXPECT_STREQ(basic_ruletemplate[rule("stmt: reg")], "");
  EXPECT_STREQ(basic_ruletemplate[rule("reg: ADDI4(reg,reg)")],
               "?mov %c,%0\nadd %c,%1\n");
  EXPECT_EQ(basic_ntnametab[0], nullptr);
  EXPECT_STREQ(basic_ntnametab[1], "stmt");
  EXPECT_STREQ(basic_ntnametab[BASIC_NNTS], "rc");
  EXPECT_EQ(basic_ntnametab[BASIC_NNTS + 1], nullptr);
  EXPECT_EQ(BASIC_NRULES, 22);
  EXPECT_EQ(basic_kidnts[0][0], 0);
  // Rules with the same leaf nonterminals share one list.
  EXPECT_EQ(basic_kidnts[rule("reg: ADDI4(reg,reg)")],
            basic_kidnts[rule("reg: LSHI4(reg,reg)")]);
}

TEST_F(Matcher, RuleOfNullStateIsZero) {
  // A null state is answered with 0, not an error, as long as the goal is in range.
  EXPECT_EQ(basic_rule(nullptr, 1), 0);
  EXPECT_EQ(basic_rule(nullptr, BASIC_NNTS), 0);
}

using MatcherDeath = Matcher;

TEST_F(MatcherDeath, InternalErrors) {
  Node *p = cnst(1);
  Node *kids[BASIC_MAXKIDS];
  EXPECT_EXIT(basic_label(nullptr), ::testing::ExitedWithCode(1),
              "^compiler error in _label--Null tree\n$");
  // The number is the whole operator with its size, 325 + 4096 = 4421.
  EXPECT_EXIT(basic_label(node(SUBI4, cnst(1), cnst(2))),
              ::testing::ExitedWithCode(1),
              "^compiler error in _label--Bad terminal 4421\n$");
  // A known operator with a missing kid.
  EXPECT_EXIT(basic_label(node(ADDI4, cnst(1))), ::testing::ExitedWithCode(1),
              "^compiler error in _label--Null tree\n$");
  // The state read by the next check exists only once p is labelled.
  basic_label(p);
  EXPECT_EXIT(basic_rule(p->x.matchstate, 0), ::testing::ExitedWithCode(1),
              "^compiler error in _rule--Bad goal nonterminal 0\n$");
  // The goal is checked before the state, so a null state does not turn a bad goal into 0.
  EXPECT_EXIT(basic_rule(nullptr, BASIC_NNTS + 1),
              ::testing::ExitedWithCode(1),
              "^compiler error in _rule--Bad goal nonterminal 8\n$");
  EXPECT_EXIT(basic_kids(nullptr, 1, kids), ::testing::ExitedWithCode(1),
              "^compiler error in _kids--Null tree\n$");
  EXPECT_EXIT(basic_kids(p, 1, nullptr), ::testing::ExitedWithCode(1),
              "^compiler error in _kids--Null kids\n$");
  EXPECT_EXIT(basic_kids(p, 0, kids), ::testing::ExitedWithCode(1),
              "^compiler error in _kids--Bad rule number 0\n$");
  EXPECT_EXIT(basic_kids(p, BASIC_NRULES + 1, kids),
              ::testing::ExitedWithCode(1),
              "^compiler error in _kids--Bad rule number 23\n$");
}

// Typed grammars dispatch on operator and suffix and ignore the size.
TEST_F(Matcher, TypedOperatorsIgnoreSizes) {
  // A 2-byte load, an 8-byte address and a 1-byte store have to match the same rules as 4-byte
  // operators.
  Node *v = node(INDIR + I + 2048, node(ADDRG + P + 8192));
  Node *p = node(ASGN + I + 1024, node(ADDRGP4),
                 node(ADDI4, cnst(1), v));
  typed_label(p);
  EXPECT_EQ(matchcost(p->x.matchstate, 1), 0);
  // Typed rules are given by number here, so reordering typed.grammar changes these values.
  EXPECT_EQ(typed_rule(p->x.matchstate, 1), 4);
  EXPECT_EQ(typed_rule(v->x.matchstate, 2), 3);
  EXPECT_EQ(matchcost(v->x.matchstate, 1), 1);
  EXPECT_EQ(typed_rule(v->x.matchstate, 1), 5);
  EXPECT_EQ(TYPED_NRULES, 5);
  EXPECT_EQ(TYPED_NNTS, 2);
}

// SUBI4 is 4421; without the 4096 for its size the typed operator is 325.
TEST_F(MatcherDeath, TypedBadTerminalIsTheTypedOperator) {
  EXPECT_EXIT(typed_label(node(SUBI4, cnst(1), cnst(2))),
              ::testing::ExitedWithCode(1),
              "^compiler error in _label--Bad terminal 325\n$");
}

}  // namespace
