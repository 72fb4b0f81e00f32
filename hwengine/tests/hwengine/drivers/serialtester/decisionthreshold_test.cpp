// decisionthreshold_test.cpp - the analyzer's tracking threshold, automatic decision threshold, sampling delay sweep and read-backs
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "drivers/serialanalyzer/analyzerstates.h"
#include "hwengine/drivers/analyzercdr.h"
#include "serialanalyzersettings.h"

namespace {

constexpr const char* kClockIn = "ANA:ANALYZER1 .CLOCKIN";

class AnalyzerTracking : public SerialAnalyzerSettings {
protected:
  // Tracking off with clock recovery as given and the window -1 V .. 1 V.
  void TrackingOff(unsigned long clockRecovery) {
    // All three values go into one call, so the handlers judge the new threshold together with the
    // new tracking and clock recovery states.
    ASSERT_EQ(SetValues({{"LUMI_CDR_DC_TRACKING_STATE", DataItem(0ul)},
                         {"S2349_LUMI_SENS1_FREQ_CDR", DataItem(clockRecovery)},
                         {"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(0.0f)}}),
              0)
        << Collected();
  }
  float Threshold() { return static_cast<float>(CommittedNumber("LUMI_CDR_DC_TRACKING_THRESHOLD")); }
};

// The values 3.01 and -2.01 are themselves refused, with tracking off as well as on. The complete
// token list is compared, so the input window must not add a second condition.
TEST_F(AnalyzerTracking, TheThresholdStaysWithinItsAbsoluteLimitsWhateverTheTracking) {
  for (const unsigned long state : {0ul, 1ul}) {
    for (const float threshold : {3.01f, -2.01f, 5.0f}) {
      EXPECT_EQ(SetValues({{"LUMI_CDR_DC_TRACKING_STATE", DataItem(state)},
                           {"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(threshold)}}),
                2)
          << state << " " << threshold;
      EXPECT_EQ(tokens, std::vector<std::string>{"LUMI_PPN__CDR_DC_THRESHOLD_ABSOLUTE_LIMITS"});
    }
  }
  // The message has to name both the refused value, 3.5, and the limit it broke, 3.01.
  ASSERT_EQ(SetValues({{"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(3.5f)}}), 2);
  EXPECT_NE(messages[0].find("3.5"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("3.01"), std::string::npos) << messages[0];
}

// What changed decides the outcome. A new threshold outside the window is refused when the
// settings around it stay, but when clock recovery, tracking or the window changes, the threshold
// is moved instead. It goes to the middle of the window, not to the nearer edge: 2.5 V in -1 V ..
// 1 V becomes 0 V, and 0.8 V in -1.5 V .. 0.5 V becomes -0.5 V.
TEST_F(AnalyzerTracking, WithTrackingOffAndClockRecoveryOnTheThresholdKeepsToTheInputWindow) {
  using Values = std::vector<AnalyzerValue>;
  // Sets every value the rule depends on, so no case relies on what the one before it committed.
  // The window is -1 V .. 1 V.
  auto start = [](unsigned long tracking, unsigned long recovery, float threshold) {
    return Values{{"LUMI_CDR_DC_TRACKING_STATE", DataItem(tracking)},
                  {"S2349_LUMI_SENS1_FREQ_CDR", DataItem(recovery)},
                  {"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(threshold)},
                  {"LUMI_INPUT_RANGE_LOW", DataItem(-1.0f)},
                  {"KESS_INP_RANGE", DataItem(1.0f)}};
  };
  struct Case {
    const char* what;
    Values before;
    Values values;
    ExState result;
    float threshold;  // committed afterwards
  } const cases[] = {
      {"clock recovery switched on moves it in", start(0, 0, 0.0f),
       {{"S2349_LUMI_SENS1_FREQ_CDR", DataItem(1ul)},
        {"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(2.5f)}},
       0, 0.0f},
      {"a new threshold outside is refused", start(0, 1, 0.0f),
       {{"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(1.2f)}}, 2, 0.0f},
      {"the window's slack counts as inside", start(0, 1, 0.0f),
       {{"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(1.00004f)}}, 0, 1.00004f},
      {"without clock recovery anything goes", start(0, 0, 0.0f),
       {{"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(1.2f)}}, 0, 1.2f},
      {"with tracking on anything goes", start(1, 1, 0.0f),
       {{"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(2.0f)}}, 0, 2.0f},
      {"tracking switched off moves it in", start(1, 1, 2.0f),
       {{"LUMI_CDR_DC_TRACKING_STATE", DataItem(0ul)}}, 0, 0.0f},
      // The window hangs 2 V below its upper limit: -1.5 V .. 0.5 V.
      {"a moved window moves it in", start(0, 1, 0.8f), {{"KESS_INP_RANGE", DataItem(0.5f)}}, 0,
       -0.5f},
      {"a moved window keeps one inside", start(0, 1, 0.3f), {{"KESS_INP_RANGE", DataItem(0.5f)}},
       0, 0.3f},
  };
  // The starting state is committed in a transaction of its own, so the second call holds just the
  // change under test. After a refusal the committed threshold must still be the starting one, as
  // in the 1.2 V case that ends at 0 V. The value within the slack is committed as given, 1.00004
  // V, and not cut to 1 V.
  for (const Case& c : cases) {
    ASSERT_EQ(SetValues(c.before), 0) << c.what << " " << testing::PrintToString(tokens);
    EXPECT_EQ(SetValues(c.values), c.result) << c.what;
    if (c.result == 2) {
      EXPECT_EQ(tokens, std::vector<std::string>{"LUMI_PPN__CDR_DC_THRESHOLD_INPUT_RANGE"})
          << c.what;
    }
    EXPECT_FLOAT_EQ(Threshold(), c.threshold) << c.what;
  }
}

// The same property reports the DC level when read and requests a measurement when set. The window
// reaches from 2 V below KESS_INP_RANGE up to it, so a range 0.5 V below the level leaves the
// level outside, and one 0.5 V above it gives level - 1.5 V .. level + 0.5 V with the level
// inside.
TEST_F(AnalyzerTracking, AMeasureRequestTakesTheDcLevelWhenItLiesInTheWindow) {
  ASSERT_EQ(Set("HIL", kGeneratorPin, One(1.0f)), 0) << Collected();
  // Offline the DC level is the middle of the generator's levels.
  const auto level = static_cast<float>(CommittedNumber("LUMI_CDR_DC_TRACKING_MEASURE"));
  // TrackingOff sets the threshold to 0, so a level of 0 could not be told from a threshold that
  // was left alone.
  ASSERT_NE(level, 0.0f);
  const AnalyzerValue measure{"LUMI_CDR_DC_TRACKING_MEASURE", DataItem(9999.0f)};
  TrackingOff(1);

  ASSERT_EQ(SetValues({{"KESS_INP_RANGE", DataItem(level - 0.5f)}}), 0) << Collected();
  // Read after the window has moved, because that move may itself shift the threshold. The refused
  // request must then leave this value as it is.
  const float before = Threshold();
  EXPECT_EQ(SetValues({measure}), 2);
  EXPECT_EQ(tokens,
            std::vector<std::string>{"LUMI_PPN__CDR_DC_THRESHOLD_INPUT_RANGE_MEASURED"});
  EXPECT_FLOAT_EQ(Threshold(), before);

  ASSERT_EQ(SetValues({{"KESS_INP_RANGE", DataItem(level + 0.5f)}}), 0) << Collected();
  EXPECT_EQ(SetValues({measure}), 0) << testing::PrintToString(tokens);
  EXPECT_FLOAT_EQ(Threshold(), level);
}

// The level is taken on the change from on to off, not whenever the setting is off. The range is
// first put 0.5 V above the level so that the level lies inside the window.
TEST_F(SerialAnalyzerSettings, SwitchingTheAutomaticThresholdOffTakesTheDcLevel) {
  ASSERT_EQ(Set("HIL", kGeneratorPin, One(1.0f)), 0) << Collected();
  const auto level = static_cast<float>(CommittedNumber("LUMI_CDR_DC_TRACKING_MEASURE"));
  ASSERT_EQ(SetValues({{"KESS_INP_RANGE", DataItem(level + 0.5f)}}), 0) << Collected();
  ASSERT_EQ(SetValues({{"LUMI_VOLT_ZOTHRESHOLD_AUTO", DataItem(0ul)}}), 0) << Collected();
  EXPECT_FLOAT_EQ(static_cast<float>(CommittedNumber("KESS_THRESHOLD")), level);

  // Off again, or on: the threshold stays.
  for (const unsigned long automatic : {0ul, 1ul}) {
    // A value 0.25 V below the level is still inside the window and differs from the level, so
    // taking the level again would show. The loop has to try 0 first, while the automatic is still
    // off; after a 1 it would be a real switch and would take the level.
    ASSERT_EQ(SetValues({{"KESS_THRESHOLD", DataItem(level - 0.25f)}}), 0) << Collected();
    ASSERT_EQ(SetValues({{"LUMI_VOLT_ZOTHRESHOLD_AUTO", DataItem(automatic)}}), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(CommittedNumber("KESS_THRESHOLD")), level - 0.25f);
  }
}

// One period of 620 MHz is 1 / 620e6 = 1.6129032e-9 s. With FREQUENCY_LOW at 0 the sweep may go
// negative: -1.5e-9 passes and -1.7e-9 is refused. With it at 1 the sweep starts at 0. If the
// range switches in the same transaction, a sweep outside the new range goes to its nearer edge:
// -1.5e-9 becomes 0 on the way to the low range, and 2e-9 becomes kReach on the way back.
TEST_F(SerialAnalyzerSettings, TheSweepKeepsToOnePeriodOf620MHzAndFollowsTheFrequencyRange) {
  constexpr float kReach = 1.6129032e-09f;
  struct Case {
    unsigned long lowBefore;
    unsigned long low;
    float sweep;
    ExState result;
    float committed;  // the sweep and its derived delay afterwards
  } const cases[] = {
      {0, 0, -1.5e-9f, 0, -1.5e-9f},
      {0, 0, kReach, 0, kReach},
      {0, 0, -1.7e-9f, 2, 0.0f},
      {1, 1, 1e-9f, 0, 1e-9f},
      {1, 1, -1.5e-9f, 2, 0.0f},     // the low range starts at 0
      {0, 1, -1.5e-9f, 0, 0.0f},     // just switched: pulled in, not refused
      {1, 0, 2e-9f, 0, kReach},
      {0, 1, 5e-10f, 0, 5e-10f},
  };
  for (const Case& c : cases) {
    // A sweep of 0 is allowed in both frequency ranges, so this start is accepted whichever range
    // was left before. It is also the value that a refused case must still show.
    ASSERT_EQ(SetValues({{"FREQUENCY_LOW", DataItem(c.lowBefore)},
                         {"LUMI_REC_DEL_SWEEP", DataItem(0.0f)}}),
              0)
        << Collected();
    // The range and the sweep share one transaction, so the handler sees the switch and the new
    // sweep together.
    EXPECT_EQ(SetValues({{"FREQUENCY_LOW", DataItem(c.low)}, {"LUMI_REC_DEL_SWEEP", DataItem(c.sweep)}}),
              c.result)
        << c.sweep;
    if (c.result == 2) {
      ASSERT_EQ(tokens, std::vector<std::string>{"FW_ERR_REC_DEL_SWEEP_RANGE"});
      EXPECT_NE(messages[0].find(kAnalyzerPin), std::string::npos) << messages[0];
    }
    EXPECT_FLOAT_EQ(static_cast<float>(CommittedNumber("LUMI_REC_DEL_SWEEP")), c.committed)
        << c.sweep;
    EXPECT_FLOAT_EQ(static_cast<float>(CommittedNumber("REC_DEL_SWEEP_DER")), c.committed)
        << c.sweep;
  }
}

// The three standard ranges come back as one text value with the low and high edges in turn, not
// as six numbers.
TEST_F(SerialAnalyzerSettings, OfflineReadBacksGiveTheStandardRangesAndAlignment) {
  DataParcel ranges;
  ASSERT_EQ(Get("S2349_LUMI_CDR_RANGE", kClockIn, ranges), 0) << Collected();
  ASSERT_EQ(ranges.length(), 1u);
  EXPECT_EQ(std::string(TextOf(ranges[0]).c_str()),
            "2.115e+09,3.21e+09,4.23e+09,6.42e+09,9.9e+09,1.09e+10");
  EXPECT_EQ(Committed("LUMI_EYE_ALIGNMENT_STATUS", kAnalyzerPin), 4u);
}

// The read-backs on a module of the simulated bus.
class AnalyzerReadBackProperties : public NetworkFixture {};

// A top of 10 GHz leaves a high edge of exactly 10 GHz uncut. A well-formed list whose ranges all
// lie above the top does not fall back to the standard ranges: it gives an empty text, which still
// counts as one value.
TEST_F(AnalyzerReadBackProperties, TheRangesReadAsPairsOfNumbers) {
  struct Case {
    const char* pinName;
    std::vector<float> edges;
    const char* text;
  } const cases[] = {
      {"IN", {2e9f, 3e9f, 9e9f, 1e10f}, "2e+09,3e+09,9e+09,1e+10"},
      {"~IN", {2.5e9f, 3.25e9f}, "2.5e+09,3.25e+09"},
      {"CLOCKIN", {2e10f, 3e10f}, ""},  // every range above the module's top
  };
  for (const Case& c : cases) {
    Pin* pin = AddPin(c.pinName, 1);
    auto* cdr = static_cast<RdPropAnalyzerCDR*>(
        Anchor(new RdPropAnalyzerCDR("S2349_CDR_RANGE", DIuintT, nullptr, "", 0, 0x1000), {pin}));
    auto* text = Anchor(
        new RdPropLumiAnalyzerCDR("S2349_LUMI_CDR_RANGE", DIuintT, nullptr, "", 0, 0x1000), {pin});
    std::vector<std::uint8_t> block(22, 0);
    // The count has two bytes, high byte first, and counts edges: two ranges give 4.
    block.push_back(0);
    block.push_back(static_cast<std::uint8_t>(c.edges.size()));
    for (const float edge : c.edges)
      for (int shift = 24; shift >= 0; shift -= 8)
        block.push_back(static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(edge) >> shift));
    AnswerBlock(module, 402, 0x40010E25, block);
    module.SetRegister(272, std::bit_cast<std::uint32_t>(1e10f));
    ASSERT_EQ(cdr->Link(conditions), 0);
    ASSERT_EQ(text->Link(conditions), 0);
    DataParcel value;
    ASSERT_EQ(text->GetCurrentValue(value, conditions), 0);
    ASSERT_EQ(value.length(), 1u);
    EXPECT_EQ(std::string(TextOf(value[0]).c_str()), c.text);
  }
}

// The code depends on the module's state and on the value held so far. State 1 keeps a held 2 or 3
// and turns the other held values tried into 0; state 2 gives 5; states 0 and 3 give 4 unless
// 0xFFFFFFFF is held, which stays. The unknown state 9 gives no value at all, yet the read
// succeeds.
TEST_F(AnalyzerReadBackProperties, TheModulesAlignmentStateBecomesTheApplicationsCode) {
  struct Case {
    std::uint32_t moduleState;
    unsigned long current;
    std::optional<unsigned long> code;
  } const cases[] = {
      {1, 2, 2}, {1, 3, 3}, {1, 7, 0}, {1, 0, 0}, {2, 1, 5}, {0, 1, 4}, {3, 5, 4},
      {0, 0xFFFFFFFF, 0xFFFFFFFF}, {3, 0xFFFFFFFF, 0xFFFFFFFF}, {9, 1, std::nullopt},
  };
  Pin* pin = AddPin("IN", 1);
  const unsigned long reset = 1;
  auto* status = Anchor(
      new PropertyEyeAlignmentStatus("LUMI_EYE_ALIGNMENT_STATUS", DIuintT, &reset, "", 0, 0x1000),
      {pin});
  ASSERT_EQ(status->Link(conditions), 0);
  for (const Case& c : cases) {
    // Sets the held value directly for each case, so the result does not depend on the code read
    // in the case before.
    status->CorrectCurrentValue(DataItem(c.current));
    module.ScriptReads(4, {c.moduleState});
    DataParcel value;
    // The leftover 77 would show up as an extra value, above all for state 9, where the list must
    // come back empty.
    value.append(DataItem(77ul));  // cleared first
    EXPECT_EQ(status->GetCurrentValue(value, conditions), 0) << c.moduleState;
    ASSERT_EQ(value.length(), c.code ? 1u : 0u) << c.moduleState;
    if (c.code) {
      EXPECT_EQ(value[0].u(), *c.code) << c.moduleState << " " << c.current;
    }
  }
}

class AnalyzerThresholdOnBus : public SerialAnalyzerSettings {
protected:
  // Builds the system with the analyzer on the simulated bus, so tests can script its register
  // reads and check its writes.
  void SetUp() override { BuildReset(true); }
};

// A measured level outside the window goes to the nearer edge: 1.5 V becomes 1 V and -3 V becomes
// -1 V. That differs from the tracking threshold, which moves to the middle of the window.
TEST_F(AnalyzerThresholdOnBus, TheAutomaticThresholdOffTakesTheModulesLevelInsideTheWindow) {
  struct Case {
    float measured;
    float threshold;
  } const cases[] = {{1.5f, 1.0f}, {-3.0f, -1.0f}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    // The level is taken only on a change from on to off, so each case switches the automatic on
    // first. The log is cleared after that, and the writes checked below belong to the switch-off.
    ASSERT_EQ(SetValues({{"LUMI_VOLT_ZOTHRESHOLD_AUTO", DataItem(1ul)}}), 0) << Collected();
    bus.ClearLog();
    analyzer.ScriptReads(272, {std::bit_cast<std::uint32_t>(c.measured)});
    ASSERT_EQ(SetValues({{"LUMI_VOLT_ZOTHRESHOLD_AUTO", DataItem(0ul)}}), 0)
        << testing::PrintToString(tokens);
    EXPECT_FLOAT_EQ(static_cast<float>(CommittedNumber("KESS_THRESHOLD")), c.threshold)
        << c.measured;
    const std::vector<modulebus::RegisterWrite> writes = AnalyzerWrites({400, 313});
    // front() and back() need a filled list. Further writes to the two registers may come in
    // between; only the first and the last are fixed.
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes.front(), (modulebus::RegisterWrite{400, 0x910F}));
    EXPECT_EQ(writes.back(), (modulebus::RegisterWrite{313, 0}));
  }
}

TEST_F(AnalyzerThresholdOnBus, TheTrackingSettingsGoThroughTheLevelDriver) {
  ASSERT_EQ(SetValues({{"LUMI_CDR_DC_TRACKING_STATE", DataItem(0ul)},
                       {"LUMI_CDR_DC_TRACKING_THRESHOLD", DataItem(0.5f)}}),
            0)
      << Collected();
  // Both settings are made in one transaction, and the state in register 316 must be written
  // before the threshold in 315. Of the threshold write only the register is checked, not the
  // value.
  const std::vector<modulebus::RegisterWrite> writes = AnalyzerWrites({316, 315});
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0], (modulebus::RegisterWrite{316, 0}));
  EXPECT_EQ(writes[1].reg, 315u);
}

}  // namespace
