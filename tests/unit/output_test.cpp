// The printer's conversions, through formatstring.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "lex.h"
#include "output.h"
#include "sym.h"

TEST(Printer, Conversions) {
  struct {
    const char *got, *want;
  } rows[] = {
      {formatstring("%d", -5), "-5"},
      {formatstring("%D", -2147483647LL - 1), "-2147483648"},
      {formatstring("%D", -9223372036854775807LL - 1), "-9223372036854775808"},
      {formatstring("%u", 4294967295u), "4294967295"},
      {formatstring("%U", 7ull), "7"},
      {formatstring("%U", ~0ull), "18446744073709551615"},
      {formatstring("%o", 8u), "10"},
      {formatstring("%x", 255u), "ff"},
      {formatstring("%X", 0xABCDu), "abcd"},
      {formatstring("%p", (void *)nullptr), "0"},
      {formatstring("%p", (void *)0x1f0), "0x1f0"},
      {formatstring("%c%c", 'o', 'k'), "ok"},
      {formatstring("%s|%s", "a", ""), "a|"},
      {formatstring("%S", "abcdef", 3), "abc"},
      {formatstring("[%S]", "abc", 0), "[]"},
      {formatstring("[%S]", (const char *)nullptr, 4), "[]"},
      {formatstring("[%I]", 3), "[   ]"},
      {formatstring("[%I]", -2), "[]"},
      {formatstring("%e", 1.5), "1.500000e+00"},
      {formatstring("%f", 0.25), "0.250000"},
      {formatstring("%g", 100000.0), "100000"},
      {formatstring("%%"), "%"},
      {formatstring("%q"), "q"},
      {formatstring("%k", (int)ID), "identifier"},
      {formatstring("%k", 28), "long long"},
      {formatstring("%k", (int)OROR), "||"},
      {formatstring("%k", 127 + 128), "end of input"},
  };
  for (auto &r : rows)
    EXPECT_STREQ(r.got, r.want);
}

TEST(Printer, ResultIsInterned) {
  EXPECT_EQ(formatstring("%d", 12), internstring("12"));
}

TEST(Printer, Locations) {
  SourceLocation nofile = {nullptr, 3, 7};
  SourceLocation empty = {"", 0, 7};
  SourceLocation named = {"a.c", 0, 12};
  EXPECT_STREQ(formatstring("%w", &nofile), "7");
  EXPECT_STREQ(formatstring("%w", &empty), "7");
  EXPECT_STREQ(formatstring("%w", &named), "a.c:12");
}

TEST(Printer, LongResultsAreNotCut) {
  // Longer than the classic fixed buffers of 128 and 1024 bytes.
  std::string big(3000, 'x');
  EXPECT_EQ(std::string(formatstring("<%s>", big.c_str())), "<" + big + ">");
  // Growing past the scratch space in the middle of a piece, and by a
  // single character.
  std::string a(250, 'a'), b(255, 'b');
  EXPECT_EQ(std::string(formatstring("%s%s!", a.c_str(), "0123456789")),
            a + "0123456789!");
  EXPECT_EQ(std::string(formatstring("%s%c%d", b.c_str(), 'y', 42)),
            b + "y42");
  std::string f = formatstring("%f", 1e300);
  EXPECT_EQ(f.size(), 308u);
  EXPECT_EQ(f.substr(0, 2), "10");
}

TEST(Printer, NullTypeIsVoidOnlyToStreams) {
  EXPECT_DEATH(formatstring("%t", (void *)nullptr), "stream");
}

namespace {

// What has reached the pipe so far.
std::string drain(int fd) {
  std::string got;
  char buf[256];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0)
    got.append(buf, n);
  return got;
}

}  // namespace

// Diagnostics go to the standard error stream line by line: a completed
// line reaches the file at once, a partial one only with its newline, so
// that on a terminal they interleave with the standard output as ever.
TEST(Printer, DiagnosticLinesReachTheStreamWhole) {
  fflush(stderr);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  int saved = dup(2);
  dup2(fds[1], 2);
  bufferdiagnostics();
  printto(stderr, "%s:%d: one\ntwo", "f.c", 3);
  std::string first = drain(fds[0]);
  printto(stderr, " three");
  std::string second = drain(fds[0]);
  printto(stderr, "\n%s\nfour\n", std::string(600, 'x').c_str());
  std::string third = drain(fds[0]);
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(fds[0]);
  close(fds[1]);
  EXPECT_EQ(first, "f.c:3: one\n");
  EXPECT_EQ(second, "");
  EXPECT_EQ(third, "two three\n" + std::string(600, 'x') + "\nfour\n");
}
