// systembuildsteps_test.cpp - reset-value overrides, linking and the bus termination of a build
#include "core/systems/systembuildsteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../networkfixture.h"
#include "../poolfixture.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"

namespace {

using modulebus::RegisterWrite;
using Strings = std::vector<std::string>;

class ResetOverridesTest : public NetworkFixture {
protected:
  Property* Double(const char* name, const char* attribute, Pin* pin) {
    const double zero = 0.0;
    return Anchor(new Property(name, DIdoubleT, &zero, attribute, 0, 0x10), {pin});
  }
  Property* Float(const char* name, Pin* pin) {
    const float zero = 0.0f;
    return Anchor(new Property(name, DIfloatT, &zero, "", 0, 0x10), {pin});
  }
};

TEST_F(ResetOverridesTest, KindGivesValuesAndMovesTheDisplayExponents) {
  Pin* pin = AddPin("Q", 1);
  Property* period = Double("PERIOD", "(\"s\",-6,0,-9,1.0d)", pin);
  Property* frequency = Double("FREQUENCY", "(\"Hz\",0,6,6,1)", pin);
  Property* plain = Double("FREQUENCY", "no parts", pin);
  system.SetSystemKind(8);
  ASSERT_EQ(ApplyResetOverrides(system, conditions), 0);
  EXPECT_DOUBLE_EQ(period->ResetValue().d(), 1.0046939300411523e-10);
  EXPECT_DOUBLE_EQ(period->NewValue().d(), 1.0046939300411523e-10);
  EXPECT_DOUBLE_EQ(period->CurrentValue().d(), 1.0046939300411523e-10);
  EXPECT_EQ(period->GetAttribute(), "(\"s\",-12,0,-12,1.0d)");
  EXPECT_DOUBLE_EQ(frequency->ResetValue().d(), 9.95328e9);
  EXPECT_EQ(frequency->GetAttribute(), "(\"Hz\",0,9,9,1)");
  EXPECT_DOUBLE_EQ(plain->ResetValue().d(), 9.95328e9);
  EXPECT_EQ(plain->GetAttribute(), "no parts");
}

TEST_F(ResetOverridesTest, ModuleTypedOverridesFollowTheFirstPinsModule) {
  struct Case {
    const char* type;
    float gamux;
  };
  const Case cases[] = {{"R2318A", 1.0f}, {"R2318", 1.0f}, {"R2311A", 4.0f},
                        {"R2336A", 16.0f}, {"R2396A", 0.0f}};
  for (const Case& c : cases) {
    instrument.SetType(c.type, 1);
    Property* gamux = Float("GAMUX", AddPin("Q", 1));
    system.SetSystemKind(10);
    EXPECT_EQ(ApplyResetOverrides(system, conditions), 0);
    EXPECT_FLOAT_EQ(gamux->ResetValue().f(), c.gamux) << c.type;
  }
}

TEST_F(ResetOverridesTest, EachKindGivesItsModulesTheirMultiplexersAndDelays) {
  struct Case {
    int kind;
    const char* type;
    const char* property;
    float value;  // 0: the kind leaves the row alone
  };
  const Case cases[] = {
      {12, "R2338A", "GAMUX", 16.0f},         {12, "R2396A", "GAMUX", 0.0f},
      {12, "S2346A", "GAMUX", 0.0f},          {12, "R2318A", "TRIGMUX", 0.25f},
      {18, "R2396A", "GAMUX", 0.25f},         {18, "R2314A", "GAMUX", 4.0f},
      {18, "S2349A", "GAMUX", 1.0f},          {18, "R2388A", "ExtraDelay", 3.68e-07f},
      {18, "R2311A", "ExtraDelay", 0.0f},     {18, "R2396A", "TRIGMUX", 0.25f},
      {19, "S2346A", "GAMUX", 1.0f},          {19, "R2318A", "GAMUX", 0.0f},
      {19, "R2396A", "ExtraDelay", 0.0f},     {19, "S2349A", "TRIGMUX", 0.0f},
  };
  for (const Case& c : cases) {
    instrument.SetType(c.type, 1);
    Property* row = Float(c.property, AddPin("Q", 1));
    system.SetSystemKind(c.kind);
    EXPECT_EQ(ApplyResetOverrides(system, conditions), 0);
    EXPECT_FLOAT_EQ(row->ResetValue().f(), c.value) << c.kind << " " << c.type << " " << c.property;
  }
}

TEST_F(ResetOverridesTest, KindsWithoutOverridesChangeNothingAndAFailureStopsTheRest) {
  Pin* pin = AddPin("Q", 1);
  Property* wrongKind = Float("PERIOD", pin);  // PERIOD is a double
  Property* trigger = Float("TRIGMUX", pin);
  system.SetSystemKind(1);
  EXPECT_EQ(ApplyResetOverrides(system, conditions), 0);
  system.SetSystemKind(2);
  EXPECT_EQ(ApplyResetOverrides(system, conditions), 2);
  EXPECT_FLOAT_EQ(wrongKind->ResetValue().f(), 0.0f);
  EXPECT_FLOAT_EQ(trigger->ResetValue().f(), 0.0f);
  EXPECT_EQ(conditions.length(), 1u);
}

// Links in the order the build promises: properties, resets, handlers, active drivers.
class RecordingHandler : public PropertyHandler {
public:
  explicit RecordingHandler(Strings& log) : PropertyHandler(0), log_(log) {}
  ExState Link(ConditionList&) override {
    log_.push_back(FindProperty("A")->GetValueState() == kStateReset ? "handler after reset"
                                                                      : "handler before reset");
    return 1;
  }
  ExState Validate(ConditionList&) override { return 0; }

private:
  Strings& log_;
};

class RecordingDriver : public HardwareDriver {
public:
  explicit RecordingDriver(Strings& log) : log_(log) {}
  ExState Link(ConditionList&) override {
    log_.push_back("driver");
    return 0;
  }
  int Execute(ExState&, ConditionList&) override { return 0; }
  int GoAgain(ExState&, ConditionList&) override { return 0; }

private:
  Strings& log_;
};

TEST_F(ResetOverridesTest, LinkingResetsPropertiesBeforeHandlersAndSkipsInactiveDrivers) {
  Strings log;
  Pin* first = AddPin("Q", 1);
  Pin* second = AddPin("~Q", 2);
  auto* handler = new RecordingHandler(log);
  auto* active = new RecordingDriver(log);
  auto* inactive = new RecordingDriver(log);
  inactive->SetActive(0);
  Property* a = FloatProperty("A", {first, second}, handler, active);
  FloatProperty("B", {second}, nullptr, inactive);
  DataParcel value;
  value.append(DataItem(2.0f));
  a->SetNewValue(value, conditions);
  EXPECT_EQ(LinkPropertyNetwork(system, conditions), 1);
  EXPECT_EQ(log, (Strings{"handler after reset", "driver"}));
}

// A VXI clock group on the simulated bus: clock in slot 0, the described generator in slot 1,
// an undescribed data module in slot 2, a 40-gigabit module (no data module) in slot 3.
class BusTerminationTest : public PoolFixture {
protected:
  BusTerminationTest() {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    bus.AddModule({"VXI0", 1, 4095, 698, 0, 0});
    bus.AddModule({"VXI0", 2, 4095, 688, 0, 1});
    bus.AddModule({"VXI0", 3, 4095, 704, 0, 2});
    bus.AddModule({"VXI0", 4, 4095, 709, 0, 3});
  }
  ~BusTerminationTest() override { unsetenv("VYRKESSNOBIOSVERSIONCHECKS"); }

  // The terminations written to register 0 of the module.
  std::vector<std::uint32_t> Terminations(unsigned long address) const {
    std::vector<std::uint32_t> words;
    for (const RegisterWrite& write : bus.Module("VXI0", address).Writes())
      if (write.reg == 0) words.push_back(write.value);
    return words;
  }
  static std::string Vxi(const std::string& name, const std::string& type, int address) {
    return "INSTRUMENT " + name + " = " + type + " { CONNECT vxi_rb_direct { INTERFACE = " +
           "\"VXI0\" VXI_LA = " + std::to_string(address) + " } }\n";
  }
};

TEST_F(BusTerminationTest, LastDataModuleRightOfTheClockTerminatesTheBus) {
  ASSERT_EQ(Describe("SYSTEM S { COMPONENTS { CLK GEN } }",
                     Vxi("CLK", "R2350B", 1) + Vxi("GEN", "R2318A", 2)),
            0);
  ASSERT_EQ(Allocate("S"), 0) << Why();
  EXPECT_EQ(Terminations(1), (std::vector<std::uint32_t>{}));
  EXPECT_EQ(Terminations(2), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(Terminations(3), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(Terminations(4), (std::vector<std::uint32_t>{}));
  EXPECT_FALSE(bus.Module("VXI0", 3).IsLocked());
  EXPECT_FALSE(bus.Module("VXI0", 2).IsLocked());
}

}  // namespace
