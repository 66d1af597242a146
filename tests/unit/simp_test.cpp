// Constant folding: one row per folding rule, in and out of a constant
// context, with the exact warnings; a table of edge cases at the limits of
// every type that must run clean under the sanitizers.
#include "exprfixture.h"

#include <cmath>
#include <vector>

using namespace exprtest;

namespace {

// Rows compare the whole captured text, so the line number and the newline are part of the match.
// A row that expects two warnings joins them in the order they are issued, as in UCMP followed by
// ELIDED.
const char OVF[] = "1: warning: overflow in constant expression\n";
const char ELIDED[] = "1: warning: expression with no effect elided\n";
const char UCMP[] = "1: warning: result of unsigned comparison is constant\n";

// One case: text is parsed with inconst saying whether the context demands a constant, and the
// resulting tree must print as form while messages holds exactly what was written to the error
// output, empty for silence.
struct Row {
  const char *text;
  bool inconst;
  const char *form;
  std::string messages;
};

// Uses EXPECT, so one bad row does not hide the rows after it. The "(const)" suffix matters
// because the same text often appears twice with different results, such as 2147483647 + 1.
void check(const std::vector<Row> &rows) {
  for (const Row &row : rows) {
    Result r = parse(row.text, row.inconst);
    EXPECT_EQ(r.form, row.form) << row.text << (row.inconst ? " (const)" : "");
    EXPECT_EQ(r.messages, row.messages) << row.text;
  }
}

// Adds nothing to ExprTest; it gives these tests a suite name of their own.
struct Fold : ExprTest {};

// Signed overflow folds only in a constant context. 2147483647 + 1 stays an ADDI elsewhere, but
// wraps to -2147483648 with a warning when a constant is required. -2147483647 + -1 lands exactly
// on the minimum, so it folds anywhere. Unsigned sums wrap silently: 4294967295 + 2 is 4294967297,
// less 4294967296 leaves 1.
TEST_F(Fold, AddSub) {
  // A constant left operand of an addition moves to the right, so 1 + i prints with CNSTI 1 last.
  // Subtraction cannot be swapped, so 0 - i keeps its order. The sum 1e308 + 1e308 is beyond the
  // double range: it is kept as a tree, or becomes inf with a warning in a constant context.
  check({
      {"2147483647 + 1", true, "CNSTI -2147483648", OVF},
      {"2147483647 + 1", false, "ADDI(CNSTI 2147483647,CNSTI 1)", ""},
      {"-2147483647 + -1", false, "CNSTI -2147483648", ""},
      {"-2147483647 + -2", false, "ADDI(CNSTI -2147483647,CNSTI -2)", ""},
      {"1 + i", false, "ADDI(INDIRI(ADDRGP i),CNSTI 1)", ""},
      {"i + 0", false, "INDIRI(ADDRGP i)", ""},
      {"4294967295u + 2u", false, "CNSTU 1", ""},
      {"1u + u", false, "ADDU(INDIRU(ADDRGP u),CNSTU 1)", ""},
      {"u + 0u", false, "INDIRU(ADDRGP u)", ""},
      {"1.5 + 2.25", false, "CNSTF 3.75", ""},
      {"1e308 + 1e308", false, "ADDF(CNSTF 1e+308,CNSTF 1e+308)", ""},
      {"1e308 + 1e308", true, "CNSTF inf", OVF},
      {"1.0 + d", false, "ADDF(INDIRF(ADDRGP d),CNSTF 1)", ""},
      {"5 - 7", false, "CNSTI -2", ""},
      {"-2147483647 - 2", false, "SUBI(CNSTI -2147483647,CNSTI 2)", ""},
      {"-2147483647 - 2", true, "CNSTI 2147483647", OVF},
      {"i - 0", false, "INDIRI(ADDRGP i)", ""},
      {"0 - i", false, "SUBI(CNSTI 0,INDIRI(ADDRGP i))", ""},
      {"0u - 1u", false, "CNSTU 4294967295", ""},
      {"u - 0u", false, "INDIRU(ADDRGP u)", ""},
      {"1.0 - 3.5", false, "CNSTF -2.5", ""},
      {"-1e308 - 1e308", false, "SUBF(CNSTF -1e+308,CNSTF 1e+308)", ""},
  });
}

// Multiplying by a power of two becomes a left shift by its exponent, 8 giving 3. Other constants
// move to the left operand, the opposite side from addition, and are distributed over a sum: 3 *
// (i + 2) becomes 3 * i + 6. The shift is chosen even for 65536 * 65536, whose product 2^32 does
// not fit an int and so is left unfolded.
TEST_F(Fold, MulDivMod) {
  // Signed i / 16 must stay a division: C truncates toward zero, so -1 / 16 is 0, while an
  // arithmetic shift of -1 gives -1. Unsigned operands have no such problem, so u / 16 shifts by 4
  // and u % 8u masks with 7. Integer division by zero, and the minimum divided by -1, stay trees
  // even in a constant context because there is no value to fold to.
  check({
      {"6 * 7", false, "CNSTI 42", ""},
      {"65536 * 65536", false, "LSHI(CNSTI 65536,CNSTI 16)", ""},
      {"65536 * 65536", true, "CNSTI 0", OVF},
      {"-65536 * 32768", false, "CNSTI -2147483648", ""},
      {"i * 8", false, "LSHI(INDIRI(ADDRGP i),CNSTI 3)", ""},
      {"8 * i", false, "LSHI(INDIRI(ADDRGP i),CNSTI 3)", ""},
      {"i * 1", false, "INDIRI(ADDRGP i)", ""},
      {"i * 3", false, "MULI(CNSTI 3,INDIRI(ADDRGP i))", ""},
      {"i * -8", false, "MULI(CNSTI -8,INDIRI(ADDRGP i))", ""},
      {"3 * (i + 2)", false,
       "ADDI(MULI(CNSTI 3,INDIRI(ADDRGP i)),CNSTI 6)", ""},
      {"3 * (i - 2)", false,
       "SUBI(MULI(CNSTI 3,INDIRI(ADDRGP i)),CNSTI 6)", ""},
      {"3u * 5u", false, "CNSTU 15", ""},
      {"65536u * 65536u", false, "CNSTU 0", ""},
      {"u * 8u", false, "LSHU(INDIRU(ADDRGP u),CNSTI 3)", ""},
      {"u * 1u", false, "INDIRU(ADDRGP u)", ""},
      {"2.0 * 3.0", false, "CNSTF 6", ""},
      {"1e200 * 1e200", false, "MULF(CNSTF 1e+200,CNSTF 1e+200)", ""},
      {"1e200 * 1e200", true, "CNSTF inf", OVF},
      {"d * 2.0", false, "MULF(CNSTF 2,INDIRF(ADDRGP d))", ""},
      {"i / 1", false, "INDIRI(ADDRGP i)", ""},
      {"i / 0", false, "DIVI(INDIRI(ADDRGP i),CNSTI 0)", ""},
      {"5 / 0", true, "DIVI(CNSTI 5,CNSTI 0)", ""},
      {"(-2147483647-1) / -1", true,
       "DIVI(CNSTI -2147483648,CNSTI -1)", ""},
      {"7 / -2", false, "CNSTI -3", ""},
      {"i / 16", false, "DIVI(INDIRI(ADDRGP i),CNSTI 16)", ""},
      {"u / 1u", false, "INDIRU(ADDRGP u)", ""},
      {"u / 0u", false, "DIVU(INDIRU(ADDRGP u),CNSTU 0)", ""},
      {"u / 16", false, "RSHU(INDIRU(ADDRGP u),CNSTI 4)", ""},
      {"7u / 2u", false, "CNSTU 3", ""},
      {"1.0 / 4.0", false, "CNSTF 0.25", ""},
      {"1.0 / 0.0", false, "DIVF(CNSTF 1,CNSTF 0)", ""},
      {"1.0 / 0.0", true, "CNSTF inf", OVF},
      {"1e300 / 1e-300", false, "DIVF(CNSTF 1e+300,CNSTF 1e-300)", ""},
      {"i % 0", false, "MODI(INDIRI(ADDRGP i),CNSTI 0)", ""},
      {"(-2147483647-1) % -1", true,
       "MODI(CNSTI -2147483648,CNSTI -1)", ""},
      {"7 % -3", false, "CNSTI 1", ""},
      {"-7 % 3", false, "CNSTI -1", ""},
      {"fn(1) % 1", false,
       "RIGHT(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn)),CNSTI 0)", ""},
      {"i % 1", false, "RIGHT(-,CNSTI 0)", ELIDED},
      {"u % 8u", false, "BANDU(INDIRU(ADDRGP u),CNSTU 7)", ""},
      {"u % 0u", false, "MODU(INDIRU(ADDRGP u),CNSTU 0)", ""},
      {"7u % 3u", false, "CNSTU 1", ""},
  });
}

// A count is valid from 0 to 31 for these 32-bit operands. Any other count keeps the shift as a
// tree, even in a constant context, and draws a warning that names the operand's type and the
// count.
TEST_F(Fold, Shifts) {
  const std::string bad32 =
      "1: warning: shifting an `int' by 32 bits is undefined\n";
  // 1 << 31 folds because its single bit lands in the sign bit, whereas 65536 << 16 loses its bit
  // altogether and is treated as overflow. 3u << 31 is 6442450944, which wraps to 2147483648.
  // Right shifts of negative values copy the sign bit, so -16 >> 2 is -4 and -1 >> 31 is still -1.
  check({
      {"i << 0", false, "INDIRI(ADDRGP i)", ""},
      {"1 << 4", false, "CNSTI 16", ""},
      {"1 << 31", false, "CNSTI -2147483648", ""},
      {"65536 << 16", false, "LSHI(CNSTI 65536,CNSTI 16)", ""},
      {"65536 << 16", true, "CNSTI 0", OVF},
      {"1 << 32", false, "LSHI(CNSTI 1,CNSTI 32)", bad32},
      {"1 << 32", true, "LSHI(CNSTI 1,CNSTI 32)", bad32},
      {"i << -1", false, "LSHI(INDIRI(ADDRGP i),CNSTI -1)",
       "1: warning: shifting an `int' by -1 bits is undefined\n"},
      {"u << 0", false, "INDIRU(ADDRGP u)", ""},
      {"3u << 31", false, "CNSTU 2147483648", ""},
      {"1u << 32", false, "LSHU(CNSTU 1,CNSTI 32)",
       "1: warning: shifting an `unsigned int' by 32 bits is undefined\n"},
      {"i >> 0", false, "INDIRI(ADDRGP i)", ""},
      {"-16 >> 2", false, "CNSTI -4", ""},
      {"-1 >> 31", false, "CNSTI -1", ""},
      {"16 >> 33", false, "RSHI(CNSTI 16,CNSTI 33)",
       "1: warning: shifting an `int' by 33 bits is undefined\n"},
      {"u >> 0", false, "INDIRU(ADDRGP u)", ""},
      {"4294967295u >> 28", false, "CNSTU 15", ""},
      {"u >> 32", false, "RSHU(INDIRU(ADDRGP u),CNSTI 32)",
       "1: warning: shifting an `unsigned int' by 32 bits is undefined\n"},
  });
}

// Masking with zero has a known result whatever the other operand is. A plain i is dropped with a
// warning, but fn(1) must still be called, so RIGHT keeps the call and then yields the constant.
TEST_F(Fold, Bits) {
  // The negative of -2147483648 would be 2147483648, one more than an int holds, so NEGI stays
  // unless a constant is required, when the minimum comes back with a warning. The double minus is
  // written with a space because "--" would be read as the decrement operator.
  check({
      {"6 & 3", false, "CNSTI 2", ""},
      {"3 & i", false, "BANDI(INDIRI(ADDRGP i),CNSTI 3)", ""},
      {"i & -1", false, "INDIRI(ADDRGP i)", ""},
      {"u & 4294967295u", false, "INDIRU(ADDRGP u)", ""},
      {"i & 0", false, "RIGHT(-,CNSTI 0)", ELIDED},
      {"fn(1) & 0", false,
       "RIGHT(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn)),CNSTI 0)", ""},
      {"6 | 3", false, "CNSTI 7", ""},
      {"6u ^ 3u", false, "CNSTU 5", ""},
      {"3 | i", false, "BORI(INDIRI(ADDRGP i),CNSTI 3)", ""},
      {"i | 0", false, "INDIRI(ADDRGP i)", ""},
      {"0 ^ i", false, "INDIRI(ADDRGP i)", ""},
      {"u ^ 0u", false, "INDIRU(ADDRGP u)", ""},
      {"~5", false, "CNSTI -6", ""},
      {"~~i", false, "INDIRI(ADDRGP i)", ""},
      {"~0u", false, "CNSTU 4294967295", ""},
      {"~~u", false, "INDIRU(ADDRGP u)", ""},
      {"~i", false, "BCOMI(INDIRI(ADDRGP i))", ""},
      {"-5", false, "CNSTI -5", ""},
      {"-(-2147483647-1)", false, "NEGI(CNSTI -2147483648)", ""},
      {"-(-2147483647-1)", true, "CNSTI -2147483648", OVF},
      {"- -i", false, "INDIRI(ADDRGP i)", ""},
      {"-2.5", false, "CNSTF -2.5", ""},
      {"- -d", false, "INDIRF(ADDRGP d)", ""},
  });
}

// An unsigned value is never below zero, so u >= 0 is 1 and u < 0 is 0, whatever u holds. Such a
// row draws UCMP, then ELIDED for the dropped operand; ufn(1) >= 0 draws only UCMP because the
// call is kept. u <= 0 can hold just for zero and turns into an equality test. The rows with 0 on
// the left mirror these.
TEST_F(Fold, Comparisons) {
  // The bit-field rows test against zero without shifting the field down: a mask of 7 selects the
  // low three bits and 56, which is 7 << 3, the next three, and either is zero exactly when its
  // field is. In 0 && i the right operand would not be evaluated at all, so dropping it draws no
  // warning.
  check({
      {"3 == 3", false, "CNSTI 1", ""},
      {"2 != 3", false, "CNSTI 1", ""},
      {"0 == i", false, "EQI(INDIRI(ADDRGP i),CNSTI 0)", ""},
      {"-1 < 0", false, "CNSTI 1", ""},
      {"-1 > 1", false, "CNSTI 0", ""},
      {"4294967295u > 1u", false, "CNSTI 1", ""},
      {"2 <= 2", false, "CNSTI 1", ""},
      {"2.0 >= 3.0", false, "CNSTI 0", ""},
      {"1.0 == 1.0", false, "CNSTI 1", ""},
      {"0.0 != d", false, "NEF(INDIRF(ADDRGP d),CNSTF 0)", ""},
      {"1 < i", false, "LTI(CNSTI 1,INDIRI(ADDRGP i))", ""},
      {"u >= 0", false, "RIGHT(-,CNSTI 1)", std::string(UCMP) + ELIDED},
      {"0 >= u", false, "EQU(INDIRU(ADDRGP u),CNSTU 0)", ""},
      {"0 > u", false, "RIGHT(-,CNSTI 0)", std::string(UCMP) + ELIDED},
      {"u > 0", false, "NEU(INDIRU(ADDRGP u),CNSTU 0)", ""},
      {"0 <= u", false, "RIGHT(-,CNSTI 1)", std::string(UCMP) + ELIDED},
      {"u <= 0", false, "EQU(INDIRU(ADDRGP u),CNSTU 0)", ""},
      {"u < 0", false, "RIGHT(-,CNSTI 0)", std::string(UCMP) + ELIDED},
      {"0 < u", false, "NEU(INDIRU(ADDRGP u),CNSTU 0)", ""},
      {"ufn(1) >= 0", false,
       "RIGHT(CALLU(RIGHT(ARGI(CNSTI 1),ADDRGP ufn)),CNSTI 1)", UCMP},
      {"s.b == 0", false,
       "EQU(BANDU(INDIRU(ADDRGP s+4),CNSTU 7),CNSTU 0)", ""},
      {"s.c != 0", false,
       "NEU(BANDU(CVIU(INDIRI(ADDRGP s+4)),CNSTU 56),CNSTU 0)", ""},
      {"1 && i", false, "NEI(INDIRI(ADDRGP i),CNSTI 0)", ""},
      {"0 && i", false, "CNSTI 0", ""},
      {"2 || i", false, "CNSTI 1", ""},
      {"0 || i", false, "NEI(INDIRI(ADDRGP i),CNSTI 0)", ""},
      {"i && u", false,
       "AND(NEI(INDIRI(ADDRGP i),CNSTI 0),NEU(INDIRU(ADDRGP u),CNSTU 0))", ""},
      {"!0", false, "CNSTI 1", ""},
      {"!5", false, "CNSTI 0", ""},
      {"!i", false, "NOT(NEI(INDIRI(ADDRGP i),CNSTI 0))", ""},
  });
}

// The trees are built by hand because C has no literal for NaN. A comparison with NaN is
// unordered, so all of them are false except NE.
TEST_F(Fold, FloatNaNComparisons) {
  Tree *nan = valuetree(doubletype, fltvalue(NAN));
  Tree *one = valuetree(doubletype, fltvalue(1));
  struct {
    int op, value;
  } rows[] = {{EQ, 0}, {NE, 1}, {LT, 0}, {LE, 0}, {GT, 0}, {GE, 0}};
  for (auto row : rows) {
    // The type argument is that of the int result, so the operand type has to come with the
    // operator as the F suffix.
    Tree *t = foldtree(row.op + F, inttype, nan, one);
    EXPECT_EQ(form(t), "CNSTI " + std::to_string(row.value)) << row.op;
  }
}

// Offsets are in bytes: with a four-byte int, p + 2 adds 8 and an index i is shifted left by 2. A
// constant offset merges into the address of the global a, giving a+12, but the value loaded from
// p is unknown until run time, so there an ADDP remains and successive constants are summed into
// it, 4 + 8 giving 12.
TEST_F(Fold, AddressArithmetic) {
  // With warnings off, the empty messages column says nothing about whether these expressions
  // would draw any.
  nowarn = 1;
  check({
      {"(int *)0 + 2", false, "CNSTP 8", ""},
      {"p + 0", false, "INDIRP(ADDRGP p)", ""},
      {"p + 2", false, "ADDP(INDIRP(ADDRGP p),CNSTI 8)", ""},
      {"2 + p", false, "ADDP(INDIRP(ADDRGP p),CNSTI 8)", ""},
      {"\"abc\" + 40000", false, "ADDP(ADDRGP #,CNSTI 40000)", ""},
      {"&a[3]", false, "ADDRGP a+12", ""},
      {"a + 3", false, "ADDRGP a+12", ""},
      {"&a[i] + 2", false,
       "ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),ADDRGP a+8)", ""},
      {"a + (i + 1)", false,
       "ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),ADDRGP a+4)", ""},
      {"a + (i - 1)", false,
       "ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),ADDRGP a+-4)", ""},
      {"p + 1 + 2", false, "ADDP(INDIRP(ADDRGP p),CNSTI 12)", ""},
      {"p + i + 1", false,
       "ADDP(ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),INDIRP(ADDRGP p)),CNSTI 4)",
       ""},
      {"(p + 1) + (i + 1)", false,
       "ADDP(LSHI(INDIRI(ADDRGP i),CNSTI 2),ADDP(INDIRP(ADDRGP p),CNSTI 8))",
       ""},
      {"(fn(1), p) + 1", false,
       "RIGHT(CALLI(RIGHT(ARGI(CNSTI 1),ADDRGP fn)),"
       "ADDP(INDIRP(ADDRGP p),CNSTI 4))",
       ""},
      {"p - 1", false, "ADDP(INDIRP(ADDRGP p),CNSTI -4)", ""},
      {"a - (i + 1)", false,
       "SUBP(ADDRGP a+-4,LSHI(INDIRI(ADDRGP i),CNSTI 2))", ""},
  });
}

// The raw addresses are subtracted, 40 - 12 = 28, without dividing by an element size.
TEST_F(Fold, PointerConstantDifference) {
  Value a{}, b{};
  a.ptrval = (void *)40;
  b.ptrval = (void *)12;
  Tree *t = foldtree(SUB + P, voidptype, valuetree(voidptype, a),
                     valuetree(voidptype, b));
  EXPECT_EQ(form(t), "CNSTP 28");
}

// With no address operation in the target record, folding cannot make a symbol for a+12, so the
// offset 3 * 4 = 12 stays a separate constant under an ADDP.
TEST_F(Fold, WithoutAddressOperation) {
  IR->address = nullptr;
  Result r = parse("&a[3]");
  // The record is reached through a global pointer and outlives this test, so the operation goes
  // back before the result is checked.
  IR->address = recordaddress;
  EXPECT_EQ(r.form, "ADDP(ADDRGP a,CNSTI 12)");
}

// A constant that does not fit the target type is converted only in a constant context: 300 keeps
// its low eight bits, 300 - 256 = 44, and 200 becomes 200 - 256 = -56. An explicit cast is silent
// about it, while the implicit conversion in an assignment warns in either context.
TEST_F(Fold, Conversions) {
  const std::string chr =
      "1: warning: overflow in converting constant expression from `int' to "
      "`char'\n";
  // Floating values truncate toward zero, so -2.9 gives -2. Out of range they are clamped rather
  // than wrapped when a constant is required: 3e9 becomes 2147483647 and 1e300 becomes the largest
  // float.
  check({
      {"(char)300", false, "CVII(CNSTI 300)", ""},
      {"(char)300", true, "CNSTI 44", ""},
      {"c = 300", false, "ASGNI(ADDRGP c,CVII(CNSTI 300))", chr},
      {"c = 300", true, "ASGNI(ADDRGP c,CNSTI 44)", chr},
      {"(char)100", false, "CNSTI 100", ""},
      {"(int)4294967295u", false, "CVUI(CNSTU 4294967295)", ""},
      {"(int)5u", false, "CNSTI 5", ""},
      {"(char)200u", true, "CNSTI -56", ""},
      {"(unsigned)-1", false, "CNSTU 4294967295", ""},
      {"(unsigned char)-1", false, "CVUU(CNSTU 4294967295)", ""},
      {"(unsigned char)-1", true, "CNSTU 255", ""},
      {"uc = 256", false, "ASGNU(ADDRGP uc,CVUU(CNSTU 256))",
       "1: warning: overflow in converting constant expression from "
       "`unsigned int' to `unsigned char'\n"},
      {"(unsigned)(int *)8", false, "CNSTU 8", ""},
      {"(double)3", false, "CNSTF 3", ""},
      {"(long double)4294967295u", false, "CNSTF 4.29497e+09", ""},
      {"(int)2.9", false, "CNSTI 2", ""},
      {"(int)-2.9", false, "CNSTI -2", ""},
      {"(int)3e9", false, "CVFI(CNSTF 3e+09)", ""},
      {"(int)3e9", true, "CNSTI 2147483647", ""},
      {"i = 3e9", false, "ASGNI(ADDRGP i,CVFI(CNSTF 3e+09))",
       "1: warning: overflow in converting constant expression from "
       "`double' to `int'\n"},
      {"(float)1e300", true, "CNSTF 3.40282e+38", ""},
      {"(float)1e300", false, "CVFF(CNSTF 1e+300)", ""},
      {"f = 1e300", true, "ASGNF(ADDRGP f,CNSTF 3.40282e+38)",
       "1: warning: overflow in converting constant expression from "
       "`double' to `float'\n"},
  });
  // The printed form shows only six significant digits, so these two look at the stored value. The
  // cast to float must really round 0.1 to float precision, and 4294967295 must convert exactly,
  // neither turning into -1 nor rounding up to 4294967296.
  Result r = parse("(float)0.1");
  EXPECT_EQ(r.tree->u.value.fltval, (long double)0.1f);
  r = parse("(double)4294967295u");
  EXPECT_EQ(r.tree->u.value.fltval, 4294967295.0L);
}

// Applies single conversion operators without the parser. 4000000000 is above the int maximum, so
// a conversion that read the bits as signed would give -294967296 instead of 4e+09.
TEST_F(Fold, DirectConversions) {
  Value v{};
  v.ptrval = (void *)16;
  EXPECT_EQ(form(foldtree(CVP, voidptype, valuetree(charptype, v), nullptr)),
            "CNSTP 16");
  EXPECT_EQ(form(foldtree(CVU, voidptype,
                          valuetree(unsignedtype, unsvalue(9)), nullptr)),
            "CNSTP 9");
  EXPECT_EQ(form(foldtree(CVU, doubletype,
                          valuetree(unsignedtype, unsvalue(4000000000u)),
                          nullptr)),
            "CNSTF 4e+09");
}

// On success the value is returned, 3 * 4 + 1 = 13; on a non-constant expression an error is
// reported and the second argument, 99, stands in. Both paths must put constcontext back to 0, or
// later expressions would fold as though a constant were required.
TEST_F(Fold, ConstantExpressions) {
  startat("3 * 4 + 1)");
  EXPECT_EQ(parseintconst(')', 99), 13);
  EXPECT_EQ(constcontext, 0);
  startat("i + 1)");
  testing::internal::CaptureStderr();
  EXPECT_EQ(parseintconst(')', 99), 99);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: integer expression must be constant\n");
  EXPECT_EQ(constcontext, 0);
  // powerof2 returns the exponent, with 0 meaning no usable power. 1 also gives 0, so multiplying
  // or dividing by 1 needs its own rule.
  EXPECT_EQ(powerof2(1), 0);
  EXPECT_EQ(powerof2(2), 1);
  EXPECT_EQ(powerof2(6), 0);
  EXPECT_EQ(powerof2(0x80000000u), 31);
  EXPECT_EQ(lowbits(3), 7u);
  // The full width is a separate case because shifting a 32-bit value by 32 bits is undefined in
  // C++.
  EXPECT_EQ(lowbits(32), ~0u);
  // Only the low eight bits count for a char: 0x80 is 128 - 256 = -128, and 0x17f loses its ninth
  // bit, leaving 0x7f, or 127.
  EXPECT_EQ(signextend(0x80, chartype), -128);
  EXPECT_EQ(signextend(0x17f, chartype), 127);
}

// Every operator at the limits of every integer type, in and out of a
// constant context: the sanitizer build proves the folding host-safe.
TEST_F(Fold, EdgeCasesAreHostSafe) {
  nowarn = 1;
  Type *types[] = {inttype, unsignedtype, longtype, unsignedlongtype,
                   longlongtype, unsignedlonglongtype, chartype, shorttype,
                   unsignedchartype, unsignedshorttype};
  int binops[] = {ADD, SUB, MUL, DIV, MOD, LSH, RSH, BAND, BOR, BXOR,
                  EQ, NE, LT, LE, GT, GE};
  // The values sit around the shift width and the ends of the signed and unsigned ranges. Read as
  // int, 0xffffffff is -1, so pairing it with 0x80000000 produces the minimum divided by -1.
  unsigned words[] = {0, 1, 2, 31, 32, 33, 63, 64, 0x7fffffff, 0x80000000u,
                      0xffffffffu, 0xfffffffeu, 0x80000001u};
  int count = 0;
  for (int cc = 0; cc < 2; cc++) {
    constcontext = cc;
    for (Type *ty : types) {
      // Operands are built in the promoted type, since C widens char and short before applying an
      // operator.
      Type *pt = argpromote(ty);
      for (unsigned x : words)
        for (unsigned y : words) {
          Tree *l = valuetree(pt, unsvalue(x));
          Tree *r = valuetree(pt, unsvalue(y));
          for (int op : binops) {
            // Shift counts are int whatever the type of the shifted operand.
            Tree *rr = op == LSH || op == RSH
                           ? valuetree(inttype, unsvalue(y))
                           : r;
            // Comparisons yield int, so the operand type has to travel in the operator. The range
            // test picks out all six comparisons only while their codes lie between EQ and NE.
            Tree *t = op >= EQ && op <= NE
                          ? foldtree(opfortype(op, pt), inttype, l, rr)
                          : foldtree(op, pt, l, rr);
            count += t != nullptr;
          }
          for (Type *to : types)
            count += foldtree(pt->op == INT ? CVI : CVU, to, l, nullptr) !=
                     nullptr;
        }
      for (unsigned x : words) {
        count += foldtree(NEG + I, inttype,
                          valuetree(inttype, unsvalue(x)), nullptr) != nullptr;
        count += foldtree(BCOM, pt, valuetree(pt, unsvalue(x)), nullptr) !=
                 nullptr;
      }
    }
    // Includes both zeros, infinities and NaN, values beyond the float range (3.5e38) and the
    // double range (1e4000), and the first integers outside int and unsigned: 2147483648,
    // -2147483649 and 4294967296.
    long double floats[] = {0.0L, -0.0L, 1.0L, -1.0L, 0.5L, 1e308L, -1e308L,
                            1e-308L, 3.5e38L, 1e4000L, INFINITY, -INFINITY,
                            NAN, 2147483648.0L, -2147483649.0L,
                            4294967296.0L};
    Type *ftypes[] = {floattype, doubletype, longdoubletype};
    for (Type *ty : ftypes)
      for (long double x : floats) {
        Tree *l = valuetree(ty, fltvalue(x));
        for (long double y : floats) {
          Tree *r = valuetree(ty, fltvalue(y));
          for (int op : {ADD, SUB, MUL, DIV})
            count += foldtree(op, ty, l, r) != nullptr;
          for (int op : {EQ, NE, LT, LE, GT, GE})
            count += foldtree(op + F, inttype, l, r) != nullptr;
        }
        count += foldtree(NEG, ty, l, nullptr) != nullptr;
        for (Type *to : ftypes)
          count += foldtree(CVF, to, l, nullptr) != nullptr;
        count += foldtree(CVF, inttype, l, nullptr) != nullptr;
        count += foldtree(CVF, longtype, l, nullptr) != nullptr;
        // Conversion to unsigned goes through convert, which builds the whole conversion, rather
        // than through a single folding operator.
        Tree *cv = convert(l, unsignedtype);
        count += cv != nullptr;
      }
  }
  // The last pass leaves this global at 1, which would affect any expression parsed afterwards.
  constcontext = 0;
  // The count only gives the results a use; the substance of the test is that every fold above
  // runs without a sanitizer report.
  EXPECT_GT(count, 0);
}

}  // namespace
