// A program nested deeper than the stack holds stops with a located error
// instead of overflowing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "main.h"
#include "stack.h"

namespace {

// Compiles a file of n nested parentheses on a 16 MB stack.
void compileparens(const char *path, int n) {
  std::string text = "int x =\n" + std::string(n, '(') + "1" +
                     std::string(n, ')') + ";\n";
  FILE *f = fopen(path, "w");
  ASSERT_TRUE(f);
  fputs(text.c_str(), f);
  fclose(f);
  char arg0[] = "compiler", target[] = "-target=null";
  std::string name = path;
  char *argv[] = {arg0, target, &name[0], nullptr};
  exit(runonstack((size_t)16 << 20, compilermain, 3, argv));
}

TEST(Stack, TooDeepIsALocatedError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  char path[] = "/tmp/stacktestXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EXIT(compileparens(path, 1000000), testing::ExitedWithCode(1),
              "^2: program too deeply nested\n$");
  unlink(path);
}

TEST(Stack, ShallowProgramsCompile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  char path[] = "/tmp/stacktestXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EXIT(compileparens(path, 1000), testing::ExitedWithCode(0), "^$");
  unlink(path);
}

}  // namespace
