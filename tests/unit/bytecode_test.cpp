// The bytecode back end's operations called directly, for the cases a C
// program cannot reach or cannot isolate.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dag.h"
#include "gen.h"
#include "target.h"

static std::string captured(void (*fn)()) {
  testing::internal::CaptureStdout();
  fn();
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

TEST(Bytecode, RecordSlots) {
  BackEndInterface *ir = &bytecodeIR;
  EXPECT_EQ(ir->blockbeg, blockbeg);
  EXPECT_EQ(ir->blockend, blockend);
  EXPECT_NE(ir->dbgline, nullptr);
  EXPECT_EQ(ir->dbgblock, nullptr);
  EXPECT_EQ(ir->dbgend, nullptr);
  EXPECT_EQ(ir->dbgfuncend, nullptr);
  EXPECT_EQ(ir->dbginit, nullptr);
  EXPECT_EQ(ir->dbgsym, nullptr);
  EXPECT_EQ(ir->dbgtype, nullptr);
  EXPECT_EQ(ir->x.max_unaligned_load, 0);
  EXPECT_EQ(ir->x.rmap, nullptr);
  EXPECT_EQ(ir->x.clobberregs, nullptr);
}

TEST(Bytecode, SegmentWrittenOnChangeOnly) {
  std::string out = captured([] {
    bytecodeIR.segment(CODESEG);
    bytecodeIR.segment(DATASEG);
    bytecodeIR.segment(DATASEG);
    bytecodeIR.segment(LITSEG);
    bytecodeIR.segment(BSSSEG);
  });
  // The first call may or may not change the segment.
  EXPECT_TRUE(out == "data\nlit\nbss\n" || out == "code\ndata\nlit\nbss\n")
      << out;
}

TEST(Bytecode, AddressNames) {
  Symbol p{}, q{}, r{};
  p.x.name = "g";
  bytecodeIR.address(&q, &p, -8);
  bytecodeIR.address(&r, &p, 12);
  EXPECT_STREQ(q.x.name, "g-8");
  EXPECT_STREQ(r.x.name, "g+12");
}

// ARG slots are at least 4 bytes; each call closes its argument area and
// argmax keeps the largest.
TEST(Bytecode, ArgumentAreas) {
  Symbol four{}, one{}, callsym{};
  four.u.c.value.intval = 4;
  one.u.c.value.intval = 1;
  Node a[4]{}, call{}, b{}, call2{};
  for (int i = 0; i < 4; i++) {
    a[i].op = ARG + I + withsize(4);
    a[i].syms[0] = i == 3 ? &one : &four;
    a[i].link = i < 3 ? &a[i + 1] : &call;
  }
  call.op = CALL + I + withsize(4);
  call.syms[0] = &callsym;
  call.link = &b;
  b.op = ARG + I + withsize(4);
  b.syms[0] = &four;
  b.link = &call2;
  call2.op = CALL + V;
  argbytes = argmax = 0;
  EXPECT_EQ(bytecodeIR.genforest(&a[0]), &a[0]);
  EXPECT_EQ(argmax, 16);
  EXPECT_EQ(argbytes, 0);
}

TEST(Bytecode, PositionLines) {
  std::string out = captured([] {
    SourceLocation a = {"unit-a.c", 0, 3}, b = {"unit-b.c", 0, 3};
    SourceLocation nofile = {nullptr, 0, 9};
    bytecodeIR.dbgline(&a);
    bytecodeIR.dbgline(&a);
    bytecodeIR.dbgline(&b);
    bytecodeIR.dbgline(&nofile);
  });
  EXPECT_EQ(out, "file \"unit-a.c\"\nline 3\nfile \"unit-b.c\"\nline 3\n"
                 "line 9\n");
}

// A call whose value is unused is followed by "pop", written with puts on
// the same stream as the other lines.
TEST(Bytecode, UnusedCallPopped) {
  std::string out = captured([] {
    static Symbol fn{}, callsym{};
    fn.x.name = "f";
    Node addr{}, call{};
    addr.op = ADDRG + P + withsize(4);
    addr.syms[0] = &fn;
    call.op = CALL + V;
    call.kids[0] = &addr;
    call.syms[0] = &callsym;
    bytecodeIR.emitforest(&call);
  });
  EXPECT_EQ(out, "ADDRGP4 f\nCALLV\npop\n");
}
