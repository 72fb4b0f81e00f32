// seqeventreader_test.cpp - event definitions and block reactions read from their lists
#include "rigmodel/sequences/seqeventreader.h"

#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "parser/lisplist.h"
#include "parser/parserexpression.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"
#include "rigmodel/sequences/seqeventtable.h"

namespace {

using Strings = std::vector<std::string>;

LispListElement Parse(const char* text) {
  ConditionList conditions;
  const Dstring source(text);
  ParserExpression reader(source, conditions);
  LispList list;
  EXPECT_EQ(reader.Parse(list), 0) << text;
  return LispListElement(list);
}

class EventReading : public ::testing::Test {
protected:
  EventReading() {
    for (int i = 0; i < 11; ++i) entries[i].number = i;
    entries[0].name = "DEFAULT";
    entries[0].active = 1;
    reading.entries = &entries;
    reading.lines = &lines;
    reading.portTypes = {"OUTPUT_PORT", "OUTPUT_PORT", "OUTPUT_PORT"};
    reading.clockModules = {&clock};
    reading.blockCounter = 4;
    clock.BeginSequence();
  }
  Strings Define(int i, const char* text) {
    ConditionList conditions;
    ReadEventDefinition(i, Parse(text), reading, conditions);
    return Tokens(conditions);
  }

  SeqEventEntries entries;
  SeqEventTable lines;
  R2350bSequenceGeneration clock;
  SeqEventReading reading;
};

TEST_F(EventReading, DefinitionsAreCheckedAndReachTheClockModules) {
  struct Case {
    const char* text;
    Strings tokens;
  } cases[] = {
      {"('GO', 1, (('X', 'XXXXXXX1', 'XX', 'IGNORE')))", {}},
      {"('', 0, (('X', 'XXXXXXXX', 'XX', 'IGNORE')))", {}},
      {"('', 1, (('X', 'XXXXXXXX', 'XX', 'IGNORE')))", {"SEQ_EVENT_NAME_INVALID"}},
      {"('9A', 1, (('X', 'XXXXXXXX', 'XX', 'IGNORE')))", {"SEQ_EVENT_NAME_INVALID"}},
      {"('_a1', 1, (('1', 'XXXXXXX0', 'XX', 'IGNORE')))", {}},
      {"('GO', 1, (('0', 'XXXXXXXX', 'XX', 'IGNORE')))", {"SEQ_EVENTS_DOUBLE_DEFINITION"}},
      {"('A', 2, (('X', 'XXXXXXXX', 'XX', 'IGNORE')))", {"SEQ_EVENTS_SYNTAX_ERROR"}},
      {"('A', 0, ())", {"SEQ_EVENTS_SYNTAX_ERROR"}},
      {"('A', 0, (('X', 'XXXXXXXX', 'XX')))", {"SEQ_EVENTS_SYNTAX_ERROR"}},
      {"('A', 0, (('Y', 'XXXXXXXX', 'XX', 'IGNORE')))", {"SEQ_EVENTS_CMD"}},
      {"('A', 0, (('X', 'XXXXXXX', 'XX', 'IGNORE')))", {"SEQ_EVENTS_POD"}},
      {"('A', 0, (('X', 'XXXXXXXX', 'X2', 'IGNORE')))", {"SEQ_EVENTS_VXI_TRIGGER"}},
      {"('A', 0, (('X', 'XXXXXXXX', 'XX', 5)))", {"SEQ_EVENTS_ERRORS_STRING"}},
      {"('A', 0, (('X', 'XXXXXXXX', 'XX', 'WRONG')))", {"SEQ_EVENT_ERROR_STRING"}},
      // The clock module refuses a second event that can hold together with GO.
      {"('B', 1, (('X', 'XXXXXXX1', 'XX', 'IGNORE')))", {"SEQ_EVENT_CONFLICT"}},
  };
  int i = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Define(i <= 10 ? i : 10, c.text), c.tokens);
    if (i < 10) ++i;
  }
  EXPECT_EQ(clock.FeedbackState().transitions.size(), 2u);
  EXPECT_EQ(entries[1].name, "GO");
  EXPECT_EQ(entries[2].active, 0);
}

TEST_F(EventReading, ErrorWordsAllocateLines) {
  EXPECT_EQ(Define(1, "('E3', 1, (('X', 'XXXXXXX1', 'XX', 'ERROR3')))"), Strings{});
  EXPECT_EQ(lines.Kind(0), 3);
  EXPECT_EQ(lines.Value(0), 2);
  EXPECT_TRUE(reading.lineInUse);
  EXPECT_EQ(Define(2, "('N', 1, (('X', 'XXXXXXX0', 'XX', 'NOERROR')))"), Strings{});
  EXPECT_EQ(lines.Kind(1), 4);
  // Line 1 (any port) inverted: input 1 must be 0.
  EXPECT_EQ(clock.FeedbackState().transitions[1]->condition.care & 0x3u, 0x2u);
  EXPECT_EQ(clock.FeedbackState().transitions[1]->condition.pattern & 0x3u, 0x0u);
  // A letter after ERROR is port 0; a long number is read only as far as a port can go.
  EXPECT_EQ(Define(3, "('L', 1, (('1', 'XXXXXXXX', 'XX', 'ERRORx')))"),
            Strings{"SEQ_EVENTS_PORT_INDEX"});
  EXPECT_EQ(Define(4, "('M', 1, (('1', 'XXXXXXXX', 'XX', 'ERROR99999999999999999999')))"),
            Strings{"SEQ_EVENTS_PORT_INDEX"});
  // Without a usable error signal a plain error event becomes inactive.
  reading.errorSignalUsable = false;
  const int active = reading.activeCount;
  EXPECT_EQ(Define(5, "('Q', 1, (('0', '0XXXXXXX', 'XX', 'ERROR')))"), Strings{});
  EXPECT_EQ(entries[5].active, 0);
  EXPECT_EQ(reading.activeCount, active);
}

// The port number after ERROR may follow blanks and a sign, as a signed decimal number.
TEST_F(EventReading, ErrorWordPortsAreSignedDecimals) {
  EXPECT_EQ(Define(1, "('A', 1, (('X', 'XXXXXXX1', 'XX', 'ERROR 3')))"), Strings{});
  EXPECT_EQ(lines.Kind(0), 3);
  EXPECT_EQ(lines.Value(0), 2);
  EXPECT_EQ(Define(2, "('B', 1, (('X', 'XXXXXXX0', 'XX', 'NOERROR +2')))"), Strings{});
  EXPECT_EQ(lines.Kind(1), 3);
  EXPECT_EQ(lines.Value(1), 1);
  EXPECT_EQ(Define(3, "('C', 1, (('1', 'XXXXXXXX', 'XX', 'ERROR -2')))"),
            Strings{"SEQ_EVENTS_PORT_INDEX"});
}

TEST_F(EventReading, ReactionsNameActiveEventsOnce) {
  Define(1, "('GO', 1, (('X', 'XXXXXXX1', 'XX', 'IGNORE')))");
  Define(2, "('OFF', 0, (('X', 'XXXXXXX0', 'XX', 'IGNORE')))");
  struct Case {
    const char* text;
    Strings tokens;
    size_t kept;
  } cases[] = {
      {"()", {}, 0},
      {"(('GO', 'B2', 1, '10'), ('OFF', '', 0, '00'))", {}, 1},
      {"(('GO', 'B2', 1, '10'), ('GO', '', 0, '00'))", {"SEQ_REACT_DUPLICATE"}, 1},
      {"(('NONE', '', 0, '00'))", {"SEQ_REACT_EVENT"}, 0},
      {"(('GO', 5, 0, '00'))", {"SEQ_REACT_GOTO"}, 0},
      {"(('GO', '', 2, '00'))", {"SEQ_TRIGGER"}, 0},
      {"(('GO', '', 1, '12'))", {"SEQ_VXI_TRIGGERS"}, 0},
      {"(('GO', '', 1))", {"SEQ_REACT_EXPRESSIONS"}, 0},
      {"('GO')", {"SEQ_REACT_EXPRESSIONS"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<const React*> block;
    std::vector<std::unique_ptr<React>> all;
    ConditionList conditions;
    ReadReactions(Parse(c.text), reading, block, all, conditions);
    EXPECT_EQ(Tokens(conditions), c.tokens);
    EXPECT_EQ(block.size(), c.kept);
  }
  std::vector<const React*> block;
  std::vector<std::unique_ptr<React>> all;
  ConditionList conditions;
  ReadReactions(Parse("(('GO', 'B2', 1, '10'))"), reading, block, all, conditions);
  ASSERT_EQ(block.size(), 1u);
  EXPECT_EQ(block[0]->event, &entries[1]);
  EXPECT_EQ(block[0]->ecl1, 1);
  EXPECT_EQ(block[0]->ecl0, 0);
  EXPECT_EQ(block[0]->trigger, 1);
}

TEST(ThreeStateDecode, BytesDecodeIntoValueAndMask) {
  const ThreeStateNibble* table = ThreeStateDecodeTable("01XZ");
  EXPECT_EQ(table[0x00].value, 0);
  EXPECT_EQ(table[0x00].mask, 0xf);
  EXPECT_EQ(table[0x55].value, 0xf);
  EXPECT_EQ(table[0xaa].mask, 0);
  EXPECT_EQ(table[0x1b].value, 0x4);  // digits Z X 1 0 from the lowest: 3, 2, 1, 0
  EXPECT_EQ(table[0x1b].mask, 0xc);
}

}  // namespace
