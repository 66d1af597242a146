// The alpha/osf record and its generated matcher tables.
#include <gtest/gtest.h>

#include "target.h"
#include "alpha_matcher.h"
#include "stab.h"

// Pins the Alpha target's generated matcher tables and its back-end record to expected values.
// Rules are looked up by number, so adding, removing or reordering rules in the grammar can shift
// the rows checked here and the counts with them. The record is then checked for type metrics,
// flags, debugging functions and the hooks that must be set.
TEST(Alpha, GrammarCounts) {
  EXPECT_EQ(ALPHA_NRULES, 254);
  EXPECT_EQ(ALPHA_NNTS, 8);
}

TEST(Alpha, Tables) {
  const CodeGenInterface &x = alphaIR.x;
  // Nonterminals are numbered from 1, so entry 0 is null, and the table has another null after the
  // last.
  static const char *const nts[] = {nullptr, "stmt", "reg", "con", "acon",
                                    "addr", "rc", "rc6", "ar"};
  for (int i = 1; i <= ALPHA_NNTS; i++)
    EXPECT_STREQ(x._ntnametab[i], nts[i]) << i;
  EXPECT_EQ(x._ntnametab[0], nullptr);
  EXPECT_EQ(x._ntnametab[ALPHA_NNTS + 1], nullptr);
  // First, last and a few rows in between: text, template, instruction.
  EXPECT_STREQ(x._ruletext[1], "reg: INDIRI1(VREGP)");
  EXPECT_STREQ(x._ruletext[35], "stmt: reg");
  EXPECT_STREQ(x._ruletemplate[35], "");
  EXPECT_STREQ(x._ruletext[46], "reg: addr");
  EXPECT_STREQ(x._ruletemplate[46], "lda $%c,%0\n");
  EXPECT_STREQ(x._ruletext[183], "reg: CVFI4(reg)");
  // The value goes through a stack slot because the base instruction set has no direct move from
  // floating to integer registers.
  EXPECT_STREQ(x._ruletemplate[183],
               "cvttq/svc $f%0,$f1\ntrapb\ncvtql $f1,$f1\n"
               "sts $f1,-56+%F($sp)\nldl $%c,-56+%F($sp)\n");
  EXPECT_STREQ(x._ruletext[224], "ar: ADDRGP8");
  EXPECT_STREQ(x._ruletext[250], "stmt: ASGNB(reg,INDIRB(reg))");
  EXPECT_STREQ(x._ruletemplate[250], "# asgnb %0 %1\n");
  // Variadic functions convert through the slot below their home area.
  EXPECT_STREQ(x._ruletext[ALPHA_NRULES], "reg: CVFI8(reg)");
  EXPECT_STREQ(x._ruletemplate[ALPHA_NRULES],
               "cvttq/svc $f%0,$f1\ntrapb\nstt $f1,-104+%F($sp)\n"
               "ldq $%c,-104+%F($sp)\n");
  // An addr or rc6 rule only forms an operand, so it is 0, while a label writes a line of its own.
  EXPECT_EQ(x._ruleisinstr[44], 0);   // addr: ADDRFP8
  EXPECT_EQ(x._ruleisinstr[185], 1);  // stmt: LABELV
  EXPECT_EQ(x._ruleisinstr[132], 0);  // rc6: reg
}

TEST(Alpha, Record) {
  const BackEndInterface &a = alphaIR;
  EXPECT_EQ(a.longmetric.size, 8);
  EXPECT_EQ(a.ptrmetric.align, 8);
  EXPECT_EQ(a.floatmetric.outofline, 1);
  EXPECT_EQ(a.longdoublemetric.size, 8);
  EXPECT_EQ(a.structmetric.align, 1);
  EXPECT_TRUE(a.little_endian && a.wants_argb && a.left_to_right);
  // One true flag fails the whole line, so all four must be 0.
  EXPECT_FALSE(a.mulops_calls || a.wants_callb || a.wants_dag ||
               a.unsigned_char);
  // Debugging output is stabs, as on mips, sparc and x86/linux.
  EXPECT_TRUE(a.dbgblock == stabblock && a.dbgend == stabend &&
              !a.dbgfuncend && a.dbginit == stabinit &&
              a.dbgline == stabline && a.dbgsym == stabsym &&
              a.dbgtype == stabtype);
  EXPECT_TRUE(a.address && a.local);
  // These hooks are only required to be present; what they do is not tested here.
  EXPECT_TRUE(a.x.rmap && a.x.blkfetch && a.x.blkstore && a.x.blkloop &&
              a.x.doarg && a.x.targetreg && a.x.clobberregs &&
              a.x.emitspecial);
  EXPECT_EQ(a.x.max_unaligned_load, 1);
}
