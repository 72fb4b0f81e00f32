// io_err_string_test.cpp - writing condition lines and reading them back
#include "portlayer/io_err_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Written {
  const char* token;
  std::vector<const char*> arguments;
};

void Write(IoErrString& errors, const std::vector<Written>& conditions) {
  for (const Written& c : conditions) {
    errors.CToken(c.token);
    for (const char* argument : c.arguments)
      errors.CArgument(argument);
    errors.CDone();
  }
}

TEST(IoErrString, LinesCarryTokenAndArgumentsEachFollowedByATab) {
  IoErrString errors;
  Write(errors, {{"A", {"x"}}, {"B", {"y", "z"}}, {"C", {}}});
  EXPECT_STREQ(errors.text(), "A\tx\t\nB\ty\tz\t\nC\t\n");
}

TEST(IoErrString, ReadsBackWhatWasWritten) {
  const std::vector<std::vector<Written>> cases = {
      {{"FW_MOD_IO_WEXL_ERROR", {"cable pulled"}}},
      {{"A", {"x"}}, {"B", {"y", "z"}}},
      {{"TOKEN", {}}, {"NEXT", {"1"}}},
  };
  for (const auto& conditions : cases) {
    IoErrString errors;
    Write(errors, conditions);
    errors.StartExtraction();
    for (const Written& expected : conditions) {
      ASSERT_EQ(errors.MessageIn(), 1);
      const char* token = errors.GetToken();
      ASSERT_NE(token, nullptr);
      EXPECT_STREQ(token, expected.token);
      for (const char* argument : expected.arguments) {
        const char* read = errors.GetNextArgument();
        ASSERT_NE(read, nullptr);
        EXPECT_STREQ(read, argument);
      }
      EXPECT_EQ(errors.GetNextArgument(), nullptr);
    }
    EXPECT_EQ(errors.MessageIn(), 0);
    EXPECT_EQ(errors.GetToken(), nullptr);
  }
}

TEST(IoErrString, TokenWithUnreadArgumentsBlocksTheNextTokenUntilExtractionRestarts) {
  IoErrString errors;
  Write(errors, {{"A", {"x"}}, {"B", {}}});
  errors.StartExtraction();
  EXPECT_STREQ(errors.GetToken(), "A");
  EXPECT_EQ(errors.GetToken(), nullptr);
  errors.StartExtraction();
  EXPECT_STREQ(errors.GetToken(), "A");
}

TEST(IoErrString, ContentRunsAllArgumentsTogether) {
  IoErrString errors;
  Write(errors, {{"A", {"x"}}, {"B", {"y", "z"}}});
  EXPECT_STREQ(errors.content(), "xyz");
  EXPECT_EQ(errors.MessageIn(), 0);  // the read position is left at the end
}

TEST(IoErrString, ContentStopsAt2047Characters) {
  IoErrString errors;
  const std::string part(1500, 'a');
  Write(errors, {{"A", {part.c_str(), part.c_str()}}});
  EXPECT_EQ(std::strlen(errors.content()), 2047u);
}

TEST(IoErrString, NothingWrittenReadsAsEmpty) {
  IoErrString errors;
  EXPECT_EQ(errors.MessageIn(), 0);
  EXPECT_EQ(errors.GetToken(), nullptr);
  EXPECT_STREQ(errors.content(), "");
  errors.CArgument("lost");  // no buffer before the first token
  EXPECT_STREQ(errors.text(), "");
}

TEST(IoErrString, ClearEmptiesTheText) {
  IoErrString errors;
  Write(errors, {{"A", {"x"}}});
  errors.clear();
  errors.StartExtraction();
  EXPECT_EQ(errors.MessageIn(), 0);
  Write(errors, {{"B", {}}});
  EXPECT_STREQ(errors.text(), "B\t\n");
}

TEST(IoErrString, AppendsThatDoNotFitAreCutOrDroppedInsideTheCapacity) {
  struct Case {
    int capacity;
    std::vector<Written> conditions;
    const char* text;
  };
  // Each append keeps (capacity - 1) - length - piece length characters of the piece at most.
  const Case cases[] = {
      {32, {{"ABC", {"de"}}}, "ABC\tde\t\n"},
      {16, {{"ABCDEFGH", {}}}, "ABCDEF\n"},
      {12, {{"ABCDEF", {"x"}}}, "ABCDx\t\n"},
      {8, {{"ABCDEFGH", {}}}, "\n"},
  };
  for (const Case& c : cases) {
    IoErrString errors(c.capacity);
    Write(errors, c.conditions);
    EXPECT_STREQ(errors.text(), c.text) << "capacity " << c.capacity;
    EXPECT_LT(std::strlen(errors.text()), static_cast<std::size_t>(c.capacity));
  }
}

}  // namespace
