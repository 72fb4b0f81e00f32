// conditionreport_test.cpp - one call adds the token with its arguments in order and answers the result
#include "basetypes/conditionreport.h"

#include "basetypes/helpfile.h"
#include "messagefiletestfile.h"
#include "testcatalogue.h"

#include <gtest/gtest.h>

namespace reporttest {

// An argument kind of the caller's own, formatted by its own overload beside it.
struct Millivolts {
  double value;
};

// Report can find this overload through argument-dependent lookup, because it stands in the same
// namespace as Millivolts. The value is passed on in volts: 15 becomes 0.015 with the unit V,
// which the message shows as 15mV.
void AddArgument(ConditionListLoader& loader, Millivolts millivolts) {
  loader.ConditionArgument(millivolts.value / 1000, "V", 0);
}

}  // namespace reporttest

namespace {

const char kReportLines[] =
    "PLAIN     0 1000 NOTE Plain text\n"
    "ONE       1 1001 WARNING Only @1\n"
    "FIVE      5 1002 ERROR @1|@2|@3|@4|@5\n";

class ConditionReportTest : public TestCatalogueTest<kReportLines> {};

TEST_F(ConditionReportTest, TokenWithoutArgumentsAnswersTheResult) {
  EXPECT_EQ(Report(list_, 3, "PLAIN"), 3);
  ASSERT_EQ(list_.length(), 1u);
  EXPECT_EQ(list_[0].tokenId, 1000);
  EXPECT_STREQ(list_[0].message.c_str(), "Plain text");
}

TEST_F(ConditionReportTest, ArgumentsOfEveryKindLandInOrder) {
  const Dstring text("dstring");
  EXPECT_EQ(Report(list_, 2, "FIVE", text, "literal", -7L, 9ul, 1.5), 2);
  // 4000000000 is beyond the range of a signed 32-bit integer, so a detour through one would
  // change the text.
  EXPECT_EQ(Report(list_, 1, "FIVE", reporttest::Millivolts{15}, 4000000000UL, 8u, -3, text), 1);
  ASSERT_EQ(list_.length(), 2u);
  EXPECT_EQ(list_[0].tokenId, 1002);
  EXPECT_EQ(list_[0].level, ERROR);
  EXPECT_STREQ(list_[0].message.c_str(), "dstring|literal|-7|9|1.5");
  EXPECT_STREQ(list_[1].message.c_str(), "15mV|4000000000|8|-3|dstring");
}

TEST_F(ConditionReportTest, EachCallStartsItsOwnCondition) {
  // A pointer variable, where the other calls pass array literals, so both argument types have to
  // be accepted.
  const char* const first = "first";
  Report(list_, 0, "ONE", first);
  // ONE has a place for one argument only; the surplus one is not dropped but follows the text in
  // brackets.
  Report(list_, 0, "ONE", Dstring("second"), "beyond");
  ASSERT_EQ(list_.length(), 2u);
  EXPECT_STREQ(list_[0].message.c_str(), "Only first");
  EXPECT_STREQ(list_[1].message.c_str(), "Only second [beyond]");
}

}  // namespace
