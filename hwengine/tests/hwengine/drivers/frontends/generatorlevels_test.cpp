// generatorlevels_test.cpp - corrected levels of the R2316B and R2311A families, S2346A levels and crossing windows
#include "drivers/generatorlevels/correctedlevels.h"
#include "drivers/generatorlevels/crossingwindow.h"
#include "drivers/generatorlevels/s2346alevels.h"

#include <cmath>
#include <string>

#include "../pinhandlerfixture.h"
#include "basetypes/conditionlist.h"

namespace {

using LevelTokens = std::vector<std::string>;
// NaN compares unequal to everything, itself included, so a row to be left alone is recognized
// with std::isnan and not with ==.
constexpr float kAsHeld = NAN;  // a case leaves the property as held

// Gives the text of the first condition only. An empty list yields an empty string, so a missing
// condition shows up as a plain text mismatch instead of an access to an element that does not
// exist.
std::string Message(const ConditionList& conditions) {
  return conditions.length() == 0 ? std::string() : std::string(conditions[0].message.c_str());
}

// The level, termination and correction rows of one generator output at the pin.
class CorrectedOutputFixture : public OutputLevelFixture {
protected:
  // Both factors are made with 1, which changes no level, and the hold with 1, so unless a test
  // turns the hold off a change of one factor is copied to the other.
  void AddOutputRows(PropertyHandler* handler) {
    AddOutputLevelRows(handler, 0.3f);
    offsetFactor = Make("OFFSET_CORRECTION", DIfloatT, 1.0f, handler);
    amplitudeFactor = Make("AMPLITUDE_CORRECTION", DIfloatT, 1.0f, handler);
    hold = Make("OFFS_AMPL_CORR_HOLD", DIuintT, 1u, handler);
  }

  // Null until AddOutputRows has run, so a derived fixture calls that before it holds or sets one
  // of these rows.
  Property *offsetFactor = nullptr, *amplitudeFactor = nullptr, *hold = nullptr;
};

// The ten level rows of one pin with a corrected-level handler, the module holding the resets.
template <class Handler>
class CorrectedLevelsFixture : public CorrectedOutputFixture {
protected:
  // The member initializers have run before this body, so the handler already exists when the rows
  // are attached to it, and the null of cacMode does not overwrite the row made here. The base
  // class does not depend on Handler, so its members are found without this->.
  CorrectedLevelsFixture() {
    AddOutputRows(handler);
    cacMode = Make("CAC_MODE", DIuintT, 0u, handler);
  }
  // Gives each case the same start. The new transaction follows the holds so that only what is set
  // afterwards belongs to the case, which matters because some checks go by the row set first.
  // Just the ten rows listed are covered; a row that a test makes itself has to be held by that
  // test.
  void HoldDefaults() {
    for (Property* p : {high, low, voltage, single, differential, config, offsetFactor,
                        amplitudeFactor, hold, cacMode})
      Hold(p, p->ResetValue());
    NewTransaction();
  }
  // Sets the values given (kAsHeld leaves one) in the order HIL, LOL, TERM_VOLT.
  void SetLevels(float h, float l, float v) {
    // The two arrays run in parallel and their order is the set order. It is part of the input,
    // because the current limit blames the row that was set first.
    const float values[] = {h, l, v};
    Property* const targets[] = {high, low, voltage};
    // A comparison with kAsHeld would be unequal for each value, NaN too, and would write NaN into
    // a row that has to stay as held.
    for (int k = 0; k < 3; ++k)
      if (!std::isnan(values[k])) Set(targets[k], DataItem(values[k]));
  }

  Handler* handler = new Handler;
  Property* cacMode = nullptr;
};

class R2316bLevels : public CorrectedLevelsFixture<PropHdlrR2316bLevel> {
protected:
  // Link comes after the base constructor has made the ten rows. ASSERT_EQ cannot be used in a
  // constructor, so a failed Link is reported but does not stop the test.
  R2316bLevels() { EXPECT_EQ(handler->Link(conditions), 0); }
};

// With both factors at 1 the corrected levels equal the ones set, so amplitudes can be read
// straight from the table: 2 V passes, 2.2 V does not. A high level of 3.2 V puts the termination
// window at 3 V to 3.5 V, so the held 0 V is refused although the case never sets it.
TEST_F(R2316bLevels, LevelsAreCheckedAfterCorrectionWithinTheOutputStage) {
  // A config or cac of 0 means that the row is not set and stays as held. A null message means
  // that the text is not compared.
  struct Case {
    float h, l, v;
    unsigned long config, cac;
    const char* token;  // null: accepted
    const char* message;
  } const cases[] = {
      {1.0f, 0.0f, kAsHeld, 0, 0, nullptr, nullptr},
      {2.0f, 0.0f, kAsHeld, 0, 0, nullptr, nullptr},
      {2.2f, 0.0f, kAsHeld, 0, 0, "FW_ERR_AMP_RANGE", nullptr},
      // The current limit: the termination voltage set alone is blamed with its lowest value.
      {kAsHeld, kAsHeld, -1.0f, 0, 0, nullptr, nullptr},
      {3.2f, 1.5f, kAsHeld, 0, 0, "FW_ERR_TERM_RANGE",
       "The termination voltage 0V of DG1:IN is outside 3V to 3.5V"},
      {kAsHeld, kAsHeld, 3.6f, 0, 0, "FW_ERR_TERM_RANGE", nullptr},
      {3.6f, 3.0f, 3.0f, 0, 0, "FW_ERR_HIL_RANGE", nullptr},
      {-0.2f, -2.2f, kAsHeld, 0, 0, "FW_ERR_LOL_RANGE", nullptr},
      {kAsHeld, kAsHeld, kAsHeld, 0, 1, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE",
       "The front end of DG1:IN has no setting for Channel Add"},
      // Terminated to the middle level: no termination voltage and no current check.
      {2.0f, 0.0f, -2.0f, 1, 0, nullptr, nullptr},
      {2.0f, -0.2f, kAsHeld, 1, 0, "FW_ERR_AMP_RANGE", nullptr},
  };
  for (const Case& c : cases) {
    // std::to_string prints a NaN as nan, so the trace of a failing case also shows which rows
    // were left as held.
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.l) + " " + std::to_string(c.v));
    HoldDefaults();
    SetLevels(c.h, c.l, c.v);
    if (c.config != 0) Set(config, DataItem(c.config));
    if (c.cac != 0) Set(cacMode, DataItem(c.cac));
    ExpectValidation(*handler, c.token);
    if (c.message != nullptr) {
      EXPECT_EQ(Message(conditions), c.message);
    }
  }
}

// All three cases end with the same 2.6 V, 0.6 V and -1 V in the rows; only the order differs. The
// first letter decides which row is named and given a bound in the text, while the other two are
// quoted as the circumstances.
TEST_F(R2316bLevels, TheCurrentLimitBlamesWhatWasSetFirst) {
  struct Case {
    const char* order;  // T termination voltage, H high level, L low level
    const char* message;
  } const cases[] = {
      {"T",
       "The termination voltage -1 V of DG1:IN drives too much current with the high level 2.6 V "
       "and the low level 0.6 V; it must be at least -0.949775 V"},
      {"HLT",
       "The high level 2.6 V of DG1:IN drives too much current with the termination voltage -1 V "
       "and the low level 0.6 V; it must be at most 3.5 V"},
      {"LHT",
       "The low level 0.6 V of DG1:IN drives too much current with the termination voltage -1 V "
       "and the high level 2.6 V; it must be at least 1.97489 V"},
  };
  for (const Case& c : cases) {
    HoldDefaults();
    // This case sets the voltage alone, so the levels have to be in place as held values, and the
    // new transaction keeps them apart from what the case sets. The std::string makes this a
    // comparison of text; == on two pointers would compare addresses.
    if (std::string(c.order) == "T") {
      Hold(high, DataItem(2.6f));
      Hold(low, DataItem(0.6f));
      NewTransaction();
    }
    // One Set per letter from left to right: HLT sets 2.6 V, then 0.6 V, then -1 V.
    for (const char* step = c.order; *step != '\0'; ++step) {
      if (*step == 'T') Set(voltage, DataItem(-1.0f));
      if (*step == 'H') Set(high, DataItem(2.6f));
      if (*step == 'L') Set(low, DataItem(0.6f));
    }
    EXPECT_EQ(Validate(*handler), 2) << c.order;
    EXPECT_EQ(Message(conditions), c.message) << c.order;
  }
}

TEST_F(R2316bLevels, HeldCorrectionFactorsFollowTheOneSetFirst) {
  // Equal factors are left alone, even when both come from a reset.
  HoldDefaults();
  // Both factors are back at 1 after the resets. A copy would mark the amplitude factor as
  // changed, so the missing mark shows that an equal value is not written again.
  offsetFactor->Reset();
  amplitudeFactor->Reset();
  Set(high, DataItem(1.0f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FALSE(MarkedChanged(amplitudeFactor));

  HoldDefaults();
  // Only the amplitude factor is set, so the copy runs towards the offset factor. The hold
  // therefore works in both directions.
  Set(amplitudeFactor, DataItem(0.9f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(offsetFactor->NewValue().f(), 0.9f);
  EXPECT_TRUE(MarkedChanged(offsetFactor));

  HoldDefaults();
  // Both factors are set here and the first one wins: the 0.9 entered for the amplitude factor is
  // overwritten with 0.8.
  Set(offsetFactor, DataItem(0.8f));
  Set(amplitudeFactor, DataItem(0.9f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(amplitudeFactor->NewValue().f(), 0.8f);

  // Without the hold each factor keeps its own value; outside 0..1.001 they are refused.
  HoldDefaults();
  Set(hold, DataItem(0ul));
  Set(offsetFactor, DataItem(0.8f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(amplitudeFactor->NewValue().f(), 1.0f);
  // The hold is still 0 from the step above. With the hold on, the 0.8 set first would replace the
  // 1.1, as in the step before, and the range error could not appear.
  Set(amplitudeFactor, DataItem(1.1f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), LevelTokens{"FW_ERR_AMPLITUDE_CORRECTION_FACTOR_OUT_OF_RANGE"});
  HoldDefaults();
  // The hold is on again, yet a single token is expected: the factor that was set is reported, and
  // its copy adds no second condition.
  Set(offsetFactor, DataItem(-0.1f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), LevelTokens{"FW_ERR_OFFSET_CORRECTION_FACTOR_OUT_OF_RANGE"});
}

TEST_F(R2316bLevels, CorrectionFactorsRaiseTheLevelsTheStageMustProduce) {
  // An amplitude factor of 0.5 doubles the amplitude: 1.2 V needs 2.4 V, beyond 2 V.
  HoldDefaults();
  // 1.2 V as entered lies within the 2 V limit, so the refusal shows that the check uses the
  // corrected amplitude, 1.2 / 0.5 = 2.4 V.
  Set(high, DataItem(1.2f));
  Set(amplitudeFactor, DataItem(0.5f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), LevelTokens{"FW_ERR_AMP_RANGE"});
  EXPECT_FLOAT_EQ(offsetFactor->NewValue().f(), 0.5f) << "the hold copies the factor set first";
}

TEST_F(R2316bLevels, TheTwoTerminationResistancesStayCoupled) {
  HoldDefaults();
  Set(single, DataItem(49.0f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), LevelTokens{"FW_ERR_REC_TERMRES_NOT_50"});
  HoldDefaults();
  // As a held value 49 Ohm gets past the check that refused it above when it was set. Setting the
  // differential row to 100 Ohm then rewrites this row to half of that, 50 Ohm.
  Hold(single, DataItem(49.0f));
  NewTransaction();
  Set(differential, DataItem(100.0f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(single->NewValue().f(), 50.0f);
}

TEST_F(R2316bLevels, AFixedUseCaseLocksTheFiveLevelRows) {
  // This row is made after the fixture has linked the handler, and Link is not repeated, so the
  // lock has to take effect without it.
  Property* useCase = Make("R2316B_USE_CASE", DIuintT, 0u);
  HoldDefaults();
  Hold(useCase, DataItem(1ul));
  NewTransaction();
  // 1 V is accepted in the table of the levels test, so the refusal comes from the held use case
  // and not from the level.
  Set(high, DataItem(1.0f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(Message(conditions), "Locked by the use case of the port architecture: levels");
  HoldDefaults();
  Hold(useCase, DataItem(1ul));
  NewTransaction();
  // The correction factors are not among the locked rows: 1.2 is refused by its own range, which
  // ends at 1.001, and not with the lock message.
  Set(offsetFactor, DataItem(1.2f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), LevelTokens{"FW_ERR_OFFSET_CORRECTION_FACTOR_OUT_OF_RANGE"});
}

TEST_F(R2316bLevels, NewLevelsOnTheHighPerformancePathMarkTheDelay) {
  Property* performance = Make("SIGNAL_PERFORMANCE", DIuintT, 0u);
  Property* delay = Make("DELay", DIfloatT, 0.0f);
  Property* cycles = Make("CYCLes", DIfloatT, 0.0f);
  Property* time = Make("TIME", DIfloatT, 0.0f);
  // The fixture linked the handler before these four rows existed. Linking again gives it the
  // chance to find them.
  ASSERT_EQ(handler->Link(conditions), 0);
  // Path 0 goes first. HoldDefaults does not touch the timing rows, so in this order no mark left
  // by path 1 can disturb the case that expects none.
  for (unsigned long path : {0ul, 1ul}) {
    HoldDefaults();
    Hold(performance, DataItem(path));
    NewTransaction();
    Set(high, DataItem(1.0f));
    EXPECT_EQ(Validate(*handler), 0);
    for (Property* timing : {delay, cycles, time})
      EXPECT_EQ(MarkedChanged(timing), path == 1) << timing->GetName().c_str() << path;
  }
}

class R2311aLevels : public CorrectedLevelsFixture<PropHdlrR2311aLevel> {
protected:
  R2311aLevels() { EXPECT_EQ(handler->Link(conditions), 0); }
};

// The lower bound is -2.1 V in both messages, while the upper one moves with the high level: 1.6 V
// at 1 V and 1.3 V at -1 V. So 1.4 V is refused in the third case although it would fit the window
// of the first.
TEST_F(R2311aLevels, TheTerminationWindowFollowsTheHighLevel) {
  // The cases keep the other quantities within their limits: with 2.9 V the amplitude is only 0.9
  // V, and with -2.2 V it is 2 V, the largest one allowed, so the level itself is what gets
  // refused.
  struct Case {
    float h, l, v;
    const char* token;
    const char* message;
  } const cases[] = {
      {1.0f, 0.0f, 1.6f, nullptr, nullptr},
      {1.0f, 0.0f, 1.7f, "FW_ERR_TERM_RANGE",
       "The termination voltage 1.7V of DG1:IN is outside -2.1V to 1.6V"},
      {-1.0f, -1.5f, 1.4f, "FW_ERR_TERM_RANGE",
       "The termination voltage 1.4V of DG1:IN is outside -2.1V to 1.3V"},
      {2.9f, 2.0f, kAsHeld, "FW_ERR_HIL_RANGE", nullptr},
      {1.0f, 0.98f, kAsHeld, "FW_ERR_AMP_RANGE",
       "The amplitude 20mV of DG1:IN is outside 50mV to 2V"},
      {2.8f, 2.76f, kAsHeld, "FW_ERR_AMP_RANGE", nullptr},
      {-0.2f, -2.2f, kAsHeld, "FW_ERR_LOL_RANGE", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.l) + " " + std::to_string(c.v));
    HoldDefaults();
    SetLevels(c.h, c.l, c.v);
    ExpectValidation(*handler, c.token);
    if (c.message != nullptr) {
      EXPECT_EQ(Message(conditions), c.message);
    }
  }
}

TEST_F(R2311aLevels, ChannelAddIsRefused) {
  HoldDefaults();
  // The levels stay at their held defaults, which leaves Channel Add as the only setting that can
  // be refused.
  Set(cacMode, DataItem(1ul));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), LevelTokens{"FW_ERR_INVALID_PARAMETER_FOR_THIS_FE"});
}

class S2346aLevels : public CorrectedOutputFixture {
protected:
  // The handler takes its highest level as a constructor argument, so it is created in the
  // initializer list, where a derived fixture can pass another limit. It exists before the body
  // attaches rows to it.
  explicit S2346aLevels(float highest = 3.0f) : handler(new PropHdlrS2346aLevel(highest)) {
    AddOutputRows(handler);
    amplitude = Make("AMPLITUDE", DIfloatT, 0.0f, handler);
    offset = Make("OFFSET", DIfloatT, 0.0f, handler);
    EXPECT_EQ(handler->Link(conditions), 0);
  }
  // The four level rows must agree, because the handler works out two of them from the other two:
  // 1 V and 0 V go with an amplitude of 1 V and an offset of 0.5 V. From a contradictory start a
  // case that sets one row would derive other values.
  void HoldLevels(float h, float l) {
    for (Property* p : {voltage, single, differential, config, offsetFactor, amplitudeFactor,
                        hold})
      Hold(p, p->ResetValue());
    Hold(high, DataItem(h));
    Hold(low, DataItem(l));
    Hold(amplitude, DataItem(h - l));
    Hold(offset, DataItem((h + l) / 2));
    NewTransaction();
  }

  PropHdlrS2346aLevel* handler;
  Property *amplitude = nullptr, *offset = nullptr;
};

// The amplitude is high minus low and the offset is their middle. An offset of 0.5 with a high
// level of 0.9 leaves 0.4 V for half the amplitude, so the amplitude is 0.8 V and the low level
// 0.1 V. A row set alone is paired with a held one: the low level with the high level, the offset
// with the amplitude. So an offset of 0.3 moves both levels and keeps 1 V between them.
TEST_F(S2346aLevels, ThePairSetFirstDefinesTheOtherTwo) {
  struct Step {
    char which;  // H, L, A, O
    float value;
  };
  struct Case {
    std::vector<Step> steps;
    float h, l, a, o;
  } const cases[] = {
      {{{'A', 0.8f}, {'O', 0.4f}}, 0.8f, 0.0f, 0.8f, 0.4f},
      {{{'H', 1.0f}, {'A', 0.5f}}, 1.0f, 0.5f, 0.5f, 0.75f},
      {{{'L', -0.2f}}, 1.0f, -0.2f, 1.2f, 0.4f},
      {{{'H', 1.2f}, {'L', 0.2f}}, 1.2f, 0.2f, 1.0f, 0.7f},
      {{{'O', 0.3f}}, 0.8f, -0.2f, 1.0f, 0.3f},
      {{{'L', 0.1f}, {'A', 0.6f}}, 0.7f, 0.1f, 0.6f, 0.4f},
      {{{'O', 0.5f}, {'H', 0.9f}}, 0.9f, 0.1f, 0.8f, 0.5f},
      {{{'L', 0.2f}, {'O', 0.6f}}, 1.0f, 0.2f, 0.8f, 0.6f},
  };
  for (const Case& c : cases) {
    HoldLevels(1.0f, 0.0f);
    std::string order;
    for (const Step& step : c.steps) {
      order += step.which;
      Property* target = step.which == 'H'   ? high
                         : step.which == 'L' ? low
                         : step.which == 'A' ? amplitude
                                             : offset;
      Set(target, DataItem(step.value));
    }
    EXPECT_EQ(Validate(*handler), 0) << order;
    // Differences and halves of such decimal fractions are not exact in float, hence a tolerance
    // instead of equality.
    EXPECT_NEAR(high->NewValue().f(), c.h, 1e-6) << order;
    EXPECT_NEAR(low->NewValue().f(), c.l, 1e-6) << order;
    EXPECT_NEAR(amplitude->NewValue().f(), c.a, 1e-6) << order;
    EXPECT_NEAR(offset->NewValue().f(), c.o, 1e-6) << order;
  }
}

// The upper bound of the high level depends on the termination voltage: it is 1.35 V at -1 V,
// while 3 V passes at 2 V.
TEST_F(S2346aLevels, TheOutputWindowAndTheTerminationAreChecked) {
  struct Case {
    float h, l, v;
    const char* token;
    const char* message;
  } const cases[] = {
      {3.0f, 2.0f, 2.0f, nullptr, nullptr},
      {1.4f, 0.5f, -1.0f, "FW_ERR_HIL_RANGE",
       "The high level 1.4V of DG1:IN is outside -2V to 1.35V"},
      {0.0f, -1.0f, 2.5f, "FW_ERR_TERM_RANGE",
       "The termination voltage 2.5V of DG1:IN is outside -2V to 2V"},
      {1.9f, 0.0f, kAsHeld, "FW_ERR_AMP_RANGE",
       "The amplitude 1.9V of DG1:IN is outside 0V to 1.8V"},
      {3.1f, 2.5f, 2.5f, "FW_ERR_HIL_RANGE", nullptr},
      {-0.5f, -2.1f, kAsHeld, "FW_ERR_LOL_RANGE", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.l) + " " + std::to_string(c.v));
    HoldLevels(1.0f, 0.0f);
    // Both levels are set, so they are the defining pair and the amplitude to be checked is their
    // difference, for example 1.9 V against the limit of 1.8 V.
    Set(high, DataItem(c.h));
    Set(low, DataItem(c.l));
    if (!std::isnan(c.v)) Set(voltage, DataItem(c.v));
    ExpectValidation(*handler, c.token);
    if (c.message != nullptr) {
      EXPECT_EQ(Message(conditions), c.message);
    }
  }
}

class S2346aClockLevels : public S2346aLevels {
protected:
  S2346aClockLevels() : S2346aLevels(2.8f) {}
};

// 3 V and 2 V with a termination voltage of 2 V are accepted in the test above, where the handler
// was built with 3 V. The same values are refused here because of the 2.8 V passed to the
// constructor.
TEST_F(S2346aClockLevels, TheClockOutputsReachOnly2Point8Volts) {
  HoldLevels(1.0f, 0.0f);
  Set(high, DataItem(2.8f));
  Set(low, DataItem(2.0f));
  Set(voltage, DataItem(2.0f));
  EXPECT_EQ(Validate(*handler), 0);
  HoldLevels(1.0f, 0.0f);
  Set(high, DataItem(3.0f));
  Set(low, DataItem(2.0f));
  Set(voltage, DataItem(2.0f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(Message(conditions), "The high level 3V of DG1:IN is outside -2V to 2.8V");
}

class CrossingWindow : public PinHandlerFixture {};

// The 40 to 60 window shows that the bounds come from the constructor: 39.9 is refused there
// although it lies inside 10 to 90.
TEST_F(CrossingWindow, TheCrossingMustLieInTheWindowBoundsIncluded) {
  struct Case {
    float lowest, highest, crossing;
    bool accepted;
  } const cases[] = {{10, 90, 10, true},   {10, 90, 90, true},    {10, 90, 95, false},
                     {10, 90, 9.9f, false}, {40, 60, 39.9f, false}, {40, 60, 40, true},
                     {40, 60, 60, true},    {40, 60, 60.1f, false}};
  for (const Case& c : cases) {
    // The bounds are constructor arguments, so each case needs its own handler, and with it a new
    // row to attach it to.
    auto* handler = new CrossingWindowHandler(c.lowest, c.highest);
    Property* crossing = Make("CROSsing", DIfloatT, 50.0f, handler);
    ASSERT_EQ(handler->Link(conditions), 0);
    Set(crossing, DataItem(c.crossing));
    EXPECT_EQ(Validate(*handler), c.accepted ? 0 : 2) << c.crossing;
    // An accepted crossing must leave the list empty; a result of 0 with a condition left behind
    // would fail here.
    EXPECT_EQ(ConditionTokens(),
              c.accepted ? LevelTokens{} : LevelTokens{"FW_ERR_XPOINT_OUT_OFF_RANGE"});
  }
  auto* handler = new CrossingWindowHandler(10, 90);
  Property* crossing = Make("CROSsing", DIfloatT, 50.0f, handler);
  ASSERT_EQ(handler->Link(conditions), 0);
  Set(crossing, DataItem(95.0f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(Message(conditions), "The crossing point 95 % of DG1:IN is outside 10 % to 90 %");
}

}  // namespace
