// serialtrigger_test.cpp - the serial tester's trigger output mode, period and subrate divider
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../networkfixture.h"
#include "drivers/serialfrontend/triggerhandlers.h"
#include "drivers/shared/driverhelpers.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/property.h"
#include "serialtestersettings.h"

namespace {

class SerialTriggerSystem : public SerialTesterSettings {
protected:
  void SetUp() override { BuildReset(false); }
  ExState SetOne(const char* property, const char* pin, unsigned long value) {
    return SetAll({{property, pin, value}});
  }
};

TEST_F(SerialTriggerSystem, TriggerModesBecomeHardwareWordsAndAskTheModulesRestart) {
  struct Case {
    unsigned long alternate;
    unsigned long alternateTrigger;
    unsigned long mode;
    unsigned long word;
  } const cases[] = {
      {0, 0, 1, 2}, {0, 0, 0, 3}, {1, 0, 1, 1}, {1, 1, 1, 2}, {1, 5, 1, 2}, {1, 1, 0, 3},
      {0, 0, 7, 3},  // a mode above 1 keeps the word
  };
  for (const char* pin : {kGeneratorPin, kAnalyzerPin}) {
    const unsigned long request = pin == kGeneratorPin ? 2 : 3;
    const char* triggerPin = pin == kGeneratorPin ? kGeneratorTrigger
                                               : kAnalyzerTrigger;
    for (const Case& c : cases) {
      const unsigned long before = Committed("S2346_LUMI_TRIGGER_MODE_OUT", triggerPin);
      ASSERT_EQ(SetAll({{"LUMI_PATTERN_ALTERNATE_FLAG", pin, c.alternate},
                        {"LUMI_TRIGGER_APATTERN", triggerPin, c.alternateTrigger},
                        {"S2346_LUMI_TRIGGER_MODE", triggerPin, c.mode}}),
                0)
          << Collected();
      EXPECT_EQ(Committed("S2346_LUMI_TRIGGER_MODE_OUT", triggerPin), c.word)
          << pin << " mode " << c.mode << " alternate " << c.alternate;
      // On the generator an alternating pattern's new trigger also rebuilds the sequencer, and
      // its changed flag asks for a restart.
      const bool rebuilt = pin == kGeneratorPin && c.alternate == 1;
      EXPECT_EQ(Committed("LUMI_RUN_STOP_REQUEST", pin),
                rebuilt ? 1ul : before != c.word ? request : 0ul)
          << pin << " mode " << c.mode;
      EXPECT_EQ(Committed("LUMI_PATTERN_CHANGED_FLAG", pin), rebuilt ? 2ul : 0ul) << pin;
      ClearRequests(pin);
    }
  }
}

TEST_F(SerialTriggerSystem, ThePeriodIsTheSelectedPatternsLength) {
  const char* trigger = kGeneratorTrigger;
  struct Case {
    unsigned long pattern;
    unsigned long period;
  } const cases[] = {{3, 32767}, {17, 8388608}, {9, 8192}, {35, 8388608}, {5, 2147483647},
                     {63, 2147483647}};  // no pattern keeps the period
  for (const Case& c : cases) {
    ASSERT_EQ(SetOne("LUMI_PATTERN_SELECT", kGeneratorPin, c.pattern), 0) << Collected();
    EXPECT_EQ(Committed("S2346_LUMI_TRIGGER_PERIOD", trigger), c.period) << c.pattern;
  }
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_MEMORY_LENGTH", kGeneratorPin, 1000},
                    {"LUMI_PATTERN_SELECT", kGeneratorPin, 36}}),
            0)
      << Collected();
  EXPECT_EQ(Committed("S2346_LUMI_TRIGGER_PERIOD", trigger), 1000u);
  EXPECT_EQ(Committed("LUMI_RUN_STOP_REQUEST", kGeneratorPin), 2u);
}

// The system fits the memory length from its first reset on, so a length of 0 only reaches the
// handler from a network without the fitting.
class SerialTriggerHandler : public NetworkFixture {};

TEST_F(SerialTriggerHandler, AUserPatternWithoutMemoryLengthHasNoPeriod) {
  Pin* pin = AddPin("Q", 1);
  auto* handler = new PropHdlrLumiTriggerPeriod;
  const unsigned long reset = 8388607;
  const unsigned long zero = 0;
  Property* period =
      Anchor(new Property("S2346_LUMI_TRIGGER_PERIOD", DIuintT, &reset, "", 0, 0), {pin}, handler);
  Property* select = Anchor(new Property("LUMI_PATTERN_SELECT", DIuintT, &zero, "", 0, 0), {pin});
  Anchor(new Property("LUMI_PATTERN_MEMORY_LENGTH", DIuintT, &zero, "", 0, 0), {pin});
  ASSERT_EQ(handler->Link(conditions), 0);
  ASSERT_EQ(select->SetNewValue(One(36ul), conditions), 0);
  EXPECT_EQ(handler->Validate(conditions), 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"LUMI_PPN__TRIG_OUT__PERIOD_OUT_OF_RANGE"});
  EXPECT_EQ(WholeNumber(period->NewValue()), reset);
}

TEST_F(SerialTriggerHandler, AGeneratorOfRevision66TakesTheLongDividerList) {
  for (const unsigned long revision : {66ul, 65ul}) {
    Pin* pin = AddPin("Q", static_cast<int>(revision));
    auto* handler = new PropHdlrLumiTriggerSubrateDivider;
    const unsigned long two = 2;
    Property* divider =
        Anchor(new Property("S2346_LUMI_TRIGGER_DIVIDER", DIuintT, &two, "", 0, 0), {pin}, handler);
    Anchor(new Property("PRODNO", DIstringT, "FE_S2346A_LUMI", "", 0, 0), {pin});
    Anchor(new Property("13G_Revision_State", DIuintT, &revision, "", 0, 0), {pin});
    ASSERT_EQ(handler->Link(conditions), 0);
    ASSERT_EQ(divider->SetNewValue(One(8ul), conditions), 0);
    EXPECT_EQ(handler->Validate(conditions), revision == 66 ? 0 : 2) << revision;
  }
}

TEST_F(SerialTriggerSystem, DividersOutsideTheModulesListAreRefusedWithTheList) {
  struct Case {
    const char* pin;
    unsigned long divider;
    ExState result;
    const char* list;
  } const cases[] = {
      {kGeneratorTrigger, 10, 0, nullptr},
      {kGeneratorTrigger, 8, 2, "2,4,10,20,40,64,128"},
      {kAnalyzerTrigger, 16, 0, nullptr},
      {kAnalyzerTrigger, 2, 2, "4,8,16,32,40,64,128"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetOne("S2346_LUMI_TRIGGER_DIVIDER", c.pin, c.divider), c.result) << c.pin;
    ConditionList list;
    firmware.GetConditionList(list, session);
    if (c.list == nullptr) {
      EXPECT_EQ(list.length(), 0u) << c.pin << " " << c.divider;
      continue;
    }
    ASSERT_EQ(Tokens(list),
              std::vector<std::string>{"LUMI_PPN__TRIG_OUT__SUBRATE_DIVIDER_OUT_OF_RANGE"});
    const std::string message = static_cast<const ConditionList&>(list)[0].message.c_str();
    EXPECT_NE(message.find(" " + std::to_string(c.divider) + " is not one of " + c.list),
              std::string::npos)
        << message;
  }
}

TEST_F(SerialTriggerSystem, TheDividerIsPassedOnOnlyInDividedClockMode) {
  const char* trigger = kGeneratorTrigger;
  ASSERT_EQ(SetAll({{"S2346_LUMI_TRIGGER_MODE", trigger, 1},
                    {"S2346_LUMI_TRIGGER_DIVIDER", trigger, 10}}),
            0)
      << Collected();
  EXPECT_EQ(Committed("S2346_LUMI_TRIGGER_DIVIDER_OUT", trigger), 2u);
  ClearRequests(kGeneratorPin);
  ASSERT_EQ(SetOne("S2346_LUMI_TRIGGER_MODE", trigger, 0), 0) << Collected();
  EXPECT_EQ(Committed("S2346_LUMI_TRIGGER_DIVIDER_OUT", trigger), 10u);
  EXPECT_EQ(Committed("LUMI_RUN_STOP_REQUEST", kGeneratorPin), 2u);
}

// On the bus: a new pattern raises the request words, and the trigger-output driver writes the
// new period with the mode, divider and bit position in one frame.
class SerialTesterOnBus : public SerialTesterSettings {
protected:
  void SetUp() override { BuildReset(true); }
};

TEST_F(SerialTesterOnBus, APatternChangeRaisesTheRequestsAndWritesTheTriggerOutputInOneFrame) {
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_SELECT", kGeneratorPin, 24},
                    {"LUMI_PATTERN_MARK_DENSITY", kGeneratorPin, 3}}),
            0)
      << Collected();
  // The trigger period asks the restart first; the mark density's changed flag, set after the
  // pattern, asks last.
  EXPECT_EQ(RequestsOf(kGeneratorPin), (Requests{1, 1}));
  EXPECT_EQ(TriggerFrameWrites(),
            (std::vector<modulebus::RegisterWrite>{
                {127, 7}, {120, 1}, {303, 3}, {301, 128}, {4, 2}, {300, 0}, {120, 0}}));
}

}  // namespace
