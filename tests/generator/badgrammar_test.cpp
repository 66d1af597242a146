// The generator on malformed grammars: each must be rejected with exit status
// 1, the located message, and no output files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Outcome {
  // Exit status, or -1 if the command did not exit normally, which matches neither the 0 nor the 1
  // that the tests expect.
  int status;
  std::string output;  // standard error
  bool wrote;          // an output file exists
};

// Creates the directory on the first call and returns the same one afterwards. Tests in one
// process therefore share bad.grammar, out.cpp and out.h, so two calls of generate must not
// overlap.
std::string tempdir() {
  static std::string dir;
  if (dir.empty()) {
    // mkdtemp replaces the six X's in place, so this must be a writable array and not a pointer to
    // a literal.
    char tmpl[] = "/tmp/gentestXXXXXX";
    if (!mkdtemp(tmpl))
      abort();
    dir = tmpl;
  }
  return dir;
}

// stat succeeds for a directory too, so this tests for the name and not for a regular file.
bool exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Runs the generator on text saved as DIR/bad.grammar, from DIR.
Outcome generate(const std::string &text) {
  std::string dir = tempdir();
  std::string file = dir + "/bad.grammar";
  // Binary mode keeps bytes such as the "\r\n" ending and the \x01 of the test grammars as they
  // are.
  FILE *f = fopen(file.c_str(), "wb");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
  // Outputs left by an earlier call would make wrote true for a grammar that is rejected, so both
  // go before the run.
  remove((dir + "/out.cpp").c_str());
  remove((dir + "/out.h").c_str());
  // Changing directory first lets the generator see the bare name bad.grammar, the prefix the
  // expected messages carry. MKMATCHER must be a string literal, as it is joined to its
  // neighbours, and a relative path in it would be resolved from the temporary directory. 2>&1
  // puts both output streams into the pipe.
  std::string cmd = "cd '" + dir + "' && '" MKMATCHER
                    "' bad.grammar out.cpp out.h 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  Outcome r;
  char buf[512];
  size_t n;
  // Reads to end of file before pclose, so that the generator can finish writing however long its
  // output is.
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    r.output.append(buf, n);
  int st = pclose(p);
  // pclose returns a wait status, from which the exit code has to be extracted.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // One output file is enough to count as written, so a rejected grammar must leave neither.
  r.wrote = exists(dir + "/out.cpp") || exists(dir + "/out.h");
  return r;
}

const char *const HEAD = "%nonterm stmt reg\n";  // line 1
const char *const BASE = "stmt: reg 0 \"\"\nreg: CNSTI4 0 \"%a\"\n";

// A pattern of n nested negations of reg.
std::string nested(int n) {
  // nested(2) gives "NEGI4(NEGI4(reg))"; n = 0 gives plain "reg".
  std::string s;
  for (int i = 0; i < n; i++)
    s += "NEGI4(";
  return s + "reg" + std::string(n, ')');
}

// One malformed grammar and its message. The name becomes part of a test name, so it must be
// unique and made of letters, digits or underscores.
struct Case {
  const char *name;
  std::string grammar;
  std::string message;  // expected output without the "bad.grammar:" prefix
};

const Case cases[] = {
    {"UnknownNonterminal", std::string(HEAD) + BASE +
         "reg: ADDI4(reg,foo) 1 \"\"\n", "4: unknown nonterminal `foo'"},
    {"UnknownLeftSide", std::string(HEAD) + BASE + "regs: CNSTI4 1 \"\"\n",
     "4: unknown nonterminal `regs'"},
    {"Unreachable", std::string("%nonterm stmt reg\n%nonterm con\n") + BASE +
         "con: CNSTI4 0 \"\"\n",
     "2: nonterminal `con' is unreachable from `stmt'"},
    {"NoRulesForNonterminal", std::string("%nonterm stmt reg con\n") + BASE,
     "1: nonterminal `con' has no rules"},
    {"TooFewKids", std::string(HEAD) + BASE + "reg: ADDI4(reg) 1 \"\"\n",
     "4: `ADDI4' takes 2 operands, not 1"},
    {"KidsOfALeaf", std::string(HEAD) + BASE + "reg: CNSTU4(reg) 1 \"\"\n",
     "4: `CNSTU4' takes 0 operands, not 1"},
    {"CallOfBlockTakesTwo", std::string(HEAD) + BASE +
         "stmt: CALLB(reg) 1 \"\"\n", "4: `CALLB' takes 2 operands, not 1"},
    {"InnerOperatorKids", std::string(HEAD) + BASE +
         "stmt: ASGNI4(reg,NEGI4(reg,reg)) 1 \"\"\n",
     "4: `NEGI4' takes 1 operand, not 2"},
    {"InconsistentReturn", std::string(HEAD) + BASE +
         "stmt: RETV 1 \"\"\nstmt: RETV(reg) 1 \"\"\n",
     "5: `RETV' has 1 operand here but 0 at line 4"},
    {"ThreeKids", std::string(HEAD) + BASE +
         "reg: ADDI4(reg,reg,reg) 1 \"\"\n",
     "4: `ADDI4' has more than two operands"},
    {"UnknownOperator", std::string(HEAD) + BASE + "reg: ADDX4 1 \"\"\n",
     "4: unknown operator `ADDX4'"},
    {"TreeOnlyOperator", std::string(HEAD) + BASE +
         "reg: ANDI4(reg,reg) 1 \"\"\n", "4: unknown operator `ANDI4'"},
    {"MissingSize", std::string(HEAD) + BASE + "reg: CNSTU 1 \"\"\n",
     "4: operator `CNSTU' needs a size"},
    {"SizeOnVoid", std::string(HEAD) + BASE + "stmt: LABELV4 1 \"\"\n",
     "4: operator `LABELV4' takes no size"},
    {"SizeTooLarge", std::string(HEAD) + BASE + "reg: CNSTU32 1 \"\"\n",
     "4: operator `CNSTU32' has a size outside 1 to 31"},
    {"SizeInTypedGrammar", std::string("%typed\n%notables\n") + HEAD +
         "stmt: reg 0\nreg: CNSTI4 0\n",
     "5: operator `CNSTI4' has a size in a grammar of typed operators"},
    {"NonterminalWithKids", std::string(HEAD) + BASE +
         "stmt: reg(reg) 1 \"\"\n", "4: nonterminal `reg' takes no operands"},
    {"ChainCostFunction", std::string(HEAD) + BASE +
         "stmt: reg markcopy \"\"\n",
     "4: chain rule `stmt: reg' needs a constant cost"},
    {"ChainToItself", std::string(HEAD) + BASE + "reg: reg 1 \"\"\n",
     "4: chain rule derives `reg' from itself"},
    {"MissingTemplate", std::string(HEAD) + BASE + "reg: CNSTU4 1\n",
     "4: missing template"},
    {"TemplateWithoutTables", std::string("%notables\n") + HEAD +
         "stmt: reg 0\nreg: CNSTI4 0 \"x\"\n",
     "4: a grammar without tables takes no templates"},
    {"MissingColon", std::string(HEAD) + BASE + "reg CNSTU4 1 \"\"\n",
     "4: expected `:', found `CNSTU4'"},
    {"MissingCost", std::string(HEAD) + BASE + "reg: CNSTU4 \"\"\n",
     "4: expected a cost, found a string"},
    {"MissingPattern", std::string(HEAD) + BASE + "reg:\n",
     "4: expected a pattern at end of line"},
    {"UnclosedOperands", std::string(HEAD) + BASE + "reg: NEGI4(reg 1\n",
     "4: expected `,' or `)', found `1'"},
    {"CostOutOfRange", std::string(HEAD) + BASE + "reg: CNSTU4 32768 \"\"\n",
     "4: cost 32768 is out of range 0 to 32767"},
    {"BadCostArgument", std::string(HEAD) + BASE +
         "reg: CNSTU4 range(0,hi) \"\"\n",
     "4: expected a constant argument, found `hi'"},
    {"BadNumber", std::string(HEAD) + BASE + "reg: CNSTU4 12ab \"\"\n",
     "4: bad number `12ab'"},
    {"UnterminatedString", std::string(HEAD) + BASE + "reg: CNSTU4 1 \"ab\n",
     "4: unterminated string"},
    {"BadEscape", std::string(HEAD) + BASE + "reg: CNSTU4 1 \"a\\qb\"\n",
     "4: unknown escape `\\q' in a template"},
    {"StrayCharacter", std::string(HEAD) + BASE + "reg: CNSTU4 1 \"\" ;\n",
     "4: unexpected character `;'"},
    {"ControlCharacter", std::string(HEAD) + BASE + "reg: CNSTU4 1 \"\" \x01\n",
     "4: unexpected character `\\x01'"},
    {"TrailingWord", std::string(HEAD) + BASE + "reg: CNSTU4 1 \"\" inst\n",
     "4: expected end of line, found `inst'"},
    {"UnknownDirective", std::string("%start stmt\n") + HEAD + BASE,
     "1: unknown directive `%start'"},
    {"DirectiveTrailer", std::string("%typed yes\n%notables\n") + HEAD +
         "stmt: reg 0\nreg: CNSTI 0\n",
     "1: expected end of line, found `yes'"},
    {"GoalFirst", std::string("%nonterm reg stmt\n") + BASE,
     "1: the first nonterminal must be `stmt', not `reg'"},
    {"DeclaredTwice", std::string(HEAD) + "%nonterm reg\n" + BASE,
     "2: nonterminal `reg' declared twice"},
    {"NonterminalNamedLikeOperator", std::string(HEAD) + "%nonterm CNSTI4\n" +
         BASE, "2: nonterminal `CNSTI4' has the name of an operator"},
    {"UnclosedCode", std::string(HEAD) + BASE + "%{\nint f();\n",
     "4: `%{' without `%}'"},
    {"StrayCodeEnd", std::string(HEAD) + BASE + "%}\n",
     "4: `%}' without `%{'"},
    {"NoRules", std::string(HEAD) + "# nothing\n", "2: no rules"},
    {"NoNonterminals", "# empty\n", "1: no nonterminals declared"},
    {"DeepPattern", std::string(HEAD) + BASE + "reg: " + nested(70) + " 1 \"\"\n",
     "4: pattern nested too deeply"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// failures then show the case's name instead of its raw bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class BadGrammar : public ::testing::TestWithParam<Case> {};

TEST_P(BadGrammar, RejectedWithLocatedMessage) {
  const Case &c = GetParam();
  Outcome r = generate(c.grammar);
  // Exact equality also rules out further messages after the expected one.
  EXPECT_EQ(r.output, "bad.grammar:" + c.message + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.wrote);
}

// Runs the test once per element of cases; the lambda replaces the default numeric suffix with the
// case's name, so that a single case can be selected by a filter.
INSTANTIATE_TEST_SUITE_P(Generator, BadGrammar, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                           return std::string(info.param.name);
                         });

// Every mistake is reported, each on its own line, not just the first.
TEST(Generator, ReportsEveryMistake) {
  Outcome r = generate(std::string(HEAD) + BASE +
                   "reg: FOO4 1 \"\"\nreg: ADDI4(reg) 1 \"\"\nreg: x 1 \"\"\n");
  EXPECT_EQ(r.output,
            "bad.grammar:4: unknown operator `FOO4'\n"
            "bad.grammar:5: `ADDI4' takes 2 operands, not 1\n"
            "bad.grammar:6: unknown nonterminal `x'\n");
  EXPECT_EQ(r.status, 1);
}

// The counterpart of the rejections: it shows that the command works and that wrote can become
// true, without which the checks for no output files would prove little.
TEST(Generator, AcceptsAWellFormedGrammar) {
  // Combines forms the rejected grammars lack: a closed %{ %} block, a cost given by a function
  // name, a valid escape in a template, a word after the template and a line ending in "\r\n".
  Outcome r = generate(std::string("# comment\n%{\nint cost(Node *);\n%}\n") +
                   HEAD + BASE + "reg: ADDI4(reg,reg) cost \"add\\n\" instr\r\n");
  // Success must be silent, since output would include warnings from either stream.
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.wrote);
}

}  // namespace
