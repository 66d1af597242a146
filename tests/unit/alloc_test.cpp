// Arenas, interning and lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "alloc.h"

// Checks the arenas, the table of interned strings and the lists mostly by comparing addresses,
// since reuse and sharing show there. The arenas outlive a single test, so those that allocate
// from one release it at the end. Interned strings are not released here and stay in the table for
// later tests.
TEST(Arena, SmallRequestsAreAlignedAndAdjacent) {
  char *a = (char *)arenaalloc(1, ARENA_STATEMENT);
  char *b = (char *)arenaalloc(1, ARENA_STATEMENT);
  EXPECT_EQ(b - a, (long)alignof(std::max_align_t));
  EXPECT_EQ((uintptr_t)a % alignof(long double), 0u);
  freearena(ARENA_STATEMENT);
}

TEST(Arena, LargeRequestGetsItsOwnBlock) {
  // A request bigger than a block's room still fits, and the block keeps the
  // usual room beyond it.
  char *big = (char *)arenaalloc(50000, ARENA_STATEMENT);
  // Writing the whole request touches every byte, so a block that is too small has a chance to
  // show.
  memset(big, 1, 50000);
  char *after = (char *)arenaalloc(10000, ARENA_STATEMENT);
  // 50000 is a multiple of 16, so rounding for alignment adds no gap between the two.
  EXPECT_EQ(after, big + 50000);
  freearena(ARENA_STATEMENT);
}

TEST(Arena, ReleasedBlocksAreReusedByAnyArena) {
  char *p = (char *)arenaalloc(100, ARENA_FUNCTION);
  freearena(ARENA_FUNCTION);
  char *q = (char *)arenaalloc(100, ARENA_STATEMENT);
  // The statement arena takes the function arena's released block.
  EXPECT_EQ(q, p);
  freearena(ARENA_STATEMENT);
}

TEST(Arena, ZeroedAllocation) {
  // Released blocks are reused with old contents, so the zeros must be written on each request.
  int *v = (int *)arenazero(64 * sizeof(int), ARENA_STATEMENT);
  for (int i = 0; i < 64; i++)
    EXPECT_EQ(v[i], 0);
  freearena(ARENA_STATEMENT);
}

TEST(Intern, EqualTextSamePointer) {
  const char *a = internstring("abc");
  EXPECT_EQ(a, internstring("abc"));
  EXPECT_STREQ(internbytes("abc", 2), "ab");
  EXPECT_NE(internbytes("abc", 2), a);
}

TEST(Intern, EmbeddedNulKeepsLength) {
  const char *a = internbytes("x\0y", 3);
  // Comparing 4 bytes also covers the terminating zero added after the 3 given.
  EXPECT_EQ(memcmp(a, "x\0y", 4), 0);
  EXPECT_EQ(internbytes("x\0y", 3), a);
  EXPECT_NE(internbytes("x", 1), a);
}

TEST(Intern, Decimal) {
  EXPECT_STREQ(interndecimal(-12), "-12");
  EXPECT_STREQ(interndecimal(0), "0");
  // The smallest int has no positive counterpart, so negating it before conversion would overflow.
  // It is written as a subtraction because 2147483648 does not fit an int.
  EXPECT_STREQ(interndecimal(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(interndecimal(42), internstring("42"));
}

TEST(Intern, ManyStringsSurviveChunkChanges) {
  const char *first[3000];
  char buf[32];
  for (int i = 0; i < 3000; i++) {
    snprintf(buf, sizeof buf, "name%d", i);
    // buf is overwritten on each pass, so the table must keep its own copy, and that copy must not
    // move as storage grows.
    first[i] = internstring(buf);
  }
  for (int i = 0; i < 3000; i++) {
    snprintf(buf, sizeof buf, "name%d", i);
    ASSERT_EQ(internstring(buf), first[i]);
    ASSERT_STREQ(first[i], buf);
  }
}

TEST(List, AppendAndVector) {
  int a, b, c;
  List l = nullptr;
  l = listappend(&a, l);
  l = listappend(&b, l);
  l = listappend(&c, l);
  EXPECT_EQ(listlength(l), 3);
  // The conversion empties the list, setting l to null, and ends the vector with a null pointer.
  void **v = listtovector(&l, ARENA_STATEMENT);
  EXPECT_EQ(l, nullptr);
  EXPECT_EQ(v[0], &a);
  EXPECT_EQ(v[1], &b);
  EXPECT_EQ(v[2], &c);
  EXPECT_EQ(v[3], nullptr);
  // Released nodes are taken again before new ones.
  List m = listappend(&a, nullptr);
  m = listappend(&b, m);
  void **w = listtovector(&m, ARENA_STATEMENT);
  EXPECT_EQ(w[0], &a);
  EXPECT_EQ(w[1], &b);
  EXPECT_EQ(w[2], nullptr);
  freearena(ARENA_STATEMENT);
}

TEST(List, EmptyVector) {
  List l = nullptr;
  EXPECT_EQ(listlength(l), 0);
  void **v = listtovector(&l, ARENA_STATEMENT);
  // An empty list still gives a vector, holding just the terminator.
  EXPECT_EQ(v[0], nullptr);
  freearena(ARENA_STATEMENT);
}

// Only the first len bytes decide, whatever follows them in the words read.
TEST(Intern, SameWordsComparesOnlyTheLength) {
  char a[32], b[32];
  for (int len = 0; len <= 20; len++) {
    memset(a, 'x', sizeof a);
    memset(b, 'y', sizeof b);
    // The buffers now agree in the first len bytes and differ from there on. At length 0 they
    // count as equal.
    memcpy(b, a, len);
    EXPECT_TRUE(samewords(a, b, len)) << len;
    for (int i = 0; i < len; i++) {
      // One differing byte at each position in turn must be noticed; it is then restored so that
      // the next pass again has a single difference.
      b[i] = 'z';
      EXPECT_FALSE(samewords(a, b, len)) << len << " " << i;
      b[i] = 'x';
    }
  }
  // A word found through the lexer's comparison is the interned one.
  const char *w = internstring("lexerword");
  char text[32] = "lexerword+more text after it";
  unsigned h = INTERNSEED;
  // The hash must be built as the table builds it, from INTERNSEED over exactly the 9 letters, or
  // the lookup would miss the entry.
  for (int i = 0; i < 9; i++)
    h = internhashstep(h, (unsigned char)text[i]);
  EXPECT_EQ(internword(text, 9, h)->str, w);
}
