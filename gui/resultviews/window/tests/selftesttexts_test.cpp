// selftesttexts_test.cpp - the self test's text rules: wrapping the log at a width, escaping
// detail texts, and reading one queued result
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "resultwin/selftestwin.h"

namespace {

std::string Wrapped(const std::string& text, int width) {
  Dstring wrapped(text.c_str());
  SelftestSelfTest::FormatLogStr(wrapped, width);
  return wrapped.c_str();
}

TEST(SelfTestTexts, LinesAreBrokenAtTheLastBlankWithinTheWidth) {
  const std::string x40(40, 'x');
  const std::string x80(80, 'x');
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      // 81 characters (columns 0 to 80) stay whole.
      {x40 + " " + x40, x40 + " " + x40},
      // 82 characters: broken at the last blank up to and including the 82nd.
      {x40 + " " + x40 + "y", x40 + "\n" + x40 + "y"},
      {x80 + " z", x80 + "\nz"},
      // No blank in the first 82: the break goes to the next blank after the current character.
      {x80 + "yy more", x80 + "yy\nmore"},
      // Nothing to break at up to the end: the text stays whole.
      {x80 + "yyyy", x80 + "yyyy"},
      // A line feed the search does not meet keeps counting: the short line after it breaks early.
      {x40 + "\n" + x40 + " a b", x40 + "\n" + x40 + "\na b"},
      // A line feed met first: the break goes forward to the next line feed, which stays.
      {"a\n" + x80 + "\nb", "a\n" + x80 + "\nb"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, Wrapped(c.text, 80)) << c.text;
  EXPECT_EQ("aaa\nbbb\nccc", Wrapped("aaa bbb ccc", 3));
}

TEST(SelfTestTexts, OnlyAngleBracketsAreEscaped) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {{"<x>", "&lt;x&gt;"}, {"a & b \"c\"", "a & b \"c\""}, {"<<>>", "&lt;&lt;&gt;&gt;"}, {"", ""}};
  for (const auto& c : cases) {
    Dstring text(c.text);
    SelftestSelfTest::ToHtml(text);
    EXPECT_STREQ(c.escaped, text.c_str());
  }
}

TEST(SelfTestTexts, AResultGivesFourNumbersAndFourTextsMissingOnesEmpty) {
  ConditionList conditions;
  CTestData data;
  ASSERT_EQ(0, SelftestSelfTest::ParseTestData("(1,2,3,4,'R2318A','Passed','BIOS 2.1','No error')", &data, conditions));
  EXPECT_EQ(1, data.numbers[0]);
  EXPECT_EQ(4, data.numbers[3]);
  EXPECT_STREQ("R2318A", data.texts[0].c_str());
  EXPECT_STREQ("No error", data.texts[3].c_str());

  // Short and mixed: a text where a number belongs gives 0, a number where a text belongs "".
  ASSERT_EQ(0, SelftestSelfTest::ParseTestData("(1,'two',3,4,5,'Failed')", &data, conditions));
  EXPECT_EQ(0, data.numbers[1]);
  EXPECT_STREQ("", data.texts[0].c_str());
  EXPECT_STREQ("Failed", data.texts[1].c_str());
  EXPECT_STREQ("", data.texts[3].c_str());

  ConditionList refused;
  EXPECT_NE(0, SelftestSelfTest::ParseTestData("(1,2,'unclosed", &data, refused));
}

}  // namespace
