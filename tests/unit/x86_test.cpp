// The x86 records and grammars: rule and nonterminal counts, the empty
// slots of each record, and the read-modify-write cost.
#include <gtest/gtest.h>

#include <cstring>

#include "dag.h"
#include "ops.h"
#include "target.h"
#include "x86/x86.h"
#include "x86_matcher.h"
#include "x86linux_matcher.h"

TEST(X86, GrammarCounts) {
  // After the table's rules come the call of a function returning a small
  // structure and the six calls of __stdcall functions.
  EXPECT_EQ(X86_NRULES, 254);
  EXPECT_STREQ(x86win32IR.x._ruletext[248], "stmt: CALLV(addrj)");
  EXPECT_STREQ(x86win32IR.x._ruletext[247], "stmt: RETF8(reg)");
  EXPECT_STREQ(x86win32IR.x._ruletext[249], "reg: CALLI4(addrj)");
  EXPECT_STREQ(x86win32IR.x._ruletext[X86_NRULES], "reg: CALLF8(addrj)");
  EXPECT_EQ(X86_NNTS, 21);
  EXPECT_EQ(X86LINUX_NRULES, 297);
  EXPECT_EQ(X86LINUX_NNTS, 29);
}

TEST(X86, NonterminalTablesEndWithNull) {
  const char *const *w = x86win32IR.x._ntnametab;
  const char *const *l = x86linuxIR.x._ntnametab;
  EXPECT_EQ(w[0], nullptr);
  EXPECT_STREQ(w[1], "stmt");
  EXPECT_STREQ(w[21], "cmpf");
  EXPECT_EQ(w[22], nullptr);
  EXPECT_STREQ(l[3], "freg");
  EXPECT_STREQ(l[29], "cmpf");
  EXPECT_EQ(l[30], nullptr);
  EXPECT_STREQ(x86win32IR.x._ruletext[1], "reg: INDIRI1(VREGP)");
  EXPECT_STREQ(x86linuxIR.x._ruletext[X86LINUX_NRULES], "stmt: RETF8(freg)");
}

TEST(X86, EmptySlots) {
  const BackEndInterface &w = x86win32IR;
  EXPECT_TRUE(!w.dbgblock && !w.dbgend && !w.dbgfuncend && !w.dbginit &&
              !w.dbgline && !w.dbgsym && !w.dbgtype);
  EXPECT_TRUE(w.address && w.local && w.x.blkfetch && w.x.blkstore &&
              w.x.blkloop && w.x.doarg && w.progbeg);
  // x86/linux borrows these from x86/win32 when its progbeg runs; no test
  // here binds it, so they are still empty.
  const BackEndInterface &l = x86linuxIR;
  EXPECT_TRUE(!l.address && !l.local && !l.x.blkfetch && !l.x.blkstore &&
              !l.x.blkloop && !l.x.doarg && !l.dbgfuncend);
  EXPECT_TRUE(l.dbgblock && l.dbgend && l.dbginit && l.dbgline && l.dbgsym &&
              l.dbgtype && l.progbeg);
  EXPECT_EQ(w.x.max_unaligned_load, 1);
  EXPECT_EQ(l.x.max_unaligned_load, 1);
}

// ASGNI4(ADDRGP4 a, ADDI4(INDIRI4(ADDRGP4 b), CNSTI4)): an update in place
// exactly when a and b are the same tree.
TEST(X86, ReadModifyWriteCost) {
  Symbol g{}, h{};
  Node dst{}, src{}, load{}, one{}, add{}, asgn{};
  dst.op = src.op = ADDRG + P + withsize(4);
  dst.syms[0] = src.syms[0] = &g;
  load.op = INDIR + I + withsize(4);
  load.kids[0] = &src;
  one.op = CNST + I + withsize(4);
  add.op = ADD + I + withsize(4);
  add.kids[0] = &load;
  add.kids[1] = &one;
  asgn.op = ASGN + I + withsize(4);
  asgn.kids[0] = &dst;
  asgn.kids[1] = &add;
  EXPECT_EQ(rmwcost(&asgn), 3);
  src.syms[0] = &h;
  EXPECT_EQ(rmwcost(&asgn), MAXCOST);
  src.syms[0] = &g;
  add.kids[0] = &one;  // no load under the operator
  EXPECT_EQ(rmwcost(&asgn), MAXCOST);
  EXPECT_TRUE(x86sametree(nullptr, nullptr));
  EXPECT_FALSE(x86sametree(&dst, nullptr));
}
