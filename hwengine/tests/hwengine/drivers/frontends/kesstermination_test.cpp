// kesstermination_test.cpp - analyzer input terminations with numbered ranges and the start-delay sweep
#include "drivers/analyzerinput/kesstermination.h"

#include <string>
#include <vector>

#include "../pinhandlerfixture.h"
#include "drivers/analyzerinput/startdelaysweep.h"

namespace {

using TermTokens = std::vector<std::string>;

// The receiver rows of one input with the handler under test; `withFactor` adds the offset
// correction factor to the handler's group.
template <class Handler>
class RangedTermination : public ReceiverFixture {
protected:
  void Build(float resetRange, bool withFactor) {
    AddReceiverRows(handler, resetRange);
    polarity = Make("POLARITY", DIuintT, 0u, handler);
    lowThreshold = Make("KESS_LOTHRESHOLD", DIfloatT, 0.0f, handler);
    if (withFactor) factor = Make("OFFSET_CORRECTION", DIfloatT, 1.0f, handler);
    ASSERT_EQ(handler->Link(conditions), 0);
    HoldDefaults();
  }
  void HoldDefaults() {
    HoldReceiverDefaults({polarity, lowThreshold});
    if (factor != nullptr) Hold(factor, factor->ResetValue());
  }

  struct Case {
    const char* name;
    float vt, rs, th, range, offset;
    unsigned long config, mode, type, polarity;
    const char* token;
    float lowAfter, rangeAfter;
  };
  void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    HoldDefaults();
    SetEach({{voltage, DataItem(c.vt)}, {serial, DataItem(c.rs)}, {threshold, DataItem(c.th)},
             {range, DataItem(c.range)}, {factor, DataItem(c.offset)}, {config, DataItem(c.config)},
             {mode, DataItem(c.mode)}, {type, DataItem(c.type)}, {polarity, DataItem(c.polarity)}});
    ExpectValidation(*handler, c.token);
    EXPECT_NEAR(lowThreshold->NewValue().f(), c.lowAfter, 1e-6);
    EXPECT_FLOAT_EQ(range->NewValue().f(), c.rangeAfter);
  }

  Handler* handler = new Handler;
  Property *polarity = nullptr, *lowThreshold = nullptr, *factor = nullptr;
};

using R2319bTermination = RangedTermination<PropHdlrR2319bRecKESSTerm>;
using R2314aTermination = RangedTermination<PropHdlrR2314aRecKESSTerm>;

TEST_F(R2319bTermination, TheThresholdFollowsTheDividerAndTheRangesWindow) {
  const Case cases[] = {
      {"plain input", 0, 0, 0.4f, 3, 1, 0, 0, 0, 0, nullptr, 0.4f, 3},
      {"50 Ohm to 1 V halves and lifts", 1, 50, 0.5f, 3, 1, 0, 0, 0, 0, nullptr, 0.75f, 3},
      {"range 1.95 rounds", 0, 0, 0, 1.95f, 1, 0, 0, 0, 0, nullptr, 0, 2},
      {"range 2.5 refused", 0, 0, 0, 2.5f, 1, 0, 0, 0, 0, "FW_ERR_REC_GIGA_INPUT_RANGE", 0, 2.5f},
      {"polarity is not its matter", 0, 0, 0, 3, 1, 0, 0, 0, 1, nullptr, 0, 3},
      {"range 3 takes -0.05 V", 0, 0, -0.05f, 3, 1, 0, 0, 1, 0, nullptr, -0.05f, 3},
      {"range 3 refuses -0.06 V", 0, 0, -0.06f, 3, 1, 0, 0, 1, 0,
       "FW_ERR_REC_THRES_OUT_OF_RANGE", -0.06f, 3},
      {"range 1 takes -2 V", 0, 0, -2.0f, 1, 1, 0, 1, 0, 0, nullptr, -2.0f, 1},
      {"termination voltage outside range 1", 1.2f, 0, 0, 1, 1, 0, 0, 0, 0,
       "FW_ERR_REC_TERMV_OUT_OF_RANGE", 0, 1},
      {"factor above 1.001", 0, 0, 0, 3, 1.01f, 0, 0, 0, 0,
       "FW_ERR_OFFSET_CORRECTION_FACTOR_OUT_OF_RANGE", 0, 3},
      {"negative factor", 0, 0, 0, 3, -0.5f, 0, 0, 0, 0,
       "FW_ERR_OFFSET_CORRECTION_FACTOR_OUT_OF_RANGE", 0, 3},
      // A factor of 0.5 doubles the termination voltage the module sees: 1.6 V leaves range 1.
      {"corrected termination voltage", 0.8f, 0, 0, 1, 0.5f, 0, 0, 0, 0,
       "FW_ERR_REC_TERMV_OUT_OF_RANGE", 0, 1},
      // With TERM_CONFIG set the factor scales the threshold only: 2 V x 0.5 fits range 1.
      {"corrected threshold", 0, 0, 2.0f, 1, 0.5f, 1, 1, 0, 0, nullptr, 2.0f, 1},
      {"serial resistor", 0, 1001, 0, 3, 1, 0, 0, 0, 0, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", 0, 3},
  };
  Build(3.0f, true);
  for (const Case& c : cases) Check(c);
}

TEST_F(R2314aTermination, NoInvertedPolarityAnInputTypeNeedsAModeAndRangesFrom0To2) {
  const Case cases[] = {
      {"range 0.05 rounds to 0", 0, 0, -1.0f, 0.05f, 1, 0, 0, 0, 0, nullptr, -1.0f, 0},
      {"range 1.08 rounds to 1", 0, 0, 0, 1.08f, 1, 0, 0, 0, 0, nullptr, 0, 1},
      {"range 3 refused", 0, 0, 0, 3, 1, 0, 0, 0, 0, "FW_ERR_REC_GIGA10_INPUT_RANGE", 0, 3},
      {"polarity before resistors", 0, 2000, 0, 2, 1, 0, 0, 0, 1,
       "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", 0, 2},
      {"type without mode on a floating input", 0, 0, 0, 2, 1, 1, 0, 1, 0,
       "FW_ERR_REC_INVALID_INPUT_TYPE", 0, 2},
      {"type with mode", 0, 0, 0.5f, 2, 1, 1, 1, 1, 0, nullptr, 0.5f, 2},
      {"range 0 window ends at 0.05 V", 0, 0, 0.1f, 0, 1, 0, 0, 1, 0,
       "FW_ERR_REC_THRES_OUT_OF_RANGE", 0.1f, 0},
  };
  Build(2.0f, true);
  for (const Case& c : cases) Check(c);
}

TEST_F(R2319bTermination, SwitchingTheUseCaseTo1LocksTheLevelsWhateverTheChecks) {
  Property* useCase = Make("R2319B_USE_CASE", DIuintT, 0u);
  Build(3.0f, true);
  system.SetErrorCheckFlag(0);
  Hold(useCase, DataItem(0ul));
  Set(useCase, DataItem(1ul));
  Set(threshold, DataItem(0.2f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), TermTokens{"FWFW_LOCKED_PROPERTY"});
  Hold(useCase, DataItem(1ul));
  EXPECT_EQ(Validate(*handler), 0) << "a use case already 1 does not lock";
}

TEST_F(R2319bTermination, WithoutErrorChecksOnlyTheThresholdIsDerived) {
  Build(3.0f, true);
  ExpectOnlyThresholdDerived(*handler, lowThreshold);
}

TEST_F(R2314aTermination, AFrontEndWithoutItsFactorInTheGroupLinksAndTakesFactor1) {
  Property* pinFactor = Make("OFFSET_CORRECTION", DIfloatT, 0.5f);  // at the pin, not in the group
  Build(2.0f, false);
  Hold(pinFactor, DataItem(0.5f));
  Set(mode, DataItem(1ul));
  Set(voltage, DataItem(1.2f));  // seen as 2.4 V: outside range 2
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), TermTokens{"FW_ERR_REC_TERMV_OUT_OF_RANGE"});
}

class StartDelaySweep : public ReceiveSweepFixture {
protected:
  StartDelaySweep() {
    AddSweepRows(handler, 1e-9, 1e9, 1.0f);
    value = Make("REC_DEL_VALUE", DIfloatT, 0.0f);
    Make("REC_DEL_CYCLES", DIfloatT, 0.0f);
    Make("REC_DEL_TIME", DIfloatT, 0.0f);
    EXPECT_EQ(handler->Link(conditions), 0);
  }

  PropHdlrR2319bRecSweepDel* handler = new PropHdlrR2319bRecSweepDel;
  Property* value = nullptr;
};

TEST_F(StartDelaySweep, TheSweepBecomesSecondsAtTheChannelPeriodAndAZeroFactorCountsAs1) {
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  const struct {
    double period;
    float mux, sweep, derived;
  } cases[] = {{1e-9, 1.0f, 0.5f, 0.5e-9f}, {1e-9, 0.0f, 0.5f, 0.5e-9f}, {4e-9, 3.0f, -1.0f, -1e-9f}};
  Begin();
  for (const auto& c : cases) {
    Set(period, DataItem(c.period));
    Set(multiplexer, DataItem(c.mux));
    Set(sweep, DataItem(c.sweep));
    EXPECT_EQ(Validate(*handler), 0) << c.mux;
    EXPECT_FLOAT_EQ(derived->NewValue().f(), c.derived) << c.mux;
    EXPECT_TRUE(MarkedChanged(actual));
  }
}

TEST_F(StartDelaySweep, ASweepBeyondOneUnitIntervalIsRefusedOnlyWithChecks) {
  Set(sweep, DataItem(1.5f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), TermTokens{"FW_ERR_REC_DEL_SWEEP_RANGE"});
  system.SetErrorCheckFlag(0);
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(derived->NewValue().f(), 1.5e-9f);
}

TEST_F(StartDelaySweep, AboveThreeNanosecondsTheStartDelayMayNotTurnNegative) {
  Begin();
  Set(period, DataItem(8e-9));
  Set(value, DataItem(1e-9f));
  Set(sweep, DataItem(-0.5f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), TermTokens{"FW_ERR_NEGATIVE_START_DELAY"});
  EXPECT_TRUE(MarkedChanged(value));
  EXPECT_TRUE(MarkedChanged(actual));
  // At a period of 2 ns no start delay is checked.
  Set(period, DataItem(2e-9));
  EXPECT_EQ(Validate(*handler), 0);
}

}  // namespace
