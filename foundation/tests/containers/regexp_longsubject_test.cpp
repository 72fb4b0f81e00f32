// regexp_longsubject_test.cpp - matching stays linear and flat on a 1 MB subject
#include <string>

#include <gtest/gtest.h>

#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "containers/rwnpos.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

RWCString repeated(const std::string& unit, const char* tail = "") {
  std::string text;
  text.reserve(kMegabyte + unit.size());
  while (text.size() < kMegabyte) text += unit;
  return RWCString((text + tail).c_str());
}

}  // namespace

// Patterns that make a backtracking matcher try exponentially many ways or
// recurse once per character.
TEST(RWCRegexpLongSubject, PathologicalPatternsFinish) {
  struct Case {
    const char* pattern;
    const char* unit;
    const char* tail;
    std::size_t position;
    bool wholeText;  // the match runs from position to the end
  };
  const Case cases[] = {
      {"(a|aa)*b", "a", "", RW_NPOS, false},
      {"(a|a)*b", "a", "", RW_NPOS, false},
      {"(a+a+)+b", "a", "", RW_NPOS, false},
      {"(a*b|a)*c", "a", "", RW_NPOS, false},
      {"(a|aa)*b", "a", "b", 0, true},
      {"(ab)*", "ab", "", 0, true},
      {"^(a|b)*$", "ab", "", 0, true},
      {".*x", "y", "x", 0, true},
      {"(.*)(.*)(.*)z", "xy", "", RW_NPOS, false},
      {"[0-9]+$", "abcd", "123", kMegabyte, true},
  };
  for (const Case& c : cases) {
    const RWCRegexp re(c.pattern);
    ASSERT_EQ(re.status(), RWCRegexp::OK) << c.pattern;
    const RWCString text = repeated(c.unit, c.tail);
    std::size_t length = 0;
    const std::size_t position = text.index(re, &length, 0);
    EXPECT_EQ(position, c.position) << c.pattern;
    if (c.wholeText) {
      EXPECT_EQ(position + length, text.length()) << c.pattern;
    }
  }
}

// 65,536 replacements that each grow the text: editing in place would move
// the rest of the megabyte every time.
TEST(RWCRegexpLongSubject, ReplaceEveryMatchInOnePass) {
  RWCString text = repeated("aaaaaaaaaaaaaaa-");
  const RWCRegexp re("-");
  text.replace(re, "<>", RWCString::all);
  ASSERT_EQ(text.length(), kMegabyte + kMegabyte / 16);
  EXPECT_EQ(text.first('-'), RW_NPOS);
  EXPECT_EQ(text.index("aaa<>aaa"), 12u);
}
