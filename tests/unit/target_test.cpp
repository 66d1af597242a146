// The target table: names in order, metrics and flags of every record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "target.h"

// Checks the table of back ends against values written out by hand, so a change to a target's
// name, place, metrics or flags has to be repeated here. The table carries no length: a null name
// ends it, and the loops over it stop there. A record is reached by the linear search below, which
// yields null for an unknown name. Its metrics and flags are then turned into short strings, so
// that a mismatch shows the whole record at once.
static BackEndInterface *find(const char *name) {
  for (int i = 0; targets[i].name; i++)
    if (strcmp(targets[i].name, name) == 0)
      return targets[i].ir;
  return nullptr;
}

// Gives one size/align/outofline group per type, each followed by a space, so the expected strings
// end in a space too. An int of size 4, alignment 4 and outofline 0 becomes "4/4/0 ".
static std::string metrics(BackEndInterface *ir) {
  std::string s;
  const TypeMetric *m[] = {&ir->charmetric,     &ir->shortmetric,
                           &ir->intmetric,      &ir->longmetric,
                           &ir->longlongmetric, &ir->floatmetric,
                           &ir->doublemetric,   &ir->longdoublemetric,
                           &ir->ptrmetric,      &ir->structmetric};
  for (auto *t : m)
    s += std::to_string(t->size) + "/" + std::to_string(t->align) + "/" +
         std::to_string(t->outofline) + " ";
  return s;
}

// One digit per flag in the order used here: 1001100 for alpha/osf means that little_endian,
// wants_argb and left_to_right are set. A flag inserted in the middle shifts the later digits of
// every expected row.
static std::string flags(BackEndInterface *ir) {
  return std::to_string(ir->little_endian) + std::to_string(ir->mulops_calls) +
         std::to_string(ir->wants_callb) + std::to_string(ir->wants_argb) +
         std::to_string(ir->left_to_right) + std::to_string(ir->wants_dag) +
         std::to_string(ir->unsigned_char);
}

TEST(Targets, NamesInTableOrder) {
  const char *names[] = {"alpha/osf",    "mips/irix",     "sparc/sun",
                         "sparc/solaris", "x86/win32",    "x86/linux",
                         "symbolic/osf", "symbolic/irix", "symbolic",
                         "bytecode",     "null"};
  int i = 0;
  for (; targets[i].name; i++) {
    // Ends the test before names[11] is read if the table has grown; the count after the loop
    // catches a table that has shrunk.
    ASSERT_LT(i, 11);
    EXPECT_STREQ(targets[i].name, names[i]);
  }
  EXPECT_EQ(i, 11);
  // Both names lead to one record, so the rows of the next test do without symbolic/irix.
  EXPECT_EQ(find("symbolic"), find("symbolic/irix"));
}

TEST(Targets, MetricsFlagsAndUnalignedLoads) {
  struct {
    const char *name, *metrics, *flags;
    int maxload;
  } rows[] = {
      {"alpha/osf",
       "1/1/0 2/2/0 4/4/0 8/8/0 8/8/0 4/4/1 8/8/1 8/8/1 8/8/0 0/1/0 ",
       "1001100", 1},
      {"mips/irix",
       "1/1/0 2/2/0 4/4/0 4/4/0 4/4/0 4/4/1 8/8/1 8/8/1 4/4/0 0/1/0 ",
       "0001100", 4},
      {"sparc/sun",
       "1/1/0 2/2/0 4/4/0 4/4/0 4/4/0 4/4/1 8/8/1 8/8/1 4/4/0 0/1/0 ",
       "0010100", 1},
      {"sparc/solaris",
       "1/1/0 2/2/0 4/4/0 4/4/0 4/4/0 4/4/1 8/8/1 8/8/1 4/4/0 0/1/0 ",
       "0010100", 1},
      // Windows compilers align double to 8 inside structures; msvcrt's
      // structures and every other Windows program's are laid out so.
      {"x86/win32",
       "1/1/0 2/2/0 4/4/0 4/4/0 4/4/0 4/4/1 8/8/1 8/8/1 4/4/0 0/1/0 ",
       "1001000", 1},
      {"x86/linux",
       "1/1/0 2/2/0 4/4/0 4/4/0 4/4/0 4/4/1 8/4/1 8/4/1 4/4/0 0/1/0 ",
       "1001000", 1},
      {"symbolic/osf",
       "1/1/0 2/2/0 4/4/0 8/8/0 8/8/0 4/4/1 8/8/1 8/8/1 8/8/0 0/1/0 ",
       "1001110", 0},
      {"symbolic",
       "1/1/0 2/2/0 4/4/0 4/4/0 4/4/0 4/4/1 8/8/1 8/8/1 4/4/0 0/4/0 ",
       "0001110", 0},
      {"bytecode",
       "1/1/0 2/2/0 4/4/0 4/4/0 4/4/0 4/4/1 4/4/1 4/4/1 4/4/0 0/4/0 ",
       "0000100", 0},
      {"null",
       "1/1/0 2/2/0 4/4/0 8/8/1 8/8/1 4/4/1 8/8/1 16/16/1 4/4/0 0/4/0 ",
       "1000100", 0},
  };
  for (auto &r : rows) {
    BackEndInterface *ir = find(r.name);
    // metrics and flags dereference the record, so a name that is not found has to end the test
    // here.
    ASSERT_TRUE(ir) << r.name;
    EXPECT_EQ(metrics(ir), r.metrics) << r.name;
    EXPECT_EQ(flags(ir), r.flags) << r.name;
    EXPECT_EQ(ir->x.max_unaligned_load, r.maxload) << r.name;
  }
}

TEST(Targets, NullTargetIsComplete) {
  BackEndInterface *ir = find("null");
  // The casts bring functions of different signatures to one pointer type, only so that a loop can
  // compare them with null.
  void (*const ops[])() = {
      (void (*)())ir->address,    (void (*)())ir->blockbeg,
      (void (*)())ir->blockend,   (void (*)())ir->defaddress,
      (void (*)())ir->defconst,   (void (*)())ir->defstring,
      (void (*)())ir->namesymbol, (void (*)())ir->emitforest,
      (void (*)())ir->export_,    (void (*)())ir->function,
      (void (*)())ir->genforest,  (void (*)())ir->global,
      (void (*)())ir->import,     (void (*)())ir->local,
      (void (*)())ir->progbeg,    (void (*)())ir->progend,
      (void (*)())ir->segment,    (void (*)())ir->space,
      (void (*)())ir->dbgblock,   (void (*)())ir->dbgend,
      (void (*)())ir->dbgfuncend, (void (*)())ir->dbginit,
      (void (*)())ir->dbgline,    (void (*)())ir->dbgsym,
      (void (*)())ir->dbgtype};
  for (auto op : ops)
    EXPECT_NE(op, nullptr);
  // The address of ir is just a recognizable value, not a Node: genforest has to hand back the
  // pointer it got without reading through it.
  EXPECT_EQ(ir->genforest((Node *)&ir), (Node *)&ir);
  EXPECT_EQ(ir->x.rmap, nullptr);
  EXPECT_EQ(ir->x._label, nullptr);
}
