// The mips/irix record and grammar: rule and nonterminal counts, the
// matcher's tables, the empty slots, and the grammar's own cost functions.
#include <gtest/gtest.h>

#include "dag.h"
#include "mips_matcher.h"
#include "ops.h"
#include "stab.h"
#include "sym.h"
#include "target.h"

int mipssrccost(Node *p, int size);

TEST(Mips, GrammarCounts) {
  EXPECT_EQ(MIPS_NRULES, 184);
  EXPECT_EQ(MIPS_NNTS, 8);
}

TEST(Mips, MatcherTables) {
  const CodeGenInterface &x = mipsIR.x;
  static const char *const names[] = {"stmt", "reg", "con", "acon",
                                      "addr", "rc",  "rc5", "ar"};
  EXPECT_EQ(x._ntnametab[0], nullptr);
  for (int i = 0; i < 8; i++)
    EXPECT_STREQ(x._ntnametab[i + 1], names[i]);
  EXPECT_EQ(x._ntnametab[9], nullptr);
  EXPECT_STREQ(x._ruletext[1], "reg: INDIRI1(VREGP)");
  EXPECT_STREQ(x._ruletext[45], "reg: addr");
  EXPECT_STREQ(x._ruletemplate[45], "la $%c,%0\n");
  EXPECT_STREQ(x._ruletext[133], "reg: CVFI4(reg)");
  EXPECT_STREQ(x._ruletemplate[136], ".cpadd $%0\nj $%0\n");
  EXPECT_STREQ(x._ruletext[183], "stmt: ASGNB(reg,INDIRB(reg))");
  EXPECT_STREQ(x._ruletemplate[183], "# asgnb %0 %1\n");
  EXPECT_STREQ(x._ruletext[MIPS_NRULES], "reg: ADDRGP4");
  EXPECT_STREQ(x._ruletemplate[MIPS_NRULES], "la $%c,%a\n");
  EXPECT_EQ(x._ruleisinstr[44], 0);  // addr: ADDRLP4
  EXPECT_EQ(x._ruleisinstr[45], 1);
  // ASGNB's kids: the destination register and the source under INDIRB.
  EXPECT_EQ(x._kidnts[183][0], 2);
  EXPECT_EQ(x._kidnts[183][1], 2);
  EXPECT_EQ(x._kidnts[183][2], 0);
}

TEST(Mips, RecordSlotsMetricsAndFlags) {
  const BackEndInterface &m = mipsIR;
  // Debugging output is stabs, as on sparc and x86/linux.
  EXPECT_TRUE(m.dbgblock == stabblock && m.dbgend == stabend &&
              !m.dbgfuncend && m.dbginit == stabinit &&
              m.dbgline == stabline && m.dbgsym == stabsym &&
              m.dbgtype == stabtype);
  EXPECT_TRUE(m.address && m.local &&
              m.function && m.progbeg && m.progend && m.segment && m.space);
  EXPECT_TRUE(m.x.rmap && m.x.blkfetch && m.x.blkstore && m.x.blkloop &&
              m.x.emitspecial && m.x.doarg && m.x.targetreg &&
              m.x.clobberregs && m.x._label && m.x._rule && m.x._kids);
  EXPECT_EQ(m.x.max_unaligned_load, 4);
  EXPECT_EQ(m.longlongmetric.size, 4);
  EXPECT_EQ(m.doublemetric.align, 8);
  EXPECT_EQ(m.floatmetric.outofline, 1);
  EXPECT_EQ(m.structmetric.align, 1);
  EXPECT_FALSE(m.little_endian);
  EXPECT_TRUE(m.wants_argb && m.left_to_right);
  EXPECT_FALSE(m.mulops_calls || m.wants_callb || m.wants_dag ||
               m.unsigned_char);
}

// The two truncation rules of CVFI4 are told apart by the source size.
TEST(Mips, ConversionCostBySourceSize) {
  Symbol size{};
  Node p{};
  p.op = CVF + I + withsize(4);
  p.syms[0] = &size;
  size.u.c.value.intval = 4;
  EXPECT_EQ(mipssrccost(&p, 4), 2);
  EXPECT_EQ(mipssrccost(&p, 8), MAXCOST);
  size.u.c.value.intval = 8;
  EXPECT_EQ(mipssrccost(&p, 8), 2);
  EXPECT_EQ(mipssrccost(&p, 4), MAXCOST);
}
