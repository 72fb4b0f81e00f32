// delaycontrol_test.cpp - delay control of a generator pin: driver, state and sensitivity checks
#include "drivers/delaycontrol/delaycontrol.h"
#include "hwengine/drivers/delaycontrolproperties.h"

#include "../../driverfixture.h"
#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/hardwaredriver.h"

namespace {

using TokenList = std::vector<std::string>;
using Written = std::vector<modulebus::RegisterWrite>;

// The four delay-control rows of one pin as the R2316B table makes them, with the delay path
// switch and the three delay forms beside them.
class DelayControl : public PinHandlerFixture {
protected:
  DelayControl() {
    const float reset = 5e-10f, zero = 0.0f;
    deviation = Anchor(new DelCtrlDeviationLimitProperty("DelCtrl_DEViation", DIfloatT, &zero, "",
                                                         0, 0x1000),
                       {pin});
    sensitivity = Anchor(new DelCtrlSensitivityProperty("DelCtrl_SENSitivity", DIfloatT, &reset,
                                                        "", 0, 0x2100),
                         {pin}, sensitivityHandler);
    source = Make("DelCtrl_SOURce", DIuintT, 1ul, nullptr);
    state = Make("DelCtrl_STATe", DIuintT, 0ul, stateHandler);
    useCase = Make("R2316B_USE_CASE", DIuintT, 0ul);
    performance = Make("SIGNAL_PERFORMANCE", DIuintT, 1ul);
    for (const char* name : {"DELay", "CYCLes", "TIME"}) path.push_back(Make(name, DIfloatT, 0.0f));
    for (Property* p : {deviation, sensitivity}) EXPECT_EQ(p->Link(conditions), 0);
    EXPECT_EQ(sensitivityHandler->Link(conditions), 0);
    EXPECT_EQ(stateHandler->Link(conditions), 0);
    for (Property* p : {sensitivity, state, useCase, performance}) Hold(p, p->ResetValue());
    Begin();
  }
  std::string Message(unsigned long i) const {
    return static_cast<const ConditionList&>(conditions)[i].message.c_str();
  }
  // Drops the open transaction and opens the next.
  void Restart() {
    ConditionList ignored;
    system.GetTransactions().Abort(1, ignored);
    Begin();
  }
  bool PathMarked() {
    bool all = true;
    for (Property* p : path) all = all && MarkedChanged(p);
    return all;
  }
  // The one float the call answers.
  float Answer(ExState (Property::*get)(DataParcel&, ConditionList&), Property* p) {
    DataParcel value;
    EXPECT_EQ((p->*get)(value, conditions), 0);
    return value.length() == 1 ? value[0].f() : -1.0f;
  }

  PropHdlrR2316bDelCtrlSens* sensitivityHandler = new PropHdlrR2316bDelCtrlSens;
  PropHdlrR2316bDelCtrlState* stateHandler = new PropHdlrR2316bDelCtrlState;
  Property *deviation, *sensitivity, *source, *state, *useCase, *performance;
  std::vector<Property*> path;
};

TEST_F(DelayControl, TheSensitivityStaysWithinTheFrontEndsMaximum) {
  struct Case {
    float value;
    int errorCheck;
    ExState result;
  } const cases[] = {{6e-10f, 1, 2}, {5.5e-10f, 1, 0}, {0.0f, 1, 0},
                     {-1e-12f, 1, 2}, {6e-10f, 0, 0}};
  for (const Case& c : cases) {
    system.SetErrorCheckFlag(c.errorCheck);
    Set(sensitivity, DataItem(c.value));
    // The handler checks whatever the error-check flag says, and drops only the range rule.
    EXPECT_EQ(sensitivityHandler->Check(conditions), c.result) << c.value;
    EXPECT_EQ(ConditionTokens().empty(), c.result == 0) << c.value;
    if (c.result == 0) {
      EXPECT_TRUE(MarkedChanged(deviation)) << c.value;
    }
    conditions.remove();
  }
  Set(sensitivity, DataItem(6e-10f));
  system.SetErrorCheckFlag(1);
  ASSERT_EQ(Validate(*sensitivityHandler), 2);
  EXPECT_EQ(Message(0), "The delay-control sensitivity 6E-10 of DG1:IN is outside 0 to 5.5E-10");
}

TEST_F(DelayControl, ANewSensitivityRecomputesTheDelayOnlyWhileDelayControlIsOn) {
  Set(sensitivity, DataItem(4e-10f));
  EXPECT_EQ(Validate(*sensitivityHandler), 0);
  EXPECT_FALSE(PathMarked());

  Restart();
  Set(state, DataItem(1ul));
  Set(sensitivity, DataItem(3e-10f));
  EXPECT_EQ(Validate(*sensitivityHandler), 0);
  EXPECT_TRUE(PathMarked());
}

TEST_F(DelayControl, TheStateIsLockedByTheUseCaseAndRecomputesTheDelay) {
  Set(state, DataItem(1ul));
  EXPECT_EQ(Validate(*stateHandler), 0);
  EXPECT_TRUE(PathMarked());

  Restart();
  Hold(useCase, DataItem(1ul));
  Set(state, DataItem(0ul));  // unchanged: not locked
  EXPECT_EQ(Validate(*stateHandler), 0);
  Set(state, DataItem(1ul));
  EXPECT_EQ(Validate(*stateHandler), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_LOCKED_PROPERTY"});
  EXPECT_EQ(Message(0), "Locked by the use case of the port architecture: delay control");
}

TEST_F(DelayControl, OffTheHighPerformancePathNothingIsRecomputed) {
  Hold(performance, DataItem(0ul));
  Set(state, DataItem(1ul));
  EXPECT_EQ(Validate(*stateHandler), 0);
  EXPECT_FALSE(PathMarked());
}

TEST_F(DelayControl, TheSensitivityAnswersItsNewValueAndFixedLimits) {
  Set(sensitivity, DataItem(3e-10f));
  EXPECT_FLOAT_EQ(Answer(&Property::GetCurrentValue, sensitivity), 3e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetHLim, sensitivity), 5.5e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetHMax, sensitivity), 5.5e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetLLim, sensitivity), 0.0f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetLMax, sensitivity), 0.0f);
}

TEST_F(DelayControl, TheDeviationFollowsTheSensitivity) {
  EXPECT_EQ(deviation->GetKind(), kKindLimit);
  Set(sensitivity, DataItem(5e-10f));
  EXPECT_FLOAT_EQ(Answer(&Property::GetCurrentValue, deviation), 5e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetHLim, deviation), 2.5e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetLLim, deviation), -2.5e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetHMax, deviation), 2.75e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetLMax, deviation), -2.75e-10f);
  EXPECT_EQ(deviation->SetNewValue(One(1e-10f), conditions), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_READ_ONLY_PROPERTY"});
}

TEST_F(DelayControl, FrontEndsScaleTheDeviationByTheirOwnConstants) {
  Pin* other = AddPin("Q", 3);
  const float reset = 4e-10f, zero = 0.0f;
  Property* s = Anchor(new DelCtrlSensitivityProperty("DelCtrl_SENSitivity", DIfloatT, &reset, "",
                                                      0, 0x2100, 4.4e-10f),
                       {other});
  Property* d = Anchor(new DelCtrlDeviationLimitProperty("DelCtrl_DEViation", DIfloatT, &zero, "",
                                                         0, 0x1000, 2.2e-10f),
                       {other});
  ASSERT_EQ(s->Link(conditions), 0);
  ASSERT_EQ(d->Link(conditions), 0);
  EXPECT_FLOAT_EQ(Answer(&Property::GetCurrentValue, d), 2e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetHMax, d), 1.1e-10f);
  EXPECT_FLOAT_EQ(Answer(&Property::GetHMax, s), 4.4e-10f);
}

TEST_F(DelayControl, APlainSensitivityWithoutMaximumGivesNoDeviation) {
  Pin* other = AddPin("Q", 3);
  const float zero = 0.0f;
  Property* s = Anchor(new Property("DelCtrl_SENSitivity", DIfloatT, &zero, "", 0, 0x2100), {other});
  ASSERT_EQ(s->SetHLim(One(0.0f), conditions), 0);
  Property* d = Anchor(new DelCtrlDeviationLimitProperty("DelCtrl_DEViation", DIfloatT, &zero, "",
                                                         0, 0x1000),
                       {other});
  ASSERT_EQ(d->Link(conditions), 0);
  Set(s, DataItem(5e-10f));
  EXPECT_EQ(Answer(&Property::GetCurrentValue, d), 0.0f);
  EXPECT_EQ(Answer(&Property::GetHLim, d), 0.0f);
  EXPECT_EQ(Answer(&Property::GetLLim, d), 0.0f);
}

TEST_F(DelayControl, TheDriverWritesTheSourceWhileDelayControlIsOn) {
  HwDrvDelCtrl* driver = new HwDrvDelCtrl;
  Anchor(source, {pin}, nullptr, driver);
  Anchor(state, {pin}, nullptr, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  struct Case {
    unsigned long state, source;
    std::uint32_t written;
  } const cases[] = {{0, 3, 0}, {1, 3, 3}, {1, 1, 1}};
  for (const Case& c : cases) {
    bus.ClearLog();
    Set(state, DataItem(c.state));
    source->OverWrite(One(c.source));
    ExState worst = 0;
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(worst, 0);
    EXPECT_EQ(Writes(), (Written{{127, 1}, {237, c.written}})) << c.state << " " << c.source;
  }
  bus.ClearLog();
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  ExState worst = 0;
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(WriteAttempts(module, 127), 2u);
  EXPECT_EQ(Writes().back(), (modulebus::RegisterWrite{237, 1}));
}

TEST_F(DelayControl, TheLinksNameWhatIsMissing) {
  PropHdlrR2316bDelCtrlSens sens;
  HwDrvDelCtrl driver;
  EXPECT_EQ(sens.Link(conditions), 2);
  EXPECT_EQ(driver.Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), (TokenList{"FW_SYSTEM_STARTUP_ERR", "FW_SYSTEM_STARTUP_ERR"}));
}

TEST_F(DelayControl, TheRowFactoriesMakeTheClasses) {
  const FactoryRegistry& registry = FactoryRegistry::Global();
  for (const char* name : {"PropHdlrR2316bDelCtrlSens", "PropHdlrR2316bDelCtrlState"}) {
    PropertyHandler* made = registry.FindHandler(name)();
    EXPECT_EQ(made->GetLevel(), 0) << name;
    delete made;
  }
  HardwareDriver* sensDriver = registry.FindDriver("DelCtrlSensitivityDriver")();
  Anchor(sensitivity, {pin}, nullptr, sensDriver);
  ASSERT_EQ(sensDriver->Link(conditions), 0);
  Set(sensitivity, DataItem(2.5e-10f));
  ExState worst = 0;
  bus.ClearLog();
  while (sensDriver->Execute(worst, conditions) == 1) {
  }
  EXPECT_EQ(Writes(), (Written{{127, 1}, {238, Bits(2.5e-10f)}}));
  const float zero = 0.0f;
  for (const char* name : {"DelCtrlSensitivityProperty", "DelCtrlDeviationLimitProperty"}) {
    Property* made = registry.FindProperty(name)("X", DIfloatT, &zero, "", 0, 0);
    EXPECT_NE(made, nullptr) << name;
    delete made;
  }
  HardwareDriver* made = registry.FindDriver("HwDrvDelCtrl")();
  EXPECT_NE(dynamic_cast<HwDrvDelCtrl*>(made), nullptr);
  delete made;
}

}  // namespace
