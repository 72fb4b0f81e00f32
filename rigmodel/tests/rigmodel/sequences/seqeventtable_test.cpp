// seqeventtable_test.cpp - allocation of the four feedback lines to events and error events
#include "rigmodel/sequences/seqeventtable.h"

#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"

namespace {

using Strings = std::vector<std::string>;

const std::vector<Dstring> kPorts = {"OUTPUT_PORT", "INPUT_PORT", "OUTPUT_PORT", "OUTPUT_PORT"};

TEST(SeqEventTable, EventKindsFillFourEntriesAndAFifthKindIsRefused) {
  SeqEventTable table;
  ConditionList conditions;
  for (int kind : {1, 2, 5, 6}) EXPECT_EQ(table.AddEvent(kind, conditions), 0);
  EXPECT_EQ(table.AddEvent(2, conditions), 0);  // present already
  EXPECT_EQ(table.AddEvent(0, conditions), 0);
  EXPECT_EQ(table.Count(), 4);
  EXPECT_EQ(table.AddEvent(3, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_EVENTS_TOO_MANY_EVENTS"});
  EXPECT_EQ(table.Kind(3), 6);
  EXPECT_EQ(table.Value(3), 999);
  table.Init();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Kind(0), 0);
}

TEST(SeqEventTable, ErrorEventsReuseTheirLineAndStopAtThree) {
  struct Case {
    const char* name;
    std::vector<int> kindsBefore;
    int kind, port;
    ExState result;
    int line;
    Strings tokens;
  } cases[] = {
      {"port zero", {}, 3, 0, 2, -1, {"SEQ_EVENTS_PORT_INDEX"}},
      {"port beyond the list", {}, 3, 5, 2, -1, {"SEQ_EVENTS_PORT_INDEX"}},
      {"input port", {}, 3, 2, 2, -1, {"SEQ_EVENTS_PORT_NOT_OUTPUT"}},
      {"first error event", {1}, 3, 3, 0, 1, {}},
      {"any port", {1, 2}, 4, 0, 0, 2, {}},
      {"third entry full", {1, 2, 5}, 3, 1, 2, -1, {"SEQ_EVENTS_TOO_MANY_ERROR_EVENTS"}},
      // Four kinds in use leave no entry: refused rather than written past the table.
      {"table full", {1, 2, 5, 6}, 4, 0, 2, -1, {"SEQ_EVENTS_TOO_MANY_ERROR_EVENTS"}},
      {"other kind", {}, 1, 1, 0, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeqEventTable table;
    ConditionList conditions;
    for (int kind : c.kindsBefore) table.AddEvent(kind, conditions);
    int line = 77;
    EXPECT_EQ(table.AddErrorEvent(7, c.kind, c.port, kPorts, line, conditions), c.result);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(Tokens(conditions), c.tokens);
    EXPECT_EQ(table.Count(), static_cast<int>(c.kindsBefore.size()) + (c.line >= 0 ? 1 : 0));
  }
}

TEST(SeqEventTable, TheSamePortTwiceGetsTheSameLineAndASecondPortFailsAtThree) {
  SeqEventTable table;
  ConditionList conditions;
  table.AddEvent(1, conditions);
  table.AddEvent(2, conditions);
  int first = -1, again = -1, other = -1;
  EXPECT_EQ(table.AddErrorEvent(1, 3, 1, kPorts, first, conditions), 0);
  EXPECT_EQ(table.AddErrorEvent(2, 3, 1, kPorts, again, conditions), 0);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(again, 2);
  EXPECT_EQ(table.Value(2), 0);
  EXPECT_EQ(table.AddErrorEvent(3, 3, 3, kPorts, other, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"SEQ_EVENTS_TOO_MANY_ERROR_EVENTS"});
  EXPECT_EQ(other, -1);
  EXPECT_EQ(table.Count(), 3);
}

}  // namespace
