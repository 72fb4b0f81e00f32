// serialalternate_test.cpp - the serial tester's alternate pattern, output blanking and pattern tracking
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "serialtestersettings.h"
#include "../../sessionconditions.h"

namespace {

constexpr const char* kAlternateMode = "LUMI_PATTERN_APCHANGE_MODE";
constexpr const char* kAlternateSelect = "LUMI_PATTERN_APCHANGE_SELECT";
constexpr const char* kAlternateSource = "LUMI_PATTERN_APCHANGE_SOURCE";
constexpr const char* kAlternate = "LUMI_PATTERN_ALTERNATE_FLAG";
constexpr const char* kInsertB = "LUMI_PATTERN_APCHANGE_IBHALF";
constexpr const char* kInsertBOut = "LUMI_PATTERN_APCHANGE_IBHALF_OUT";
constexpr const char* kBlanking = "LUMI_OUTPUT_BLANKING_STATE";
constexpr const char* kTrack = "LUMI_PATTERN_TRACK";

class SerialAlternateSystem : public SerialTesterSettings {
protected:
  void SetUp() override { BuildReset(false); }
  // Sets the values, then clears both modules' request words.
  void Start(const std::vector<Setting>& settings) {
    ASSERT_EQ(SetAll(settings), 0) << Collected();
    ClearRequests(kGeneratorPin);
    ClearRequests(kAnalyzerPin);
  }
  // The settings that tracking copies, with values other than the reset ones.
  std::vector<Setting> GeneratorPattern() const {
    return {{"LUMI_PATTERN_SELECT", kGeneratorPin, 26},
            {"LUMI_PATTERN_MARK_DENSITY", kGeneratorPin, 5},
            {"LUMI_PATTERN_ZERO_RUN", kGeneratorPin, 20},
            {"LUMI_PATTERN_PACKED_FORMAT", kGeneratorPin, 0},
            {"LUMI_PATTERN_MEMORY_LENGTH", kGeneratorPin, 4096},
            {"LUMI_PATTERN_UPAT0_FLAG", kGeneratorPin, 1}};
  }
  std::vector<std::string> TakeTokens() { return TakeSessionTokens(firmware, session); }
};

// The sequencer is rebuilt (changed flag 2, which asks for a restart) when the switching kind
// of an alternating pattern changes.
TEST_F(SerialAlternateSystem, SwitchingChangesOfAnAlternatingPatternRebuildTheSequencer) {
  const Requests rebuilt{2, 1};
  const Requests untouched{0, 0};
  struct Case {
    unsigned long alternate;
    unsigned long mode;
    unsigned long source;
    Setting change;
    Requests requests;
  } const cases[] = {
      {1, 0, 1, {kAlternateMode, kGeneratorPin, 2}, untouched},
      {1, 0, 1, {kAlternateMode, kGeneratorPin, 1}, rebuilt},
      {1, 1, 1, {kAlternateMode, kGeneratorPin, 3}, untouched},
      {1, 3, 1, {kAlternateMode, kGeneratorPin, 0}, rebuilt},
      {1, 9, 1, {kAlternateMode, kGeneratorPin, 0}, untouched},  // an unknown mode adds nothing
      {1, 0, 0, {kAlternateSource, kGeneratorPin, 1}, rebuilt},
      {1, 0, 1, {kAlternateSource, kGeneratorPin, 2}, untouched},
      {1, 0, 2, {kAlternateSource, kGeneratorPin, 0}, rebuilt},
      {1, 0, 1, {kAlternateSelect, kGeneratorPin, 1}, rebuilt},
      {1, 2, 2, {kAlternateSelect, kGeneratorPin, 1}, rebuilt},
      {1, 1, 1, {kAlternateSelect, kGeneratorPin, 1}, untouched},  // one-shot: the selection waits
      {1, 0, 0, {kAlternateSelect, kGeneratorPin, 1}, untouched},
      {1, 0, 1, {"LUMI_TRIGGER_APATTERN", kGeneratorTrigger, 1}, rebuilt},
      {1, 0, 1, {"S2346_LUMI_TRIGGER_MODE", kGeneratorTrigger, 1}, rebuilt},
      {0, 0, 1, {kAlternateMode, kGeneratorPin, 1}, untouched},  // no alternating pattern
      {0, 0, 1, {"LUMI_TRIGGER_APATTERN", kGeneratorTrigger, 1}, untouched},
  };
  for (const Case& c : cases) {
    Start({{kAlternate, kGeneratorPin, c.alternate},
           {kAlternateMode, kGeneratorPin, c.mode},
           {kAlternateSource, kGeneratorPin, c.source},
           {kAlternateSelect, kGeneratorPin, 0},
           {"LUMI_TRIGGER_APATTERN", kGeneratorTrigger, 0},
           {"S2346_LUMI_TRIGGER_MODE", kGeneratorTrigger, 0}});
    ASSERT_EQ(SetAll({c.change}), 0) << Collected();
    EXPECT_EQ(RequestsOf(kGeneratorPin), c.requests)
        << c.change.property << " " << c.mode << "/" << c.source << " to " << c.change.value;
  }
}

TEST_F(SerialAlternateSystem, ClearingTheChangedFlagNeverRebuilds) {
  Start({{kAlternate, kGeneratorPin, 1}, {kAlternateMode, kGeneratorPin, 0}});
  ASSERT_EQ(SetAll({{kAlternateMode, kGeneratorPin, 1}, {"LUMI_PATTERN_CHANGED_FLAG", kGeneratorPin, 0}}),
            0)
      << Collected();
  EXPECT_EQ(RequestsOf(kGeneratorPin), (Requests{0, 0}));
}

TEST_F(SerialAlternateSystem, TheBHalfIsInsertedOnlyFromAnInternalOneShotAlternation) {
  struct Case {
    unsigned long alternate;
    unsigned long mode;
    unsigned long source;
    const char* token;  // null: inserted
  } const cases[] = {
      {0, 1, 1, "LUMI_PPN__INSERT_B__NEED_ALTERNATING_PATTERN"},
      {0, 0, 0, "LUMI_PPN__INSERT_B__NEED_ALTERNATING_PATTERN"},  // the first check decides
      {1, 0, 1, "LUMI_PPN__INSERT_B__NEED_ONE_SHOT_MODE"},
      {1, 1, 0, "LUMI_PPN__INSERT_B__NEED_INTERNAL_SOURCE"},
      {1, 1, 2, nullptr},
  };
  for (const Case& c : cases) {
    Start({{kAlternate, kGeneratorPin, c.alternate},
           {kAlternateMode, kGeneratorPin, c.mode},
           {kAlternateSource, kGeneratorPin, c.source}});
    EXPECT_EQ(SetAll({{kInsertB, kGeneratorPin, 1}}), c.token == nullptr ? 0 : 2);
    const std::vector<std::string> tokens = TakeTokens();
    EXPECT_EQ(tokens, c.token == nullptr ? std::vector<std::string>{}
                                         : std::vector<std::string>{c.token});
    EXPECT_EQ(Committed(kInsertBOut, kGeneratorPin), c.token == nullptr ? 1u : 0u);
  }
}

TEST_F(SerialAlternateSystem, OnlySourceTwoBlanksTheOutput) {
  struct Case {
    unsigned long source;
    unsigned long blanking;
  } const cases[] = {{2, 1}, {1, 0}, {2, 1}, {0, 0}, {3, 0}};
  for (const Case& c : cases) {
    ASSERT_EQ(SetAll({{kAlternateSource, kGeneratorPin, c.source}}), 0) << Collected();
    EXPECT_EQ(Committed(kBlanking, kGeneratorPin), c.blanking) << c.source;
  }
}

TEST_F(SerialAlternateSystem, SwitchingTrackingOnAtTheAnalyzerTakesTheGeneratorsPatternOver) {
  Start({{kTrack, kGeneratorPin, 0}, {kTrack, kAnalyzerPin, 0}});
  Start(GeneratorPattern());
  for (const Setting& s : GeneratorPattern())
    ASSERT_NE(Committed(s.property, kAnalyzerPin), Committed(s.property, kGeneratorPin))
        << s.property << " would not show the copy";
  ASSERT_EQ(SetAll({{kTrack, kGeneratorPin, 1}}), 0) << Collected();
  EXPECT_NE(Committed("LUMI_PATTERN_SELECT", kAnalyzerPin), 26u) << "the generator copies nothing";
  ASSERT_EQ(SetAll({{kTrack, kAnalyzerPin, 1}}), 0) << Collected();
  for (const Setting& s : GeneratorPattern())
    EXPECT_EQ(Committed(s.property, kAnalyzerPin), Committed(s.property, kGeneratorPin))
        << s.property;
  EXPECT_EQ(RequestsOf(kAnalyzerPin), (Requests{3, 3}));
  EXPECT_EQ(RequestsOf(kGeneratorPin), (Requests{0, 0}));
}

TEST_F(SerialAlternateSystem, WithTrackingOnAChangeGoesToTheOtherModuleWithItsRequests) {
  struct Case {
    const char* from;
    const char* to;
    unsigned long markDensity;
    Requests source;
    Requests target;
  } const cases[] = {
      {kGeneratorPin, kAnalyzerPin, 4, {1, 1}, {3, 3}},
      {kAnalyzerPin, kGeneratorPin, 6, {1, 1}, {2, 2}},
  };
  for (const Case& c : cases) {
    Start({{"LUMI_PATTERN_SELECT", kGeneratorPin, 26}});
    ASSERT_EQ(SetAll({{"LUMI_PATTERN_MARK_DENSITY", c.from, c.markDensity}}), 0) << Collected();
    EXPECT_EQ(Committed("LUMI_PATTERN_MARK_DENSITY", c.to), c.markDensity) << c.from;
    EXPECT_EQ(RequestsOf(c.from), c.source) << c.from;
    EXPECT_EQ(RequestsOf(c.to), c.target) << c.from;
  }
  // Switched off at one module, that module passes nothing on.
  Start({{kTrack, kGeneratorPin, 0}});
  ASSERT_EQ(SetAll({{"LUMI_PATTERN_MARK_DENSITY", kGeneratorPin, 2}}), 0) << Collected();
  EXPECT_EQ(Committed("LUMI_PATTERN_MARK_DENSITY", kAnalyzerPin), 6u);
  EXPECT_EQ(RequestsOf(kAnalyzerPin), (Requests{0, 0}));
}

// On the bus the drivers write the B-half insertion and the blanking state.
class SerialAlternateOnBus : public SerialAlternateSystem {
protected:
  void SetUp() override { BuildReset(true); }
};

TEST_F(SerialAlternateOnBus, BlankingAndTheBHalfReachTheirRegisters) {
  Start({{kAlternate, kGeneratorPin, 1}, {kAlternateMode, kGeneratorPin, 1}, {kAlternateSource, kGeneratorPin, 1}});
  bus.ClearLog();
  ASSERT_EQ(SetAll({{kAlternateSource, kGeneratorPin, 2}, {kInsertB, kGeneratorPin, 1}}), 0) << Collected();
  std::vector<modulebus::RegisterWrite> written;
  for (const modulebus::RegisterWrite& write : generator.Writes())
    if (write.reg == 275 || write.reg == 305) written.push_back(write);
  EXPECT_EQ(written.size(), 2u);
  for (const modulebus::RegisterWrite& expected :
       {modulebus::RegisterWrite{275, 1}, modulebus::RegisterWrite{305, 1}})
    EXPECT_NE(std::find(written.begin(), written.end(), expected), written.end()) << expected.reg;
}

}  // namespace
