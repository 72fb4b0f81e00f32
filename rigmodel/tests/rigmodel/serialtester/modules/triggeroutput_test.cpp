// triggeroutput_test.cpp - the serial tester's trigger output commands and their answers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "serialtester/modules/triggeroutput.h"

namespace {

using Strings = std::vector<std::string>;

// Exercises the trigger outputs, mostly by commands to a started application whose effect is read
// back by query and from the firmware. The first two tests need no application: they check how the
// port name follows from the module kind, and how result items become a list of digits. The
// fixture starts a new application for each of the remaining tests.
class LumiTriggerOutputTest : public LumiFixture {
protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  void TearDown() override { lumi.reset(); }
};

// The application pointer is null, so the constructor and Init must manage with the kind alone. A
// kind that is neither 2 nor 5 is no failure: Init still returns 0 and the port is \"Unknown\".
TEST(LumiTriggerOutputPort, ThePortFollowsTheModuleKind) {
  struct Case {
    int kind;
    const char* port;
  };
  const Case cases[] = {{2, "PG Trigger Out"}, {5, "ED Trigger Out"}, {1, "Unknown"}};
  for (const Case& c : cases) {
    LumiTriggerOutput trigger(nullptr, c.kind);
    ConditionList conditions;
    EXPECT_EQ(trigger.Init(conditions), 0);
    EXPECT_STREQ(trigger.Port().c_str(), c.port) << c.kind;
  }
}

// The second argument is the number of leading items to skip. The three sevens stand where a
// result repeats the request, so none may show up: skipping 3 of 10 leaves seven digits, 8 leaves
// \"0,1\", and 10 leaves an empty text without a comma.
TEST(LumiTriggerOutputDigits, ResultItemsBecomeADigitList) {
  DataParcel result;
  for (unsigned long value : {7UL, 7UL, 7UL, 1UL, 0UL, 1UL, 1UL, 0UL, 0UL, 1UL})
    result.append(DataItem(value));
  EXPECT_STREQ(LumiTriggerOutput::DigitList(result, 3).c_str(), "1,0,1,1,0,0,1");
  EXPECT_STREQ(LumiTriggerOutput::DigitList(result, 8).c_str(), "0,1");
  EXPECT_STREQ(LumiTriggerOutput::DigitList(result, 10).c_str(), "");
}

TEST_F(LumiTriggerOutputTest, SettingsReadBackOnBothTriggerOutputs) {
  struct Case {
    const char* set;
    const char* query;
    const char* answer;
    const char* property;
    const char* port;
  };
  // The divider is set with DCDR and asked for with CTDR, so its set and query words differ. The
  // last row repeats the first on the analyzer's pin, and the port has to change with it.
  const Case cases[] = {
      {":_A:SOUR3:TRIG PATT", ":_A:SOUR3:TRIG?", "PATT", prNameS2346_LUMI_TRIGGER_MODE,
       "PG Trigger Out"},
      {":_A:SOUR3:TRIG:DCDR 10", ":_A:SOUR3:TRIG:CTDR?", "10",
       prNameS2346_LUMI_TRIGGER_SUBRATE_DIVIDER, "PG Trigger Out"},
      {":_A:SOUR3:TRIG:APAT ABCH", ":_A:SOUR3:TRIG:APAT?", "ABCH", prNameLUMI_TRIGGER_APATTERN,
       "PG Trigger Out"},
      {":_A:SOUR7:TRIG PATT", ":_A:SOUR7:TRIG?", "PATT", prNameS2346_LUMI_TRIGGER_MODE,
       "ED Trigger Out"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.set), 0) << c.set;
    EXPECT_EQ(Call(kA, c.query), 0) << c.query;
    EXPECT_EQ(answer, c.answer) << c.query;
    ConditionList conditions;
    DataParcel value;
    EXPECT_LT(lumi->FirmwareAccess().GetProperty(c.property, c.port, value, conditions), 2);
    EXPECT_EQ(value.length(), 1u) << c.set;
  }
  EXPECT_EQ(TakeErrors(kA), Strings{});
}

// Seven digits and six commas make 13 characters. Forward, the request's last six bits move to the
// front and a new bit ends the word, so the kept text is found at 0. Backward, the new bit comes
// first and the request's last bit drops out, so it is found at 1.
TEST_F(LumiTriggerOutputTest, PredictionsPutTheCommandItemsAndDirectionBeforeTheBits) {
  // The handle, the pin and the PRBS suffix (the exponent) come before the direction and the
  // bits; the firmware answers the word one bit later or earlier in the sequence.
  struct Case {
    const char* query;
    const char* kept;  // the request's bits that the answer keeps
    std::size_t at;    // where the answer holds them
  } const cases[] = {
      {":_A:SOUR3:TRIG:PRBS7:FORW? 1,0,1,1,0,0,0", "0,1,1,0,0,0,", 0},
      {":_A:SOUR3:TRIG:PRBS7:BACK? 1,0,1,1,0,0,0", ",1,0,1,1,0,0", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.query), 0) << c.query;
    EXPECT_EQ(answer.size(), 13u) << c.query << ": " << answer;
    EXPECT_EQ(answer.find(c.kept), c.at) << c.query << ": " << answer;
  }
  EXPECT_EQ(TakeErrors(kA), Strings{});
}

// Pin 7 takes the plain trigger mode in the test above, so APAT is refused for the combination and
// not for the pin; pin 2 has no trigger commands at all.
TEST_F(LumiTriggerOutputTest, TriggerCommandsOfOtherPinsAreRefused) {
  EXPECT_EQ(Call(kA, ":_A:SOUR7:TRIG:APAT ABCH"), 1);
  EXPECT_EQ(TakeErrors(kA),
            Strings{"LUMI_APP_WORKER__KEYWORD_PINNUMBER_SUBKEYWORD_COMBINATION_NOT_SUPPORTED"});
  EXPECT_EQ(Call(kA, ":_A:SOUR2:TRIG?"), 1);
  EXPECT_EQ(TakeErrors(kA),
            Strings{"LUMI_APP_WORKER__KEYWORD_PINNUMBER_SUBKEYWORD_COMBINATION_NOT_SUPPORTED"});
}

}  // namespace
