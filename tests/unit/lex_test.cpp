// The lexer and the input buffer: tokens, constants, literals, diagnostics,
// control lines, read boundaries and long lines, and a large real input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "error.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "sym.h"
#include "target.h"
#include "types.h"
#include "testinput.h"

namespace {

using testinput::usenulltypes;

// Starts the input module on text, as the compiler would on a file.
void startat(const std::string &text) { testinput::feedinput(text); }

// Each test starts with fresh diagnostics state and strictness.
struct Lex : testing::Test {
  // Runs before each test; the high error limit lets inputs with many errors be scanned to the
  // end.
  void SetUp() override {
    usenulltypes();
    errcnt = 0;
    errorlimit = 1000000;
    nowarn = 0;
    warnlevel = 0;
  }
  // Puts the limit back to 20 and clears the counters, which are globals shared with other tests
  // in the same process.
  void TearDown() override {
    warnlevel = 0;
    errcnt = 0;
    errorlimit = 20;
  }
};

// One token as a short text: its name, and for identifiers and numbers the
// text as written.
std::string describe(int t) {
  // Integer and string constants show just their kind, so tests check their values through
  // tokensym instead.
  switch (t) {
  case ID:
    return std::string("id:") + tokentext;
  case ICON:
    return "icon";
  case FCON:
    // A number's text is the range from tokentext up to scanptr, so its length has to be given;
    // for an identifier tokentext is a terminated string.
    return "fcon:" + std::string(tokentext, scanptr - tokentext);
  case SCON:
    return "scon";
  default:
    return tokennames[t];
  }
}

// All tokens of text, separated by blanks, with the captured diagnostics.
std::string tokens(const std::string &text, std::string *err = nullptr) {
  // Capturing starts before the input does, so diagnostics from control lines at the very top are
  // included.
  testing::internal::CaptureStderr();
  startat(text);
  std::string out;
  // Stops at the end-of-input token, which is not part of the result.
  for (int t; (t = gettoken()) != EOI;)
    out += (out.empty() ? "" : " ") + describe(t);
  std::string e = testing::internal::GetCapturedStderr();
  // Without an err argument the text must lex silently; passing one hands the diagnostics to the
  // caller to check.
  if (err)
    *err = e;
  else
    EXPECT_EQ(e, "") << "for input: " << text;
  return out;
}

TEST_F(Lex, TokenCodes) {
  // Compound assignment is not one token: `+=` gives `+` and `=`. Two dots stay two tokens, while
  // three make an ellipsis. A keyword counts only as a whole word, so `autos` and `if1` are
  // identifiers, and comments vanish like blanks.
  struct {
    const char *text, *want;
  } rows[] = {
      {"a+=b", "id:a + = id:b"},
      {"!= ! && & || | == = ++ + -> -- - ... . / <= << < >= >> >",
       "!= ! && & || | == = ++ + -> -- - ... . / <= << < >= >> >"},
      {"% ( ) * , : ; ? [ ] ^ { } ~", "% ( ) * , : ; ? [ ] ^ { } ~"},
      {"a/**/b/* x\n * y */c", "id:a id:b id:c"},
      {"x/ *y", "id:x / * id:y"},
      {"a..b", "id:a . . id:b"},
      {"auto break case char const continue default do double else enum",
       "auto break case char const continue default do double else enum"},
      {"extern float for goto if int long register return short signed",
       "extern float for goto if int long register return short signed"},
      {"sizeof static struct switch typedef union unsigned void volatile",
       "sizeof static struct switch typedef union unsigned void volatile"},
      {"while __typecode __firstarg __argword",
       "while __typecode __firstarg __argword"},
      {"autos Int do_ if1 _ L Lx __typecodes",
       "id:autos id:Int id:do_ id:if1 id:_ id:L id:Lx id:__typecodes"},
      {"\t\v\f a \r\n b", "id:a id:b"},
      {"", ""},
      {"   \n\n  ", ""},
  };
  for (auto &r : rows)
    EXPECT_EQ(tokens(r.text), r.want) << "for input: " << r.text;
}

// The preprocessing-number check goes on from the constant's last
// character: an exponent's sign there ends it, an "e" before a sign does
// not.
TEST_F(Lex, PreprocessingNumberAfterExponentSign) {
  // In `1e+x` the sign belongs to the exponent and ends the constant, so x is a token of its own.
  // In `0x1e+x` the e is a hexadecimal digit, and the sign and x are swallowed into one bad
  // number.
  std::string err;
  EXPECT_EQ(tokens("1e+x 0x1e+x", &err), "fcon:1e+ id:x icon");
  EXPECT_EQ(err,
            "1: invalid floating constant `1e+'\n"
            "1: `0x1e+x' is a preprocessing number but an invalid integer "
            "constant\n");
}

TEST_F(Lex, TokenSymbols) {
  startat("int char double float void long x");
  EXPECT_EQ(gettoken(), INT);
  // A type keyword brings the symbol of its type along in tokensym.
  EXPECT_EQ(tokensym, inttype->u.sym);
  EXPECT_EQ(gettoken(), CHAR);
  EXPECT_EQ(tokensym, chartype->u.sym);
  EXPECT_EQ(gettoken(), DOUBLE);
  EXPECT_EQ(tokensym, doubletype->u.sym);
  EXPECT_EQ(gettoken(), FLOAT);
  EXPECT_EQ(tokensym, floattype->u.sym);
  EXPECT_EQ(gettoken(), VOID);
  EXPECT_EQ(tokensym, voidtype->u.sym);
  EXPECT_EQ(gettoken(), LONG);
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(tokentext, internstring("x"));
  EXPECT_EQ(gettoken(), EOI);
  // The end of input clears tokensym, so no symbol of an earlier token is left behind.
  EXPECT_EQ(tokensym, nullptr);
  EXPECT_EQ(gettoken(), EOI);  // and it stays there
}

TEST_F(Lex, DeclaredIdentifierHasItsSymbol) {
  // Entered before scanning, so the lexer finds it in the global table; an identifier that is not
  // in the table leaves tokensym null. The symbol is permanent and outlives this test, hence a
  // name used nowhere else here.
  Symbol *p = addsymbol(internstring("lexdeclared"), &globaltab, GLOBAL,
                        ARENA_PERMANENT);
  startat("lexdeclared lexundeclared");
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(tokensym, p);
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(tokensym, nullptr);
}

// Integer constants: type and value, and the diagnostics they give.
TEST_F(Lex, IntegerConstants) {
  // An overflowing constant becomes the largest unsigned long, 4294967295, with a warning. Decimal
  // 4294967295 is unsigned long while 0xFFFFFFFF, the same value, is unsigned int. Plain char is
  // signed here, so '\377' is -1. A rows entry holds the address of the type variable, read at the
  // comparison.
  struct {
    const char *text;
    Type **type;
    unsigned value;
    const char *err;
  } rows[] = {
      {"0", &inttype, 0, ""},
      {"2147483647", &inttype, 2147483647u, ""},
      {"2147483648", &unsignedlongtype, 2147483648u, ""},
      {"4294967295", &unsignedlongtype, 4294967295u, ""},
      {"4294967296", &unsignedlongtype, 4294967295u,
       "1: warning: overflow in constant `4294967296'\n"},
      {"99999999999u", &unsignedlongtype, 4294967295u,
       "1: warning: overflow in constant `99999999999u'\n"},
      {"0x7fffffff", &inttype, 0x7fffffff, ""},
      // Octal and hexadecimal constants are unsigned int before long.
      {"0xFFFFFFFF", &unsignedtype, 0xFFFFFFFFu, ""},
      {"0x80000000", &unsignedtype, 0x80000000u, ""},
      {"0x100000000", &unsignedlongtype, 0xFFFFFFFFu,
       "1: warning: overflow in constant `0x100000000'\n"},
      {"0X1aBc", &inttype, 0x1abc, ""},
      {"010", &inttype, 8, ""},
      {"037777777777", &unsignedtype, 0xFFFFFFFFu, ""},
      {"040000000000", &unsignedlongtype, 0xFFFFFFFFu,
       "1: warning: overflow in constant `040000000000'\n"},
      {"10u", &unsignedtype, 10, ""},
      {"10U", &unsignedtype, 10, ""},
      {"4294967295u", &unsignedtype, 4294967295u, ""},
      {"10lu", &unsignedlongtype, 10, ""},
      {"10UL", &unsignedlongtype, 10, ""},
      {"10uL", &unsignedlongtype, 10, ""},
      {"10L", &longtype, 10, ""},
      {"10l", &longtype, 10, ""},
      {"2147483648L", &unsignedlongtype, 2147483648u, ""},
      {"09", &inttype, 9, "1: invalid octal constant `09'\n"},
      {"0x", &inttype, 0, "1: invalid hexadecimal constant `0x'\n"},
      {"0x1e+5", &inttype, 0x1e,
       "1: `0x1e+5' is a preprocessing number but an invalid integer "
       "constant\n"},
      {"123abc", &inttype, 123,
       "1: `123abc' is a preprocessing number but an invalid integer "
       "constant\n"},
      {"1lul", &unsignedlongtype, 1,
       "1: `1lul' is a preprocessing number but an invalid integer "
       "constant\n"},
      {"'a'", &inttype, 'a', ""},
      {"'\\377'", &inttype, (unsigned)-1, ""},
      {"'\\0'", &inttype, 0, ""},
      {"''", &inttype, 0, ""},
      {"'ab'", &inttype, 'a',
       "1: warning: excess characters in multibyte character literal "
       "ignored\n"},
      {"'\\n'", &inttype, 10, ""},
      {"'\\x41'", &inttype, 0x41, ""},
      {"L'a'", &widechar, 'a', ""},
      {"L'\\x1234'", &widechar, 0x1234, ""},
      {"L'ab'", &widechar, 'a',
       "1: warning: excess characters in wide-character literal ignored\n"},
  };
  // Scans each text twice: once to the end, for the token list and diagnostics, then just its
  // first token, because reaching the end clears tokensym and the constant's type and value with
  // it.
  for (auto &r : rows) {
    std::string err;
    std::string got = tokens(r.text, &err);
    EXPECT_EQ(got, "icon") << r.text;
    EXPECT_EQ(tokensym, nullptr);  // end of input
    startat(r.text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(gettoken(), ICON) << r.text;
    // The second scan repeats the diagnostics already collected in err, so they are dropped.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(tokensym->type, *r.type) << r.text;
    // Signed constants are held sign-extended.
    if ((*r.type)->op == INT)
      EXPECT_EQ(tokensym->u.c.value.intval, (int)r.value) << r.text;
    else
      EXPECT_EQ(tokensym->u.c.value.unsval, r.value) << r.text;
    EXPECT_EQ(err, r.err) << r.text;
  }
}

TEST_F(Lex, UnsignedPlainChar) {
  // The sign of plain char decides a character constant's value: as unsigned char, '\377' is 255
  // rather than -1. The type is a global, so it is put back at the end.
  Type *saved = chartype;
  chartype = unsignedchartype;
  startat("'\\377'");
  EXPECT_EQ(gettoken(), ICON);
  EXPECT_EQ(tokensym->u.c.value.intval, 255);
  chartype = saved;
}

TEST_F(Lex, FloatingConstants) {
  // A leading zero does not make a floating constant octal: 017.5 is 17.5 and 09e1 is 90. A
  // malformed exponent is reported and dropped, so `1.5e` still has the value 1.5. The suffix
  // alone picks the type, and 1e400 overflows a double but not a long double.
  struct {
    const char *text;
    Type **type;
    long double value;
    const char *err;
  } rows[] = {
      {"1.5", &doubletype, 1.5L, ""},
      {".25", &doubletype, 0.25L, ""},
      {"1.", &doubletype, 1.0L, ""},
      {"1e3", &doubletype, 1000.0L, ""},
      {"1E-2", &doubletype, 0.01L, ""},
      {"2.5e+2", &doubletype, 250.0L, ""},
      {"017.5", &doubletype, 17.5L, ""},
      {"09e1", &doubletype, 90.0L, ""},
      {"1.5f", &floattype, 1.5L, ""},
      {"1.5F", &floattype, 1.5L, ""},
      {"1.0L", &longdoubletype, 1.0L, ""},
      {"0.1l", &longdoubletype, 0.1L, ""},
      {"1.5e", &doubletype, 1.5L, "1: invalid floating constant `1.5e'\n"},
      {"1e+", &doubletype, 1.0L, "1: invalid floating constant `1e+'\n"},
      {"1e40f", &floattype, 1e40L,
       "1: warning: overflow in floating constant `1e40f'\n"},
      {"1e400", &doubletype, 1e400L,
       "1: warning: overflow in floating constant `1e400'\n"},
      {"1e400L", &longdoubletype, 1e400L, ""},
      {"1.5.3", &doubletype, 1.5L,
       "1: `1.5.3' is a preprocessing number but an invalid floating "
       "constant\n"},
      {"1.5ff", &floattype, 1.5L,
       "1: `1.5ff' is a preprocessing number but an invalid floating "
       "constant\n"},
  };
  for (auto &r : rows) {
    std::string err;
    // The token's text covers the whole spelling, including the suffix and any characters reported
    // as invalid.
    EXPECT_EQ(tokens(r.text, &err), std::string("fcon:") + r.text) << r.text;
    EXPECT_EQ(err, r.err) << r.text;
    testing::internal::CaptureStderr();
    startat(r.text);
    EXPECT_EQ(gettoken(), FCON);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(tokensym->type, *r.type) << r.text;
    // The value keeps its type's precision: 1E-2 is the double nearest
    // 0.01, and 1e40f is too large for a float.
    EXPECT_EQ(tokensym->u.c.value.fltval, roundfloat(*r.type, r.value))
        << r.text;
  }
  // Extended precision: 0.1L is not the double nearest 0.1.
  startat("0.1L");
  gettoken();
  // The cast widens a value already rounded to double, so the two would be equal if the lexer had
  // gone through double.
  EXPECT_NE(tokensym->u.c.value.fltval, (long double)0.1);
  // A range error of the conversion itself.
  std::string err;
  // The number 1e400 above gives one warning; this one gives two, as the conversion fails before
  // the check against double's range.
  tokens("1e99999", &err);
  EXPECT_EQ(err,
            "1: warning: overflow in floating constant `1e99999'\n"
            "1: warning: overflow in floating constant `1e99999'\n");
}

// A string literal's bytes, through its type's size.
std::string narrow() {
  // Works on the current token, so it must be called before the next gettoken. The array size
  // includes the terminating zero and is used as the length, which keeps zeros inside the literal:
  // "abc" comes back as 4 characters.
  Type *ty = tokensym->type;
  EXPECT_EQ(ty->op, ARRAY);
  EXPECT_EQ(ty->type, chartype);
  return std::string((const char *)tokensym->u.c.value.ptrval, ty->size);
}

std::vector<unsigned> wide() {
  Type *ty = tokensym->type;
  EXPECT_EQ(ty->op, ARRAY);
  EXPECT_EQ(ty->type, widechar);
  // Elements are read as unsigned, whatever size widechar has; dividing the type's size by
  // widechar's gives the count, including the closing zero.
  const unsigned *p = (const unsigned *)tokensym->u.c.value.ptrval;
  return std::vector<unsigned>(p, p + ty->size / widechar->size);
}

TEST_F(Lex, StringLiterals) {
  // Octal escapes take at most three digits: \1011 is `A` and then `1`, and \7777 is \777, or 511,
  // cut to the byte 0377, and then `7`. Hexadecimal escapes take all the digits that follow:
  // \x4a4b is 19019, whose low byte 0x4b is `K`. For \x12345 the value left is 0x2345, or 9029,
  // whose low byte is `E`.
  struct {
    const char *text;
    std::string value;
    const char *err;
  } rows[] = {
      {"\"\"", std::string("\0", 1), ""},
      {"\"abc\"", std::string("abc\0", 4), ""},
      {"\"\\a\\b\\f\\n\\r\\t\\v\\\"\\'\\?\\\\\"",
       std::string("\a\b\f\n\r\t\v\"'?\\\0", 12), ""},
      {"\"\\0\\101\\1011\\7777\"", std::string("\0AA1\377" "7\0", 7),
       "1: warning: overflow in escape sequence with resulting value `511'\n"},
      {"\"\\x41\\x4a4b\"", std::string("AK\0", 3),
       "1: warning: overflow in escape sequence with resulting value "
       "`19019'\n"},
      {"\"\\x12345\"", std::string("E\0", 2),
       "1: warning: overflow in hexadecimal escape sequence\n"
       "1: warning: overflow in escape sequence with resulting value "
       "`9029'\n"},
      {"\"\\xg\"", std::string("\0g\0", 3),
       "1: ill-formed hexadecimal escape sequence `\\xg'\n"},
      {"\"\\x\"", std::string("\0\0", 2),
       "1: ill-formed hexadecimal escape sequence `\\x\"'\n"},
      {"\"\\x\x01\"", std::string("\0\x01\0", 3),
       "1: ill-formed hexadecimal escape sequence\n"},
      {"\"\\q\"", std::string("q\0", 2),
       "1: warning: unrecognized character escape sequence `\\q'\n"},
      {"\"\\\x01\"", std::string("\x01\0", 2),
       "1: warning: unrecognized character escape sequence\n"},
      {"\"ab\\\ncd\"", std::string("abcd\0", 5), ""},
      {"\"ab\" \"cd\"", std::string("abcd\0", 5), ""},
      {"\"ab\"\n\n  \"cd\"\n\"e\"", std::string("abcde\0", 6), ""},
      {"\"a$\x80\r\"", std::string("a$\x80\r\0", 5), ""},
      {"\"ab\ncd\"", std::string("ab\0", 3), "1: missing \"\n2: missing \"\n"},
      {"\"ab", std::string("ab\0", 3), "1: missing \"\n"},
      {"\"ab\\", std::string("ab\0", 3), "1: missing \"\n"},
  };
  for (auto &r : rows) {
    testing::internal::CaptureStderr();
    startat(r.text);
    EXPECT_EQ(gettoken(), SCON) << r.text;
    // Taken before the loop below, which moves on to other tokens.
    std::string got = narrow();
    EXPECT_EQ(got, r.value) << r.text;
    while (gettoken() != EOI)
      ;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), r.err) << r.text;
  }
  // The token after a literal that ends at a newline.
  EXPECT_EQ(tokens("\"a\" x \"b\"\n\"c\" y"), "scon id:x scon id:y");
  // A narrow literal does not take a wide one that follows.
  EXPECT_EQ(tokens("\"a\" L\"b\""), "scon scon");
}

TEST_F(Lex, WideStrings) {
  // Four adjacent pieces on two lines form one literal. The first is wide, which makes the narrow
  // ones wide as well.
  startat("L\"a\\x1234\\377\" \"b\"\nL\"c\" \"d\"");
  EXPECT_EQ(gettoken(), SCON);
  // The escape \377 stays 255 in a wide literal instead of becoming negative, and the single zero
  // at the end closes the joined literal.
  std::vector<unsigned> want = {'a', 0x1234, 0377, 'b', 'c', 'd', 0};
  EXPECT_EQ(wide(), want);
  EXPECT_EQ(gettoken(), EOI);
}

TEST_F(Lex, LiteralLimits) {
  // 4096 characters are too many; only 4096 are kept.
  std::string err;
  // One character below the limit: accepted without a diagnostic.
  EXPECT_EQ(tokens("\"" + std::string(4095, 'x') + "\"", &err), "scon");
  EXPECT_EQ(err, "");
  startat("\"" + std::string(5000, 'y') + "\"");
  testing::internal::CaptureStderr();
  EXPECT_EQ(gettoken(), SCON);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: string literal too long\n");
  // The excess is dropped, but the rest of the literal is still read up to its closing quote; the
  // size is 4096 characters plus the zero.
  EXPECT_EQ(narrow(), std::string(4096, 'y') + std::string(1, '\0'));
  // The same for a wide literal spread over adjacent pieces.
  std::string pieces;
  // 100 pieces of 50 characters make 5000, though no single piece comes near the limit.
  for (int i = 0; i < 100; i++)
    pieces += "L\"" + std::string(50, 'w') + "\"\n";
  startat(pieces);
  testing::internal::CaptureStderr();
  EXPECT_EQ(gettoken(), SCON);
  // One error for the whole joined literal, reported at its first line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: string literal too long\n");
  EXPECT_EQ(wide().size(), 4097u);
  EXPECT_EQ(gettoken(), EOI);
  // Character literals share the limit; this one gets the length error and then the usual warning
  // about extra characters.
  tokens("'" + std::string(4096, 'c') + "'", &err);
  EXPECT_EQ(err,
            "1: character literal too long\n"
            "1: warning: excess characters in multibyte character literal "
            "ignored\n");
}

TEST_F(Lex, StrictLiteralWarnings) {
  // 300 and 210 characters in two adjacent pieces make 510, one more than the strict limit, which
  // counts the joined literal.
  std::string s510 = "\"" + std::string(300, 'a') + "\"\n\"" +
                     std::string(210, 'b') + "\"";
  std::string err;
  tokens(s510, &err);
  EXPECT_EQ(err, "");
  tokens("\"a\x01\" '\xff'", &err);
  EXPECT_EQ(err, "");
  // Both warnings appear at this level and are silent at level 0, as the calls above show with the
  // same texts.
  warnlevel = 2;
  tokens(s510, &err);
  EXPECT_EQ(err, "1: warning: more than 509 characters in a string literal\n");
  // Exactly 509 characters is still accepted.
  tokens("\"" + std::string(509, 'a') + "\"", &err);
  EXPECT_EQ(err, "");
  // Three literals but two warnings: raw bytes are reported, while the same character written as
  // the escape \x01 is not.
  tokens("\"a\x01\" '\xff' \"\\x01\"", &err);
  EXPECT_EQ(err,
            "1: warning: string literal contains non-portable characters\n"
            "1: warning: character literal contains non-portable "
            "characters\n");
}

TEST_F(Lex, Diagnostics) {
  // Unprintable characters are shown in octal after `\0`, so 0x7f prints as \0177 and 0xc3 as
  // \0303. An illegal character is skipped and scanning goes on after it. An unclosed comment is
  // reported at the line where it opens, not where the input ends.
  struct {
    const char *text, *tokens, *err;
  } rows[] = {
      {"x$y", "id:x id:y", "1: illegal character `$'\n"},
      {"a\n @#\\`", "id:a",
       "2: illegal character `@'\n2: illegal character `#'\n"
       "2: illegal character `\\'\n2: illegal character ``'\n"},
      {"\x01 \x7f \xc3", "", "1: illegal character `\\01'\n"
       "1: illegal character `\\0177'\n1: illegal character `\\0303'\n"},
      {"a /* open\n\n", "id:a", "1: unclosed comment\n"},
      {"'a\nb", "icon id:b", "1: missing '\n"},
  };
  for (auto &r : rows) {
    std::string err;
    EXPECT_EQ(tokens(r.text, &err), r.tokens) << r.text;
    EXPECT_EQ(err, r.err) << r.text;
  }
  std::string err;
  // The length is given explicitly, as the string would otherwise end at its zero byte. To the
  // lexer a zero byte is an illegal character, not the end of input.
  EXPECT_EQ(tokens(std::string("a\0b", 3), &err), "id:a id:b");
  EXPECT_EQ(err, "1: illegal character `\\00'\n");
}

TEST_F(Lex, Locations) {
  startat("ab  cd\n\t  ef\n\n   12.5\n/* x\n */ \"s\"\n \"t\" g");
  struct {
    int t, x, y;
  } want[] = {{ID, 0, 1},  {ID, 4, 1},   {ID, 3, 2},
              {FCON, 3, 4}, {SCON, 4, 6}, {ID, 5, 7}};
  for (auto &w : want) {
    EXPECT_EQ(gettoken(), w.t);
    EXPECT_EQ(tokenloc.x, w.x);
    EXPECT_EQ(tokenloc.y, w.y);
    // No line mark was seen, so there is no file name.
    EXPECT_EQ(tokenloc.file, nullptr);
  }
  EXPECT_EQ(gettoken(), EOI);
}

TEST_F(Lex, CrLfLineEndsCountOnce) {
  // Files written on other systems end their lines with CR LF; a lone CR
  // still ends a line.
  startat("a\r\nb \"x\"\r\n  \"y\"\r\nc\rd\r\n");
  struct {
    int t, y;
  } want[] = {{ID, 1}, {ID, 2}, {SCON, 2}, {ID, 4}, {ID, 5}};
  for (auto &w : want) {
    EXPECT_EQ(gettoken(), w.t);
    EXPECT_EQ(tokenloc.y, w.y);
  }
  EXPECT_EQ(gettoken(), EOI);
}

TEST_F(Lex, LineMarks) {
  std::string err;
  testing::internal::CaptureStderr();
  startat("# 7 \"a.c\"\nx\n#line 20\ny\n# 1 \"b.h\" 1 3\nz\n"
          "#line 4 \"a.c\"\nw $\n");
  int t = gettoken();
  EXPECT_EQ(t, ID);
  EXPECT_EQ(tokenloc.y, 7);
  EXPECT_STREQ(tokenloc.file, "a.c");
  // The first named mark sets the main file, which the later mark for b.h leaves alone.
  EXPECT_EQ(mainfile, internstring("a.c"));
  // Called right after a token, so the message carries that token's position. Inside b.h the
  // prefix names the main file first and then the included one.
  reporterror("at x\n");
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(tokenloc.y, 20);
  EXPECT_EQ(tokenloc.file, internstring("a.c"));
  reporterror("at y\n");
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(curfile, internstring("b.h"));
  reporterror("at z\n");
  EXPECT_EQ(gettoken(), ID);
  // This call steps over the `$` and reports it before reaching the end of input.
  EXPECT_EQ(gettoken(), EOI);
  EXPECT_EQ(mainfile, internstring("a.c"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "a.c:7: at x\na.c:20: at y\na.c: b.h:1: at z\n"
            "a.c:4: illegal character `$'\n");
}

// Line marks that go back and forth among more files than the few whose
// names are kept at hand name each file right, and by its interned name;
// a name that begins like a recent one is another file.
TEST_F(Lex, LineMarksAmongManyFiles) {
  // Seven different names, some of them returning later. `h5.hx` has `h5.h` as its beginning, so
  // comparing just the shorter length would confuse the two.
  const char *names[] = {"m.c", "h1.h", "h2.h", "h3.h", "h4.h", "h5.h",
                         "h1.h", "m.c", "h5.hx", "h5.h", "m.c"};
  std::string text;
  for (const char *n : names)
    text += std::string("# 3 \"") + n + "\"\nx\n";
  startat(text);
  for (const char *n : names) {
    EXPECT_EQ(gettoken(), ID) << n;
    // Compares pointers, not text: the location must hold the one interned copy of the name.
    EXPECT_EQ(tokenloc.file, internstring(n)) << n;
    EXPECT_EQ(tokenloc.y, 3) << n;
  }
  EXPECT_EQ(gettoken(), EOI);
  EXPECT_EQ(mainfile, internstring("m.c"));
}

TEST_F(Lex, ControlLines) {
  struct {
    int level;
    const char *text, *err;
  } rows[] = {
      {0, "#pragma once\n#ident \"x\"\n#foo\n#line x\nx", ""},
      {2, "#pragma once\n#pragma\n#ident \"x\"\n#\n  #  \nx", ""},
      {2, "x\n#foo bar\n#line x\ny",
       "2: warning: unrecognized control line\n"
       "3: warning: unrecognized control line\n"},
      {0, "# 3 \"a.c\nx", "1: warning: missing \" in preprocessor line\n"},
      {0, "#5\n#line 9\n  # 12 \"q.c\"\nx $", "q.c:12: illegal character `$'\n"},
  };
  for (auto &r : rows) {
    warnlevel = r.level;
    std::string err;
    // Compares just the first token, because the third row also yields `id:y`.
    EXPECT_EQ(tokens(r.text, &err).substr(0, 4), "id:x") << r.text;
    EXPECT_EQ(err, r.err) << r.text;
  }
  warnlevel = 0;
  testing::internal::CaptureStderr();
  startat("# 3 \"a.c\nx");
  // The warning is already checked in the table above; here the name and line taken from the
  // broken mark matter.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(gettoken(), ID);
  // A name without its closing quote ends at the newline and is still used.
  EXPECT_STREQ(curfile, "a.c");
  EXPECT_EQ(tokenloc.y, 3);
  // A pragma line does not take the first token of the next line.
  EXPECT_EQ(tokens("#pragma\nint x;\n#pragma ref\nx"), "int id:x ; id:x");
}

TEST_F(Lex, PragmaRef) {
  // These symbols and their counts are permanent, so the exact numbers below depend on no other
  // test using the same names.
  Symbol *x = addsymbol(internstring("lexrefx"), &globaltab, GLOBAL,
                        ARENA_PERMANENT);
  Symbol *y = addsymbol(internstring("lexrefy"), &globaltab, GLOBAL,
                        ARENA_PERMANENT);
  EXPECT_EQ(tokens("a\n#pragma ref lexrefx, 12ab lexrefz \"s\" lexrefy\nb"
                   " \"s\"\n#pragma ref lexrefx\n\"t\""),
            "id:a id:b scon");
  EXPECT_EQ(x->ref, 2.0f);
  EXPECT_EQ(y->ref, 1.0f);
  ASSERT_EQ(listlength(y->uselist), 1);
  SourceLocation *use = (SourceLocation *)y->uselist->item;
  EXPECT_EQ(use->y, 2);
  EXPECT_EQ(use->x, 38);
  // The pragma between the pieces of a literal left the literal alone.
  startat("\"s\"\n#pragma ref lexrefx\n\"t\"");
  EXPECT_EQ(gettoken(), SCON);
  EXPECT_EQ(narrow(), std::string("st\0", 3));
  EXPECT_EQ(tokenloc.y, 1);
  // Other pragmas are ignored.
  tokens("#pragma refs lexrefy\n#pragma weak lexrefy\n");
  EXPECT_EQ(y->ref, 1.0f);
}

// The same text after every amount of padding across the first read
// boundaries: the tokens and their lines must not change.
TEST_F(Lex, ReadBoundaries) {
  // One of each kind of token that could be cut in two: long operators, a number with a signed
  // exponent, a continued string, adjacent strings, a comment over two lines and a line mark.
  std::string probe =
      "alpha 0x1fUL 1.5e+10f ... -> \"str\\\ning\" \"x\"\n  \"y\" /* c\n*/ "
      "'\\x41' L\"w\" 0777 beta\n# 40 \"f.c\"\ngamma\n";
  std::string want;
  for (int pad = 3900; pad < 4250; pad++) {
    std::string text = "#line 1\n" + std::string(pad, ' ') + "\n" + probe;
    testing::internal::CaptureStderr();
    startat(text);
    std::string got;
    for (int t; (t = gettoken()) != EOI;) {
      got += describe(t) + "@" + std::to_string(tokenloc.y) + ":" +
             std::to_string(tokenloc.x) + " ";
      // Adds the text of narrow literals, so a character lost or doubled at a boundary is noticed
      // even when positions agree; c_str() drops the closing zero.
      if (t == SCON && tokensym->type->type == chartype)
        got += narrow().c_str() + std::string(" ");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The first padding sets the reference for the others, and the literal text after the loop
    // checks that reference itself.
    if (want.empty())
      want = got;
    ASSERT_EQ(got, want) << "padding " << pad;
  }
  EXPECT_EQ(want,
            "id:alpha@2:0 icon@2:6 fcon:1.5e+10f@2:13 ...@2:22 ->@2:26 "
            "scon@2:29 stringxy icon@5:3 scon@5:10 icon@5:15 id:beta@5:20 "
            "id:gamma@40:0 ");
}

// Lines and tokens far longer than the buffer.
TEST_F(Lex, LongLines) {
  const int n = 100000;
  std::string words;
  for (int i = 0; words.size() < (size_t)n; i++)
    words += "w" + std::to_string(i) + " ";
  // A line of words, then an identifier, a number and a file name of 100000 characters or more, so
  // tokens of several kinds outgrow the buffer.
  std::string text = words + "end\n" + std::string(n, 'i') + " " +
                     std::string(n, '7') + "u\n" + "#line 70 \"" +
                     std::string(n, 'f') + "\"\nlast";
  testing::internal::CaptureStderr();
  startat(text);
  int count = 0;
  int t;
  // Identifier text is interned, so comparing pointers is enough to find the end marker.
  while ((t = gettoken()) == ID && tokentext != internstring("end"))
    count++;
  EXPECT_GT(count, 10000);
  // The column counts from the start of the line, although the beginning of that line has long
  // left the buffer.
  EXPECT_EQ(tokenloc.x, (int)words.size());
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(strlen(tokentext), (size_t)n);
  EXPECT_EQ(tokenloc.y, 2);
  EXPECT_EQ(gettoken(), ICON);
  EXPECT_EQ(tokenloc.x, n + 1);
  // 100000 digits and the suffix u.
  EXPECT_EQ(scanptr - tokentext, n + 1);
  EXPECT_EQ(tokensym->type, unsignedlongtype);
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(tokenloc.y, 70);
  EXPECT_EQ(strlen(curfile), (size_t)n);
  EXPECT_EQ(gettoken(), EOI);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "2: warning: overflow in constant `" + std::string(n, '7') +
                "u'\n");
  // A long comment, a long floating constant, a long string on one line.
  std::string digits(n, '1');
  text = "/*" + std::string(n, '*') + "*/ " + digits + "." + digits + "e-" +
         std::to_string(n) + " \"" + std::string(n, 's') + "\" x";
  std::string err;
  EXPECT_EQ(tokens(text, &err), "fcon:" + digits + "." + digits + "e-" +
                                    std::to_string(n) + " scon id:x");
  EXPECT_EQ(err, "1: string literal too long\n");
}

// A literal continued over many lines, and adjacent pieces on many lines.
TEST_F(Lex, LiteralOverManyLines) {
  // The first literal spans 2001 lines with 4000 characters, and 2000 pieces of one character
  // follow, making 6000. The result keeps 4096 and the zero.
  std::string text = "\"";
  for (int i = 0; i < 2000; i++)
    text += "ab\\\n";
  text += "\"\n";
  for (int i = 0; i < 2000; i++)
    text += "  \"c\"\n";
  text += "next";
  testing::internal::CaptureStderr();
  startat(text);
  EXPECT_EQ(gettoken(), SCON);
  std::string s = narrow();
  EXPECT_EQ(s.size(), 4097u);
  EXPECT_EQ(s.substr(0, 4), "abab");
  // Characters 3998 to 4001 straddle the seam between the continued literal and the first added
  // pieces.
  EXPECT_EQ(s.substr(4000 - 2, 4), "abcc");
  EXPECT_EQ(gettoken(), ID);
  EXPECT_EQ(tokenloc.y, 4002);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: string literal too long\n");
}

// The system's C library headers, preprocessed by gcc, lex to the end.
TEST_F(Lex, SystemHeaders) {
  // Decides what a failed gcc run means: a failure when CI is `true`, a skipped test otherwise.
  const char *ci = getenv("CI");
  std::string src = testinput::tempname() + ".c",
              out = testinput::tempname() + ".i";
  FILE *f = fopen(src.c_str(), "w");
  ASSERT_TRUE(f);
  fputs("#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n"
        "#include <math.h>\n#include <ctype.h>\n#include <time.h>\n"
        "#include <signal.h>\n#include <wchar.h>\n#include <locale.h>\n"
        "#include <errno.h>\n#include <limits.h>\n#include <float.h>\n",
        f);
  fclose(f);
  // -dD keeps the #define lines in the output, which gives the lexer many control lines to pass
  // over.
  std::string cmd = "gcc -E -dD " + src + " -o " + out + " 2>/dev/null";
  int status = system(cmd.c_str());
  remove(src.c_str());
  if (status != 0) {
    remove(out.c_str());
    if (ci && strcmp(ci, "true") == 0)
      FAIL() << "gcc is needed to preprocess the system headers";
    GTEST_SKIP() << "gcc not found";
  }
  testing::internal::CaptureStderr();
  usenulltypes();
  // The input module reads standard input, so the preprocessed file is put in its place before
  // resetinput starts the buffer on it.
  ASSERT_TRUE(freopen(out.c_str(), "rb", stdin));
  resetinput();
  long count = 0, idents = 0;
  for (int t; (t = gettoken()) != EOI; count++)
    idents += t == ID;
  std::string err = testing::internal::GetCapturedStderr();
  // Removed before the checks below, so a failing one does not leave the file behind.
  remove(out.c_str());
  // Loose lower bounds, because the headers differ from system to system; they show that scanning
  // did not stop early.
  EXPECT_GT(count, 20000);
  EXPECT_GT(idents, 5000);
  EXPECT_GT(curline, 10);
  EXPECT_NE(mainfile, nullptr);
  // The #define lines that -dD keeps are control lines the compiler skips
  // silently.
  EXPECT_EQ(err, "");
}

}  // namespace
