// segeditsearch_test.cpp - FIND queries for patterns of states in an open segment
#include <gtest/gtest.h>

#include "segeditfixture.h"

namespace {

class SegEditSearchTest : public SegEditFixture {};

struct SegEditSearchCase {
  const char* query;
  const char* answer;
};

// Eight "01" traces by four vectors: traces 5 and 7 hold 0,0,1,0, all others 0.
TEST_F(SegEditSearchTest, PatternsAreFoundByGroupAndVector) {
  ASSERT_EQ(MakeSegment("A", "01", 8, 4, "0000000000200020"), "1");
  const SegEditSearchCase cases[] = {
      // Hexadecimal digits take groups of four traces; the first written digit is the highest.
      {"FIND:FIRS? \"A0H\",VECT,RVS", "1,2"},
      {"FIND:FIRS? \"a0h\",VECT", "0,2"},
      {"FIND:NEXT? 0,2,\"A0H\",VECT", "-1,-1"},
      {"FIND:PREV? 0,3,\"A0H\",VECT", "0,2"},
      {"FIND:PREV? 0,2,\"A0H\",VECT", "-1,-1"},
      {"FIND:NEXT? 1,0,\"A0H\",VECT", "0,2"},
      {"FIND:NEXT? 2,0,\"A0H\",VECT", "status 1: VECTOR_EDITOR_INVALID_SEARCH_POINT"},
      {"FIND:NEXT? 0,4,\"A0H\",VECT", "status 1: VECTOR_EDITOR_INVALID_SEARCH_POINT"},
      {"FIND:FIRS? \"240O\",VECT", "-1,-1"},  // the leading 0 would lie on trace 8
      // Symbols along the traces: one trace a group.
      {"FIND:FIRS? \"010\",TRAC", "5,1"},
      {"FIND:FIRS? \"010B\",TRAC,RVS", "7,1"},
      {"FIND:NEXT? 5,1,\"010\",TRAC", "7,1"},
      {"FIND:PREV? 7,1,\"010\",TRAC", "5,1"},
      {"FIND:NEXT? 7,3,\"010\",TRAC", "-1,-1"},
      {"FIND:NEXT? 0,0,\"0000\",TRAC", "1,0"},
      {"FIND:FIRS? \"\",VECT", "-1,-1"},
      // Refusals.
      {"FIND:FIRS? \"2B\",VECT", "status 1: VECTOR_EDITOR_UNKNOWN_STATE_CODE"},
      {"FIND:FIRS? \"1X0\",TRAC", "status 1: VECTOR_EDITOR_UNKNOWN_STATE_CODE"},
      {"FIND:FIRS? \"19O\",VECT", "status 1: VECTOR_EDITOR_DIGIT_NOT_IN_RANGE"},
      {"FIND:FIRS? \"G1H\",VECT", "status 1: VECTOR_EDITOR_DIGIT_NOT_IN_RANGE"},
      {"FIND:FIRS? \"1FFH\",VECT", "status 1: VECTOR_EDITOR_PATTERN_TOO_LONG"},
      {"FIND:FIRS? \"01010\",TRAC", "status 1: VECTOR_EDITOR_PATTERN_TOO_LONG"},
      {"ERR:FIRS?", "status 1: VECTOR_EDITOR_INCORRECT_BIT_STATES"},
  };
  for (const SegEditSearchCase& c : cases)
    EXPECT_EQ(Ask(std::string(":EDIT:SEGM1:PATT:") + c.query), c.answer) << c.query;
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? OTHER,\"KESS\",\"SYS1\""), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"A0H\",VECT", "_OTHER"),
            "status 1: VECTOR_EDITOR_SUBEDITOR_MISUSE");
}

// Seven traces, traces 5 and 6 holding 1 at vector 1: a hexadecimal pattern may be as many
// bits longer than the width as it has leading zeros, but no character matches past the
// last trace.
TEST_F(SegEditSearchTest, NoCharacterMatchesBeyondTheWidth) {
  ASSERT_EQ(MakeSegment("A", "01", 7, 2, "00000000004040"), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"60H\",VECT"), "-1,-1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"1100000\",VECT,RVS"), "6,1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"0000011\",VECT"), "0,1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"160H\",VECT"), "status 1: VECTOR_EDITOR_PATTERN_TOO_LONG");
}

// A segment without traces or vectors has nothing to find.
TEST_F(SegEditSearchTest, AnEmptySegmentFindsNothing) {
  const std::string number = Ask(":EDIT:SEGM:CRE? \"LocalSegments/E\",MEM");
  EXPECT_EQ(Ask(":EDIT:SEGM" + number + ":PATT:FIND:FIRS? \"1\",VECT"), "-1,-1");
  EXPECT_EQ(Ask(":EDIT:SEGM" + number + ":PATT:ERR:NEXT? 0,0"), "-1,-1");
}

}  // namespace
