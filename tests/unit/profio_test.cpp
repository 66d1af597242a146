// The profile data reader: records merge, lookups bisect the sorted point
// tables, and malformed files fail without losing what was merged.  Each
// test names its own source files, since the tables last for the process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "profio.h"

// Writes text to a fresh data file and returns its name.
static std::string datafile(const std::string &text) {
  char name[] = "/tmp/profio_testXXXXXX";
  int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  FILE *f = fdopen(fd, "w");
  EXPECT_TRUE(f);
  fputs(text.c_str(), f);
  fclose(f);
  return name;
}

static int readtext(const std::string &text) {
  std::string name = datafile(text);
  int r = readprofile(name.c_str());
  remove(name.c_str());
  return r;
}

TEST(Profio, GoodFileMergesRecords) {
  // Two records name the same files in different orders; a "?" caller adds
  // to the total only; a point with file index 0 is skipped.
  ASSERT_EQ(readtext("2 g1.c g1.h\n"
                     "2\nf 1 4 10 5 main g1.c 2 30\nh 2 0 3 2 ?pc g1.c 0 0\n"
                     "3\n1 2 11 5\n1 6 12 3\n0 1 1 99\n"
                     "2 g1.h g1.c\n"
                     "1\nf 2 4 10 7 other g1.c 2 40\n"
                     "1\n2 2 11 10\n"),
            1);
  EXPECT_EQ(profilecalls("f", "g1.c"), 12);
  EXPECT_EQ(profilecalls("h", "g1.h"), 2);
  EXPECT_EQ(profilecalls("h", "g1.c"), -1);
  EXPECT_EQ(profilecalls("nosuch", "g1.c"), -1);
  EXPECT_EQ(profilecount("g1.c", 2, 11), 15);
  EXPECT_EQ(profilecount("g1.c", 6, 12), 3);
  EXPECT_EQ(profilecount("g1.c", 1, 1), -1);
  EXPECT_EQ(profilecount("g1.c", 2, 12), -1);
  EXPECT_EQ(profilecount("nosuch.c", 2, 11), -1);
}

TEST(Profio, EmptyFilesAndNameOnlyRecords) {
  EXPECT_EQ(readtext(""), 1);
  EXPECT_EQ(readtext("  \n\t"), 1);
  EXPECT_EQ(readtext("1 e1.c\n0\n0\n"), 1);
  EXPECT_EQ(profilecount("e1.c", 0, 1), -1);
}

TEST(Profio, LargeTablesGrowAndStaySorted) {
  // Points in descending order, more than the first 200 entries.
  std::string text = "1 big1.c\n0\n450\n";
  for (int i = 450; i > 0; i--)
    text += "1 " + std::to_string(i % 7) + " " + std::to_string(i) + " " +
            std::to_string(i * 2) + "\n";
  ASSERT_EQ(readtext(text), 1);
  for (int i = 1; i <= 450; i++)
    ASSERT_EQ(profilecount("big1.c", i % 7, i), i * 2) << i;
  EXPECT_EQ(profilecount("big1.c", 0, 451), -1);
}

TEST(Profio, LongNamesKeepTheirFirst62Characters) {
  std::string name(70, 'n');
  ASSERT_EQ(readtext("1 " + name + "\n1\nf 1 0 1 4 ?x y 0 0\n1\n1 0 2 9\n"), 1);
  EXPECT_EQ(profilecount(name.substr(0, 62).c_str(), 0, 2), 9);
  EXPECT_EQ(profilecalls("f", name.substr(0, 62).c_str()), 4);
  EXPECT_EQ(profilecount(name.c_str(), 0, 2), -1);
}

TEST(Profio, MissingFile) {
  EXPECT_EQ(readprofile("/tmp/profio_test.no/such.out"), 0);
}

TEST(Profio, MalformedFilesFail) {
  static const char *const cases[] = {
      "1 m1.c\n-1\n",                             // negative count
      "1 m1.c\n0\n1\n1 2 x 4\n",                  // not a number
      "1 m1.c\n0\n1\n1 2 3\n",                    // missing number at end
      "1  m1.c\n0\n0\n",                          // missing name
      "1 m1.c\n1\nf 0 1 2 3 g m1.c 0 0\n0\n",     // function in file 0
      "1 m1.c\n1\nf 1 1 2 3  m1.c 0 0\n0\n",      // missing caller name
      "1 m1.c\n0\n0\n1",                          // record cut short
      "1 m1.c\n0\n0\n1 m2.c\n0\n9999999999\n",    // count too large
  };
  for (const char *text : cases)
    EXPECT_EQ(readtext(text), -1) << text;
}

TEST(Profio, ErrorKeepsWhatWasMerged) {
  EXPECT_EQ(readtext("1 k1.c\n1\nf 1 0 1 6 ?x y 0 0\n1\n1 3 4 5\n"
                     "1 k1.c\n0\n1\n1 3 4 x\n"),
            -1);
  EXPECT_EQ(profilecalls("f", "k1.c"), 6);
}

// The file is made and removed here: the dying child removes nothing.
static void expectdeath(const std::string &text, const char *check) {
  std::string name = datafile(text);
  EXPECT_DEATH(readprofile(name.c_str()), check) << text;
  remove(name.c_str());
}

TEST(ProfioDeathTest, InternalChecks) {
  // More than 63 names in a record; file indices that name no file of the
  // record, including ones beyond any record's table.
  std::string many = "64";
  for (int i = 0; i < 64; i++)
    many += " d" + std::to_string(i) + ".c";
  expectdeath(many + "\n0\n0\n", "nfiles < NELEMS\\(files\\)");
  expectdeath("1 d1.c\n1\nf 2 0 1 1 ?x y 0 0\n0\n", "`p' failed");
  expectdeath("1 d1.c\n0\n1\n64 0 1 1\n", "`p' failed");
  expectdeath("1 d1.c\n0\n1\n100000 0 1 1\n", "`p' failed");
}
