// sequenceevents_test.cpp - the module event table and its events text
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "sequences/sequenceevents.h"

namespace {

using Table = CSequence::CEventTable;

// The first event goes in exactly as given, brackets included, so a case can pass a malformed one.
// The count includes it: 9 gives the first event and eight empty ones.
std::string TenEvents(const std::string& version, const std::string& first, int count = 10) {
  std::string text = "(" + version + "," + first;
  for (int e = 1; e < count; ++e) text += ",(\"\",0,())";
  return text + ")";
}

std::vector<long> EventTokens(const ConditionList& conditions) {
  std::vector<long> ids;
  for (unsigned long i = 0; i < conditions.length(); ++i) ids.push_back(conditions[i].tokenId);
  return ids;
}

}  // namespace

// An empty event is written with its name as a pair of double quotes, the flag 0 and an empty
// qualifier list.
TEST(SequenceEventsTest, ANewTableWritesTenEmptyEvents) {
  Table table;
  EXPECT_EQ(TenEvents("3.0", "(\"\",0,())"), table.AsExpression().c_str());
}

// Names between double quotes, qualifier texts between single quotes, each quote doubled; the
// text reads back as written.
TEST(SequenceEventsTest, TextsWithQuotesTravelBothWays) {
  Table table;
  table.SetName(0, "Say \"hi\"");
  table.SetEnabled(0, 1);
  table.SetQualifierCommand(0, 0, "it's");
  table.SetQualifierPod(0, 0, "xx");
  table.SetQualifierVxi(0, 0, "01");
  table.SetQualifierBoards(0, 0, "NOERROR12");
  const std::string text = table.AsExpression().c_str();
  // The name Say "hi" gets its inner quotes doubled within double quotes, and it's becomes
  // 'it''s'. The last qualifier text, NOERROR12, is written without quotes.
  EXPECT_EQ(TenEvents("3.0", "(\"Say \"\"hi\"\"\",1,(('it''s','xx','01',NOERROR12)))"), text);
  // Reading into a second table shows that the values come from the text and not from the setters
  // above.
  Table again;
  ConditionList conditions;
  ASSERT_EQ(0, again.FromExpression(text.c_str(), conditions));
  EXPECT_STREQ("Say \"hi\"", again.GetName(0).c_str());
  EXPECT_STREQ("it's", again.GetQualifierCommand(0, 0).c_str());
  EXPECT_STREQ("NOERROR12", again.GetQualifierBoards(0, 0).c_str());
  EXPECT_EQ(1, again.GetEnabled(0));
}

// A text is accepted with version 2.0 or 3.0, written with its decimal, ten events that are lists,
// a numeric flag and four texts in a qualifier. Each failing case breaks just one of these rules.
TEST(SequenceEventsTest, TextsReadAsTheirShapeSays) {
  const struct {
    const char* what;
    std::string text;
    int result;
  } cases[] = {
      {"version 2.0", TenEvents("2.0", "(A,1,(('1','xxxxxxxx','xx',IGNORE)))"), 0},
      {"version 3.0", TenEvents("3.0", "(,0,(('x','xxxxxxxx','xx',IGNORE)))"), 0},
      {"nine events", TenEvents("3.0", "(A,1,())", 9), 1},
      {"version 1.5", TenEvents("1.5", "(A,1,())"), 1},
      {"version 3.5", TenEvents("3.5", "(A,1,())"), 1},
      {"a version written as a whole number", TenEvents("3", "(A,1,())"), 1},
      {"a qualifier of three texts", TenEvents("3.0", "(A,1,(('1','x','xx')))"), 1},
      {"an event that is no list", TenEvents("3.0", "A"), 1},
      {"an enabled flag that is no number", TenEvents("3.0", "(A,ON,())"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Table table;
    // Event 5 is empty in the texts, so this name has to vanish when the read succeeds, and also
    // when it fails.
    table.SetName(5, "kept?");
    ConditionList conditions;
    EXPECT_EQ(c.result, table.FromExpression(c.text.c_str(), conditions));
    EXPECT_STREQ("", table.GetName(5).c_str());
    if (c.result == 0) {
      EXPECT_EQ(0u, conditions.length());
      EXPECT_EQ(1u, table.GetNumQualifiers(0));
    } else {
      // A failure reports one condition and empties the whole table. With nine events the first
      // one, named A, is well formed, yet nothing of it stays.
      EXPECT_EQ(std::vector<long>{61503}, EventTokens(conditions));
      for (unsigned long e = 0; e < Table::kEvents; ++e) EXPECT_EQ(0u, table.GetNumQualifiers(e));
      EXPECT_STREQ("", table.GetName(0).c_str());
    }
  }
}

// An event read without a qualifier reads as four empty texts; the first write makes one.
TEST(SequenceEventsTest, AnAbsentQualifierReadsEmptyAndIsMadeWhenSet) {
  Table table;
  ConditionList conditions;
  ASSERT_EQ(0, table.FromExpression(TenEvents("3.0", "(,0,())").c_str(), conditions));
  EXPECT_STREQ("", table.GetName(0).c_str());
  EXPECT_EQ(0u, table.GetNumQualifiers(0));
  EXPECT_STREQ("", table.GetQualifierCommand(0, 0).c_str());
  EXPECT_STREQ("", table.GetQualifierBoards(0, 0).c_str());
  // Setting one text makes the whole qualifier; the other three texts stay empty.
  table.SetQualifierBoards(0, 0, "IGNORE");
  EXPECT_EQ(1u, table.GetNumQualifiers(0));
  EXPECT_STREQ("", table.GetQualifierPod(0, 0).c_str());
  EXPECT_STREQ("IGNORE", table.GetQualifierBoards(0, 0).c_str());
}

// Names may repeat: B stands for event 1, which is enabled, and event 2, which is not, and counts
// as enabled. An unknown name counts as not enabled.
TEST(SequenceEventsTest, EnabledEventsAreFoundByName) {
  Table table;
  table.SetName(0, "A");
  table.SetName(1, "B");
  table.SetEnabled(1, 1);
  table.SetName(2, "B");
  table.SetQualifierCommand(1, 0, "kept");
  EXPECT_EQ(0u, table.IsEventEnabled("A"));
  EXPECT_EQ(1u, table.IsEventEnabled("B"));
  EXPECT_EQ(0u, table.IsEventEnabled("C"));
  // DisableAll() resets the flags and keeps names and qualifiers, while Clear() below removes
  // those too.
  table.DisableAll();
  EXPECT_EQ(0u, table.IsEventEnabled("B"));
  EXPECT_STREQ("B", table.GetName(1).c_str());
  EXPECT_STREQ("kept", table.GetQualifierCommand(1, 0).c_str());
  table.Clear();
  EXPECT_STREQ("", table.GetName(1).c_str());
  EXPECT_EQ(0u, table.GetNumQualifiers(1));
}
