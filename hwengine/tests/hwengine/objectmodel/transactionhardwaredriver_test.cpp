// transactionhardwaredriver_test.cpp - table-driven driver: linking rows and the framed register writes
#include "hwengine/objectmodel/transactionhardwaredriver.h"

#include "containers/rwset.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "../driverfixture.h"
#include "../networkfixture.h"

namespace {

using modulebus::RegisterWrite;

const TransactionParameterRow kLevels[] = {
    {135, "HIL", 0}, {136, "LOL", 0}, {137, "TERM_VOLT", kRowNotOnReset}, {0, nullptr, 0}};

class TransactionDriver : public NetworkFixture {
protected:
  // HIL, LOL and TERM_VOLT at pin 1, the driver anchored to HIL.
  TransactionHardwareDriver* Levels() {
    Pin* pin = AddPin("Q", 1);
    auto* driver = new TransactionHardwareDriver(kLevels);
    hil = FloatProperty("HIL", {pin}, nullptr, driver);
    lol = FloatProperty("LOL", {pin});
    volt = FloatProperty("TERM_VOLT", {pin});
    EXPECT_EQ(driver->Link(conditions), 0);
    bus.ClearLog();
    return driver;
  }

  Property* hil = nullptr;
  Property* lol = nullptr;
  Property* volt = nullptr;
  ExState worst = 0;
};

TEST_F(TransactionDriver, OneChangedParameterIsWrittenWithoutFraming) {
  TransactionHardwareDriver* driver = Levels();
  EXPECT_EQ(driver->GetParameterCount(), 3u);
  hil->SetNewValue(One(1.5f), conditions);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {135, Bits(1.5f)}}));
  EXPECT_EQ(worst, 0);
}

TEST_F(TransactionDriver, TwoOrMoreWritesAreFramedByRegister120InTheNextCall) {
  TransactionHardwareDriver* driver = Levels();
  hil->SetNewValue(One(1.5f), conditions);
  lol->SetNewValue(One(-0.5f), conditions);
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {120, 1}}));
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1},
                                                  {120, 1},
                                                  {135, Bits(1.5f)},
                                                  {136, Bits(-0.5f)},
                                                  {120, 0}}));
  EXPECT_EQ(WriteModes(module), (std::vector<unsigned long>{0, 0, 5, 5, 5}));
  EXPECT_EQ(worst, 0);
}

TEST_F(TransactionDriver, ResetValuesAreWrittenUnlessTheRowKeepsThemBack) {
  TransactionHardwareDriver* driver = Levels();
  hil->Reset();
  volt->Reset();
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {135, 0}}));
}

TEST_F(TransactionDriver, NothingChangedSelectsThePinOnly) {
  TransactionHardwareDriver* driver = Levels();
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}}));
}

TEST_F(TransactionDriver, ANotReadyModuleStartsAgainWithThePinSelection) {
  TransactionHardwareDriver* driver = Levels();
  hil->SetNewValue(One(1.0f), conditions);
  lol->SetNewValue(One(0.0f), conditions);
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(WriteAttempts(module, 127), 1u);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(driver->GoAgain(worst, conditions), 1);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {120, 1}}));
}

TEST_F(TransactionDriver, ParametersAtOtherPinsSelectEachPinOnce) {
  const TransactionParameterRow rows[] = {
      {10, "X", 0}, {11, "A", 0}, {12, "B", 0}, {13, "C", 0}, {14, "D", kRowNoPinSelection},
      {0, nullptr, 0}};
  auto* driver = new TransactionHardwareDriver(rows);
  Pin* p1 = AddPin("Q", 1);
  Pin* p3 = AddPin("~Q", 3);
  Pin* p5 = AddPin("IN", 5);
  FloatProperty("X", {p1}, nullptr, driver);
  Property* a = FloatProperty("A", {p3}, nullptr, driver);
  Property* b = FloatProperty("B", {p3}, nullptr, driver);
  Property* c = FloatProperty("C", {p5}, nullptr, driver);
  Property* d = FloatProperty("D", {p1}, nullptr, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  for (Property* property : {a, b, c, d}) property->SetNewValue(One(1.0f), conditions);
  bus.ClearLog();
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  const std::uint32_t one = Bits(1.0f);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {120, 1}, {127, 3}, {11, one},
                                                  {12, one}, {127, 5}, {13, one}, {14, one},
                                                  {120, 0}}));
}

TEST_F(TransactionDriver, PerPinRowsTakeOverTheDriversOfTheOtherPins) {
  const TransactionParameterRow rows[] = {{135, "HIL", kRowPerPin}, {0, nullptr, 0}};
  Instrument other("DG2");
  Pin* p1 = AddPin("Q", 1);
  Pin* p3 = AddPin("IN", 3);
  Pin* p2 = AddPin("~Q", 2);
  Pin* foreign = AddPin("Q", 1, &other);
  TransactionHardwareDriver* drivers[4];
  Property* hils[4];
  Pin* pins[4] = {p1, p3, p2, foreign};
  for (int i = 0; i < 4; ++i) {
    drivers[i] = new TransactionHardwareDriver(rows);
    hils[i] = FloatProperty("HIL", {pins[i]}, nullptr, drivers[i]);
  }
  ASSERT_EQ(drivers[0]->Link(conditions), 0);
  EXPECT_EQ(drivers[0]->GetParameterCount(), 3u);
  EXPECT_EQ(drivers[1]->IsActive(), 0);
  EXPECT_EQ(drivers[2]->IsActive(), 0);
  EXPECT_EQ(drivers[3]->IsActive(), 1);
  RWSet adopted;
  hils[1]->CollectDrivers(adopted);
  EXPECT_EQ(adopted.entries(), 2u);
  for (Property* hil : hils) hil->SetNewValue(One(2.0f), conditions);
  bus.ClearLog();
  EXPECT_EQ(drivers[0]->Execute(worst, conditions), 1);
  EXPECT_EQ(drivers[0]->GoAgain(worst, conditions), 0);
  const std::uint32_t two = Bits(2.0f);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {120, 1}, {135, two}, {127, 2},
                                                  {135, two}, {127, 3}, {135, two}, {120, 0}}));
}

TEST_F(TransactionDriver, OptionalRowsMaySkipRequiredRowsMayNot) {
  const TransactionParameterRow optional[] = {{1, "HIL", 0}, {2, "NONE", kRowOptional}, {0, nullptr, 0}};
  const TransactionParameterRow required[] = {{1, "HIL", 0}, {2, "NONE", 0}, {0, nullptr, 0}};
  Pin* pin = AddPin("Q", 1);
  auto* first = new TransactionHardwareDriver(optional);
  auto* second = new TransactionHardwareDriver(required);
  FloatProperty("HIL", {pin}, nullptr, first);
  FloatProperty("HIL", {pin}, nullptr, second);
  EXPECT_EQ(first->Link(conditions), 0);
  EXPECT_EQ(first->GetParameterCount(), 1u);
  EXPECT_EQ(conditions.length(), 0u);
  EXPECT_EQ(second->Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_SYSTEM_STARTUP_ERR"});
  TransactionHardwareDriver unanchored(optional);
  EXPECT_EQ(unanchored.Link(conditions), 2);
}

TEST_F(TransactionDriver, LinkedRowsAnchorTheirPropertyToTheDriverOnce) {
  const TransactionParameterRow rows[] = {
      {1, "HIL", 0}, {2, "LOL", kRowLink}, {3, "LOL", kRowLink}, {0, nullptr, 0}};
  Pin* pin = AddPin("Q", 1);
  auto* driver = new TransactionHardwareDriver(rows);
  FloatProperty("HIL", {pin}, nullptr, driver);
  Property* lol = FloatProperty("LOL", {pin});
  ASSERT_EQ(driver->Link(conditions), 0);
  EXPECT_EQ(driver->GetParameterCount(), 2u);
  RWSet drivers;
  lol->CollectDrivers(drivers);
  EXPECT_EQ(drivers.entries(), 1u);
  EXPECT_EQ(lol->GetAnchorCount(), 2u);
}

TEST_F(TransactionDriver, StringValuesWithoutMappingStopTheTransaction) {
  const TransactionParameterRow rows[] = {{1, "HIL", 0}, {2, "MODE", 0}, {0, nullptr, 0}};
  Pin* pin = AddPin("Q", 1);
  auto* driver = new TransactionHardwareDriver(rows);
  Property* hil = FloatProperty("HIL", {pin}, nullptr, driver);
  Property* mode = Anchor(new Property("MODE", DIuintT, nullptr, "", 0, 0), {pin});
  ASSERT_EQ(driver->Link(conditions), 0);
  hil->SetNewValue(One(1.0f), conditions);
  mode->SetNewValue(One(Dstring("FAST")), conditions);
  bus.ClearLog();
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_INTERNAL_ENUM_MAPPING"});
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 1}, {120, 1}, {1, Bits(1.0f)}}));
}

}  // namespace
