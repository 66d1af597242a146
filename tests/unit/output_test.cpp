// The printer's conversions, through formatstring.
#include <gtest/gtest.h>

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
  std::string f = formatstring("%f", 1e300);
  EXPECT_EQ(f.size(), 308u);
  EXPECT_EQ(f.substr(0, 2), "10");
}

TEST(Printer, NullTypeIsVoidOnlyToStreams) {
  EXPECT_DEATH(formatstring("%t", (void *)nullptr), "stream");
}
