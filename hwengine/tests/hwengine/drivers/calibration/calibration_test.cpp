// calibration_test.cpp - calibration properties, handlers and drivers on the simulated module bus
#include "drivers/calibration/calibrationdrivers.h"
#include "drivers/calibration/calibrationhandlers.h"
#include "drivers/calibration/calibrationproperties.h"
#include "drivers/calibration/calselectortables.h"
#include "drivers/calibration/checkcaltable.h"

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "../moduleblocks.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/propertyanchor.h"

namespace {

using modulebus::Call;
using modulebus::Op;
using modulebus::RegisterWrite;
using BlockBytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// A table head (kind 5) as a parcel.
DataParcel HeadTable(const char* name = "HEAD") {
  // The leading :: reaches the shared two-argument builder; without it the lookup would stop at
  // this function, which takes a single argument.
  return ::HeadTable(name, {"A", "B", "C", "a longer text", "the last text"});
}

// A list of two floats (kind 4).
DataParcel FloatList(unsigned long kind = 4) {
  // Seven items: name, kind, size word, the count n = 2, a bound that may not exceed n, then the n
  // values. The last item is a float, so the list carries no selector until WithSelector adds one.
  DataParcel p;
  p.append(DataItem(Dstring("LIST")));
  p.append(DataItem(kind));
  p.append(DataItem(7ul));
  p.append(DataItem(2ul));
  p.append(DataItem(1ul));
  p.append(DataItem(0.5f));
  p.append(DataItem(-2.0f));
  return p;
}

// Tables that CheckCalTable takes but no block layout holds: a curve of integers (kind 9)
// and a matrix of integers (kind 11), one point each.
DataParcel IntegerTable(unsigned long kind) {
  // With n = 1 a curve gives 12 items: three of head, n, three words, n + 3 = 4 floats and one
  // cell. A matrix with n = m = 1 gives 15, because m, a second bound and one more float come in.
  // The loops must follow this layout or CheckCalTable refuses the parcel.
  const bool matrix = kind == 11;
  DataParcel p;
  p.append(DataItem(Dstring("INTEGERS")));
  p.append(DataItem(kind));
  p.append(DataItem(0ul));
  p.append(DataItem(1ul));                                               // n
  if (matrix) p.append(DataItem(1ul));                                   // m
  for (int k = 0; k < (matrix ? 4 : 3); ++k) p.append(DataItem(0ul));    // bounds, words
  for (int k = 0; k < (matrix ? 5 : 4); ++k) p.append(DataItem(0.25f));  // floats
  p.append(DataItem(-5l));                                               // the integer cell
  return p;
}

// The table is taken by value, so the caller's parcel keeps its items. The selector must come
// last: the table drivers take it from the end and pack what stands before it.
DataParcel WithSelector(DataParcel table, unsigned long selector) {
  table.append(DataItem(selector));
  return table;
}

// Gives the tests one pin with number 3 and its RUN_STOP property. Changing RUN_STOP switches the
// command set: 402 reads and 384 writes while the central module is stopped, 403 and 385 while it
// runs.
class Calibration : public NetworkFixture {
protected:
  Calibration() {
    // The member initialisers have already made the pin when this body runs. RUN_STOP is anchored
    // here so that it is in place before a test links a property or driver that depends on it.
    runStop = Anchor(new Property("RUN_STOP", DIstringT, "STOP_NORMAL_MODULES", "", 0, 0), {pin});
  }

  template <class Made, class... Table>
  Made* Make(const char* name, PropertyHandler* handler, HardwareDriver* driver,
             unsigned short flags, Table... table) {
    // The trailing arguments go on to the constructor, so classes with a selector table receive
    // it, and those that take the selector from the parcel are made without one.
    auto* property = new Made(name, DIuintT, nullptr, "", 0, flags, table...);
    Anchor(property, {pin}, handler, driver);
    return property;
  }
  void CentralModuleRuns() {
    runStop->SetNewValue(One(Dstring("START_CENTRAL_MODULE")), conditions);
  }
  void Answer(unsigned long command, unsigned long selector, const BlockBytes& bytes) {
    AnswerBlock(module, command, selector, bytes);
  }
  // The :: is needed because this member hides the free function of the same name.
  std::vector<Call> ComplexWrites() const { return ::ComplexWrites(module); }

  Pin* pin = AddPin("Q", 3);
  Property* runStop = nullptr;
  ExState worst = 0;
};

// The property name picks the selector and the data kind from the board's table at Link; the read
// then asks for that selector and unpacks the reply by that kind.
TEST_F(Calibration, ModuleWideBlocksAreReadBySelectorAndUnpackedByKind) {
  struct Case {
    const char* name;
    std::uint32_t selector;
    DataParcel table;
    unsigned kind;
  } const cases[] = {{"BOARD_CAL_HEAD", 0x1000, HeadTable(), 5},
                     {"CAL_MISC_FLOAT", 0x9006, FloatList(), 4}};
  for (const Case& c : cases) {
    auto* property =
        Make<PinIndependentCalParcelProperty>(c.name, nullptr, nullptr, 0x1000, kBoardCalibration);
    ASSERT_EQ(property->Link(conditions), 0);
    EXPECT_EQ(property->GetReadSelector(), c.selector);
    EXPECT_EQ(property->GetDataKind(), c.kind);
    // The log is emptied and the reply prepared before the read, because the write check below
    // compares the whole log and the module answers the next block read.
    bus.ClearLog();
    Answer(402, c.selector, Packed(c.table, c.kind));
    // The item put in beforehand shows that the read appends to the caller's parcel and does not
    // replace its content.
    DataParcel value = One(Dstring("kept"));
    EXPECT_EQ(property->GetCurrentValue(value, conditions), 0);
    // A module-wide read selects no pin, so register 127 is absent from the list.
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{402, c.selector}, {32, 4}})) << c.name;
    DataParcel expected = One(Dstring("kept"));
    expected.append(c.table);
    EXPECT_TRUE(Same(value, expected)) << c.name;
  }
  EXPECT_EQ(conditions.length(), 0u);
}

// Two separate reasons for a failed Link: a name the selector table lacks, and a property that is
// not tied to a pin. The conditions are not cleared in between, so the last check also fixes their
// order.
TEST_F(Calibration, PropertiesNeedTheirNameInTheSelectorTableAndAnAnchor) {
  auto* unknown = Make<PinIndependentCalParcelProperty>("NOT_A_TABLE", nullptr, nullptr, 0x1000,
                                                        kBoardCalibration);
  EXPECT_EQ(unknown->Link(conditions), 2);
  auto* loose = new PinDependentCalParcelProperty("FRONT_CAL_HEAD", DIuintT, nullptr, "", 0, 0x1000,
                                                  kFrontEndCalibration);
  // Adding the property to the system without Anchor leaves it with no pin, although its name is
  // in the front-end table.
  system.AddProperty(loose);
  EXPECT_EQ(loose->Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), (Strings{"FW_ERR_UNDEFINED_PROPERTY", "FW_SYSTEM_STARTUP_ERR"}));
}

// The pin number must go to register 127 before the block command, because the command word
// carries the selector alone.
TEST_F(Calibration, PerPinBlocksSelectThePinAndUse403WhileTheCentralModuleRuns) {
  auto* property = Make<PinDependentCalParcelProperty>("CAL_R2316B_FAB_DESKEW", nullptr, nullptr,
                                                       0x1000, kR2316BFamilyCalibration);
  ASSERT_EQ(property->Link(conditions), 0);
  for (bool running : {false, true}) {
    // RUN_STOP changes after Link, and the next read already uses 403. The command is therefore
    // chosen at each read and not fixed when the property is linked.
    if (running) CentralModuleRuns();
    const unsigned long command = running ? 403 : 402;
    bus.ClearLog();
    Answer(command, 0x40010202, Packed(FloatList(), 4));
    DataParcel value;
    EXPECT_EQ(property->GetCurrentValue(value, conditions), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {command, 0x40010202}, {32, 4}}));
    EXPECT_TRUE(Same(value, FloatList()));
  }
}

// Here the caller names the table: the parcel passed in holds the selector and comes back holding
// the table. The kind is not known beforehand, so it has to come from the block itself.
TEST_F(Calibration, TablesReadTheSelectorOfTheRequestAndTheirKindFromTheBlock) {
  auto* property = Make<PinDependentCTabParcelProperty>("CAL_TABLE", nullptr, nullptr, 0x1000);
  ASSERT_EQ(property->Link(conditions), 0);
  for (bool running : {false, true}) {
    if (running) CentralModuleRuns();
    const unsigned long command = running ? 403 : 402;
    bus.ClearLog();
    Answer(command, 0x9007, Packed(FloatList(), 4));
    DataParcel value = One(0x9007ul);
    EXPECT_EQ(property->GetCurrentValue(value, conditions), 0);
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {command, 0x9007}, {32, 4}}));
    // The selector of the request is gone from the answer, unlike the item kept by the module-wide
    // read.
    EXPECT_TRUE(Same(value, FloatList()));
  }
  EXPECT_EQ(conditions.length(), 0u);
}

// An empty request and a text in place of the selector are refused alike. A reply of 17 bytes is
// too short to give the kind. In each case the caller gets its request back unchanged.
TEST_F(Calibration, ATableReadWithoutSelectorOrWithoutKindWordAppendsNothing) {
  auto* property = Make<PinDependentCTabParcelProperty>("CAL_TABLE", nullptr, nullptr, 0x1000);
  ASSERT_EQ(property->Link(conditions), 0);
  struct Case {
    DataParcel request;
    BlockBytes reply;
    const char* token;
  } const cases[] = {{DataParcel(), BlockBytes(), "FWFW_CAL_TABLE_NO_SELECTOR"},
                     {One(Dstring("DESKEW")), BlockBytes(), "FWFW_CAL_TABLE_NO_SELECTOR"},
                     {One(0x9007ul), BlockBytes(17, 0), "FWFW_CAL_TABLE_REPLY_TOO_SHORT"}};
  for (const Case& c : cases) {
    conditions.remove();
    // An empty reply marks the cases that are to fail on the request, so no block is prepared for
    // them.
    if (!c.reply.empty()) Answer(402, 0x9007, c.reply);
    DataParcel value = c.request;
    EXPECT_EQ(property->GetCurrentValue(value, conditions), 2);
    EXPECT_EQ(ConditionTokens(), Strings{c.token});
    EXPECT_TRUE(Same(value, c.request));
  }
}

// After Reset the record is empty with flags 0x1000 and has ten items with 0x3000 or 0x0000. The
// property is first set to a list of seven items, so a length of ten can't be the old value left
// in place.
TEST_F(Calibration, ResetRefillsTheEmptyRecordUnlessTheTableIsNotStored) {
  struct Case {
    unsigned short flags;
    unsigned long items;
  } const cases[] = {{0x1000, 0}, {0x3000, 10}, {0x0000, 10}};
  for (const Case& c : cases) {
    auto* property = Make<PinIndependentCalParcelProperty>("BOARD_CAL_HEAD", nullptr, nullptr,
                                                           c.flags, kBoardCalibration);
    ASSERT_EQ(property->Link(conditions), 0);
    property->SetNewValue(FloatList(), conditions);
    property->Reset();
    EXPECT_EQ(property->GetValueState(), kStateReset);
    EXPECT_EQ(property->GetValueParcel().length(), c.items) << c.flags;
  }
}

class CalibrationHandlers : public Calibration {};

// CheckCalTable accepts the two integer tables, as the first lines establish. Their refusal by the
// handlers below thus comes from the missing block layout and not from a broken parcel; the lone
// float covers the broken one.
TEST_F(CalibrationHandlers, CheckTheTableAndRefuseKindsWithoutABlockLayout) {
  ASSERT_EQ(CheckCalTable(IntegerTable(9), conditions), 0);
  ASSERT_EQ(CheckCalTable(IntegerTable(11), conditions), 0);
  struct Case {
    DataParcel table;
    ExState result;
  } const cases[] = {{DataParcel(), 0},    {FloatList(), 0},      {HeadTable(), 0},
                     {IntegerTable(9), 2}, {IntegerTable(11), 2}, {One(1.0f), 2}};
  for (bool table : {false, true}) {
    // The cast gives both branches of the conditional the common base type; two pointers to
    // different handler classes would not otherwise agree.
    PropertyHandler* handler = table ? static_cast<PropertyHandler*>(new PinDependentCTabPropHdlr)
                                     : new PinDependentCalPropHdlr;
    Property* property = Make<ParcelProperty>("CAL_TABLE", handler, nullptr, 0x1000);
    EXPECT_EQ(handler->Link(conditions), 0);
    for (const Case& c : cases) {
      conditions.remove();
      // For the table handler the selector follows the table. The empty case then becomes a parcel
      // with just the selector, which still passes.
      property->SetNewValue(table ? WithSelector(c.table, 0x9007) : c.table, conditions);
      EXPECT_EQ(handler->Validate(conditions), c.result) << c.table.length();
      EXPECT_EQ(ConditionTokens(), c.result == 0 ? Strings{} : Strings{"FWFW_INVALID_CAL_TABLE"});
    }
  }
  EXPECT_EQ(PinIndependentCalPropHdlr().GetLevel(), 0);
}

class CalibrationDrivers : public Calibration {};

// An empty record writes nothing. A busy module makes Execute return 1, which asks the caller for
// GoAgain, and the same block is then sent once more.
TEST_F(CalibrationDrivers, ModuleWideTablesArePackedAndWrittenUntilTheModuleIsReady) {
  auto* driver = new PinIndependentCalHwDriver(kBoardCalibration);
  Property* property = Make<PinIndependentCalParcelProperty>("BOARD_CAL_HEAD", nullptr, driver,
                                                             0x1000, kBoardCalibration);
  ASSERT_EQ(driver->Link(conditions), 0);
  EXPECT_EQ(driver->GetWriteSelector(), 0x1000u);
  // With flags 0x1000 Reset leaves no items in the record, so the driver has nothing to pack.
  property->Reset();
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_TRUE(ComplexWrites().empty());
  property->SetNewValue(HeadTable(), conditions);
  module.ScriptStatus({modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  const std::vector<Call> writes = ComplexWrites();
  // The log holds both the attempt that met the busy status and the repeat. Each must carry the
  // complete block, since the driver starts the write over.
  ASSERT_EQ(writes.size(), 2u);
  for (const Call& call : writes) {
    EXPECT_EQ(call.reg, 384u);
    EXPECT_EQ(call.value, 0x1000u);
    EXPECT_EQ(call.data, Packed(HeadTable(), 5));
  }
  EXPECT_EQ(worst, 0);
}

// The driver works in two steps, pin selection and then the block. A busy status at the first must
// hold back the second, or the table could go to the pin selected before.
TEST_F(CalibrationDrivers, PerPinTablesSelectThePinFirstAndUse385WhileTheCentralModuleRuns) {
  auto* driver = new PinDependentCalHwDriver(kFrontEndCalibration);
  Property* property = Make<PinDependentCalParcelProperty>("DESKEW1_CAL_TABLE", nullptr, driver,
                                                           0x1000, kFrontEndCalibration);
  ASSERT_EQ(driver->Link(conditions), 0);
  property->SetNewValue(FloatList(), conditions);
  module.ScriptRegisterStatus(127, {modulebus::kStatusBusy});
  EXPECT_EQ(driver->Execute(worst, conditions), 1);
  EXPECT_TRUE(ComplexWrites().empty());
  // RUN_STOP changes between the two passes, and the block goes out with 385. The command is
  // chosen when the block is written, not when Execute begins.
  CentralModuleRuns();
  EXPECT_EQ(driver->GoAgain(worst, conditions), 0);
  // The selection refused by the busy module does not appear in Writes, so one entry remains from
  // two attempts.
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}}));
  const std::vector<Call> writes = ComplexWrites();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].reg, 385u);
  EXPECT_EQ(writes[0].value, 0x9007u);
  EXPECT_EQ(writes[0].data, Packed(FloatList(), 4));
}

// The selector is used for the command and then left out of the block: the expected bytes are
// those of the list without its added item.
TEST_F(CalibrationDrivers, TableDriversTakeSelectorAndKindFromTheParcel) {
  auto* driver = new PinDependentCTabHwDriver;
  Property* property = Make<PinDependentCTabParcelProperty>("CAL_TABLE", nullptr, driver, 0x1000);
  ASSERT_EQ(driver->Link(conditions), 0);
  property->SetNewValue(WithSelector(FloatList(), 0x40010219), conditions);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  CentralModuleRuns();
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  const std::vector<Call> writes = ComplexWrites();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].reg, 384u);
  EXPECT_EQ(writes[1].reg, 385u);
  for (const Call& call : writes) {
    EXPECT_EQ(call.value, 0x40010219u);
    EXPECT_EQ(call.data, Packed(FloatList(), 4));
  }
  // The pin is selected again on the second run; the driver does not rely on the selection left by
  // the first.
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {127, 3}}));
  EXPECT_EQ(worst, 0);
}

// Execute returns 0 for each refusal because a repeat would not help; the failure is told by the
// worst state of 2 and by one condition.
TEST_F(CalibrationDrivers, NoEmptyOrUnselectedBlockReachesTheModule) {
  struct Case {
    DataParcel value;
    const char* token;
  } const cases[] = {{WithSelector(IntegerTable(9), 0x9007), "FWFW_INVALID_CAL_TABLE"},
                     {FloatList(), "FWFW_CAL_TABLE_NO_SELECTOR"},
                     {DataParcel(), "FWFW_CAL_TABLE_NO_SELECTOR"}};
  auto* driver = new PinDependentCTabHwDriver;
  Property* property = Make<PinDependentCTabParcelProperty>("CAL_TABLE", nullptr, driver, 0x1000);
  ASSERT_EQ(driver->Link(conditions), 0);
  for (const Case& c : cases) {
    conditions.remove();
    // Both the conditions and the worst state start afresh, so a 2 left by the previous case can't
    // satisfy this one.
    worst = 0;
    property->SetNewValue(c.value, conditions);
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(worst, 2);
    EXPECT_EQ(ConditionTokens(), Strings{c.token});
  }
  EXPECT_TRUE(ComplexWrites().empty());
}

// The driver is hung on a plain Property where it needs the parcel class. Link returns 2, and the
// message names both the driver class and the property, which is what makes a wrong setup
// traceable.
TEST_F(CalibrationDrivers, LinkNeedsAParcelPropertyAndRunStop) {
  auto* driver = new PinDependentCalHwDriver(kFrontEndCalibration);
  Anchor(new Property("FRONT_CAL_HEAD", DIuintT, nullptr, "", 0, 0x1000), {AddPin("~Q", 4)},
         nullptr, driver);
  EXPECT_EQ(driver->Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_SYSTEM_STARTUP_ERR"});
  EXPECT_NE(std::string(conditions[0].message.c_str())
                .find("wrong property instance PinDependentCalHwDriver, Property<FRONT_CAL_HEAD>"),
            std::string::npos);
}

}  // namespace
