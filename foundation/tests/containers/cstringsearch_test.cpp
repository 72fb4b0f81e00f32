// cstringsearch_test.cpp - character, substring and case-insensitive searches
#include <gtest/gtest.h>

#include "containers/rwcstring.h"
#include "containers/rwnpos.h"

TEST(RWCStringSearch, Characters) {
  const RWCString s("hello, world");
  EXPECT_EQ(s.first('o'), 4u);
  EXPECT_EQ(s.last('o'), 8u);
  EXPECT_EQ(s.first('z'), RW_NPOS);
  EXPECT_EQ(s.last('z'), RW_NPOS);
  EXPECT_EQ(s.first(" ,"), 5u);
  EXPECT_EQ(s.first("xyz"), RW_NPOS);
}

TEST(RWCStringSearch, IndexStoresTheDistance) {
  const RWCString s("hello, world");
  std::size_t distance = 99;
  EXPECT_EQ(s.index("lo", &distance, 2), 3u);
  EXPECT_EQ(distance, 1u);
  distance = 99;
  EXPECT_EQ(s.index("lo", &distance, 4), RW_NPOS);
  EXPECT_EQ(distance, 99u);
}

TEST(RWCStringSearch, IndexWithCaseComparison) {
  struct Case {
    const char* pattern;
    std::size_t start;
    RWCString::caseCompare cmp;
    std::size_t expected;
  };
  const Case cases[] = {
      {"WORLD", 0, RWCString::ignoreCase, 7},
      {"WORLD", 0, RWCString::exact, RW_NPOS},
      {"world", 0, RWCString::exact, 7},
      {"o", 5, RWCString::exact, 8},
      {"O", 5, RWCString::ignoreCase, 8},
      {"O", 5, static_cast<RWCString::caseCompare>(5), 8},
      {"", 3, RWCString::exact, 3},
      {"", 3, RWCString::ignoreCase, 3},
      {"d", 12, RWCString::ignoreCase, RW_NPOS},
      {"h", 40, RWCString::exact, RW_NPOS},
      {"h", 40, RWCString::ignoreCase, RW_NPOS},
      {"hello, world!", 0, RWCString::ignoreCase, RW_NPOS},
  };
  const RWCString s("hello, world");
  for (const Case& c : cases) {
    EXPECT_EQ(s.index(c.pattern, c.start, c.cmp), c.expected)
        << c.pattern << " from " << c.start << " cmp " << c.cmp;
  }
}

TEST(RWCStringSearch, Contains) {
  const RWCString s("Store Filter");
  EXPECT_TRUE(s.contains("Filter"));
  EXPECT_FALSE(s.contains("filter"));
  EXPECT_TRUE(s.contains("filter", RWCString::ignoreCase));
  EXPECT_FALSE(s.contains("filters", RWCString::ignoreCase));
}

TEST(RWCStringSearch, SubStringHasThePatternLength) {
  const RWCString s("abcABC");
  const RWCSubString exact = s.subString("ABC");
  EXPECT_EQ(exact.start(), 3u);
  EXPECT_EQ(exact.length(), 3u);
  const RWCSubString folded = s.subString("BC", 0, RWCString::ignoreCase);
  EXPECT_EQ(folded.start(), 1u);
  EXPECT_EQ(folded.length(), 2u);
  EXPECT_TRUE(s.subString("xyz").isNull());
}
