// Option scanning, each row in a child process (scanoptions runs once).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "error.h"
#include "main.h"
#include "target.h"

// Runs the check in the child that EXPECT_EXIT starts, because the globals it reads are set only
// there; a false result exits with 3 and fails the test. The list must not be empty, since args[0]
// labels the failure.
static void scanin_child(std::vector<const char *> args,
                         std::function<bool()> check) {
  std::vector<char *> argv{(char *)"compiler"};
  for (auto a : args)
    argv.push_back((char *)a);
  // The closing null is left out of the count: one option makes three entries and an argc of 2.
  argv.push_back(nullptr);
  EXPECT_EXIT(
      {
        IR = &nullIR;
        scanoptions((int)argv.size() - 1, argv.data());
        exit(check() ? 0 : 3);
      },
      testing::ExitedWithCode(0), "")
      << args[0];
}

// Only the first comma splits level from prefix, and a prefix lifts level 0 to 1, so "-g0,a,b"
// gives 1 and "a,b".
TEST(Options, DebugLevelsAndEcho) {
  struct {
    const char *arg;
    int level;
    const char *prefix;
  } rows[] = {
      {"-g", 2, nullptr},  {"-g2", 2, nullptr}, {"-g3", 3, nullptr},
      {"-gx", 0, nullptr}, {"-g,;", 1, ";"},    {"-g4,#", 4, "#"},
      {"-g0,a,b", 1, "a,b"},
  };
  auto original = nullIR.dbgline;  // the parent's record stays untouched
  for (auto &r : rows)
    scanin_child({r.arg}, [&] {
      // The line hook must differ from the saved one exactly when a prefix is expected.
      bool echo = (IR->dbgline != original) == (r.prefix != nullptr);
      return debuglevel == r.level &&
             (r.prefix ? echoprefix && strcmp(echoprefix, r.prefix) == 0
                       : echoprefix == nullptr) &&
             echo;
    });
}

// Zero, negative or missing numbers leave the limit at 20.
TEST(Options, ErrorLimitBases) {
  struct {
    const char *arg;
    int limit;
  } rows[] = {{"-e0", 20}, {"-e-3", 20}, {"-e0x10", 16},
              {"-e010", 8}, {"-e5", 5},  {"-e", 20}};
  for (auto &r : rows)
    scanin_child({r.arg}, [&] { return errorlimit == r.limit; });
}

TEST(Options, CountsAndDensity) {
  // Repeated flags add up, so three -A give warnlevel 3.
  scanin_child({"-x", "-x", "-A", "-A", "-A", "-P", "-w", "-s0.75"}, [] {
    return crossref == 2 && warnlevel == 3 && declprint == 1 && nowarn == 1 &&
           std::fabs(switchdensity - 0.75f) < 1e-6;
  });
  scanin_child({"-target=null"}, [] {
    return crossref == 0 && warnlevel == 0 && switchdensity == 0.5f &&
           errorlimit == 20 && debuglevel == 0;
  });
}

// The character's code decides: 'a' is 97, odd, and sets the flag; '2' is 50, even, and clears it.
TEST(Options, InterfaceFlagsUseTheLowBit) {
  scanin_child({"-wants_dag=a", "-mulops_calls=1", "-little_endian=0",
                "-left_to_right=2", "-wants_callb=3", "-wants_argb=1"},
               [] {
                 return IR->wants_dag && IR->mulops_calls &&
                        !IR->little_endian && !IR->left_to_right &&
                        IR->wants_callb && IR->wants_argb;
               });
}
