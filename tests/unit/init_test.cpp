// The data an initializer emits: the sequence of the back end's data
// operations for declarations compiled through the real front end.
#include <gtest/gtest.h>

#include <string>

#include "exprfixture.h"
#include "init.h"

namespace {

std::string trace;

std::string suffix(int op) {
  switch (op) {
  case F: return "F";
  case I: return "I";
  case U: return "U";
  case P: return "P";
  default: return std::to_string(op);
  }
}

void recconst(int op, int size, Value v) {
  trace += " const " + suffix(op) + std::to_string(size) + " " +
           (op == F ? std::to_string((double)v.fltval)
                    : std::to_string(v.unsval));
}
void recstring(int len, const char *s) {
  trace += " string " + std::to_string(len) + " \"" + std::string(s, len) +
           "\"";
}
void recspace(int n) { trace += " space " + std::to_string(n); }
void recaddress(Symbol *p) { trace += std::string(" address ") + p->name; }
void recglobal(Symbol *p) { trace += std::string(" global ") + p->name; }

struct Init : testing::Test {
  BackEndInterface saved;
  void SetUp() override {
    exprtest::setupglobals();
    saved = *IR;
    IR->defconst = recconst;
    IR->defstring = recstring;
    IR->space = recspace;
    IR->defaddress = recaddress;
    IR->global = recglobal;
    errcnt = 0;
    level = GLOBAL;
  }
  void TearDown() override { *IR = saved; }

  // The trace of compiling text as a translation unit; no diagnostics.
  std::string compile(const std::string &text) {
    trace.clear();
    testing::internal::CaptureStderr();
    exprtest::startat(text);
    translationunit();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    return trace;
  }
};

TEST_F(Init, Strings) {
  EXPECT_EQ(compile("char s3[3] = \"abc\";"), " global s3 string 3 \"abc\"");
  EXPECT_EQ(compile("char s4[] = \"abc\";"),
            std::string(" global s4 string 4 \"abc\0\"", 26));
  EXPECT_EQ(compile("char s5[] = { \"ab\" };"),
            std::string(" global s5 string 3 \"ab\0\"", 25));
  EXPECT_EQ(compile("char s6[6] = \"ab\";"),
            std::string(" global s6 string 3 \"ab\0\" space 3", 33));
  EXPECT_EQ(compile("unsigned short w1[] = L\"ab\";"),
            " global w1 const U2 97 const U2 98 const U2 0");
}

TEST_F(Init, ArraysAndPadding) {
  EXPECT_EQ(compile("int a1[5] = { 1, 2 };"),
            " global a1 const I4 1 const I4 2 space 12");
  EXPECT_EQ(compile("int a2[2][2] = { 1, 2, 3 };"),
            " global a2 const I4 1 const I4 2 const I4 3 space 4");
  EXPECT_EQ(compile("struct { char c; int i; } x1 = { 1, 2 };"),
            " global x1 const I1 1 space 3 const I4 2");
  EXPECT_EQ(compile("union { char c; int i; } u1 = { 5 };"),
            " global u1 const I1 5 space 3");
  EXPECT_EQ(compile("char b1[] = { 1, 2, 3, 4, 5 };"),
            " global b1 string 4 \"\x01\x02\x03\x04\" string 1 \"\x05\"");
  EXPECT_EQ(compile("int i1 = { 7 };"), " global i1 const I4 7");
  EXPECT_EQ(compile("double d1 = 2;"), " global d1 const F8 2.000000");
}

// Globals outlive a test when the whole binary runs in one process (the
// expression tests call an undeclared g1), so each test names its own.
TEST_F(Init, Addresses) {
  EXPECT_EQ(compile("int ag1; int *p1 = &ag1;"), " global p1 address ag1");
  EXPECT_EQ(compile("int *p2 = 0;"), " global p2 const P4 0");
}

// Bit fields are packed into bytes in the target's byte order; only the
// bytes holding initialized fields are emitted, the rest is space.
TEST_F(Init, BitFieldsLittleEndian) {
  EXPECT_EQ(compile("struct { int a:3, b:5; } y1 = { 3, 9 };"),
            " global y1 const U1 75 space 3");
  EXPECT_EQ(compile("struct { unsigned a:4, b:8; int c; } y2 = { 1, 2, 3 };"),
            " global y2 const U1 33 const U1 0 space 2 const I4 3");
  // A field shares the bytes a char left in its unit; a short follows.
  EXPECT_EQ(compile("struct { char c; int b:5; short s; } y3 = { 1, 9, 3 };"),
            " global y3 const I1 1 const U1 9 const I2 3");
}

TEST_F(Init, BitFieldsBigEndian) {
  IR->little_endian = 0;
  EXPECT_EQ(compile("struct { int a:3, b:5; } z1 = { 3, 9 };"),
            " global z1 const U1 105 space 3");
  // b from the highest bit of the char's next byte, q across two bytes.
  EXPECT_EQ(compile("struct { char c; int b:5, q:4; } z2 = { 1, 9, 5 };"),
            " global z2 const I1 1 const U1 74 const U1 128 space 1");
}

}  // namespace
