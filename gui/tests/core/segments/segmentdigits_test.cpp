// segmentdigits_test.cpp - digits over the traces of a window, a short pattern answer and error
// navigation, on a scripted peer whose segment has codings and states the demonstration system
// cannot make
#include <string>

#include "../scriptedgui.h"
#include "basetypes/conditionlist.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"

namespace {

// A segment "S" of width 6, length 8 and the given coding, open in editor 1, with a window on
// vectors 0 to 3 whose states the scripted answer fills with 0x55 bytes.
class SegmentDigitsTest : public ScriptedGuiTest {
protected:
  void Open(const char* coding) {
    Script(":_GUI:EDIT:SEGM:OPEN? \"S\"", {{0, "1"}});
    Script(":_GUI:EDIT:SEGM:RPAT? \"S\"", {{0, "LocalSegments/S"}});
    Script(":_GUI:EDIT:SEGM1:PATT:COD?", {{0, std::string("\"") + coding + "\""}});
    Script(":_GUI:EDIT:SEGM1:PATT:LENG?", {{0, "8"}});
    Script(":_GUI:EDIT:SEGM1:PATT:WIDT?", {{0, "6"}});
    ds = VyrSegmentPool::AllocDs("S");
    ASSERT_EQ(0, ds->Open(conditions));
    ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));
    long bits = 0;
    ds->GetStateWidth(bits, conditions, 0);
    const std::string rows(6 * static_cast<std::size_t>((bits * 4 + 7) / 8), 'U');
    const std::string count = std::to_string(rows.size());
    Script(":_GUI:EDIT:SEGM1:PATT:DATA? 0,0,5,3,BIN", {{0, "#" + std::to_string(count.size()) + count + rows}});
    ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, 4, conditions));
  }
  void TearDown() override {
    if (ds != nullptr) {
      ConditionList ignored;
      ds->DestroyBuffer(buffer, ignored);
      VyrSegmentPool::FreeDs(ds);
    }
    ScriptedGuiTest::TearDown();
  }
  // Sets traces 3 down to 0 of vector 0.
  void SetTraces(const char* states) {
    for (long t = 0; t < 4; ++t) ASSERT_EQ(0, ds->SetState(buffer, 0, 3 - t, states[t], conditions)) << states;
  }
  char Digit(long digit, DataFormat format) {
    char c = '-';
    EXPECT_EQ(0, ds->GetDigit(buffer, 0, digit, format, c, conditions));
    return c;
  }

  ConditionList conditions;
  VyrSegmentDs* ds = nullptr;
  SegmentBuffer* buffer = nullptr;
};

TEST_F(SegmentDigitsTest, DigitsComposeBitsLettersAndMixtures) {
  Open("01xXRK");
  struct Case {
    const char* traces;  // 3 down to 0
    char hex;
  };
  const Case cases[] = {{"1R0K", 'c'}, {"0000", '0'}, {"1111", 'f'}, {"11x0", '?'},
                        {"xxRx", '!'}, {"XXXX", 'x'}, {"xXxX", 'x'}, {"x1xx", '?'}};
  for (const Case& c : cases) {
    SetTraces(c.traces);
    EXPECT_EQ(c.hex, Digit(0, DATA_FORMAT_HEX)) << c.traces;
  }
  SetTraces("1X01");
  EXPECT_EQ('X', Digit(2, DATA_FORMAT_BIN)) << "binary: the state itself";
  EXPECT_EQ('?', Digit(0, DATA_FORMAT_OCT)) << "traces 2 to 0: a letter, then bits";
  SetTraces("X101");
  EXPECT_EQ('5', Digit(0, DATA_FORMAT_OCT));
  EXPECT_EQ(0u, conditions.length());
}

TEST_F(SegmentDigitsTest, TheHighestDigitOfAnUnevenWidthCoversTheTracesThereAre) {
  Open("01xXRK");
  long maxDigit = 0;
  ASSERT_EQ(0, ds->MaxDigit(DATA_FORMAT_HEX, maxDigit, conditions));
  EXPECT_EQ(1, maxDigit);
  ASSERT_EQ(0, ds->MaxDigit(DATA_FORMAT_BIN, maxDigit, conditions));
  EXPECT_EQ(5, maxDigit);
  ASSERT_EQ(0, ds->MaxDigit(DATA_FORMAT_OCT, maxDigit, conditions));
  EXPECT_EQ(1, maxDigit);
  SetTraces("0000");
  ASSERT_EQ(0, ds->SetDigit(buffer, 0, 1, DATA_FORMAT_HEX, 'f', conditions));
  EXPECT_EQ(0u, conditions.length()) << "traces 6 and 7 are not there and not set";
  EXPECT_EQ('3', Digit(1, DATA_FORMAT_HEX));
  EXPECT_EQ(2u, conditions.length()) << "the missing traces are skipped with their conditions";
  EXPECT_EQ('0', Digit(0, DATA_FORMAT_HEX)) << "the lower digit is untouched";

  ConditionList refused;
  EXPECT_EQ(1, ds->SetDigit(buffer, 0, 2, DATA_FORMAT_OCT, '1', refused));
  ASSERT_EQ(1u, refused.length());
  EXPECT_EQ(61752, refused[0].tokenId);
  EXPECT_NE(std::string::npos, std::string(refused[0].message.c_str()).find("OCT")) << refused[0].message.c_str();
  EXPECT_EQ(1, ds->SetDigit(buffer, 0, -1, DATA_FORMAT_HEX, '1', refused));
}

TEST_F(SegmentDigitsTest, TypedDigitsSpreadOverTheirTraces) {
  Open("01xXRK");
  struct Case {
    long digit;
    DataFormat format;
    char typed;
    const char* traces;  // 3 down to 0 of vector 0 afterwards; null: refused as no state
  };
  const Case cases[] = {{0, DATA_FORMAT_HEX, 'a', "1010"}, {0, DATA_FORMAT_HEX, '5', "0101"},
                        {0, DATA_FORMAT_HEX, 'X', "XXXX"}, {0, DATA_FORMAT_OCT, '6', "X110"},
                        {0, DATA_FORMAT_OCT, '9', nullptr}, {3, DATA_FORMAT_BIN, 'R', "RXXX"}};
  for (const Case& c : cases) {
    ConditionList list;
    SetTraces("XXXX");
    const int result = ds->SetDigit(buffer, 0, c.digit, c.format, c.typed, list);
    if (c.traces == nullptr) {
      EXPECT_EQ(1, result) << c.typed << ": 9 is no octal digit and no state";
      ASSERT_EQ(1u, list.length());
      EXPECT_EQ(61762, list[0].tokenId);
      continue;
    }
    EXPECT_EQ(0, result) << c.typed;
    for (long t = 0; t < 4; ++t) {
      char state = 0;
      ASSERT_EQ(0, ds->GetState(buffer, 0, 3 - t, state, list));
      EXPECT_EQ(c.traces[t], state) << c.typed << " trace " << 3 - t;
    }
  }
  ConditionList refused;
  EXPECT_EQ(1, ds->SetDigit(buffer, 0, 0, DATA_FORMAT_HEX, 'A', refused)) << "no state A in the coding";
  ASSERT_EQ(1u, refused.length());
  EXPECT_EQ(61762, refused[0].tokenId);
}

// An answer shorter than the window is refused; the rows and the pending changes stay.
TEST_F(SegmentDigitsTest, AShortPatternAnswerIsRefusedAndChangesNothing) {
  Open("0 x1");
  ASSERT_EQ(0, ds->SetState(buffer, 2, 5, 'x', conditions));
  Script(":_GUI:EDIT:SEGM1:PATT:DATA? 0,0,5,3,BIN", {{0, "#15UUUUU"}});
  ConditionList refused;
  EXPECT_EQ(1, ds->Read(buffer, refused));
  ASSERT_EQ(1u, refused.length());
  EXPECT_EQ(61763, refused[0].tokenId);
  char state = 0;
  ASSERT_EQ(0, ds->GetState(buffer, 2, 5, state, conditions));
  EXPECT_EQ('x', state);
  ClearCommands();
  ASSERT_EQ(0, ds->Write(buffer, conditions));
  ASSERT_EQ(1u, Commands().size()) << "the change is still pending";
  EXPECT_EQ(0u, Commands()[0].find(":_GUI:EDIT:SEGM1:PATT:DATA 0,0,5,3,#500006"));
}

}  // namespace

namespace {

// Error navigation of captured data: trace and vector of the answer, the present position sent.
TEST_F(SegmentDigitsTest, ErrorNavigationSendsThePositionTraceFirstAndTakesTheAnswer) {
  Open("0K1R");
  Script(":_GUI:EDIT:SEGM1:PATT:ERR:FIRS? RVS", {{0, "5,2"}});
  Script(":_GUI:EDIT:SEGM1:PATT:ERR:NEXT? 5,2,RVS", {{0, "-1,-1"}});
  Script(":_GUI:EDIT:SEGM1:PATT:ERR:PREV? 5,2,RVS", {{0, "\"x\""}});
  long vector = 0, trace = 0;
  ASSERT_EQ(0, ds->GetFirstError(vector, trace, conditions));
  EXPECT_EQ(2, vector);
  EXPECT_EQ(5, trace);
  ConditionList refused;
  EXPECT_EQ(1, ds->GetPrevError(vector, trace, refused)) << "an answer without a position";
  ASSERT_EQ(1u, refused.length());
  EXPECT_EQ(61754, refused[0].tokenId);
  EXPECT_EQ(2, vector);
  ASSERT_EQ(0, ds->GetNextError(vector, trace, conditions));
  EXPECT_EQ(-1, vector);
  EXPECT_EQ(-1, trace);
}

}  // namespace
