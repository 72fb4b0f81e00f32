// deskew_test.cpp - deskew limits, zero-point deskew read-back and the gigabit deskew driver
#include "drivers/deskew/deskewlimits.h"
#include "drivers/deskew/deskewzeropoint.h"

#include <cstring>
#include <memory>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"

namespace {

using modulebus::Call;
using modulebus::Op;
using modulebus::RegisterWrite;
using BlockBytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// A calibration table of `size` bytes with the big-endian float at byte 24.
BlockBytes DeskewTable(float deskew, std::size_t size = 40) {
  // Each byte first gets its own index, so a driver that moves or changes a neighbour of the float
  // is noticed. The float takes bytes 24 to 27, high byte first: 1.0 is stored as 3F 80 00 00. A
  // table under 28 bytes has no room for it and keeps the plain filling.
  BlockBytes bytes(size);
  for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k);
  if (size >= 28) {
    const std::uint32_t word = Bits(deskew);
    for (int k = 0; k < 4; ++k) bytes[24 + k] = static_cast<std::uint8_t>(word >> (24 - 8 * k));
  }
  return bytes;
}

class Deskew : public NetworkFixture {
protected:
  // The value is set at once, so the property is not left in its initial state when a driver reads
  // it.
  Property* Float(const char* name, float value = 0.0f) {
    Property* property = FloatProperty(name, {pin});
    property->SetNewValue(One(value), conditions);
    return property;
  }
  void Answer(unsigned long command, unsigned long selector, const BlockBytes& bytes) {
    AnswerBlock(module, command, selector, bytes);
  }
  std::vector<Call> ComplexWrites() const { return ::ComplexWrites(module); }

  Pin* pin = AddPin("0102003", 3);
  ExState worst = 0;
};

// The limits belong to the handler class and not to the property name: 2.5e-8 passes the cable
// handler and fails the gigabit one, both on DESKEW_CABLE. The accepted values lie exactly on the
// bounds.
TEST_F(Deskew, LimitsPerHandlerIncludeTheirBounds) {
  struct Case {
    std::unique_ptr<DeskewLimitHandler> (*make)();
    const char* property;
    float value;
    const char* token;  // null: accepted
  };
  auto cable = [] { return std::unique_ptr<DeskewLimitHandler>(new PropHdlrDeskewCable); };
  auto giga = [] { return std::unique_ptr<DeskewLimitHandler>(new PropHdlrDeskewGigaCable); };
  auto zero = [] { return std::unique_ptr<DeskewLimitHandler>(new PropHdlrDeskew0); };
  const Case cases[] = {{+cable, "DESKEW_CABLE", 2.5e-8f, nullptr},
                        {+cable, "DESKEW_CABLE", -2.5e-8f, nullptr},
                        {+cable, "DESKEW_CABLE", 2.6e-8f, "FW_ERR_DESKEW_CABLE"},
                        {+giga, "DESKEW_CABLE", 2e-8f, nullptr},
                        {+giga, "DESKEW_CABLE", 2.5e-8f, "FW_ERR_DESKEW_CABLE"},
                        {+zero, "DESKEW_0", -3e-9f, nullptr},
                        {+zero, "DESKEW_0", 3e-9f, nullptr},
                        {+zero, "DESKEW_0", -3.1e-9f, "FW_ERR_DESKEW_0"}};
  for (const Case& c : cases) {
    // The property is given a raw pointer, so the unique_ptr must let go of the handler or it
    // would delete it at the end of this statement.
    PropertyHandler* handler = c.make().release();
    Property* property = FloatProperty(c.property, {pin}, handler);
    ASSERT_EQ(handler->Link(conditions), 0);
    // Cleared after Link, so that the tokens compared below come from setting and validating the
    // value.
    conditions.remove();
    property->SetNewValue(One(c.value), conditions);
    EXPECT_EQ(handler->Validate(conditions), c.token == nullptr ? 0 : 2) << c.value;
    EXPECT_EQ(ConditionTokens(), c.token == nullptr ? Strings{} : Strings{c.token});
  }
}

TEST_F(Deskew, ARefusalNamesTheValueTheLimitsAndThePin) {
  auto* handler = new PropHdlrDeskewGigaCable;
  Property* property = FloatProperty("DESKEW_CABLE", {pin}, handler);
  ASSERT_EQ(handler->Link(conditions), 0);
  property->SetNewValue(One(2.5e-8f), conditions);
  ASSERT_EQ(handler->Validate(conditions), 2);
  const std::string message = conditions[0].message.c_str();
  const std::string pinName = handler->GetShortPinName().c_str();
  // An empty name would be found in every message, and the search below would then prove nothing.
  ASSERT_FALSE(pinName.empty());
  for (const std::string& part : {std::string("2.5E-08"), std::string("-2E-08"), pinName})
    EXPECT_NE(message.find(part), std::string::npos) << message;
}

// Main delay 1 selects table 36871, while 0 and 2 select 36872. The command is 403 just for
// START_CENTRAL_MODULE; START_NORMAL_MODULES keeps 402. The two choices are independent of each
// other.
TEST_F(Deskew, ZeroPointReadsUseMainDelayAndRunStop) {
  struct Case {
    unsigned long mainDelay;
    const char* runStop;
    std::uint32_t command, subCode;
  } const cases[] = {{1, "STOP_NORMAL_MODULES", 402, 36871},
                     {2, "START_CENTRAL_MODULE", 403, 36872},
                     {0, "START_NORMAL_MODULES", 402, 36872}};
  Property* mainDelay = Anchor(new Property("MAIN_DELAY", DIuintT, nullptr, "", 0, 0), {pin});
  Property* runStop =
      Anchor(new Property("RUN_STOP", DIstringT, "STOP_NORMAL_MODULES", "", 0, 0), {pin});
  const float zero = 0.0f;
  auto* deskew = new RdPropDeskew0("DESKEW_0", DIfloatT, &zero, "", 0, 0x1000);
  Anchor(deskew, {pin});
  ASSERT_EQ(deskew->Link(conditions), 0);
  // The property is linked once and both settings change afterwards, so each read has to take
  // their current values.
  for (const Case& c : cases) {
    mainDelay->SetNewValue(One(c.mainDelay), conditions);
    runStop->SetNewValue(One(Dstring(c.runStop)), conditions);
    bus.ClearLog();
    Answer(c.command, c.subCode, DeskewTable(1.25e-9f));
    DataParcel value;
    EXPECT_EQ(deskew->GetCurrentValue(value, conditions), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {c.command, c.subCode}, {32, 4}}));
    ASSERT_EQ(value.length(), 1u);
    // Exact comparison is right here: the float passes through the table as bits, without
    // arithmetic that could round it.
    EXPECT_EQ(value[0].f(), 1.25e-9f);
  }
  EXPECT_EQ(conditions.length(), 0u);
}

// This class has its table fixed by the factory name, whose suffix 40010203 is the code in
// hexadecimal. It links without a MAIN_DELAY property, as no choice between tables is left.
TEST_F(Deskew, GigabitReadsTakeTheTableCodeAndAnswer0ForAShortTable) {
  Anchor(new Property("RUN_STOP", DIstringT, "STOP_NORMAL_MODULES", "", 0, 0), {pin});
  PropertyFactory make = FactoryRegistry::Global().FindProperty("RdPropGigaDeskew0_40010203");
  ASSERT_NE(make, nullptr);
  const float zero = 0.0f;
  auto* deskew = static_cast<RdPropGigaDeskew0*>(make("DESKEW_0", DIfloatT, &zero, "", 0, 0x1000));
  Anchor(deskew, {pin});
  EXPECT_EQ(deskew->GetTableCode(), 0x40010203u);
  ASSERT_EQ(deskew->Link(conditions), 0);
  // A table of 27 bytes ends one byte before the float does. The read still succeeds and gives 0.
  for (const auto& [table, expected] :
       {std::pair{DeskewTable(-2e-10f), -2e-10f}, std::pair{DeskewTable(1.0f, 27), 0.0f}}) {
    Answer(402, 0x40010203, table);
    DataParcel value;
    EXPECT_EQ(deskew->GetCurrentValue(value, conditions), 0);
    ASSERT_EQ(value.length(), 1u);
    EXPECT_EQ(value[0].f(), expected);
  }
}

class GigaDeskewDriver : public Deskew {
protected:
  // Both properties are anchored before the driver is linked, and the log is emptied last. ASSERT
  // can't be used in a constructor, so a factory that isn't found leaves the driver null, which
  // the first test checks.
  GigaDeskewDriver() {
    DriverFactory make = FactoryRegistry::Global().FindDriver("HwDrvGigaDeskew0_40010004");
    driver = make != nullptr ? static_cast<HwDrvGigaDeskew0*>(make()) : nullptr;
    const float zero = 0.0f;
    deskew = Anchor(new Property("DESKEW_0", DIfloatT, &zero, "", 0, 0), {pin}, nullptr, driver);
    delay = Float("DEL1");
    if (driver != nullptr) {
      EXPECT_EQ(driver->Link(conditions), 0);
    }
    bus.ClearLog();
  }
  // The register writes of a full run with the delay written last.
  std::vector<RegisterWrite> FullRun(float first, float del) const {
    // The first three writes select the pin and read the table. The table is written back after
    // them as a complex write, which this list does not contain. Register 225 comes last and
    // twice: first a shifted delay, then the real one, so the module ends with the value of DEL1.
    return {{127, 3},      {402, 0x40010004},  {32, 4},
            {33, 0x20001}, {34, 0x40001},      {34, 0x40003},
            {33, 0x20002}, {225, Bits(first)}, {225, Bits(del)}};
  }

  HwDrvGigaDeskew0* driver = nullptr;
  Property* deskew = nullptr;
  Property* delay = nullptr;
};

// The shifted delay is 1e-9 away from DEL1: above it for 5e-10 and 1e-9, below it for 2e-9, which
// gives 1e-9. Register 225 thus changes its value even though DEL1 itself is the same as before.
TEST_F(GigaDeskewDriver, StoresTheNewDeskewInTheTableAndRewritesTheDelay) {
  // The shifted values are written as float sums, because Writes compares bits and a rounded
  // literal could differ in the last one.
  struct Case {
    float del, first;
  } const cases[] = {{5e-10f, 5e-10f + 1e-9f}, {2e-9f, 2e-9f - 1e-9f}, {1e-9f, 1e-9f + 1e-9f}};
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->GetTableCode(), 0x40010004u);
  for (const Case& c : cases) {
    bus.ClearLog();
    delay->SetNewValue(One(c.del), conditions);
    deskew->SetNewValue(One(-1.5e-9f), conditions);
    Answer(402, 0x40010004, DeskewTable(7.0f));
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(Writes(), FullRun(c.first, c.del)) << c.del;
    const std::vector<Call> blocks = ComplexWrites();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].reg, 384u);
    EXPECT_EQ(blocks[0].value, 0x40010004u);
    // Outside bytes 24 to 27 the block must equal the one read: the driver changes the deskew and
    // returns the remaining table as it was.
    EXPECT_EQ(blocks[0].data, DeskewTable(-1.5e-9f));
  }
  EXPECT_EQ(worst, 0);
}

// A reset property causes no bus access at all. When pin selection meets a busy module, GoAgain
// begins with the selection again and then does the complete run.
TEST_F(GigaDeskewDriver, AResetDeskewWritesNothingAndABusyModuleStartsAgain) {
  deskew->Reset();
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_TRUE(module.Calls().empty());
  deskew->SetNewValue(One(1e-9f), conditions);
  delay->SetNewValue(One(2e-9f), conditions);
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_TRUE(Writes().empty());
  Answer(402, 0x40010004, DeskewTable(0.0f));
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  // The shift goes down here: 2e-9 - 1e-9 gives exactly 1e-9, as doubling a float is free of
  // rounding.
  EXPECT_EQ(Writes(), FullRun(1e-9f, 2e-9f));
}

// A property read can answer 0 for a short table, but the driver would have to write the table
// back, so it refuses. The run stops after the read, with neither a block write nor a change of
// registers 33, 34 and 225.
TEST_F(GigaDeskewDriver, AShortTableIsNeitherWrittenBackNorStored) {
  deskew->SetNewValue(One(1e-9f), conditions);
  Answer(402, 0x40010004, DeskewTable(0.0f, 27));
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_ERR_DESKEW_TABLE_TOO_SHORT"});
  EXPECT_TRUE(ComplexWrites().empty());
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {402, 0x40010004}, {32, 4}}));
}

// Registers 33 and 225 come after the block write and depend on its success. WriteAttempts also
// counts writes the module did not take, so zero shows that the driver did not even try.
TEST_F(GigaDeskewDriver, AFailedTableWriteEndsTheSequence) {
  deskew->SetNewValue(One(1e-9f), conditions);
  Answer(402, 0x40010004, DeskewTable(0.0f));
  bus.FailNext(Op::WriteComplex, "bus fault");
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 2);
  EXPECT_EQ(WriteAttempts(module, 33), 0u);
  EXPECT_EQ(WriteAttempts(module, 225), 0u);
}

}  // namespace
