// tokenizer_test.cpp - cutting container strings into tokens
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "containers/rwctokenizer.h"

namespace {

// The helper runs a tokenizer until it returns a null token and collects the pieces, so a table
// can compare whole results. The other tests call the tokenizer directly, to change delimiters
// midway and to show that it works on its own copy of the text.
std::vector<std::string> tokens(const char* text, const char* delimiters) {
  // The braces matter: with parentheses this line would declare a function named next instead of
  // an object.
  RWCTokenizer next{RWCString(text)};
  std::vector<std::string> result;
  for (RWCString token = next(delimiters); !token.isNull(); token = next(delimiters)) {
    result.emplace_back(token.data());
  }
  return result;
}

}  // namespace

TEST(RWCTokenizer, CutsAtRunsOfDelimiters) {
  struct Case {
    const char* text;
    const char* delimiters;
    std::vector<std::string> expected;
  };
  // Leading, trailing and repeated delimiters yield no empty tokens. With an empty or null
  // delimiter set the whole text is one token.
  const Case cases[] = {
      {",a,,b,", ",", {"a", "b"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"one", ",", {"one"}},
      {" a b\tc ", " \t", {"a", "b", "c"}},
      {"a;b,c", ";,", {"a", "b", "c"}},
      {"a,b", "", {"a,b"}},
      {"a,b", nullptr, {"a,b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(tokens(c.text, c.delimiters), c.expected) << c.text;
}

TEST(RWCTokenizer, DelimitersMayChangeBetweenCalls) {
  RWCTokenizer next{RWCString("key=value;rest")};
  EXPECT_STREQ(next("=").data(), "key");
  // The = that ended the first token is already consumed, otherwise this token would be "=value".
  EXPECT_STREQ(next(";").data(), "value");
  EXPECT_STREQ(next(";").data(), "rest");
  EXPECT_TRUE(next(";").isNull());
  EXPECT_TRUE(next(";").isNull());
}

TEST(RWCTokenizer, KeepsItsOwnCopy) {
  RWCString text("a b");
  RWCTokenizer next(text);
  text = "changed";
  EXPECT_STREQ(next(" ").data(), "a");
  EXPECT_STREQ(next(" ").data(), "b");
}
