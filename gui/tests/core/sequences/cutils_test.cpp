// cutils_test.cpp - the sequence editors' helpers: least common multiples, the identifier/text
// tables, combo-box and widget helpers, and the instrument call with its result judging
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "oikit/ndcbox.h"
#include "oikit/ndmsw.h"
#include "sequenceserver.h"
#include "sequences/cutils.h"

namespace {

const CStringList::STRING_LIST kNumbers[] = {{11, "1"}, {12, "2"}, {15, "5"}, {0, nullptr}};
const CStringList::STRING_LIST kWords[] = {{1, "AUTO"}, {2, "MANUAL"}, {0x10003, "OFF"}, {0, nullptr}};
const CStringList::STRING_LIST kEmpty[] = {{0, nullptr}};

}  // namespace

TEST(CUtilsTest, LeastCommonMultiples) {
  const struct {
    unsigned long a, b, out;
    unsigned done;
  } cases[] = {
      {4, 6, 12, 1}, {8, 2, 8, 1}, {7, 7, 7, 1}, {65536, 65537, 65537, 0}, {3, 1, 3, 1},
      {0, 5, 5, 1},  // an input of 0 counts as 1
      {0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    unsigned long out = 99;
    EXPECT_EQ(c.done, CUtils::GetLeastComDenom(c.a, c.b, out)) << c.a << "," << c.b;
    EXPECT_EQ(c.out, out) << c.a << "," << c.b;
  }
}

TEST(CUtilsTest, TablesAreReadByIdentifierTextAndValue) {
  const CStringList numbers(kNumbers);
  const struct {
    const char* text;
    long id;
  } nearest[] = {{"3", 12}, {"3.5", 15}, {"9", 15}, {"0.5", 11}, {"2", 12}, {"none", 11}};
  for (const auto& c : nearest) EXPECT_EQ(c.id, numbers.MatchClosestInList(c.text)) << c.text;
  EXPECT_EQ(15, numbers.String2Int("4")) << "no exact text: the nearest value";
  EXPECT_EQ(2, numbers.GetLastValidIdx());
  const CStringList words(kWords);
  EXPECT_EQ(2, words.String2Int("MANUAL"));
  EXPECT_EQ(1, words.StringLen2Int("AUTO2"));
  EXPECT_EQ(0, words.StringLen2Int("AUT"));
  EXPECT_STREQ("OFF", words.Int2String(0x10003));
  EXPECT_EQ(nullptr, words.Int2String(4));
  EXPECT_EQ(0, CStringList(kEmpty).GetLastValidIdx());
  EXPECT_EQ(0, CStringList(kEmpty).MatchClosestInList("3"));
}

class CUtilsBoxTest : public ::testing::Test {
protected:
  void SetUp() override { CORE_SetNDApp("panelcore_tests", &backend_); }
  std::string Labels() const {
    std::string labels;
    for (int i = 0; i < box_.GetMaxElts(); ++i)
      labels += std::string(box_.GetEltLabel(i)) + ":" + std::to_string(box_.GetEltId(i)) + " ";
    return labels;
  }
  display::HeadlessBackend backend_;
  NDCBox box_;
};

TEST_F(CUtilsBoxTest, ElementsAreAppendedFoundSelectedAndRemoved) {
  CUtils::NDCBoxAppend(&box_, "one", 7);
  CUtils::NDCBoxAppendList(&box_, "(\"a\",\"b\",3,\"c\")");
  EXPECT_EQ("one:7 a:1 b:2 c:4 ", Labels()) << "identifiers count on from the element count";
  EXPECT_EQ(4 * 19 + 21, box_.GetResBox().ext.y) << "four rows shown";
  EXPECT_EQ(2, CUtils::NDCBoxGetStringIndex(&box_, "b"));
  EXPECT_EQ(-1, CUtils::NDCBoxGetStringIndex(&box_, "B"));
  EXPECT_EQ(-1, CUtils::NDCBoxGetStringIndex(&box_, nullptr));
  EXPECT_EQ(3, CUtils::NDCBoxGetIdIndex(&box_, 4));
  EXPECT_EQ(1u, CUtils::NDCBoxSelectId(&box_, 4));
  EXPECT_EQ(3, box_.GetCurElt());
  EXPECT_EQ(0u, CUtils::NDCBoxSelectId(&box_, 9));
  EXPECT_EQ(1u, CUtils::NDCBoxSelectString(&box_, "one"));
  EXPECT_EQ(0, box_.GetCurElt());
  CUtils::NDCBoxRemove(&box_, nullptr, -1);
  EXPECT_EQ(4, box_.GetMaxElts());
  CUtils::NDCBoxRemove(&box_, "a", 0);
  CUtils::NDCBoxRemove(&box_, nullptr, 4);
  EXPECT_EQ("one:7 b:2 ", Labels());
  CUtils::NDCBoxClear(&box_);
  EXPECT_EQ(0, box_.GetMaxElts());
  CUtils::NDCBoxClear(nullptr);
  CUtils::NDCBoxAppend(nullptr, "x", 1);
}

TEST_F(CUtilsBoxTest, TablesFillBoxesAndBoxesTheirHeight) {
  CUtils::NDCBoxAppend(&box_, "kept", 9);
  CStringList(kWords).LoadNdCBox(&box_, 1);
  EXPECT_EQ("kept:9 AUTO:1 MANUAL:2 OFF:3 ", Labels()) << "the low 16 bits of the identifier";
  CStringList(kNumbers).LoadNdCBox(&box_, 0);
  EXPECT_EQ("1:11 2:12 5:15 ", Labels());
  EXPECT_EQ(3 * 19 + 21, box_.GetResBox().ext.y);
  box_.SetDataType(1);
  CStringList(kWords).LoadNdCBox(&box_, 0);
  EXPECT_EQ("1:11 2:12 5:15 ", Labels()) << "a box of another data type is left alone";
  CStringList(kWords).LoadNdCBox(nullptr, 0);
  CUtils::NDWgtSetHeightWidth(&box_, 0, 120);
  EXPECT_EQ(120, box_.GetResBox().ext.x);
  EXPECT_EQ(3 * 19 + 21, box_.GetResBox().ext.y) << "a height of 0 does not count";
  CUtils::NDWgtSetHeightWidth(&box_, 30, -1);
  EXPECT_EQ(120, box_.GetResBox().ext.x);
  EXPECT_EQ(30, box_.GetResBox().ext.y);
}

class CUtilsServerTest : public SequenceServerTest {};

// A set command takes its value after one blank, or none; a query answers in the value.
TEST_F(CUtilsServerTest, CallsSetAndQueryOnTheGuisHandle) {
  ConditionList conditions;
  Dstring value;
  Mark();
  ASSERT_EQ(0, CUtils::Call(":SGEN:GLOB:CONF:CAPT", value, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:CONF:CAPT -->")) << "no trailing blank\n" << LogSinceMark();
  ASSERT_EQ(0, CUtils::Call(":SGEN:GLOB:CONF?", value, conditions));
  EXPECT_STREQ("\"CAPT\"", value.c_str());
  value = "4096,ZER";
  ASSERT_EQ(0, CUtils::Call(":SGEN:GLOB:CONF:ECAP", value, conditions)) << Messages(conditions);
  EXPECT_STREQ("4096,ZER", value.c_str());
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:CONF:ECAP 4096,ZER -->")) << LogSinceMark();
  ASSERT_EQ(0, CUtils::Call(":SGEN:GLOB:CONF?", value, conditions));
  EXPECT_STREQ("\"ECAP 4096\"", value.c_str());
  value = "";
  ASSERT_EQ(0, CUtils::Call(":SGEN:GLOB:CONF:ECO ZER", value, conditions));
  EXPECT_EQ(0u, CUtils::IsRunning());
}

// Only a failure other than a lock or a told refusal reaches the user, once.
TEST_F(CUtilsServerTest, ResultsAreJudged) {
  ConditionList conditions;
  Dstring value;
  const int failed = CUtils::Call(":SGEN:GLOB:NOSUCH?", value, conditions);
  ASSERT_NE(0, failed);
  EXPECT_EQ(1u, CUtils::IsFwError(failed));
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR", 4);
  EXPECT_EQ(0u, CUtils::CheckRval(failed, conditions));
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(1u, CUtils::CheckRval(0, conditions));
  EXPECT_EQ(1u, CUtils::CheckRval(-19, conditions));
  EXPECT_EQ(0u, CUtils::IsFwError(-19));
  EXPECT_EQ(0u, CUtils::CheckRval(-20, conditions)) << "told already: no box";
}
