#include "core/lessons/RadkyTextu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lines of lengths 1..69 in a pattern that does not repeat every 64 lines,
// so that a wrong step from a kept start shows.
std::vector<std::string> Radky(std::size_t pocet) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < pocet; ++i) r.push_back(std::string(1 + (i * 7) % 69, static_cast<char>('a' + i % 26)));
  return r;
}

// Every line and every keystroke count before it, around the kept starts.
TEST(RadkyTextu, FindsEveryLineAndTheKeystrokesBeforeIt) {
  for (std::size_t pocet : {0u, 1u, 63u, 64u, 65u, 128u, 129u, 1000u}) {
    SCOPED_TRACE(pocet);
    const std::vector<std::string> zdroj = Radky(pocet);
    RadkyTextu radky;
    for (const std::string& r : zdroj) radky.push_back(r);
    ASSERT_EQ(radky.size(), pocet);
    EXPECT_EQ(radky.empty(), pocet == 0);
    std::size_t pred = 0;
    for (std::size_t i = 0; i < pocet; ++i) {
      ASSERT_EQ(radky.Radek(i), zdroj[i]) << "line " << i;
      ASSERT_EQ(radky.UhozuPred(i), pred) << "line " << i;
      pred += zdroj[i].size() + 1;
    }
    EXPECT_EQ(radky.UhozuPred(pocet), pred);
    EXPECT_EQ(radky.Uhozu(), pred);
    EXPECT_EQ(std::vector<std::string>(radky.begin(), radky.end()), zdroj);
    EXPECT_EQ(radky, RadkyTextu(zdroj));
    EXPECT_EQ(radky, zdroj);
  }
}

TEST(RadkyTextu, ComparesLineByLine) {
  const RadkyTextu ab{"ab", "c"};
  EXPECT_EQ(ab, (std::vector<std::string>{"ab", "c"}));
  EXPECT_FALSE(ab == (std::vector<std::string>{"a", "bc"}));  // same bytes, other lines
  EXPECT_FALSE(ab == (std::vector<std::string>{"ab"}));
  EXPECT_FALSE(ab == (std::vector<std::string>{"ab", "c", ""}));
  EXPECT_FALSE(ab == RadkyTextu({"ab", "d"}));
}

// A line with a LF of its own would split into two and move every line
// after it; it keeps its place with a space instead.
TEST(RadkyTextu, LineEndInsideALineBecomesASpace) {
  RadkyTextu radky;
  radky.push_back("a\nb");
  radky.push_back("c");
  ASSERT_EQ(radky.size(), 2u);
  EXPECT_EQ(radky[0], "a b");
  EXPECT_EQ(radky[1], "c");
  EXPECT_EQ(radky.Uhozu(), 6u);
}

TEST(RadkyTextu, EmptyLinesKeepTheirPlace) {
  const RadkyTextu radky{"", "x", ""};
  ASSERT_EQ(radky.size(), 3u);
  EXPECT_EQ(radky.Radek(0), "");
  EXPECT_EQ(radky.Radek(1), "x");
  EXPECT_EQ(radky.Radek(2), "");
  EXPECT_EQ(radky.UhozuPred(2), 3u);
  EXPECT_EQ(std::vector<std::string>(radky.begin(), radky.end()), (std::vector<std::string>{"", "x", ""}));
}

}  // namespace
