// singleparameterdrivers_test.cpp - single-register drivers against the simulated module bus
#include "hwengine/objectmodel/singleparameterdrivers.h"

#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/singleregisterdriverfactories.h"
#include "../driverfixture.h"
#include "../networkfixture.h"

namespace {

using modulebus::RegisterWrite;

class SingleParameterDrivers : public NetworkFixture {
protected:
  // The driver anchored to a new property of the data type at pin 3, linked.
  template <class Driver>
  Driver* Linked(Driver* driver, int dataType, const char* name) {
    Anchor(new Property(name, dataType, nullptr, "", 0, 0), {AddPin("IN", 3)}, nullptr, driver);
    EXPECT_EQ(driver->Link(conditions), 0);
    property = driver->GetBoundProperty();
    bus.ClearLog();
    return driver;
  }

  Property* property = nullptr;
  ExState worst = 0;
};

class OnOffDriver : public PinSingleParameterHardwareDriver {
public:
  OnOffDriver() : PinSingleParameterHardwareDriver("STATE", 160, 0) {}
  ExState MapEnum(DataItem& out, ConditionList&) override {
    out = DataItem(GetBoundProperty()->NewValue().s() == "ON" ? 1ul : 0ul);
    return 0;
  }
};

TEST_F(SingleParameterDrivers, ReadyMadeDriversSelectThePinAndWriteTheirRegister) {
  struct Case {
    HardwareDriver* (*factory)();
    const char* name;
    unsigned long reg;
  } const cases[] = {{MakeOffsetCompensationDriver, "R2317A_OFFSET_COMPENSATION", 139},
                     {MakeThresholdDriver, "KESS_THRESHOLD", 133},
                     {MakeReceiveDelaySweepDriver, "REC_DEL_SWEEP", 235}};
  for (const Case& c : cases) {
    auto* driver = Linked(static_cast<PinSingleParameterHardwareDriver*>(c.factory()), DIfloatT,
                          c.name);
    EXPECT_EQ(driver->GetCheckMode(), 0);
    property->SetNewValue(One(0.25f), conditions);
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {c.reg, Bits(0.25f)}})) << c.name;
  }
  EXPECT_EQ(worst, 0);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(SingleParameterDrivers, DoublesAreWrittenAsFloatsAndOtherKindsAsTheyAre) {
  auto* doubles = Linked(new PinSingleParameterHardwareDriver("PERIOD", 200, 0), DIdoubleT, "PERIOD");
  property->SetNewValue(One(2.5), conditions);
  EXPECT_EQ(doubles->Execute(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {200, Bits(2.5f)}}));
  auto* ints = Linked(new NoPinSingleParameterHardwareDriver("SINGLE_STEPS", 126, 0), DIintT,
                      "SINGLE_STEPS");
  property->SetNewValue(One(-3l), conditions);
  EXPECT_EQ(ints->Execute(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{126, 0xFFFFFFFDu}}));
  EXPECT_EQ(worst, 0);
}

TEST_F(SingleParameterDrivers, CheckMode1LeavesAResetPropertyUnwritten) {
  struct Case {
    int checkMode;
    std::size_t writes;
  } const cases[] = {{1, 0}, {0, 2}};
  for (const Case& c : cases) {
    auto* driver = Linked(new PinSingleParameterHardwareDriver("USR_CMD", 32, c.checkMode), DIuintT,
                          "USR_CMD");
    property->Reset();
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(Writes().size(), c.writes) << c.checkMode;
  }
}

TEST_F(SingleParameterDrivers, PinDriverAsksAgainUntilTheModuleTakesThePin) {
  auto* driver = Linked(new PinSingleParameterHardwareDriver("DETECT_ENABLE", 285, 0), DIuintT,
                        "DETECT_ENABLE");
  property->SetNewValue(One(1ul), conditions);
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(WriteAttempts(module, 127), 1u);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {285, 1}}));
  EXPECT_EQ(worst, 0);
}

TEST_F(SingleParameterDrivers, NoPinDriverAsksAgainUntilTheModuleIsReady) {
  auto* driver = Linked(new NoPinSingleParameterHardwareDriver("SINGLE_STEPS", 126, 0), DIuintT,
                        "SINGLE_STEPS");
  property->SetNewValue(One(4ul), conditions);
  module.ScriptRegisterStatus(126, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(WriteAttempts(module, 126), 1u);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{126, 4}}));
}

TEST_F(SingleParameterDrivers, StringsNeedAnEnumerationMapping) {
  auto* plain = Linked(new PinSingleParameterHardwareDriver("STATE", 160, 0), DIuintT, "STATE");
  property->SetNewValue(One(Dstring("ON")), conditions);
  EXPECT_EQ(plain->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_INTERNAL_ENUM_MAPPING"});
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("ON"), std::string::npos);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}}));

  worst = 0;
  auto* mapped = Linked(new OnOffDriver, DIuintT, "STATE");
  property->SetNewValue(One(Dstring("ON")), conditions);
  EXPECT_EQ(mapped->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {160, 1}}));
}

TEST_F(SingleParameterDrivers, NoPinDriverMapsBeforeAnyAccess) {
  auto* driver = Linked(new NoPinSingleParameterHardwareDriver("TRIG", 293, 0), DIuintT, "TRIG");
  property->SetNewValue(One(Dstring("NOW")), conditions);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(SingleParameterDrivers, FailedWritesEndTheDriverWithTheWorstState) {
  auto* driver = Linked(new PinSingleParameterHardwareDriver("DETECT_ENABLE", 285, 0), DIuintT,
                        "DETECT_ENABLE");
  property->SetNewValue(One(1ul), conditions);
  bus.FailNext(modulebus::Op::WriteRegister, "no module", 10);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_FALSE(conditions.length() == 0);
}

TEST_F(SingleParameterDrivers, LinkNeedsThePropertyAmongItsAnchors) {
  auto* driver = new NoPinSingleParameterHardwareDriver("MISSING", 1, 0);
  Anchor(new Property("OTHER", DIuintT, nullptr, "", 0, 0), {AddPin("Q", 1)}, nullptr, driver);
  EXPECT_EQ(driver->Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_SYSTEM_STARTUP_ERR"});
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_TRUE(Writes().empty());
}

}  // namespace
