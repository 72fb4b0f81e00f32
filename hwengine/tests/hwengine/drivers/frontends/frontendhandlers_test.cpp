// frontendhandlers_test.cpp - receive and stimulus front ends: sweep, termination, levels
#include "drivers/receivefrontend/r2390receive.h"
#include "drivers/stimulusfrontend/r2393levels.h"

#include <cmath>

#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/propertyanchor.h"

namespace {

using FrontEndTokens = std::vector<std::string>;

class SweepAvailability : public PinHandlerFixture {
protected:
  SweepAvailability() {
    available = Anchor(new RdPropR2390aDelSweepAva("REC_DEL_SWEEP_AVA", DIuintT, nullptr, "", 0,
                                                   0x1000),
                       {pin}, handler);
    period = Make("PERIOD", DIdoubleT, 1e-8);
    frequency = Make("FREQUENCY", DIdoubleT, 1e8);
    multiplexer = Make("SMUX", DIuintT, 4u);
  }

  PropHdlrR2390aDelSweepAva* handler = new PropHdlrR2390aDelSweepAva;
  Property *available, *period, *frequency, *multiplexer;
};

TEST_F(SweepAvailability, TheSweepIsAvailableUpTo48nsPerChannelPeriod) {
  ASSERT_EQ(available->Link(conditions), 0);
  struct Case {
    double period;
    unsigned long multiplexer;
    unsigned long expected;
  } const cases[] = {{1e-8, 4, 1}, {1e-8, 8, 0}, {1e-8, 3, 1}, {1e-8, 5, 1},
                     {1e-8, 7, 0}, {4.8e-8, 1, 1}, {4.9e-8, 1, 0}};
  for (const Case& c : cases) {
    Hold(period, DataItem(c.period));
    Hold(multiplexer, DataItem(c.multiplexer));
    DataParcel value;
    EXPECT_EQ(available->GetCurrentValue(value, conditions), 0);
    ASSERT_EQ(value.length(), 1u);
    EXPECT_EQ(value[0].u(), c.expected) << c.period << " " << c.multiplexer;
  }
}

TEST_F(SweepAvailability, AClockChangeShowsAsAChangeOfTheAvailability) {
  ASSERT_EQ(handler->Link(conditions), 0);
  for (Property* clock : {period, frequency, multiplexer})
    EXPECT_EQ(clock->GetAnchor(clock->GetAnchorCount() - 1)->GetHandler(), handler);
  Hold(period, DataItem(1e-8));
  Begin();
  Set(period, DataItem(2e-8));
  EXPECT_FALSE(MarkedChanged(available));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_TRUE(MarkedChanged(available));
}

TEST_F(SweepAvailability, AMissingClockPropertyFailsTheLink) {
  Pin* bare = AddPin("IN", 2);
  auto* lonely = Anchor(new RdPropR2390aDelSweepAva("REC_DEL_SWEEP_AVA", DIuintT, nullptr, "", 0,
                                                    0x1000),
                        {bare});
  EXPECT_EQ(lonely->Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), FrontEndTokens{"FW_SYSTEM_STARTUP_ERR"});
}

class ReceiveTermination : public ReceiverFixture {
protected:
  ReceiveTermination() {
    AddReceiverRows(handler, 3.0f);
    lowThreshold = Make("KESS_LOTHRESHOLD", DIfloatT, 0.0f, lowCheck);
    EXPECT_EQ(handler->Link(conditions), 0);
    EXPECT_EQ(lowCheck->Link(conditions), 0);
  }
  void HoldDefaults() { HoldReceiverDefaults({lowThreshold}); }

  PropHdlrR2394aRecKessTerm* handler = new PropHdlrR2394aRecKessTerm;
  PropHdlrR2394aRecKessHiLoThres* lowCheck = new PropHdlrR2394aRecKessHiLoThres;
  Property* lowThreshold;
};

TEST_F(ReceiveTermination, TheThresholdIsDerivedThenTheSettingsCheckedInOrder) {
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  struct Case {
    float vt, rt, rd, rs, th, range;
    unsigned long config, mode, type;
    const char* token;
    float lowAfter;
  } const cases[] = {
      // 50 Ohm in series with 50 Ohm to 1 V: 0.2 V at the pin is 0.6 V at the comparator.
      {1.0f, 50, 100, 50, 0.2f, 3.0f, 0, 0, 0, nullptr, 0.6f},
      {0.0f, 50, 100, 0, 0.2f, 3.0f, 1, 0, 0, nullptr, 0.2f},
      {0.0f, 50, 100, 0, 0.0f, 4.0f, 0, 0, 0, "FW_ERR_REC_INPUT_RANGE", 0.0f},
      {0.0f, 50, 100, 0, 0.0f, 5.0f, 0, 0, 0, nullptr, 0.0f},
      {3.2f, 50, 100, 0, 0.0f, 3.0f, 0, 0, 0, "FW_ERR_REC_TERMV_OUT_OF_RANGE", 0.0f},
      // With TERM_CONFIG set the termination voltage counts only with an input mode.
      {3.2f, 50, 100, 0, 0.0f, 3.0f, 1, 0, 0, nullptr, 0.0f},
      {3.2f, 50, 100, 0, 0.0f, 3.0f, 1, 1, 0, "FW_ERR_REC_TERMV_OUT_OF_RANGE", 0.0f},
      {0.0f, 50, 100, -1, 0.0f, 3.0f, 0, 0, 0, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", 0.0f},
      {0.0f, 49.8f, 100, 0, 0.0f, 3.0f, 0, 0, 0, "FW_ERR_REC_TERMRES_NOT_50", 0.0f},
      {0.0f, 50, 100.2f, 0, 0.0f, 3.0f, 0, 0, 0, "FW_ERR_REC_DIFFTERMRES_NOT_100", 0.0f},
      // The window of range 3 (-2.1 V to 3.1 V) is checked with an input type or mode only.
      {0.0f, 50, 100, 0, 3.2f, 3.0f, 0, 0, 0, nullptr, 3.2f},
      {0.0f, 50, 100, 0, 3.2f, 3.0f, 0, 0, 1, "FW_ERR_REC_THRES_OUT_OF_RANGE", 3.2f},
      // Range 5 takes 0 V to 4.1 V; through the divider the pin sees twice that.
      {0.0f, 50, 100, 0, -0.1f, 5.0f, 0, 1, 0, "FW_ERR_REC_THRES_OUT_OF_RANGE", -0.1f},
      {0.0f, 50, 100, 50, 8.2f, 5.0f, 0, 1, 0, nullptr, 4.1f},
      // The first violation wins: the serial resistor before the input range.
      {0.0f, 50, 100, 2000, 0.0f, 4.0f, 0, 0, 0, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vt) + " " + std::to_string(c.rs) + " " + std::to_string(c.th) +
                 " " + std::to_string(c.range));
    HoldDefaults();
    const std::pair<Property*, float> floats[] = {{voltage, c.vt},   {termination, c.rt},
                                                  {differential, c.rd}, {serial, c.rs},
                                                  {threshold, c.th}, {range, c.range}};
    for (const auto& [property, value] : floats) Set(property, DataItem(value));
    Set(config, DataItem(c.config));
    Set(mode, DataItem(c.mode));
    Set(type, DataItem(c.type));
    ExpectValidation(*handler, c.token);
    EXPECT_NEAR(lowThreshold->NewValue().f(), c.lowAfter, 1e-6);
  }
}

TEST_F(ReceiveTermination, WithoutErrorCheckingTheThresholdIsStillDerived) {
  system.SetErrorCheckFlag(0);
  HoldDefaults();
  Set(range, DataItem(4.0f));
  Set(serial, DataItem(50.0f));
  Set(voltage, DataItem(1.0f));
  Set(threshold, DataItem(0.2f));
  ConditionList collected;
  EXPECT_EQ(handler->Check(collected), 0);
  EXPECT_TRUE(Tokens(collected).empty());
  EXPECT_FLOAT_EQ(lowThreshold->NewValue().f(), 0.6f);
  // A divider without termination has no threshold: refused, nothing derived.
  Hold(lowThreshold, DataItem(0.25f));
  Set(termination, DataItem(0.0f));
  Set(serial, DataItem(0.0f));
  EXPECT_EQ(handler->Check(collected), 2);
  EXPECT_EQ(Tokens(collected), FrontEndTokens{"FW_ERR_REC_TERMRES_NOT_50"});
  EXPECT_FLOAT_EQ(lowThreshold->NewValue().f(), 0.25f);
}

TEST_F(ReceiveTermination, TheComparatorThresholdStaysWithinItsRange) {
  struct Case {
    float value;
    ExState result;
  } const cases[] = {{-2.1f, 0}, {4.1f, 0}, {-2.2f, 2}, {4.2f, 2}};
  for (const Case& c : cases) {
    Set(lowThreshold, DataItem(c.value));
    EXPECT_EQ(Validate(*lowCheck), c.result) << c.value;
    EXPECT_EQ(ConditionTokens(), c.result != 0 ? FrontEndTokens{"FW_ERR_REC_THRES_OUT_OF_RANGE"}
                                                : FrontEndTokens{});
  }
}

class StimulusLevels : public PinHandlerFixture {
protected:
  StimulusLevels() {
    high = Make("HIL", DIfloatT, 1.0f, handler);
    low = Make("LOL", DIfloatT, 0.0f, handler);
    secondLow = Make("LOLB", DIfloatT, 0.0f, handler);
    voltage = Make("TERM_VOLT", DIfloatT, 0.0f, handler);
    single = Make("TERM_RESIST", DIfloatT, 50.0f, handler);
    differential = Make("DIFF_RESIST", DIfloatT, 100.0f, handler);
    cacMode = Make("CAC_MODE", DIuintT, 0u);
    EXPECT_EQ(handler->Link(conditions), 0);
  }
  void HoldDefaults() {
    for (Property* p : {high, low, secondLow, voltage, single, differential, cacMode})
      Hold(p, p->ResetValue());
  }

  PropHdlrR2393aLevel* handler = new PropHdlrR2393aLevel;
  Property *high, *low, *secondLow, *voltage, *single, *differential, *cacMode;
};

TEST_F(StimulusLevels, TerminationsCoupleAndLevelsStayWithinTheAmplitudeWindow) {
  // A change of the channel add mode brings the check in.
  EXPECT_EQ(cacMode->GetAnchor(cacMode->GetAnchorCount() - 1)->GetHandler(), handler);
  constexpr float kKeep = NAN;
  struct Case {
    float h, l, lb, v, single, differential;  // set in this order; kKeep leaves one as held
    unsigned long cac;
    const char* token;
    float singleAfter, differentialAfter;
  } const cases[] = {
      {kKeep, kKeep, kKeep, kKeep, 50.0f, kKeep, 0, nullptr, 50, 100},
      {kKeep, kKeep, kKeep, kKeep, 60.0f, kKeep, 0, "FW_ERR_REC_TERMRES_NOT_50", 60, 120},
      {kKeep, kKeep, kKeep, kKeep, kKeep, 90.0f, 0, "FW_ERR_REC_DIFFTERMRES_NOT_100", 45, 90},
      // An open output (-1) widens the amplitude window to 0.1 V ... 5 V.
      {4.4f, -0.5f, kKeep, kKeep, kKeep, -1.0f, 0, nullptr, -1, -1},
      {4.4f, -0.5f, kKeep, kKeep, kKeep, kKeep, 0, "FW_ERR_AMP_RANGE", 50, 100},
      {1.05f, 1.0f, kKeep, kKeep, -1.0f, kKeep, 0, "FW_ERR_AMP_RANGE", -1, -1},
      {1.05f, 1.0f, kKeep, kKeep, kKeep, kKeep, 0, nullptr, 50, 100},
      {kKeep, kKeep, kKeep, kKeep, 2e6f, kKeep, 0, nullptr, 2e6f, 4e6f},
      {kKeep, kKeep, kKeep, 3.1f, kKeep, kKeep, 0, "FW_ERR_TERM_RANGE", 50, 100},
      {4.5f, 3.0f, kKeep, kKeep, kKeep, kKeep, 0, "FW_ERR_HIL_RANGE", 50, 100},
      {-2.1f, -2.3f, kKeep, kKeep, kKeep, kKeep, 0, "FW_ERR_LOL_RANGE", 50, 100},
      // Mode 2: both amplitudes, 1 V and 1.5 V, the lowest level -1.5 V.
      {1.0f, 0.0f, -0.5f, kKeep, kKeep, kKeep, 2, nullptr, 50, 100},
      {1.0f, 0.0f, -2.3f, kKeep, kKeep, kKeep, 2, "FW_ERR_LOL2_RANGE", 50, 100},
      {1.0f, 0.0f, -2.6f, kKeep, kKeep, kKeep, 2, "FW_ERR_AMP_RANGE", 50, 100},
      // Mode 4 leaves the first low level out of the amplitudes.
      {1.0f, 0.98f, -1.0f, kKeep, kKeep, kKeep, 4, nullptr, 50, 100},
      {1.0f, 0.98f, -1.0f, kKeep, kKeep, kKeep, 0, "FW_ERR_AMP_RANGE", 50, 100},
      // Both amplitudes together reach below -2.2 V.
      {0.0f, -2.0f, -1.9f, kKeep, kKeep, kKeep, 2, "FW_ERR_LOL_RANGE", 50, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.l) + " " + std::to_string(c.lb) +
                 " " + std::to_string(c.single) + " " + std::to_string(c.differential));
    HoldDefaults();
    const float values[] = {c.h, c.l, c.lb, c.v, c.single, c.differential};
    Property* const targets[] = {high, low, secondLow, voltage, single, differential};
    for (int k = 0; k < 6; ++k)
      if (!std::isnan(values[k])) Set(targets[k], DataItem(values[k]));
    if (c.cac != 0) Set(cacMode, DataItem(c.cac));
    ExpectValidation(*handler, c.token);
    EXPECT_FLOAT_EQ(single->NewValue().f(), c.singleAfter);
    EXPECT_FLOAT_EQ(differential->NewValue().f(), c.differentialAfter);
  }
}

TEST_F(StimulusLevels, TheTerminationSetFirstWins) {
  HoldDefaults();
  Set(differential, DataItem(-1.0f));
  Set(single, DataItem(50.0f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(single->NewValue().f(), -1.0f);
  HoldDefaults();
  Set(single, DataItem(-1.0f));
  Set(differential, DataItem(100.0f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(differential->NewValue().f(), -1.0f);
}

}  // namespace
