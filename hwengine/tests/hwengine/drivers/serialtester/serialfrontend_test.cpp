// serialfrontend_test.cpp - the S2346A and S2349A families' single-register drivers, trigger-output driver and read-backs
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/property.h"

namespace {

using modulebus::RegisterWrite;
using SerialWrites = std::vector<RegisterWrite>;

class SerialFrontEnd : public NetworkFixture {
protected:
  HardwareDriver* Driver(const char* factory) {
    DriverFactory make = FactoryRegistry::Global().FindDriver(factory);
    EXPECT_NE(make, nullptr) << factory;
    return make != nullptr ? make() : nullptr;
  }
  int Run(HardwareDriver& driver) {
    bus.ClearLog();
    ExState worst = 0;
    int again = driver.Execute(worst, conditions);
    for (int k = 0; again != 0 && k < 10; ++k) again = driver.GoAgain(worst, conditions);
    EXPECT_EQ(worst, 0);
    return again;
  }
  static void Request(Property* property, const DataItem& value) {
    ConditionList ignored;
    DataParcel parcel;
    parcel.append(value);
    ASSERT_EQ(property->SetNewValue(parcel, ignored), 0);
  }
};

TEST_F(SerialFrontEnd, EachSingleRegisterDriverSelectsItsPinAndWritesItsRegister) {
  struct Case {
    const char* factory;
    const char* property;
    unsigned long reg;
    bool float_;
  } const cases[] = {
      {"HwDrvS2346aGenDelSweepMode", "GEN_DEL_SWEEP_MODE", 314, false},
      {"HwDrvS2346LumiDelayMode", "S2346_LUMI_DELAY_MODE", 314, false},
      {"HwDrvS2346LumiDelayOut", "S2346_LUMI_DELAY_OUT", 235, true},
      {"HwDrvS2346LumiErrorInsertionModeHw", "S2346_LUMI_ERROR_INSERTION_MODE_HW", 310, false},
      {"HwDrvS2346LumiErrorInsertionRateHw", "S2346_LUMI_ERROR_INSERTION_RATE_HW", 311, false},
      {"HwDrvLumiApChangeIbHalfOut", "LUMI_PATTERN_APCHANGE_IBHALF_OUT", 275, false},
      {"HwDrvLumiOutputBlanking", "LUMI_OUTPUT_BLANKING_STATE", 305, false},
      {"HwDrvS2349AuxOutMode", "S2349_AUX_OUT_MODE", 304, false},
      {"HwDrvS2349DcTracking", "S2349_DC_TRACKING_STATE", 313, false},
  };
  int pinNumber = 1;
  for (const Case& c : cases) {
    HardwareDriver* driver = Driver(c.factory);
    ASSERT_NE(driver, nullptr);
    const unsigned long zero = 0;
    Property* property =
        Anchor(new Property(c.property, c.float_ ? DIfloatT : DIuintT, &zero, "", 0, 0),
               {AddPin("P", ++pinNumber)}, nullptr, driver);
    ASSERT_EQ(driver->Link(conditions), 0) << c.factory;
    Request(property, c.float_ ? DataItem(2.5e-10f) : DataItem(3ul));
    EXPECT_EQ(Run(*driver), 0) << c.factory;
    float delay = 2.5e-10f;
    std::uint32_t word = 3;
    if (c.float_) std::memcpy(&word, &delay, sizeof word);
    EXPECT_EQ(Writes(), (SerialWrites{{127, static_cast<std::uint32_t>(pinNumber)}, {c.reg, word}}))
        << c.factory;
  }
}

TEST_F(SerialFrontEnd, AResetAlternatePatternHalfIsNotWritten) {
  HardwareDriver* driver = Driver("HwDrvLumiApChangeIbHalfOut");
  ASSERT_NE(driver, nullptr);
  Property* half = Anchor(new Property("LUMI_PATTERN_APCHANGE_IBHALF_OUT", DIuintT, nullptr, "",
                                       0, 0x3000),
                          {AddPin("Q", 1)}, nullptr, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  half->Reset();
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(SerialFrontEnd, TheTriggerOutputIsWrittenAsOneFrame) {
  HardwareDriver* driver = Driver("HwDrvS2346LumiTriggerOutput");
  ASSERT_NE(driver, nullptr);
  Pin* trigger = AddPin(".TRIGGEROUT", 7);
  const char* const names[] = {"S2346_LUMI_TRIGGER_MODE_OUT", "S2346_LUMI_TRIGGER_PERIOD",
                               "S2346_LUMI_TRIGGER_DIVIDER_OUT",
                               "S2346_LUMI_TRIGGER_BITPOSITION_OUT"};
  std::vector<Property*> rows;
  for (const char* name : names)
    rows.push_back(Anchor(new Property(name, DIuintT, nullptr, "", 0, 0), {trigger}, nullptr,
                          driver));
  ASSERT_EQ(driver->Link(conditions), 0);
  for (unsigned long k = 0; k < rows.size(); ++k) Request(rows[k], DataItem(k + 10));
  EXPECT_EQ(Run(*driver), 0);
  EXPECT_EQ(Writes(), (SerialWrites{{127, 7}, {120, 1}, {303, 10}, {301, 11}, {4, 12}, {300, 13},
                                    {120, 0}}));
}

TEST_F(SerialFrontEnd, ReadBacksAskTheModuleByRequestCodeAndAnswerOfflineWithoutAccess) {
  struct Case {
    const char* factory;
    unsigned long request;
  } const cases[] = {{"RdPropFrontendClockState", 37130},
                     {"RdProp13GRevisionState", 37136},
                     {"RdPropCdrState", 37129}};
  Instrument offline("OFF1");
  offline.SetIoPathToken(IoPathOffline, 0);
  for (const Case& c : cases) {
    PropertyFactory make = FactoryRegistry::Global().FindProperty(c.factory);
    ASSERT_NE(make, nullptr) << c.factory;
    const unsigned long reset = 0;
    Property* online = Anchor(make(c.factory, DIuintT, &reset, "", 0, 0x1000), {AddPin("IN", 2)});
    module.ScriptReads(272, {5});
    bus.ClearLog();
    DataParcel value;
    EXPECT_EQ(online->GetCurrentValue(value, conditions), 0) << c.factory;
    EXPECT_EQ(value[0].u(), 5u) << c.factory;
    EXPECT_EQ(Writes(), (SerialWrites{{127, 2}, {400, static_cast<std::uint32_t>(c.request)},
                                      {32, 4}}))
        << c.factory;
    Property* away =
        Anchor(make(c.factory, DIuintT, &reset, "", 0, 0x1000), {AddPin("IN", 1, &offline)});
    bus.ClearLog();
    DataParcel answer;
    EXPECT_EQ(away->GetCurrentValue(answer, conditions), 0);
    EXPECT_EQ(answer[0].u(), 0u);
    EXPECT_TRUE(bus.Log().empty()) << c.factory;
  }
}

}  // namespace
