// The sparc matcher's size and the two sparc records.
#include <gtest/gtest.h>

#include <cstring>

#include "sparc_matcher.h"
#include "target.h"

namespace {

TEST(Sparc, GrammarHas221RulesOver15Nonterminals) {
  EXPECT_EQ(SPARC_NRULES, 221);
  EXPECT_EQ(SPARC_NNTS, 15);
  const char *const names[] = {"stmt", "reg",  "con",  "stk13", "stk",
                               "con13", "base", "addr", "addrl", "spill",
                               "rc",   "rc5",  "addrg", "call", "rel"};
  // The name table counts from 1, so names[i] belongs at i + 1, and the null entry at 16 follows
  // the fifteenth name.
  for (int i = 0; i < 15; i++)
    EXPECT_STREQ(sparc_ntnametab[i + 1], names[i]);
  EXPECT_EQ(sparc_ntnametab[16], nullptr);
  // Rules are numbered from 1 as well, so 221 is the last rule and not one past the end.
  EXPECT_STREQ(sparc_ruletext[1], "reg: INDIRI1(VREGP)");
  EXPECT_STREQ(sparc_ruletext[221], "stmt: ASGNB(reg,INDIRB(reg))");
}

// The rows differ only in the five operations of their assembler dialects.
TEST(Sparc, RecordsShareAllButTheDialectOperations) {
  // References to the live records, so nothing is copied before the comparison.
  BackEndInterface &sun = sparcsunIR, &sol = sparcsolarisIR;
  EXPECT_NE(sun.export_, sol.export_);
  EXPECT_NE(sun.global, sol.global);
  EXPECT_NE(sun.namesymbol, sol.namesymbol);
  EXPECT_NE(sun.progend, sol.progend);
  EXPECT_NE(sun.segment, sol.segment);
  EXPECT_EQ(sun.function, sol.function);
  EXPECT_EQ(sun.progbeg, sol.progbeg);
  EXPECT_EQ(sun.local, sol.local);
  EXPECT_EQ(sun.dbgend, nullptr);
  EXPECT_EQ(sun.dbgfuncend, nullptr);
  EXPECT_NE(sun.dbgline, nullptr);
  EXPECT_EQ(sun.x.max_unaligned_load, 1);
  EXPECT_EQ(sun.little_endian, 0u);
  EXPECT_EQ(sun.wants_callb, 1u);
  EXPECT_EQ(sun.left_to_right, 1u);
  EXPECT_EQ(sun.doublemetric.align, 8);
  EXPECT_EQ(sun.longlongmetric.size, 4);
  // Compares every byte laid out ahead of the address member at once. A member added before it
  // that differs between the two dialects would make this fail, even if the individual checks
  // above still hold.
  EXPECT_EQ(0, memcmp(&sun, &sol, offsetof(BackEndInterface, address)));
}

}  // namespace
