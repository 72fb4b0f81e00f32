// enumerations_test.cpp - enumeration handler, enumeration drivers and the fabrication command
#include "drivers/enumerations/enumparameterdrivers.h"
#include "drivers/enumerations/enumpropertyhandler.h"
#include "drivers/enumerations/fabricationcommand.h"

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using modulebus::RegisterWrite;
using Writes_ = std::vector<RegisterWrite>;
using Strings = std::vector<std::string>;

// The row with the null name closes the list. Its code 0 equals that of DATA, so only the name can
// mark the end. ZEROS and 7 are left out of the table because the tests use them as an unlisted
// name and an unlisted number.
const EnumValueRow kModes[] = {{"DATA", 0}, {"ONES", 1}, {"CLOC", 2}, {nullptr, 0}};

class Enumerations : public NetworkFixture {
protected:
  // A string property of the name at pin 3 with the handler or driver, linked.
  Property* Linked(const char* name, PropertyHandler* handler, HardwareDriver* driver) {
    // The pin number 3 comes back in the tests as the {127, 3} write of the per-pin drivers.
    Property* property =
        Anchor(new Property(name, DIstringT, "", "", 0, 0), {AddPin("Q", 3)}, handler, driver);
    // A test passes null for the part it does not need, and only what was given is linked.
    if (handler != nullptr) {
      EXPECT_EQ(handler->Link(conditions), 0);
    }
    if (driver != nullptr) {
      EXPECT_EQ(driver->Link(conditions), 0);
    }
    // Writes made while anchoring or linking must not count, since the tests compare the whole log
    // from here on.
    bus.ClearLog();
    return property;
  }

  // Execute reports a fault here and not in its return value. The tests that expect a fault after
  // an earlier pass rely on it being 0 before.
  ExState worst = 0;
};

// A value as the client sets it: a text or an unsigned number.
struct Value {
  // A null text selects the number. With a text set, the number is ignored, as in {"ONES", 0}.
  const char* text;
  unsigned long number;
  DataParcel Parcel() const { return text != nullptr ? One(Dstring(text)) : One(number); }
};

// A name must be in the table, and a number must be one of its codes: 2 passes as the code of
// CLOC, 7 has no row. The two faults have different tokens.
TEST_F(Enumerations, TheHandlerAcceptsOnlyListedNamesAndNumbers) {
  struct Case {
    Value value;
    ExState result;
    Strings tokens;
  } const cases[] = {{{"ONES", 0}, 0, {}},
                     {{nullptr, 2}, 0, {}},
                     {{"ZEROS", 0}, 2, {"FW_ERR_UNDEFINED_PROPERTY"}},
                     {{nullptr, 7}, 2, {"FW_ERR_UNDEFINED_VALUE"}}};
  auto* handler = new EnumPropertyHandler("DATA_MODE", kModes);
  Property* property = Linked("DATA_MODE", handler, nullptr);
  EXPECT_EQ(handler->GetLevel(), 0);
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckWhenErrorCheckOn);
  for (const Case& c : cases) {
    // Drops the tokens of the previous case, so the comparison below sees only those of this one.
    conditions.remove();
    // Setting succeeds even for ZEROS and 7; the refusal comes only from Validate.
    ASSERT_EQ(property->SetNewValue(c.value.Parcel(), conditions), 0);
    EXPECT_EQ(handler->Validate(conditions), c.result);
    EXPECT_EQ(ConditionTokens(), c.tokens);
  }
}

// The handler finds its property by the name given to it. It is anchored to OTHER only, so Link
// fails with 2. Linked() cannot be used here because it expects Link to return 0.
TEST_F(Enumerations, TheHandlerNeedsItsPropertyAmongItsAnchors) {
  auto* handler = new EnumPropertyHandler("DATA_MODE", kModes);
  Anchor(new Property("OTHER", DIstringT, "", "", 0, 0), {AddPin("Q", 1)}, handler);
  EXPECT_EQ(handler->Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_SYSTEM_STARTUP_ERR"});
}

TEST_F(Enumerations, DriversWriteTheListedCodeOfANameAndAListedNumberAsItIs) {
  struct Case {
    Value value;
    ExState worst;
    std::uint32_t written;  // 0xFFFFFFFF: no value written
    Strings tokens;
  } const cases[] = {{{"CLOC", 0}, 0, 2, {}},
                     {{nullptr, 1}, 0, 1, {}},
                     {{"ZEROS", 0}, 2, 0xFFFFFFFFu, {"FW_ERR_UNDEFINED_PROPERTY"}}};
  for (const Case& c : cases) {
    for (bool perPin : {false, true}) {
      // The two driver classes are different pointer types, so one branch needs the cast to the
      // common base for the conditional to compile.
      HardwareDriver* driver =
          perPin ? static_cast<HardwareDriver*>(
                       new PinEnumParameterHardwareDriver("DATA_MODE", 282, kModes, 0))
                 : new NoPinEnumParameterHardwareDriver("DATA_MODE", 282, kModes, 0);
      Property* property = Linked("DATA_MODE", nullptr, driver);
      conditions.remove();
      // The ZEROS case runs twice, once for each driver; without the reset, the second pass could
      // show the 2 of the first.
      worst = 0;
      property->SetNewValue(c.value.Parcel(), conditions);
      // Execute returns 0 even for the unknown name: the step is finished, and the fault shows in
      // worst and in the tokens.
      EXPECT_EQ(driver->Execute(worst, conditions), 0);
      EXPECT_EQ(worst, c.worst);
      EXPECT_EQ(ConditionTokens(), c.tokens);
      Writes_ expected;
      // The per-pin driver writes the pin number before it looks at the value. For ZEROS its log
      // therefore holds {127, 3} alone, while the other driver writes nothing.
      if (perPin) expected.push_back({127, 3});
      if (c.written != 0xFFFFFFFFu) expected.push_back({282, c.written});
      EXPECT_EQ(Writes(), expected) << perPin;
    }
  }
}

TEST_F(Enumerations, FrontEndSingleRegisterDriversComeFromTheirFactories) {
  struct Case {
    const char* factory;
    const char* property;
    unsigned long reg;
  } const cases[] = {{"DisconnectModeDriver", "DISCONNECT_MODE", 294},
                     {"SpeciesStateDriver", "SPECIES_STATE", 172}};
  for (const Case& c : cases) {
    DriverFactory make = FactoryRegistry::Global().FindDriver(c.factory);
    ASSERT_NE(make, nullptr) << c.factory;
    // The cast is not checked at run time, so both factories must create this driver type.
    auto* driver = static_cast<PinSingleParameterHardwareDriver*>(make());
    // The property has no reset value; the 1 that is expected in the register comes from
    // SetNewValue below.
    Anchor(new Property(c.property, DIuintT, nullptr, "", 0, 0), {AddPin("Q", 3)}, nullptr, driver);
    ASSERT_EQ(driver->Link(conditions), 0);
    EXPECT_EQ(driver->GetCheckMode(), 0);
    bus.ClearLog();
    driver->GetBoundProperty()->SetNewValue(One(1ul), conditions);
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(Writes(), (Writes_{{127, 3}, {c.reg, 1}})) << c.factory;
  }
}

class FabricationCommand : public Enumerations {
protected:
  FabricationCommand() {
    // A factory that is not found leaves a null pointer instead of being called. The first test
    // below asserts that the driver exists.
    DriverFactory make = FactoryRegistry::Global().FindDriver("HwDrvFabCmd");
    HandlerFactory handler = FactoryRegistry::Global().FindHandler("PropHdlrFabCmdEnum");
    driver = make != nullptr ? make() : nullptr;
    property = Linked(".FAB_CMD", handler != nullptr ? handler() : nullptr, driver);
  }

  // These initializers run before the constructor body, so they do not undo what it assigns.
  HardwareDriver* driver = nullptr;
  Property* property = nullptr;
};

// CLEAR_EEPROM is looked up and becomes 0x40006, while the number 0x40006 goes out as it is. Both
// must give the same four writes in the same order.
TEST_F(FabricationCommand, TheCommandGoesToRegister34BetweenTheControlWords) {
  struct Case {
    Value value;
    std::uint32_t command;
  } const cases[] = {{{"CLEAR_EEPROM", 0}, 0x40006},
                     {{"BURN_CAL_DATA", 0}, 0x40003},
                     {{nullptr, 0x40006}, 0x40006}};
  ASSERT_NE(driver, nullptr);
  for (const Case& c : cases) {
    bus.ClearLog();
    property->SetNewValue(c.value.Parcel(), conditions);
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(Writes(), (Writes_{{33, 0x20001}, {34, 0x40001}, {34, c.command}, {33, 0x20002}}));
  }
  // Nothing resets worst or the conditions inside the loop, so one check here covers all the
  // cases.
  EXPECT_EQ(worst, 0);
  EXPECT_EQ(conditions.length(), 0u);
}

TEST_F(FabricationCommand, AModuleNotReadyAfterTheFirstControlWordIsAskedAgain) {
  property->SetNewValue(One(Dstring("CLEAR_EEPROM")), conditions);
  module.ScriptRegisterStatus(33, {modulebus::kStatusBusy});
  // The return value 1 asks for another call. The command register must stay untouched until the
  // module has taken the first control word.
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(WriteAttempts(module, 34), 0u);
  // GoAgain finishes the sequence. The log holds the first control word only once, followed by the
  // remaining three writes.
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(), (Writes_{{33, 0x20001}, {34, 0x40001}, {34, 0x40006}, {33, 0x20002}}));
  EXPECT_EQ(worst, 0);
}

TEST_F(FabricationCommand, NothingIsSentForAResetPropertyOrAnUnknownCommand) {
  // The reset property comes first because worst is not cleared between the two runs. The check
  // for an empty log at the end covers both.
  property->Reset();
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 0);
  property->SetNewValue(One(Dstring("FORMAT_DISK")), conditions);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_ERR_UNDEFINED_PROPERTY"});
  EXPECT_TRUE(Writes().empty());
}

TEST_F(FabricationCommand, AFailedControlWordEndsTheSequence) {
  property->SetNewValue(One(Dstring("BURN_CAL_DATA")), conditions);
  bus.FailNext(modulebus::Op::WriteRegister, "bus fault", 2);
  // Unlike a busy module, a bus fault is final: Execute returns 0, so no further call is asked
  // for, and the 2 is left in worst.
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(WriteAttempts(module, 34), 0u);
}

}  // namespace
