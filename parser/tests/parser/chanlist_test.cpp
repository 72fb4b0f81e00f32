// chanlist_test.cpp - pin and number channel lists: grammar, ranges, the entry bound and the cursor
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "parser/chanlist.h"
#include "parser/chanlistv2.h"

namespace {

using Strings = std::vector<std::string>;

struct ListCase {
  bool pins;  // ChanList, else ChanListV2
  const char* text;
  const char* entries;  // joined by ","
  ExState state;
  Strings conditions;
};

const Strings kNone;

const ListCase kListCases[] = {
    {true, "(@)", "", 0, kNone},
    {true, "(@0101001:0101003)", "0101001,0101002,0101003", 0, kNone},
    {true, "(@0101003:0101001,0202005)\n", "0101003,0101002,0101001,0202005", 0, kNone},
    {true, "(@0101002:0101000)", "0101002,0101001,0101000", 0, kNone},
    {true, "(@101001:0101003)", "101001,0101002,0101003", 0, kNone},
    {true, "(@0101001:101003)", "0101001", 2, {"PARSER_PIN_NAME"}},
    {true, "(@01010)", "", 2, {"PARSER_PIN_NAME"}},
    {true, "(@01010011)", "", 2, {"PARSER_PIN_NAME"}},
    {true, "(@0101001:0102003)", "0101001", 2, {"PARSER_PIN_RANGE_INVALID"}},
    {true, "(@0101001:0201003)", "0101001", 2, {"PARSER_PIN_RANGE_INVALID"}},
    {true, "(@0101001:0101001)", "0101001", 2, {"PARSER_PIN_RANGE_INVALID"}},
    {true, "(@0101001, 0101002)", "0101001", 2, {"PARSER_UNEXPECTED_CHARACTER"}},
    {true, "(@0101001)x", "0101001", 2, {"PARSER_UNEXPECTED_CHARACTER"}},
    {true, "(@0101001))", "0101001", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(@0101001", "0101001", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(@0101001,,0101002)", "0101001", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(@0101001,)", "0101001", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(@0101001:0101002,)", "0101001,0101002", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(@,)", "", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(@0101001:)", "0101001", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(@0101001:0101002:0101003)", "0101001,0101002", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "@0101001", "", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "(0101001)", "", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {true, "", "", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {false, "(@3:1,7)", "3,2,1,7", 0, kNone},
    {false, "(@007:9,12345678901)", "007,8,9,12345678901", 0, kNone},
    {false, "(@4294967296:4294967297)", "4294967296,4294967297", 0, kNone},
    {false, "(@5:5)", "5", 2, {"PARSER_NUMBER_RANGE_INVALID"}},
    {false, "(@0:4294967295)", "0", 2, {"PARSER_CHANNEL_LIST_TOO_LONG"}},
    {false, "(@99999999999999999999999:0)", "99999999999999999999999", 2,
     {"PARSER_CHANNEL_LIST_TOO_LONG"}},
    {false, "(@1;2)", "1", 2, {"PARSER_UNEXPECTED_CHARACTER"}},
    {false, "(@1,)", "1", 2, {"PARSER_UNEXPECTED_TOKEN"}},
    {false, "(@1:2,)", "1,2", 2, {"PARSER_UNEXPECTED_TOKEN"}},
};

class ListTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListTest, ParsesEntriesOrReportsTheFault) {
  const ListCase& c = GetParam();
  ConditionList conditions;
  ChanList pins;
  ChanListV2 numbers;
  ChanListBase& list = c.pins ? static_cast<ChanListBase&>(pins) : numbers;
  EXPECT_EQ(list.Expression(Dstring(c.text), conditions), c.state);
  std::string entries;
  for (list.Reset(); !list.IsDone(); list.Next()) {
    if (!entries.empty()) entries += ',';
    entries += list.CurrentItem().c_str();
  }
  EXPECT_EQ(entries, c.entries);
  EXPECT_EQ(Tokens(conditions), c.conditions);
}

INSTANTIATE_TEST_SUITE_P(ChannelLists, ListTest, testing::ValuesIn(kListCases));

TEST(ChanListBound, RangesUpToTheBoundExpandAndOneMoreIsRefused) {
  ConditionList conditions;
  ChanListV2 numbers;
  EXPECT_EQ(numbers.Expression(Dstring("(@0:65535)"), conditions), 0);
  EXPECT_EQ(numbers.Length(), ChanListBase::kMaxEntries);
  EXPECT_EQ(numbers.Expression(Dstring("(@0:65535,7)"), conditions), 2);
  EXPECT_EQ(numbers.Length(), ChanListBase::kMaxEntries);
  ASSERT_EQ(Tokens(conditions), Strings{"PARSER_CHANNEL_LIST_TOO_LONG"});
  EXPECT_STREQ(conditions[0].message.c_str(),
               "Channel list item 7 would make the list longer than 65536 entries");
}

TEST(ChanListBound, NumberRangeReportNamesBothEnds) {
  ConditionList conditions;
  ChanListV2 numbers;
  numbers.Expression(Dstring("(@5:5)"), conditions);
  ASSERT_EQ(conditions.length(), 1u);
  EXPECT_STREQ(conditions[0].message.c_str(), "Invalid number range 5:5: the ends must differ");
}

TEST(ChanListCursor, NextStopsBehindTheLastEntryAndResetStartsAgain) {
  ChanList pins;
  ConditionList conditions;
  pins.Expression(Dstring("(@0101001:0101002)"), conditions);
  pins.Reset();
  EXPECT_EQ(pins.CurrentItem(), "0101001");
  EXPECT_EQ(pins.Next(), 1);
  EXPECT_EQ(pins.CurrentItem(), "0101002");
  EXPECT_FALSE(pins.IsDone());
  EXPECT_EQ(pins.Next(), 0);
  EXPECT_TRUE(pins.IsDone());
  EXPECT_EQ(pins.Next(), 0);
  EXPECT_TRUE(pins.IsDone());
  pins.Reset();
  EXPECT_EQ(pins.CurrentItem(), "0101001");
}

TEST(ChanListCursor, ExpressionAndClearLeaveTheCursor) {
  ChanList pins;
  ConditionList conditions;
  pins.Expression(Dstring("(@0101001,0101002,0101003)"), conditions);
  pins.Reset();
  pins.Next();
  pins.Next();
  pins.Expression(Dstring("(@0101005,0101006,0101007)"), conditions);
  EXPECT_EQ(pins.CurrentItem(), "0101007");
  pins.Clear();
  EXPECT_EQ(pins.Length(), 0u);
  EXPECT_TRUE(pins.IsDone());
}

TEST(ChanListPins, CarryTheCallersPointersAndSplitIntoNumbers) {
  int first = 1;
  int second = 2;
  ChanList pins;
  pins.Append(Dstring("101002"), &first);
  pins.Append(3, 12, 7, nullptr);
  pins.Reset();
  void* data = nullptr;
  unsigned long group = 0;
  unsigned long module = 0;
  unsigned long connector = 0;
  EXPECT_EQ(pins.CurrentItem(data), "101002");
  EXPECT_EQ(data, &first);
  pins.CurrentItem(group, module, connector);
  EXPECT_EQ(group, 1u);
  EXPECT_EQ(module, 1u);
  EXPECT_EQ(connector, 2u);
  pins.Next();
  pins.ChangeCurrentItem(&second);
  pins.CurrentItem(group, module, connector, data);
  EXPECT_EQ(pins.CurrentItem(), "0312007");
  EXPECT_EQ(group, 3u);
  EXPECT_EQ(module, 12u);
  EXPECT_EQ(connector, 7u);
  EXPECT_EQ(data, &second);
}

TEST(ChanListText, WritesListsBackAsChannelLists) {
  ChanList pins;
  ConditionList conditions;
  EXPECT_EQ(pins.asExpression(), "(@)");
  pins.Expression(Dstring("(@0101001:0101002)"), conditions);
  EXPECT_EQ(pins.asList(), "0101001,0101002");
  EXPECT_EQ(pins.asExpression(), "(@0101001,0101002)");
  ChanListV2 numbers;
  numbers.Append(Dstring("07"));
  numbers.Append(4294967295UL);
  EXPECT_EQ(numbers.asExpression(), "(@07,4294967295)");
}

}  // namespace
