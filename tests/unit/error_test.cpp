// The diagnostic format, warnings, and the error limit.
#include <gtest/gtest.h>

#include <string>

#include "error.h"
#include "input.h"
#include "lex.h"
#include "main.h"

struct Diagnostics : testing::Test {
  void SetUp() override {
    errcnt = 0;
    errorlimit = 20;
    nowarn = 0;
    mainfile = curfile = nullptr;
    tokenloc = {nullptr, 0, 7};
  }
  void TearDown() override { SetUp(); }
};

TEST_F(Diagnostics, ErrorFormat) {
  testing::internal::CaptureStderr();
  reporterror("bad %s\n", "thing");
  tokenloc = {"a.c", 0, 3};
  mainfile = curfile = "a.c";
  reporterror("again\n");
  // Inside an included file the main file comes first.
  curfile = "b.h";
  tokenloc = {"b.h", 4, 9};
  reporterror("included\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "7: bad thing\na.c:3: again\na.c: b.h:9: included\n");
  EXPECT_EQ(errcnt, 3);
}

TEST_F(Diagnostics, WarningsDoNotCount) {
  testing::internal::CaptureStderr();
  // 25 is past the limit of 20, so warnings that counted as errors would end the run here.
  for (int i = 0; i < 25; i++)
    reportwarning("careful %d\n", i);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errcnt, 0);
  EXPECT_EQ(out.substr(0, 21), "7: warning: careful 0");
  nowarn = 1;
  testing::internal::CaptureStderr();
  reportwarning("quiet\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Diagnostics, TwentyFirstErrorStops) {
  // The pattern is anchored at its end: e20 is followed directly by the closing message, and e21
  // is not printed.
  EXPECT_EXIT(
      {
        for (int i = 0; i < 21; i++)
          reporterror("e%d\n", i + 1);
      },
      testing::ExitedWithCode(1), "7: e20\n7: too many errors\n$");
}

TEST_F(Diagnostics, InternalError) {
  EXPECT_EXIT(internalerror("_label", "bad op %d\n", 42),
              testing::ExitedWithCode(1),
              "^7: compiler error in _label--bad op 42\n$");
}
