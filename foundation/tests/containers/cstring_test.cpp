// cstring_test.cpp - construction, editing and ranges of container strings
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "containers/rwcstring.h"

TEST(RWCString, Constructors) {
  EXPECT_STREQ(RWCString().data(), "");
  EXPECT_TRUE(RWCString().isNull());
  EXPECT_STREQ(RWCString('x').data(), "x");
  EXPECT_STREQ(RWCString("abc").data(), "abc");
  EXPECT_STREQ(RWCString(static_cast<const char*>(nullptr)).data(), "");
  const RWCString source("hello");
  const RWCString copy(source);
  EXPECT_EQ(copy.length(), 5u);
  EXPECT_STREQ(static_cast<const char*>(copy), "hello");
  EXPECT_STREQ(RWCString(source(1, 3)).data(), "ell");
}

TEST(RWCString, ResizeTruncatesOrPadsWithBlanks) {
  RWCString s("ab");
  s.resize(5);
  EXPECT_STREQ(s.data(), "ab   ");
  s.resize(1);
  EXPECT_STREQ(s.data(), "a");
}

TEST(RWCString, IndexOperatorChecksTheRange) {
  RWCString s("ab");
  s[1] = 'c';
  EXPECT_STREQ(s.data(), "ac");
  EXPECT_THROW(s[2], std::out_of_range);
  EXPECT_EQ(s(2), '\0');  // unchecked: the terminating NUL
  s(0) = 'z';
  EXPECT_STREQ(s.data(), "zc");
}

TEST(RWCString, Editing) {
  struct Case {
    const char* name;
    RWCString (*edit)();
    const char* expected;
  };
  const Case cases[] = {
      {"append text", [] { return RWCString("ab").append("cd"); }, "abcd"},
      {"append string", [] { return RWCString("ab").append(RWCString("cd")); }, "abcd"},
      {"plus equals", [] { RWCString s("ab"); s += "c"; s += RWCString("d"); return s; }, "abcd"},
      {"append null", [] { return RWCString("ab").append(static_cast<const char*>(nullptr)); }, "ab"},
      {"prepend", [] { return RWCString("cd").prepend(RWCString("ab")); }, "abcd"},
      {"insert", [] { return RWCString("ad").insert(1, "bc"); }, "abcd"},
      {"insert past end", [] { return RWCString("ab").insert(9, "c"); }, "abc"},
      {"remove tail", [] { return RWCString("abcd").remove(2); }, "ab"},
      {"remove count", [] { return RWCString("abcd").remove(1, 2); }, "ad"},
      {"remove count past end", [] { return RWCString("abcd").remove(3, 9); }, "abc"},
      {"remove past end", [] { return RWCString("ab").remove(5); }, "ab"},
      {"replace", [] { return RWCString("abcd").replace(1, 2, "XYZ"); }, "aXYZd"},
      {"upper", [] { RWCString s("aB1-z"); s.toUpper(); return s; }, "AB1-Z"},
      {"concatenation", [] { return RWCString("ab") + "cd"; }, "abcd"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.edit().data(), c.expected) << c.name;
}

TEST(RWCString, RangeOutsideTheStringIsNull) {
  RWCString s("abc");
  EXPECT_FALSE(s(0, 3).isNull());
  EXPECT_FALSE(s(3, 0).isNull());
  EXPECT_TRUE(s(2, 2).isNull());
  EXPECT_TRUE(s(4, 0).isNull());
}

TEST(RWCString, SubStringAssignmentReplacesTheRange) {
  RWCString s("hello world");
  RWCSubString range = s(6, 5);
  range = "there";
  EXPECT_STREQ(s.data(), "hello there");
  s(0, 5) = "hi";
  EXPECT_STREQ(s.data(), "hi there");
  RWCSubString none = s.subString("absent");
  ASSERT_TRUE(none.isNull());
  none = "ignored";
  EXPECT_STREQ(s.data(), "hi there");
  EXPECT_STREQ(RWCString(none).data(), "");
}

TEST(RWCString, Strip) {
  struct Case {
    const char* text;
    int side;
    std::size_t start;
    std::size_t length;
  };
  const Case cases[] = {
      {"  ab ", RWCString::both, 2, 2},     {"  ab ", RWCString::leading, 2, 3},
      {"  ab ", RWCString::trailing, 0, 4}, {"  ab ", 7, 0, 5},
      {"   ", RWCString::both, 3, 0},       {"   ", RWCString::trailing, 0, 0},
      {"", RWCString::both, 0, 0},
  };
  for (const Case& c : cases) {
    const RWCString s(c.text);
    const RWCSubString range = s.strip(static_cast<RWCString::stripType>(c.side), ' ');
    EXPECT_FALSE(range.isNull()) << c.text << " side " << c.side;
    EXPECT_EQ(range.start(), c.start) << c.text << " side " << c.side;
    EXPECT_EQ(range.length(), c.length) << c.text << " side " << c.side;
  }
  const RWCString dashed("--x--");
  EXPECT_STREQ(RWCString(dashed.strip(RWCString::both, '-')).data(), "x");
}
