// gigafrontend_test.cpp - R2316 levels, the R2319 receiver, its drivers and the receive delay sweep
#include "drivers/gigafrontend/r2316levels.h"
#include "drivers/gigafrontend/r2319receiver.h"
#include "hwengine/drivers/recsweepdelayhandler.h"

#include <cmath>

#include "../../driverfixture.h"
#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/propertyanchor.h"

namespace {

using GigaTokens = std::vector<std::string>;
// Tested with std::isnan, since NaN is not even equal to itself.
constexpr float kKeep = NAN;  // a case leaves the property as held

class R2316Levels : public OutputLevelFixture {
protected:
  // The handler comes from its member initializer and so exists here. Link follows once all the
  // rows have been made.
  R2316Levels() {
    AddOutputLevelRows(handler, 1.0f);
    cacMode = Make("CAC_MODE", DIuintT, 0u, handler);
    EXPECT_EQ(handler->Link(conditions), 0);
  }
  // The low level, TERM_CONFIG and CAC_MODE are held at explicit zeros and the other rows at their
  // reset values, so the amplitudes in the tables can be read against a low level of 0 V.
  void HoldDefaults() {
    for (Property* p : {high, voltage, single, differential}) Hold(p, p->ResetValue());
    Hold(low, DataItem(0.0f));
    Hold(config, DataItem(0ul));
    Hold(cacMode, DataItem(0ul));
  }

  PropHdlrR2316aLevel* handler = new PropHdlrR2316aLevel;
  Property* cacMode = nullptr;
};

// The two resistances stay coupled at a ratio of 2, and the partner is rewritten even when the
// value is refused: 120 Ohm differential leaves 60 Ohm in the other row together with the error.
// Small deviations such as 100.4 or 50.5 Ohm pass and are not rounded.
TEST_F(R2316Levels, LevelsAndTerminationStayWithinTheOutputStage) {
  struct Case {
    float h, l, v, single, differential;  // set in this order; kKeep leaves one as held
    unsigned long config, cac;
    const char* token;
    float singleAfter, differentialAfter;
  } const cases[] = {
      {1.0f, 0.0f, kKeep, kKeep, kKeep, 0, 0, nullptr, 50, 100},
      {3.3f, 2.0f, 2.0f, kKeep, kKeep, 0, 0, "FW_ERR_TERM_VOLT_VALUE", 50, 100},
      {3.3f, 2.0f, 3.0f, kKeep, kKeep, 0, 0, nullptr, 50, 100},
      {kKeep, kKeep, kKeep, kKeep, 120.0f, 0, 0, "FW_ERR_REC_DIFFTERMRES_NOT_100", 60, 120},
      {kKeep, kKeep, kKeep, kKeep, 100.4f, 0, 0, nullptr, 50.2f, 100.4f},
      {kKeep, kKeep, kKeep, 50.5f, kKeep, 0, 0, nullptr, 50.5f, 101},
      {kKeep, kKeep, kKeep, 60.0f, kKeep, 0, 0, "FW_ERR_REC_TERMRES_NOT_50", 60, 120},
      {kKeep, kKeep, 5.5f, kKeep, kKeep, 0, 0, "FW_ERR_TERM_RANGE", 50, 100},
      {1.0f, 0.99f, kKeep, kKeep, kKeep, 0, 0, "FW_ERR_AMP_RANGE", 50, 100},
      {1.0f, -1.1f, kKeep, kKeep, kKeep, 0, 0, "FW_ERR_AMP_RANGE", 50, 100},
      {4.6f, 3.0f, 3.0f, kKeep, kKeep, 0, 0, "FW_ERR_HIL_RANGE", 50, 100},
      {-1.0f, -2.2f, kKeep, kKeep, kKeep, 0, 0, "FW_ERR_LOL_RANGE", 50, 100},
      {kKeep, kKeep, kKeep, kKeep, kKeep, 0, 1, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", 50, 100},
      // The termination current of the low level: (2 * 2.0 + 2.05 - 0)^2 / 50 > 0.72 W.
      {2.0f, 0.0f, -2.05f, kKeep, kKeep, 0, 0, "FW_ERR_LOL_RANGE", 50, 100},
      {2.0f, 0.1f, -2.05f, kKeep, kKeep, 0, 0, nullptr, 50, 100},
      // A termination voltage outside -2.1 V to 3.1 V is blamed whatever was set last.
      {1.6f, 0.0f, -3.1f, kKeep, kKeep, 0, 0, "FW_ERR_TERM_RANGE", 50, 100},
      // Differential: the termination voltage does not count.
      {2.0f, 0.0f, -4.9f, kKeep, kKeep, 1, 0, nullptr, 50, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.l) + " " + std::to_string(c.v) +
                 " " + std::to_string(c.single) + " " + std::to_string(c.differential));
    HoldDefaults();
    // The position in the arrays fixes the order in which the rows are set, and the order matters
    // to checks that blame the row set first.
    const float values[] = {c.h, c.l, c.v, c.single, c.differential};
    Property* const targets[] = {high, low, voltage, single, differential};
    for (int k = 0; k < 5; ++k)
      if (!std::isnan(values[k])) Set(targets[k], DataItem(values[k]));
    // A zero is the value already held, so it is not set again.
    if (c.config != 0) Set(config, DataItem(c.config));
    if (c.cac != 0) Set(cacMode, DataItem(c.cac));
    ExpectValidation(*handler, c.token);
    // The resistances are compared after refused cases too, which pins down that the coupling does
    // not depend on the outcome of the checks.
    EXPECT_FLOAT_EQ(single->NewValue().f(), c.singleAfter);
    EXPECT_FLOAT_EQ(differential->NewValue().f(), c.differentialAfter);
  }
}

// The levels and the voltage are the same in all three cases, and 2 * 3.2 V + 2 V = 8.4 V is far
// beyond the limit. The voltage is blamed only when it was set before the levels; set last or
// merely held, it leaves the blame with the high level.
TEST_F(R2316Levels, AnOverdrivenHighLevelBlamesWhatWasSetFirst) {
  struct Case {
    bool voltageSet, voltageFirst;
    const char* token;
  } const cases[] = {{true, true, "FW_ERR_TERM_RANGE"},
                     {true, false, "FW_ERR_HIL_RANGE"},
                     {false, false, "FW_ERR_HIL_RANGE"}};
  for (const Case& c : cases) {
    HoldDefaults();
    // 2 * 3.2 V + 2 V drives the output beyond 6.2 V.
    if (!c.voltageSet) Hold(voltage, DataItem(-2.0f));
    // This line and its counterpart after the levels put the same voltage either first or last; at
    // most one of them runs in a case.
    if (c.voltageSet && c.voltageFirst) Set(voltage, DataItem(-2.0f));
    Set(high, DataItem(3.2f));
    Set(low, DataItem(1.5f));
    if (c.voltageSet && !c.voltageFirst) Set(voltage, DataItem(-2.0f));
    EXPECT_EQ(Validate(*handler), 2);
    EXPECT_EQ(ConditionTokens(), GigaTokens{c.token}) << c.voltageSet << c.voltageFirst;
  }
}

TEST_F(R2316Levels, ADifferentialTerminationLimitsTheAmplitude) {
  HoldDefaults();
  // A held 60 Ohm differential termination (30 Ohm each) carries 1.5 V at most.
  Hold(differential, DataItem(60.0f));
  // The 60 Ohm had to be held, because setting it would be refused as not being 100 Ohm. In the
  // table above 2 V passes with TERM_CONFIG at 1 and the default resistance, so the lower limit
  // here comes from the 60 Ohm.
  Set(config, DataItem(1ul));
  Set(high, DataItem(1.8f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), GigaTokens{"FW_ERR_AMP_RANGE"});
  // Replaces the 1.8 V within the same setup. The limit of 1.5 V itself is still accepted.
  Set(high, DataItem(1.5f));
  EXPECT_EQ(Validate(*handler), 0);
}

TEST_F(R2316Levels, AFixedUseCaseLocksTheLevels) {
  Property* useCase = Make("R2316A_USE_CASE", DIuintT, 0u);
  HoldDefaults();
  Hold(useCase, DataItem(1ul));
  // TERM_CONFIG is not covered by the lock, so this change passes under the fixed use case. The
  // high level set next is what gets refused.
  Set(config, DataItem(1ul));
  EXPECT_EQ(Validate(*handler), 0);
  Set(high, DataItem(1.2f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), GigaTokens{"FWFW_LOCKED_PROPERTY"});
}

class R2319Receiver : public ReceiverFixture {
protected:
  R2319Receiver() {
    AddReceiverRows(handler, 2.0f);
    polarity = Make("POLARITY", DIuintT, 0u, handler);
    lowThreshold = Make("KESS_LOTHRESHOLD", DIfloatT, 0.0f, handler);
    EXPECT_EQ(handler->Link(conditions), 0);
  }
  // The shared helper is given the two rows that this receiver adds, so that they are held along
  // with the common ones.
  void HoldDefaults() { HoldReceiverDefaults({polarity, lowThreshold}); }

  PropHdlrR2319aRecKESSTerm* handler = new PropHdlrR2319aRecKESSTerm;
  Property *polarity, *lowThreshold;
};

// The comparator sees the termination voltage plus the divided rest: 1 + (0.2 - 1) * 50 / 100 =
// 0.6 V. Without a series resistance the threshold passes unchanged. An input range close to a
// whole step is rewritten to it, 2.05 to 2 and 0.95 to 1, whereas 2.5 is refused and stays as
// entered.
TEST_F(R2319Receiver, TheThresholdFollowsTheDividerAndTheSettingsAreChecked) {
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  struct Case {
    float vt, rt, rd, rs, th, range;
    unsigned long config, mode, type, polarity;
    const char* token;
    float lowAfter, rangeAfter;
  } const cases[] = {
      // 50 Ohm in series with 50 Ohm to 1 V: 0.2 V at the pin reads 0.6 V at the comparator.
      {1.0f, 50, 100, 50, 0.2f, 2.0f, 0, 0, 0, 0, nullptr, 0.6f, 2.0f},
      {0.0f, 50, 100, 0, 0.3f, 2.05f, 0, 0, 0, 0, nullptr, 0.3f, 2.0f},
      {0.0f, 50, 100, 0, 0.3f, 0.95f, 0, 0, 0, 0, nullptr, 0.3f, 1.0f},
      {0.0f, 50, 100, 0, 0.3f, 2.5f, 0, 0, 0, 0, "FW_ERR_REC_GIGA_INPUT_RANGE", 0.3f, 2.5f},
      {0.0f, 50, 100, 0, 0.0f, 0.0f, 0, 0, 0, 1, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", 0, 0},
      // Input range 1 takes -2.05 V to 1.05 V, range 3 -0.05 V to 3.05 V.
      {1.5f, 50, 100, 0, 0.0f, 1.0f, 0, 0, 0, 0, "FW_ERR_REC_TERMV_OUT_OF_RANGE", 0, 1},
      {1.5f, 50, 100, 0, 0.0f, 3.0f, 0, 0, 0, 0, nullptr, 0, 3},
      {-0.2f, 50, 100, 0, 0.0f, 3.0f, 0, 0, 0, 0, "FW_ERR_REC_TERMV_OUT_OF_RANGE", 0, 3},
      // With TERM_CONFIG set only the input mode brings the termination voltage in.
      {5.0f, 50, 100, 0, 0.4f, 2.0f, 1, 0, 0, 0, nullptr, 0.4f, 2},
      {5.0f, 50, 100, 0, 0.4f, 2.0f, 1, 1, 0, 0, "FW_ERR_REC_TERMV_OUT_OF_RANGE", 0.4f, 2},
      {0.0f, 50, 100, 1200, 0.0f, 2.0f, 0, 0, 0, 0, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", 0, 2},
      {0.0f, 60, 100, 0, 0.0f, 2.0f, 0, 0, 0, 0, "FW_ERR_REC_TERMRES_NOT_50", 0, 2},
      {0.0f, 50, 90, 0, 0.0f, 2.0f, 0, 0, 0, 0, "FW_ERR_REC_DIFFTERMRES_NOT_100", 0, 2},
      // The threshold is checked with an input mode or type only.
      {0.0f, 50, 100, 0, 3.0f, 2.0f, 0, 0, 0, 0, nullptr, 3.0f, 2},
      {0.0f, 50, 100, 0, 3.0f, 2.0f, 0, 0, 1, 0, "FW_ERR_REC_THRES_OUT_OF_RANGE", 3.0f, 2},
      // Through the divider the window at the pin doubles: 4.1 V passes, 4.2 V does not.
      {0.0f, 50, 100, 50, 4.1f, 2.0f, 0, 1, 0, 0, nullptr, 2.05f, 2},
      {0.0f, 50, 100, 50, 4.2f, 2.0f, 0, 1, 0, 0, "FW_ERR_REC_THRES_OUT_OF_RANGE", 2.1f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vt) + " " + std::to_string(c.rs) + " " + std::to_string(c.th) +
                 " " + std::to_string(c.range));
    HoldDefaults();
    // Each case sets all ten input rows, so its outcome does not rest on a default.
    // KESS_LOTHRESHOLD is left out because the handler derives it.
    SetEach({{voltage, DataItem(c.vt)}, {termination, DataItem(c.rt)},
             {differential, DataItem(c.rd)}, {serial, DataItem(c.rs)}, {threshold, DataItem(c.th)},
             {range, DataItem(c.range)}, {config, DataItem(c.config)}, {mode, DataItem(c.mode)},
             {type, DataItem(c.type)}, {polarity, DataItem(c.polarity)}});
    ExpectValidation(*handler, c.token);
    // Compared for refused cases as well: the threshold is derived even if a setting is then
    // rejected, as with 4.2 V, which leaves 2.1 V here.
    EXPECT_NEAR(lowThreshold->NewValue().f(), c.lowAfter, 1e-6);
    EXPECT_FLOAT_EQ(range->NewValue().f(), c.rangeAfter);
  }
}

// The flag turns off the range checks but not the derivation, since the driver for
// KESS_LOTHRESHOLD still needs a value.
TEST_F(R2319Receiver, WithoutErrorCheckingOnlyTheThresholdIsDerived) {
  system.SetErrorCheckFlag(0);
  HoldDefaults();
  ExpectOnlyThresholdDerived(*handler, lowThreshold);
}

TEST_F(R2319Receiver, ADividerWithoutTerminationIsRefusedAlsoWithoutErrorChecking) {
  system.SetErrorCheckFlag(0);
  HoldDefaults();
  // Holds a value that the derivation would not leave by chance, so that the comparison below can
  // tell an untouched row from a rewritten one.
  Hold(lowThreshold, DataItem(0.25f));
  Set(termination, DataItem(0.0f));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), GigaTokens{"FW_ERR_REC_TERMRES_NOT_50"});
  EXPECT_FLOAT_EQ(lowThreshold->NewValue().f(), 0.25f);
  // Terminated to ground through TERM_CONFIG the threshold passes unchanged.
  Set(config, DataItem(1ul));
  // The termination resistance is still 0 from the step above. With TERM_CONFIG at 1 it no longer
  // enters the threshold, so 0.5 V arrives undivided.
  Set(threshold, DataItem(0.5f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(lowThreshold->NewValue().f(), 0.5f);
}

TEST_F(R2319Receiver, ASwitchToTheFixedUseCaseLocksTheReceiver) {
  Property* useCase = Make("R2319A_USE_CASE", DIuintT, 0u);
  HoldDefaults();
  Hold(useCase, DataItem(0ul));
  // The use case is held at 0 and only its new value is 1, so the lock already applies to the
  // switch itself.
  Set(useCase, DataItem(1ul));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), GigaTokens{"FWFW_LOCKED_PROPERTY"});
  // Once the switch is committed nothing is pending on the receiver rows, and the same check
  // passes: the lock refuses changes, not the settled state.
  useCase->Commit();
  EXPECT_EQ(Validate(*handler), 0);
}

class SweepDelay : public ReceiveSweepFixture {
protected:
  SweepDelay() {
    AddSweepRows(handler, 1e-8, 1e8, 4.0f);
    EXPECT_EQ(handler->Link(conditions), 0);
  }

  PropHdlrR2319aRecSweepDel* handler = new PropHdlrR2319aRecSweepDel;
};

// The channel period is 10 ns / 4 = 2.5 ns, so a sweep of 0.5 gives 1.25 ns and -1 gives -2.5 ns.
// 1.5 is refused only while error checking is on; with it off the value is still converted, to
// 3.75 ns.
TEST_F(SweepDelay, TheSweepBecomesAFractionOfTheChannelPeriod) {
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  // A period or multiplexer change brings the handler in.
  for (Property* clock : {period, multiplexer})
    EXPECT_EQ(clock->GetAnchor(clock->GetAnchorCount() - 1)->GetHandler(), handler);
  struct Case {
    int errorCheck;
    float sweep;
    ExState result;
    float derivedAfter;
  } const cases[] = {{1, 0.5f, 0, 1.25e-9f},   {1, -1.0f, 0, -2.5e-9f}, {1, 1.5f, 2, 0.0f},
                     {0, 1.5f, 0, 3.75e-9f}};
  for (const Case& c : cases) {
    system.SetErrorCheckFlag(c.errorCheck);
    // Starting from 0 shows that the refused case writes no derived delay.
    Hold(derived, DataItem(0.0f));
    Hold(actual, DataItem(0.0f));
    Set(sweep, DataItem(c.sweep));
    // Check is called directly here and not through the fixture's Validate, so the conditions of
    // the previous case are removed by hand.
    conditions.remove();
    EXPECT_EQ(handler->Check(conditions), c.result) << c.sweep;
    EXPECT_EQ(ConditionTokens(),
              c.result != 0 ? GigaTokens{"FW_ERR_REC_DEL_SWEEP_RANGE"} : GigaTokens{});
    EXPECT_FLOAT_EQ(derived->NewValue().f(), c.derivedAfter) << c.sweep;
  }
}

// The mark is looked at before and after the check, which shows that the handler sets it and that
// setting the sweep alone does not.
TEST_F(SweepDelay, TheActualDelayIsMarkedChanged) {
  Hold(sweep, DataItem(0.0f));
  Begin();
  Set(sweep, DataItem(0.25f));
  EXPECT_FALSE(MarkedChanged(actual));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_TRUE(MarkedChanged(actual));
}

TEST_F(SweepDelay, ASubclassReplacesTheRule) {
  // Another front end's rule: twice the sweep, in seconds.
  struct Doubling : PropHdlrR2319aRecSweepDel {
    ExState Validate(ConditionList&) override {
      // The subclass uses the row pointers of its base class, so they have to be set by Link
      // before this rule runs.
      DataParcel parcel;
      parcel.append(DataItem(2 * sweep_->NewValue().f()));
      derivedDelay_->OverWrite(parcel);
      return 0;
    }
  };
  auto* doubling = new Doubling;
  // A second sweep row with a handler of its own. The 6 expected below is twice its value of 3, so
  // the subclass reads this row and not the one of the fixture, while the result lands in the
  // fixture's derived row.
  Property* own = Make("REC_DEL_SWEEP", DIfloatT, 0.0f, doubling);
  ASSERT_EQ(doubling->Link(conditions), 0);
  Set(own, DataItem(3.0f));
  // Calling through the base class reference shows that the replaced rule is reached by virtual
  // dispatch.
  PropertyHandler& base = *doubling;
  EXPECT_EQ(base.Validate(conditions), 0);
  EXPECT_FLOAT_EQ(derived->NewValue().f(), 6.0f);
}

class ReceiverDrivers : public PinHandlerFixture {};

TEST_F(ReceiverDrivers, DetectEnableAndSweepDelayWriteTheirRegisters) {
  struct Case {
    const char* factory;
    const char* property;
    DataItem value;
    std::uint32_t reg, word;
  } const cases[] = {{"HwDrvR2319aDetectEnable", "DETECT_ENABLE", DataItem(1ul), 285, 1},
                     {"HwDrvR2319aRecSweepDelDer", "REC_DEL_SWEEP_DER", DataItem(2.5e-10f), 235,
                      Bits(2.5e-10f)}};
  for (const Case& c : cases) {
    // The drivers are looked up by name, so the test also covers their registration. The assertion
    // stops before an empty result could be called.
    auto make = FactoryRegistry::Global().FindDriver(c.factory);
    ASSERT_NE(make, nullptr) << c.factory;
    HardwareDriver* driver = make();
    // The row takes its type from the value of the case, so one loop serves both the integer and
    // the float driver.
    Property* property = Anchor(new Property(c.property, c.value.ValueType(), nullptr, "", 0, 0),
                                {pin}, nullptr, driver);
    ASSERT_EQ(driver->Link(conditions), 0);
    Set(property, c.value);
    // The log is cleared after the value is set, so that it holds just what Execute writes. A
    // float is expected as its bit pattern, which is what Bits supplies.
    bus.ClearLog();
    ExState worst = 0;
    EXPECT_EQ(driver->Execute(worst, conditions), 0) << c.factory;
    EXPECT_EQ(Writes(), (std::vector<modulebus::RegisterWrite>{{127, 1}, {c.reg, c.word}}))
        << c.factory;
  }
}

// The rows are addressed by position: five float rows come first, so index 2 is KESS_LOTHRESHOLD
// and index 6 is KESS_INP_MODE, the second of the integer rows.
TEST_F(ReceiverDrivers, TheReceiverDriverFramesItsSettings) {
  auto* driver = new HwDrvR2319aRecKessTerm;
  const char* const names[] = {"KESS_TERM_VOLT", "KESS_TERM_RESIST", "KESS_LOTHRESHOLD",
                               "KESS_INP_RANGE", "DIFF_RESIST"};
  std::vector<Property*> rows;
  for (const char* name : names)
    rows.push_back(Anchor(new Property(name, DIfloatT, nullptr, "", 0, 0), {pin}, nullptr, driver));
  for (const char* name : {"KESS_INP_TYPE", "KESS_INP_MODE", "TERM_CONFIG"})
    rows.push_back(Anchor(new Property(name, DIuintT, nullptr, "", 0, 0), {pin}, nullptr, driver));
  ASSERT_EQ(driver->Link(conditions), 0);
  // With all rows held at their reset values only the two set below are pending, and only these
  // two appear in the expected log, between the writes of 1 and 0 to register 120.
  for (Property* row : rows) Hold(row, row->ResetValue());
  Set(rows[2], DataItem(0.6f));
  Set(rows[6], DataItem(1ul));
  bus.ClearLog();
  ExState worst = 0;
  int pass = driver->Execute(worst, conditions);
  // A result of 1 asks for another pass, so GoAgain is repeated until something else comes back.
  // The guard ends the loop after ten rounds, and the check below then fails instead of the test
  // hanging.
  for (int guard = 0; pass == 1 && guard < 10; ++guard) pass = driver->GoAgain(worst, conditions);
  EXPECT_EQ(pass, 0);
  EXPECT_EQ(worst, 0);
  EXPECT_EQ(Writes(), (std::vector<modulebus::RegisterWrite>{
                          {127, 1}, {120, 1}, {133, Bits(0.6f)}, {292, 1}, {120, 0}}));
}

}  // namespace
