// Error recovery: expecttoken, skiptokens, testtoken and how showtoken
// quotes each kind of token, on text read by the real lexer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "error.h"
#include "input.h"
#include "lex.h"
#include "main.h"
#include "target.h"
#include "types.h"
#include "testinput.h"

namespace {

// Feeds text to the input module and reads the first token.
void startwith(const std::string &text) {
  testinput::feedinput(text);
  errcnt = 0;
  curtok = gettoken();
}

std::string shown(const std::string &text) {
  startwith(text);
  testing::internal::CaptureStderr();
  showtoken();
  return testing::internal::GetCapturedStderr();
}

const char statements[] = {IF, 0};  // the kind of statement starters

}  // namespace

TEST(Recovery, ShowToken) {
  struct {
    const char *text, *want;
  } rows[] = {
      {"name", " `name'"},
      {"0x10", " `16'"},
      {"1.50e3 x", " `1.50e3'"},
      {"\"abc\"", " \"abc ..."},
      {"\"\"", " \" ..."},
      {"\"a\\001\"", " \"a\\1 ..."},
      {"\"abcdefghijklmnopqrstuvwxyz\"", " \"abcdefghijklmnopqrst ..."},
      {"L\"ab\"", " L\"ab ..."},
      {"++", " \"++\""},
      {"}", " `}'"},
      {"||", " `||'"},
      {"", " `end of input'"},
  };
  for (auto &r : rows)
    EXPECT_EQ(shown(r.text), r.want) << r.text;
}

TEST(Recovery, ExpectToken) {
  startwith("; }");
  testing::internal::CaptureStderr();
  expecttoken(';');
  EXPECT_EQ(curtok, '}');
  expecttoken(';');
  EXPECT_EQ(curtok, '}');  // no advance after an error
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: syntax error; found `}' expecting `;'\n");
  EXPECT_EQ(errcnt, 1);
}

TEST(Recovery, SkipTokens) {
  struct {
    const char *text, *want;
    int stop;
  } rows[] = {
      // Nothing to skip: silent.
      {"; x", "", ';'},
      // Stops at a token of a kind in the set: "if" is a statement starter.
      {"a b if c", "1: skipping `a' `b'\n", IF},
      // More than eight: the first eight, " ...", and where it stopped.
      {"a b c d e f g h i j k l ;",
       "1: skipping `a' `b' `c' `d' `e' `f' `g' `h' ... up to `;'\n", ';'},
      {"a b c d e f g h i", "1: skipping `a' `b' `c' `d' `e' `f' `g' `h' ..."
                            " up to `end of input'\n",
       EOI},
  };
  for (auto &r : rows) {
    startwith(r.text);
    testing::internal::CaptureStderr();
    skiptokens(';', statements);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), r.want) << r.text;
    EXPECT_EQ(curtok, r.stop) << r.text;
  }
}

TEST(Recovery, TestTokenSkipsToTheToken) {
  startwith("x y ; z");
  testing::internal::CaptureStderr();
  testtoken(';', statements);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "1: syntax error; found `x' expecting `;'\n1: skipping `x' `y'\n");
  EXPECT_EQ(curtok, ID);  // advanced past the ';' to z
  EXPECT_STREQ(tokentext, "z");
}

TEST(Recovery, SkipTokensNeedsASet) {
  startwith("x");
  EXPECT_DEATH(skiptokens(';', nullptr), "set");
}
