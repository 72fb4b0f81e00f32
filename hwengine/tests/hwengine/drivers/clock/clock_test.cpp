// clock_test.cpp - the clock module's drivers and read-only properties on the simulated module bus
#include "drivers/clock/cdrsource.h"
#include "drivers/clock/clockdrivers.h"
#include "drivers/clock/clockreadonly.h"
#include "drivers/clock/r2357enumpropertyhandler.h"

#include <cmath>
#include <limits>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using modulebus::RegisterWrite;
using ClockWrites = std::vector<RegisterWrite>;
using ClockTokens = std::vector<std::string>;

// The tests make rows at one pin, link the driver, handler or property under test, set new values
// and compare the logged register writes in order. A driver's Execute returns 1 while it needs
// another GoAgain and 0 when it is finished; errors are reported apart from that, through worst
// and the conditions.
class ClockModule : public NetworkFixture {
protected:
  // Without a driver and handler this makes a bare row, which is enough where another object only
  // has to find it by name when it links.
  Property* Make(const char* name, int dataType, Pin* at, HardwareDriver* driver = nullptr,
                 PropertyHandler* handler = nullptr) {
    return Anchor(new Property(name, dataType, nullptr, "", 0, 0), {at}, handler, driver);
  }
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. A name that is
  // not registered gives null, which callers can stop on.
  HardwareDriver* Driver(const char* factory) {
    DriverFactory make = FactoryRegistry::Global().FindDriver(factory);
    EXPECT_NE(make, nullptr) << factory;
    return make != nullptr ? make() : nullptr;
  }
  PropertyHandler* Handler(const char* factory) {
    HandlerFactory make = FactoryRegistry::Global().FindHandler(factory);
    EXPECT_NE(make, nullptr) << factory;
    return make != nullptr ? make() : nullptr;
  }
  // The property is linked at once, so a row it works with is made beforehand, as RUN_STOP is for
  // the run state.
  Property* ReadProperty(const char* factory, const char* name, int dataType = DIuintT) {
    PropertyFactory make = FactoryRegistry::Global().FindProperty(factory);
    EXPECT_NE(make, nullptr) << factory;
    Property* property = make(name, dataType, nullptr, "", 0, 0x1000);
    Anchor(property, {pin});
    EXPECT_EQ(property->Link(conditions), 0) << factory;
    return property;
  }
  void Offline() { instrument.SetIoPathToken(IoPathOffline, 1); }

  // The number 5 comes back in the expected writes as {127, 5}, the pin selection that goes before
  // per-pin registers.
  Pin* pin = AddPin("TRIG OUT", 5);
  // Starts at 0 and is handed to each Execute and GoAgain. A 2 in it means an error, even when the
  // call itself returned 0.
  ExState worst = 0;
};

// Each row runs a handler and a driver on the same property: the handler has to refuse an unlisted
// name, and the driver has to turn a listed one into its code. For SEQ_EVENT_1, LOW gives {127, 5}
// and then {265, 0}. A code need not follow from the wording: SEQ_TRIG_LINE_DISABLE is written as
// 1.
TEST_F(ClockModule, EnumeratedSettingsAreCheckedAndWrittenAsTheirCodes) {
  struct Case {
    const char* handler;
    const char* driver;
    const char* property;
    const char* value;
    unsigned long reg;
    std::uint32_t code;
    bool perPin;
  } const cases[] = {
      {"PropHdlrR2350ClkGenEnum", "HwDrvR2350ClkGen", "CLK_GEN", "CLK_GEN_EXT_HIRES_10", 256, 13,
       false},
      {"PropHdlrR2350MasterSlaveEnum", "HwDrvR2350MasterSlave", "MASTER_SLAVE", "MASL_SLAVE", 259,
       2, false},
      {"PropHdlrR2350StStCondEnum", "HwDrvR2350StStCond", "STST_COND", "CND_UP_RUN", 257, 2, false},
      {"PropHdlrR2350UsrCmdEnum", "HwDrvR2350UsrCmd", "USR_CMD", "INSERT_ERROR_ONCE", 32, 0x10123,
       false},
      {"PropHdlrR2350SeqEvent0Enum", "HwDrvR2350SeqEvent0", "SEQ_EVENT_0", "HIGH", 264, 1, true},
      {"PropHdlrR2350SeqEvent1Enum", "HwDrvR2350SeqEvent1", "SEQ_EVENT_1", "LOW", 265, 0, true},
      {"PropHdlrR2350EclTrigEnableEnum", "HwDrvR2350EclTrigEnable", "ECL_TRIG_ENABLE",
       "SEQ_TRIG_LINE_DISABLE", 269, 1, true},
      {"PropHdlrR2350TrigOutStateEnum", "HwDrvR2350TrigOutState", "STATE", "ON", 279, 1, true},
      {"PropHdlrR2350CalInEnableEnum", "HwDrvR2350CalInEnable", "ENABLE", "CAL_IN_TERM_ENABLE", 133,
       1, true},
  };
  for (const Case& c : cases) {
    PropertyHandler* handler = Handler(c.handler);
    HardwareDriver* driver = Driver(c.driver);
    ASSERT_NE(driver, nullptr);
    Property* property = Make(c.property, DIstringT, pin, driver, handler);
    ASSERT_EQ(handler->Link(conditions), 0);
    ASSERT_EQ(driver->Link(conditions), 0);
    property->SetNewValue(One(Dstring("NOT_LISTED")), conditions);
    EXPECT_EQ(handler->Validate(conditions), 2) << c.property;
    // Clears the refusal of NOT_LISTED, so that the listed value starts with no conditions.
    conditions.remove();
    property->SetNewValue(One(Dstring(c.value)), conditions);
    EXPECT_EQ(handler->Validate(conditions), 0) << c.property;
    // The log would otherwise still hold the writes of the rows before.
    bus.ClearLog();
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    ClockWrites expected;
    if (c.perPin) expected.push_back({127, 5});
    expected.push_back({c.reg, c.code});
    EXPECT_EQ(Writes(), expected) << c.property;
  }
  EXPECT_EQ(worst, 0);
}

TEST_F(ClockModule, TheR2357ClockGeneratorListReplacesTheHighResolutionModes) {
  auto* handler = new R2357EnumPropertyHandler;
  Property* property = Make("CLK_GEN", DIstringT, pin, nullptr, handler);
  EXPECT_EQ(handler->Link(conditions), 2);  // needs the start/stop and CDR sources
  Make("STST_COND_SRC", DIuintT, pin);
  // The source is set because the mode CLK_GEN_EXTERN_CDR is refused while CDR_CURRENT is empty.
  // The start source can stay unset for the modes tried here.
  Make("CDR_CURRENT", DIstringT, pin)->SetNewValue(One(Dstring("0102001")), conditions);
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    const char* value;
    ExState result;
  } const cases[] = {{"CLK_GEN_EXTERN_CDR", 0},
                     {"CLK_GEN_EXTERN_NO_PLL", 0},
                     {"CLK_GEN_EXTERN", 0},
                     {"CLK_GEN_INT_HIRES", 2},
                     {"CLK_GEN_MCLK_EXTERN", 2}};
  for (const Case& c : cases) {
    property->SetNewValue(One(Dstring(c.value)), conditions);
    EXPECT_EQ(handler->Validate(conditions), c.result) << c.value;
  }
}

// The lambdas capture nothing, so they convert to plain function pointers and fit in the table.
// The dynamic_cast shows that a factory name makes the expected class and not just some property.
TEST_F(ClockModule, TheR2357CdrRowsMakeTheirClasses) {
  const FactoryRegistry& registry = FactoryRegistry::Global();
  const struct {
    const char* factory;
    bool (*made)(Property*);
  } properties[] = {
      {"RdPropR2357ACdrList",
       [](Property* p) { return dynamic_cast<RdPropR2357ACdrList*>(p) != nullptr; }},
      {"RdPropR2357aExtFreqDirect",
       [](Property* p) { return dynamic_cast<RdPropR2357aExtFreqDirect*>(p) != nullptr; }}};
  for (const auto& c : properties) {
    Property* made = registry.FindProperty(c.factory)("X", DIstringT, "", "", 0, 0x1000);
    EXPECT_TRUE(c.made(made)) << c.factory;
    delete made;
  }
  PropertyHandler* handler = registry.FindHandler("PropHdlrCdrCurrent")();
  ASSERT_NE(dynamic_cast<PropHdlrCdrCurrent*>(handler), nullptr);
  EXPECT_EQ(handler->GetLevel(), 1);
  // Linking fails in two stages: first because the handler belongs to no property yet, then
  // because CDR_CURRENT stands alone at the pin. It succeeds once the three other rows are there.
  EXPECT_EQ(handler->Link(conditions), 2);
  Make("CDR_CURRENT", DIstringT, pin, nullptr, handler);
  EXPECT_EQ(handler->Link(conditions), 2);  // needs the list, the clock mode and its divider
  for (const char* name : {"CDR_LIST", "CLK_GEN", "MCLK_INT_PART"}) Make(name, DIuintT, pin);
  EXPECT_EQ(handler->Link(conditions), 0);
}

// The value 6 has to arrive unchanged. The register follows from the driver and not from the
// property name: TERM_VOLT goes to 128, 131 or 130 and THRESHOLD to 129 or 132, depending on the
// driver.
TEST_F(ClockModule, SingleRegisterSettingsGoToTheirRegisters) {
  struct Case {
    const char* driver;
    const char* property;
    unsigned long reg;
    bool perPin;
  } const cases[] = {{"HwDrvR2350FbEnable", "FB_ENABLE", 280, false},
                     {"HwDrvR2350SeqDivFac", "SEQ_DIV_FAC", 262, false},
                     {"HwDrvR2350MclkDivFac", "MCLK_DIV_FAC", 278, false},
                     {"HwDrvR2350InstrLatency", "INSTRUCTION_LATENCY", 228, true},
                     {"HwDrvR2350ClockInTermVolt", "TERM_VOLT", 128, true},
                     {"HwDrvR2350ExtInThreshold", "THRESHOLD", 129, true},
                     {"HwDrvR2350ExtInTermVolt", "TERM_VOLT", 131, true},
                     {"HwDrvR2350CalInThreshold", "THRESHOLD", 132, true},
                     {"HwDrvR2350CalInTermVolt", "TERM_VOLT", 130, true},
                     {"HwDrvR2350DacAccess", "DAC_ACCESS", 500, false}};
  for (const Case& c : cases) {
    HardwareDriver* driver = Driver(c.driver);
    ASSERT_NE(driver, nullptr);
    Property* property = Make(c.property, DIuintT, pin, driver);
    ASSERT_EQ(driver->Link(conditions), 0);
    bus.ClearLog();
    property->SetNewValue(One(6ul), conditions);
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    ClockWrites expected;
    if (c.perPin) expected.push_back({127, 5});
    expected.push_back({c.reg, 6});
    EXPECT_EQ(Writes(), expected) << c.driver;
  }
  EXPECT_EQ(worst, 0);
}

// These rows trigger an action when written, so a property that was merely reset must not reach
// the module; otherwise a reset would start a self-test or a calibration. The check is on all bus
// calls, not only on the writes.
TEST_F(ClockModule, CommandsAndDacWritesOfAResetPropertyAreNotSent) {
  for (const char* factory : {"HwDrvR2350UsrCmd", "HwDrvR2350DacAccess", "HwDrvR2350aSysSelfTest",
                              "HwDrvR2350StartAutoCal"}) {
    HardwareDriver* driver = Driver(factory);
    // Copied into a string so that == compares the text; on two char pointers it would compare
    // addresses.
    const std::string made = factory;
    const char* name = made == "HwDrvR2350UsrCmd"         ? "USR_CMD"
                       : made == "HwDrvR2350DacAccess"    ? "DAC_ACCESS"
                       : made == "HwDrvR2350aSysSelfTest" ? "SET_SYS_SELFTEST"
                                                          : "START_AUTO_CAL";
    Property* property = Make(name, DIuintT, pin, driver);
    ASSERT_EQ(driver->Link(conditions), 0) << factory;
    property->Reset();
    bus.ClearLog();
    EXPECT_EQ(driver->Execute(worst, conditions), 0) << factory;
    EXPECT_TRUE(module.Calls().empty()) << factory;
  }
}

// Two rows share one driver, which combines them into a single register value.
class SingleSteps : public ClockModule {
protected:
  SingleSteps() {
    driver = Driver("HwDrvR2350aSingleSteps");
    steps = Make("SINGLE_STEPS", DIuintT, pin, driver);
    divider = Make("SYS_FRQ_DIV", DIuintT, pin, driver);
    // Both rows have to exist before the driver links. EXPECT is used since ASSERT cannot return
    // from a constructor.
    EXPECT_EQ(driver->Link(conditions), 0);
  }
  HardwareDriver* driver = nullptr;
  Property* steps = nullptr;
  Property* divider = nullptr;
};

// 100 steps at a divider of 4 are written as 25. The module is busy for the first attempt, so
// Execute returns 1 and GoAgain repeats the write: two attempts, but one entry in Writes, which
// leaves out the refused one.
TEST_F(SingleSteps, AreWrittenPerSystemFrequencyDividerUntilTheModuleIsReady) {
  steps->SetNewValue(One(100ul), conditions);
  divider->SetNewValue(One(4ul), conditions);
  module.ScriptRegisterStatus(258, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(), (ClockWrites{{258, 25}}));
  EXPECT_EQ(WriteAttempts(module, 258), 2u);
  EXPECT_EQ(worst, 0);
}

TEST_F(SingleSteps, ADividerOf0IsRefusedAndNothingIsWritten) {
  steps->SetNewValue(One(100ul), conditions);
  divider->SetNewValue(One(0ul), conditions);
  // The driver has nothing left to do and returns 0, so the error shows only in worst and in the
  // condition. The divider has to be checked before the division and before any bus call.
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(ConditionTokens(), ClockTokens{"FW_ERR_SYS_FRQ_DIV_ZERO"});
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(ClockModule, TheSelfTestWaitsForTheModule) {
  HardwareDriver* driver = Driver("HwDrvR2350aSysSelfTest");
  Property* start = Make("SET_SYS_SELFTEST", DIuintT, pin, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  start->SetNewValue(One(1ul), conditions);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(Writes(), (ClockWrites{{274, 1}}));
  // Counts the status queries. At least one is required and no exact number, so the test does not
  // depend on how often the driver polls.
  std::size_t waits = 0;
  for (const modulebus::Call& call : module.Calls())
    if (call.op == modulebus::Op::QueryExpectedStatus) ++waits;
  EXPECT_GE(waits, 1u);
  EXPECT_EQ(worst, 0);
}

// The row sits at pin 5, yet the command selects pin 1. The selection is followed by three writes
// to register 33, whose order is part of the expected result.
TEST_F(ClockModule, AutoCalibrationIsAModuleCommandOnPin1) {
  HardwareDriver* driver = Driver("HwDrvR2350StartAutoCal");
  Property* start = Make("START_AUTO_CAL", DIuintT, pin, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  start->SetNewValue(One(1ul), conditions);
  // Being busy at the pin selection holds back the whole sequence: nothing is written in Execute,
  // and GoAgain starts with the selection again.
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(), (ClockWrites{{127, 1}, {33, 0x20001}, {33, 0x30005}, {33, 0x20002}}));
  EXPECT_EQ(worst, 0);
}

// Linking is left to the tests, because one of them has to add GCLK_DIV before the driver links.
class MasterClock : public ClockModule {
protected:
  MasterClock() {
    driver = Driver("HwDrvR2350bMclk");
    period = Make("MCLK_PER", DIdoubleT, pin, driver);
  }
  HardwareDriver* driver = nullptr;
  Property* period = nullptr;
};

// The frequency is 1 divided by the period: 2.5e-9 gives 400000000 with no fraction, and 3e-9
// gives 333333333 and about 0.333. The fraction is written as the bit pattern of a float, so the
// expected value is calculated from the same double; a literal third could differ in its last
// bits. The writes of 1 and 0 to register 120 open and close the frame.
TEST_F(MasterClock, TheFrequencyIsWrittenAsIntegerAndFractionInAFrame) {
  ASSERT_EQ(driver->Link(conditions), 0);
  struct Case {
    double period;
    std::uint32_t integer;
    float fraction;
  } const cases[] = {{2.5e-9, 400000000, 0.0f}, {3e-9, 333333333, float(1 / 3e-9 - 333333333)}};
  for (const Case& c : cases) {
    bus.ClearLog();
    period->SetNewValue(One(c.period), conditions);
    EXPECT_EQ(driver->Execute(worst, conditions), 1);
    EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
    EXPECT_EQ(Writes(),
              (ClockWrites{{120, 1}, {230, c.integer}, {231, Bits(c.fraction)}, {120, 0}}));
  }
  EXPECT_EQ(worst, 0);
}

// GCLK_DIV is optional: the driver links without it in the test above, and with it one more write
// goes into the frame before it closes. The signed divider -2 is written in two's complement as
// 0xFFFFFFFE.
TEST_F(MasterClock, TheR2357GlobalClockDividerJoinsTheFrame) {
  Make("GCLK_DIV", DIintT, pin);
  ASSERT_EQ(driver->Link(conditions), 0);
  pin->FindPinProperty("GCLK_DIV")->SetNewValue(One(-2l), conditions);
  period->SetNewValue(One(2.5e-9), conditions);
  // Being busy at the opening of the frame costs one more round, so the first GoAgain still
  // returns 1. The opening appears only once in the log.
  module.ScriptRegisterStatus(120, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  EXPECT_EQ(Writes(),
            (ClockWrites{{120, 1}, {230, 400000000}, {231, 0}, {284, 0xFFFFFFFEu}, {120, 0}}));
}

// Each value fails in its own way: 0 would give an infinite frequency, an infinite period a
// frequency of 0, and NaN compares false with everything. 1e-300 is positive and finite, but its
// frequency of 1e300 does not fit in the 32-bit integer part.
TEST_F(MasterClock, APeriodThatIsNoPositiveFiniteNumberWritesNothing) {
  ASSERT_EQ(driver->Link(conditions), 0);
  for (double bad : {0.0, -2.5e-9, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), 1e-300}) {
    // Both are cleared for each value, or the error of the value before would satisfy the checks.
    // The bus log is left alone, so the check after the loop covers all five values.
    conditions.remove();
    worst = 0;
    period->SetNewValue(One(bad), conditions);
    EXPECT_EQ(driver->Execute(worst, conditions), 0) << bad;
    EXPECT_EQ(worst, 2) << bad;
    EXPECT_EQ(ConditionTokens(), ClockTokens{"FW_ERR_MCLK_PER_INVALID"}) << bad;
  }
  EXPECT_TRUE(module.Calls().empty());
}

// The rows are written in the order of the table, not by register number. For the first driver the
// values 3, 4 and 5 give {127, 5}, {120, 1}, {268, 3}, {226, 4}, {260, 5}, {120, 0}. The pin is
// selected before the frame opens.
TEST_F(ClockModule, TriggerAndExternalClockRowsAreWrittenInOneFrame) {
  struct Case {
    const char* factory;
    std::vector<std::pair<const char*, unsigned long>> rows;
  } const cases[] = {
      {"HwDrvR2350aTriggerDelFacSrc", {{"TRIG_DIV_FAC", 268}, {"DELAY", 226}, {"SOURCE", 260}}},
      {"HwDrvR2350TriggerLevels",
       {{"HIL", 135}, {"LOL", 136}, {"TERM_VOLT", 137}, {"TERM_RESIST", 192}}},
      {"HwDrvR2350ExtClock",
       {{"EXT_CLK_MULT_DER", 281},
        {"EXT_CLK_DIV_DER", 282},
        {"EXT_CLK_PER_DER", 283},
        {"SYS_DIV_FAC", 261}}}};
  for (const Case& c : cases) {
    HardwareDriver* driver = Driver(c.factory);
    // A new pin for each driver keeps its rows apart from those of the drivers before; the number
    // stays 5, so the expected selection is the same.
    Pin* at = AddPin("TRIG OUT", 5);
    std::vector<Property*> properties;
    for (const auto& row : c.rows) properties.push_back(Make(row.first, DIuintT, at, driver));
    ASSERT_EQ(driver->Link(conditions), 0) << c.factory;
    std::uint32_t value = 3;
    for (Property* p : properties)
      p->SetNewValue(One(static_cast<unsigned long>(value++)), conditions);
    bus.ClearLog();
    // The number of rounds differs with the number of rows, so GoAgain is called until it returns
    // 0. The limit on worst ends the loop when a driver reports an error.
    int again = driver->Execute(worst, conditions);
    while (again != 0 && worst < 2) again = driver->GoAgain(worst, conditions);
    ClockWrites expected{{127, 5}, {120, 1}};
    value = 3;
    for (const auto& row : c.rows) expected.push_back({row.second, value++});
    expected.push_back({120, 0});
    EXPECT_EQ(Writes(), expected) << c.factory;
  }
  EXPECT_EQ(worst, 0);
}

// SOURCE is an unsigned row that is given a name; the driver itself has to translate
// TRIGOUT_DISABLE to 2, as no handler is attached. Only this write is searched for, because the
// other two rows have no new value set here.
TEST_F(ClockModule, TheTriggerSourceIsWrittenAsTheCodeOfItsName) {
  auto* driver = new HwDrvR2350aTriggerDelFacSrc;
  Make("TRIG_DIV_FAC", DIuintT, pin, driver);
  Make("DELAY", DIfloatT, pin, driver);
  Property* source = Make("SOURCE", DIuintT, pin, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  source->SetNewValue(One(Dstring("TRIGOUT_DISABLE")), conditions);
  int again = driver->Execute(worst, conditions);
  while (again != 0 && worst < 2) again = driver->GoAgain(worst, conditions);
  const ClockWrites writes = Writes();
  ASSERT_FALSE(writes.empty());
  EXPECT_NE(std::find(writes.begin(), writes.end(), RegisterWrite{260, 2}), writes.end());
  EXPECT_EQ(worst, 0);
}

TEST_F(ClockModule, ReadOnlyStatesOnlineAndOffline) {
  Property* pll = ReadProperty("RdPropR2350PLLState", "PLL_STATE");
  Property* vxi = ReadProperty("RdPropR2350VxiFrequency", "VXI_FREQUENCY");
  // Both properties read their answer from register 272, so the value cannot tell them apart. The
  // writes do: a code to 400 selects what is read, 32831 or 32784, and then 4 goes to register 32.
  module.SetRegister(272, 1);
  for (Property* p : {pll, vxi}) {
    DataParcel value;
    EXPECT_EQ(p->GetCurrentValue(value, conditions), 0);
    EXPECT_TRUE(value[0] == DataItem(1ul)) << p->GetName().c_str();
  }
  EXPECT_EQ(Writes(), (ClockWrites{{400, 32831}, {32, 4}, {400, 32784}, {32, 4}}));
  Offline();
  // With the log cleared, the check at the end shows that the offline value 0 is given without a
  // bus call.
  bus.ClearLog();
  for (Property* p : {pll, vxi}) {
    DataParcel value;
    EXPECT_EQ(p->GetCurrentValue(value, conditions), 0);
    EXPECT_TRUE(value[0] == DataItem(0ul)) << p->GetName().c_str();
  }
  EXPECT_TRUE(module.Calls().empty());
}

// Online, the state is read from the module, and RUN_STOP decides only which register takes the
// code 32786: 401 for START_CENTRAL_MODULE and 400 for STOP_NORMAL_MODULES. Offline, the state is
// derived from RUN_STOP alone, 3 for the start and 1 for the stop of the central module.
TEST_F(ClockModule, TheRunStateFollowsRunStop) {
  Property* runStop = Make("RUN_STOP", DIstringT, pin);
  Property* run = ReadProperty("RdPropR2350RunState", "RUN_STATE");
  struct Case {
    const char* runStop;
    bool offline;
    unsigned long state;
    ClockWrites writes;
  } const cases[] = {{"STOP_NORMAL_MODULES", false, 4, {{400, 32786}, {32, 4}}},
                     {"START_CENTRAL_MODULE", false, 4, {{401, 32786}, {32, 4}}},
                     {"START_CENTRAL_MODULE", true, 3, {}},
                     {"STOP_CENTRAL_MODULE", true, 1, {}}};
  module.SetRegister(272, 4);
  for (const Case& c : cases) {
    // Nothing goes back online afterwards, so the offline rows have to come last in the table.
    if (c.offline) Offline();
    runStop->SetNewValue(One(Dstring(c.runStop)), conditions);
    bus.ClearLog();
    DataParcel value;
    EXPECT_EQ(run->GetCurrentValue(value, conditions), 0);
    EXPECT_TRUE(value[0] == DataItem(c.state)) << c.runStop;
    EXPECT_EQ(Writes(), c.writes) << c.runStop;
  }
}

TEST_F(ClockModule, DacValuesAreReadByTheirNumber) {
  Property* dac = ReadProperty("RdPropR2350DacAccess", "DAC_ACCESS");
  module.SetRegister(272, 99);
  // The parcel is input and output at once: it goes in with the DAC number 3 at index 0, and the
  // reading is added behind it at index 1. The number shows in the code written to 400, which is
  // 32810 here.
  DataParcel value = One(3ul);
  EXPECT_EQ(dac->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 2u);
  EXPECT_TRUE(value[1] == DataItem(99ul));
  EXPECT_EQ(Writes(), (ClockWrites{{400, 32810}, {32, 4}}));
}

TEST_F(ClockModule, TheExternalFrequencySwitchesTo64BitsWhenTheCountOverflows) {
  Property* frequency = ReadProperty("RdPropR2350aExtFreq", "EXT_FREQ", DIdoubleT);
  module.SetRegister(272, 10000000);
  DataParcel narrow;
  EXPECT_EQ(frequency->GetCurrentValue(narrow, conditions), 0);
  EXPECT_EQ(narrow[0].d(), 1e7);
  // The highest 32-bit count stands for an overflow and not for a frequency. The driver then takes
  // the eight-byte block, highest byte first, which holds 0x2540BE400 or 1e10.
  module.SetRegister(272, 0xFFFFFFFFu);
  AnswerBlock(module, 402, 32769, {0, 0, 0, 0x02, 0x54, 0x0B, 0xE4, 0x00});
  DataParcel wide;
  EXPECT_EQ(frequency->GetCurrentValue(wide, conditions), 0);
  EXPECT_EQ(wide[0].d(), 1e10);
  Offline();
  DataParcel offline;
  EXPECT_EQ(frequency->GetCurrentValue(offline, conditions), 0);
  EXPECT_EQ(offline[0].d(), 0.0);
}

TEST_F(ClockModule, SimpleReadOnlyRowsReadTheirRegisterAnd0Offline) {
  struct Case {
    const char* factory;
    std::uint32_t reg;
  } const cases[] = {{"RdPropR2350CalVoltage", 32768},   {"RdPropR2350ExtInState", 32781},
                     {"RdPropR2350ProbeInState", 32782}, {"RdPropR2350ProbeAcDetect", 32783},
                     {"RdPropR2350VxiFrequency", 32784}, {"RdPropR2350GetSysSelfTest", 32778}};
  // The reset value 7 differs from the register's 1 and from the offline 0, so a property that
  // gave back its reset value would fail the offline check at the end.
  const unsigned seven = 7;
  for (const Case& c : cases) {
    PropertyFactory make = FactoryRegistry::Global().FindProperty(c.factory);
    ASSERT_NE(make, nullptr) << c.factory;
    Property* property = make("STATE", DIuintT, &seven, "", 0, 0x1000);
    // These properties are anchored but not linked, so reading them must not depend on Link.
    Anchor(property, {pin});
    module.SetRegister(272, 1);
    bus.ClearLog();
    DataParcel value;
    EXPECT_EQ(property->GetCurrentValue(value, conditions), 0);
    EXPECT_EQ(Writes(), (ClockWrites{{400, c.reg}, {32, 4}})) << c.factory;
    EXPECT_EQ(property->GetKind(), kKindReadOnly);
  }
  Offline();
  PropertyFactory make = FactoryRegistry::Global().FindProperty("RdPropR2350ProbeInState");
  Property* probe = make("PROBE_IN_STATE", DIuintT, &seven, "", 0, 0x1000);
  Anchor(probe, {pin});
  DataParcel value;
  EXPECT_EQ(probe->GetCurrentValue(value, conditions), 0);
  EXPECT_TRUE(value[0] == DataItem(0ul));
}

}  // namespace
