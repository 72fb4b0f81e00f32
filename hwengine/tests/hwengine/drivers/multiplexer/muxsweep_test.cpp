// muxsweep_test.cpp - the multiplexer's deskew tables and output delay sweep with the module
#include "drivers/multiplexer/muxdeskewdrivers.h"
#include "hwengine/drivers/muxdeskewtable.h"
#include "hwengine/drivers/outputdelaysweep.h"

#include "../../driverfixture.h"
#include "../moduleblocks.h"
#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/hardwaredriver.h"

namespace {

using TokenList = std::vector<std::string>;
using Sweep = PinDependentPropertyR2313OutpDelSwe;

// A table block of kind 4: name, 4, 0, the count twice, the values.
DataParcel DeskewTable(const char* name, std::initializer_list<float> values) {
  // The values start at item 5: two values a and b give name, 4, 0, 2, 2, a, b. Four values make
  // nine items.
  DataParcel table;
  table.append(DataItem(Dstring(name)));
  const auto count = static_cast<unsigned long>(values.size());
  for (unsigned long item : {4ul, 0ul, count, count}) table.append(DataItem(item));
  for (float value : values) table.append(DataItem(value));
  return table;
}

// The run state and the product name are rows of their own because the tables depend on them: the
// run state picks the command that reads a table, and the product decides whether the module has
// the doubler tables. Tests change them with Hold.
class MuxTables : public PinHandlerFixture {
protected:
  MuxTables() {
    runStop = Text("RUN_STOP", "STOP_NORMAL_MODULES");
    product = Text("PRODNO", "FE_R2313B");
  }
  // The row is linked but not reset, which leaves the test time to script the module's answer
  // before it calls Reset.
  PinDependentParcelPropertyR2313aMuxDeskewTable* Table(const char* name,
                                                       PropertyHandler* handler = nullptr,
                                                       HardwareDriver* driver = nullptr) {
    auto* table = new PinDependentParcelPropertyR2313aMuxDeskewTable(name, DIuintT, nullptr, "", 0,
                                                                     0x1000);
    Anchor(table, {pin}, handler, driver);
    EXPECT_EQ(table->Link(conditions), 0);
    return table;
  }
  std::vector<modulebus::Call> BlockReads() const {
    std::vector<modulebus::Call> reads;
    for (const modulebus::Call& call : module.Calls())
      if (call.op == modulebus::Op::ReadBlock) reads.push_back(call);
    return reads;
  }

  Property *runStop, *product;
};

TEST_F(MuxTables, OfflineTheTablesAreTheModulesStandardTables) {
  // The offline path has to be set before the tables are reset, otherwise they would ask the
  // module.
  instrument.SetIoPathToken(IoPathOffline, 1);
  auto* inputs = Table("MUX_DESKEW_INPUTS");
  inputs->Reset();
  // GetTableValue counts the values from 0 and leaves out the five leading items. The standard
  // input table rises by 1 ps per input, so value 5 is 5 ps.
  EXPECT_FLOAT_EQ(inputs->GetTableValue(5), 5e-12f);
  EXPECT_FLOAT_EQ(inputs->GetTableValue(15), 15e-12f);
  auto* clock = Table("MUX_DESKEW_EXT_CLK");
  clock->Reset();
  EXPECT_TRUE(Same(clock->GetValueParcel(),
                   DeskewTable("MuxDskExtClk", {2.5e-11f, 2.4390243e-11f, 3e-11f, 3e-11f})));
  // The standard table counts as a reset too, although nothing was read.
  EXPECT_EQ(clock->GetValueState(), kStateReset);
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(MuxTables, AResetReadsTheTableOfThePinWithTheRunStateCommand) {
  const DataParcel stored = DeskewTable("MuxDskIntClk", {2e-9f, 4e-9f, 1e-11f, 2e-11f});
  auto* table = Table("MUX_DESKEW_INT_CLK");
  // The answer is scripted under 402, the command used while the run state is STOP_NORMAL_MODULES.
  AnswerBlock(module, 402, 0x40010416, Packed(stored, 4));
  table->Reset();
  EXPECT_TRUE(Same(table->GetValueParcel(), stored));
  // The first write is register 127, ahead of the others.
  EXPECT_EQ(Writes().front(), (modulebus::RegisterWrite{127, 1}));

  // With the central module started the same table is read with command 403, so an answer under
  // 402 would not serve here. The new values 1 to 4 show that this read took place.
  Hold(runStop, DataItem(Dstring("START_CENTRAL_MODULE")));
  AnswerBlock(module, 403, 0x40010416, Packed(DeskewTable("MuxDskIntClk", {1, 2, 3, 4}), 4));
  table->Reset();
  EXPECT_FLOAT_EQ(table->GetTableValue(3), 4.0f);

  // An unreadable or short module block leaves the table as it was.
  bus.FailNext(modulebus::Op::ReadBlock, "no answer", 3);
  table->Reset();
  EXPECT_FLOAT_EQ(table->GetTableValue(3), 4.0f);
  std::vector<std::uint8_t> shortBlock = Packed(DeskewTable("MuxDskIntClk", {9, 9, 9, 9}), 4);
  // Six bytes less leave the block with fewer values than its counts announce. None of the 9s may
  // replace value 3, which stays at 4.
  shortBlock.resize(shortBlock.size() - 6);
  AnswerBlock(module, 403, 0x40010416, shortBlock);
  table->Reset();
  EXPECT_FLOAT_EQ(table->GetTableValue(3), 4.0f);
}

TEST_F(MuxTables, TheR2313AHasNoDoublerTables) {
  // This replaces the fixture's FE_R2313B before the driver is linked and the table is reset.
  Hold(product, DataItem(Dstring("FE_R2313")));
  HardwareDriver* driver = new HwDrvR2313aMuxDeskewTable;
  auto* table = Table("MUX_DESKEW_INT_CLK_FREQ_DOUBLER_ON", nullptr, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  table->Reset();
  EXPECT_TRUE(Same(table->GetValueParcel(),
                   DeskewTable("MuxDskIntClkFDO", {2.2727273e-11f, 2.2222222e-11f, 0, 0})));
  EXPECT_TRUE(module.Calls().empty());
  // Set takes a single item and marks the row as changed; SetNewValue then puts the whole table in
  // its place. Even so the driver must write nothing for this product.
  Set(table, DataItem(0ul));
  table->SetNewValue(DeskewTable("MuxDskIntClkFDO", {1, 2, 3, 4}), conditions);
  ExState worst = 0;
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_TRUE(ComplexWrites(module).empty());
}

TEST_F(MuxTables, AChangedTableIsCheckedAndWritten) {
  auto* check = new PropHdlrR2313aMuxDeskewTable;
  HardwareDriver* driver = new HwDrvR2313aMuxDeskewTable;
  auto* table = Table("MUX_DESKEW_EXT_CLK_FREQ_DOUBLER_ON", check, driver);
  ASSERT_EQ(driver->Link(conditions), 0);
  // The same table serves as the module's answer and as the new value, so the written bytes can be
  // compared with the ones read.
  const DataParcel written = DeskewTable("MuxDskExtClkFDO", {1e-9f, 2e-9f, 3e-11f, 4e-11f});
  AnswerBlock(module, 402, 0x4001042B, Packed(written, 4));
  table->Reset();
  // The reset has read from the module; without clearing the log, the check for no calls would
  // fail.
  bus.ClearLog();
  ExState worst = 0;
  EXPECT_EQ(driver->Execute(worst, conditions), 0);  // as the module holds it after the reset
  EXPECT_TRUE(module.Calls().empty());
  // The mark set here makes the driver write, although the table equals the one that was read.
  Set(table, DataItem(0ul));
  table->SetNewValue(written, conditions);
  EXPECT_EQ(Validate(*check), 0);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 0);
  const auto writes = ComplexWrites(module);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].reg, 384u);
  // Reading and writing use the same table command, and the data are packed the same way in both
  // directions.
  EXPECT_EQ(writes[0].value, 0x4001042Bu);
  EXPECT_EQ(writes[0].data, Packed(written, 4));

  DataParcel broken = written;
  // Without item 1 the kind is gone and everything behind it moves forward by one, so the block no
  // longer has the layout of a table.
  broken.remove(1);
  table->SetNewValue(broken, conditions);
  EXPECT_EQ(Validate(*check), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_INVALID_CAL_TABLE"});
}

// The sweep rows at the pin with the clock generator.
class MuxSweep : public MuxTables {
protected:
  // The base constructor has already made the run state and product rows. The rows are linked
  // first, then the handlers, then the drivers that work on them.
  MuxSweep() {
    mode = Make("OUTPUT_DELAY_SWEEP_MODE", DIuintT, 0ul, modeHandler);
    clock = Make("CLK_GEN", DIuintT, 0ul);
    const float zero = 0.0f;
    sweep = static_cast<Sweep*>(Anchor(
        new Sweep("OUTPUT_DELAY_SWEEP", DIfloatT, &zero, "", 0, 0x3000), {pin}, handler, driver));
    prom = Anchor(new PinDependentPropertyR2313OutpDelSweProm("OUTPUT_DELAY_SWEEP_PROM", DIuintT,
                                                              nullptr, "", 0, 0x1000),
                  {pin}, nullptr, promDriver);
    EXPECT_EQ(sweep->Link(conditions), 0);
    EXPECT_EQ(prom->Link(conditions), 0);
    // The casts give both elements the one type that a braced list in a for loop needs.
    for (PropertyHandler* h : {static_cast<PropertyHandler*>(handler),
                               static_cast<PropertyHandler*>(modeHandler)})
      EXPECT_EQ(h->Link(conditions), 0);
    for (HardwareDriver* d : {static_cast<HardwareDriver*>(driver),
                              static_cast<HardwareDriver*>(promDriver)})
      EXPECT_EQ(d->Link(conditions), 0);
  }
  float Current() {
    DataParcel value;
    EXPECT_EQ(sweep->GetCurrentValue(value, conditions), 0);
    // An empty answer becomes -1, far away from any sweep value used here, which are fractions of
    // a second below a few nanoseconds.
    return value.length() == 1 ? value[0].f() : -1.0f;
  }
  void SetSweep(float value) {
    Set(sweep, DataItem(value));
  }
  // The floats of the one sweep block written.
  std::vector<float> WrittenSweep() {
    std::vector<float> values;
    const auto writes = ComplexWrites(module);
    // No write or more than one gives an empty list, so the comparison in the test fails instead
    // of looking at the wrong block.
    if (writes.size() != 1) return values;
    DataParcel block;
    ConditionList ignored;
    DecodeModuleData(block, writes[0].data.data(), static_cast<int>(writes[0].data.size()), 4,
                     ignored);
    // Skips the name, the 4, the 0 and the two counts. The rest is the three pending values
    // followed by the three stored ones.
    for (unsigned long k = 5; k < block.length(); ++k) values.push_back(block[k].f());
    return values;
  }

  // Handlers and drivers are made by the initializers because the constructor body passes them to
  // Make and Anchor.
  PropHdlrR2313aOutpDelSwe* handler = new PropHdlrR2313aOutpDelSwe;
  PropHdlrR2313aOutDelSweepMode* modeHandler = new PropHdlrR2313aOutDelSweepMode;
  HwDrvR2313aOutpDelSwe* driver = new HwDrvR2313aOutpDelSwe;
  HwDrvR2313aOutpDelSweProm* promDriver = new HwDrvR2313aOutpDelSweProm;
  Property *mode, *clock, *prom;
  Sweep* sweep;
};

TEST_F(MuxSweep, EachModeAndClockKeepsItsSlotThroughCommitAndRollback) {
  // Mode and clock choose one of three slots. Mode 0 starts at 3 ps; in mode 1 clock 3 uses the
  // internal slot at 100 ps and clock 6 the external one at -100 ps.
  EXPECT_FLOAT_EQ(Current(), 3e-12f);
  Hold(mode, DataItem(1ul));
  Hold(clock, DataItem(3ul));
  EXPECT_FLOAT_EQ(Current(), 1e-10f);
  Begin();
  SetSweep(5e-10f);
  // Setting the value in mode 1 leaves the pending mode 0 slot at 0, not at the 3 ps that were
  // current there.
  EXPECT_FLOAT_EQ(sweep->GetPending(Sweep::kMode0), 0.0f);  // a new mode 1 value
  sweep->Commit();
  EXPECT_FLOAT_EQ(Current(), 5e-10f);
  // The commit changed the internal slot; the external one still has its starting value.
  Hold(clock, DataItem(6ul));
  EXPECT_FLOAT_EQ(Current(), -1e-10f);

  // The 700 ps are dropped by the rollback and the pending value is the committed -100 ps again.
  sweep->SetNewValue(One(7e-10f), conditions);
  sweep->Rollback();
  EXPECT_FLOAT_EQ(sweep->GetPending(Sweep::kExternalClock), -1e-10f);
  Hold(clock, DataItem(9ul));  // no slot
  DataParcel value;
  // A clock without a slot is no error when reading: the call succeeds and the parcel stays empty.
  EXPECT_EQ(sweep->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(value.length(), 0u);
  EXPECT_EQ(sweep->SetNewValue(DataParcel(), conditions), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_WRONG_NUMBER_OF_ITEMS"});
}

TEST_F(MuxSweep, TheRangeDependsOnTheMode) {
  Begin();
  // Mode 0 allows 200 ps and mode 1 allows 2 ns to either side, limits included. In mode 2 even a
  // full second passes.
  struct Case {
    unsigned long mode;
    float value;
    ExState result;
  } const cases[] = {{0, 2e-10f, 0}, {0, 2.1e-10f, 2}, {0, -2.1e-10f, 2},
                     {1, 2e-9f, 0},  {1, 2.1e-9f, 2},  {1, -2e-9f, 0}, {2, 1.0f, 0}};
  for (const Case& c : cases) {
    Set(mode, DataItem(c.mode));
    SetSweep(c.value);
    EXPECT_EQ(Validate(*handler), c.result) << c.mode << " " << c.value;
  }
  Set(mode, DataItem(1ul));
  SetSweep(2.1e-9f);
  // ASSERT ends the test if nothing was refused, since the next check reads the first condition.
  ASSERT_EQ(Validate(*handler), 2);
  EXPECT_EQ(std::string(static_cast<const ConditionList&>(conditions)[0].message.c_str()),
            "The receive delay sweep 2.1ns of DG1:IN is outside -2ns to 2ns");
}

TEST_F(MuxSweep, ANewClockSourceInModeOneTakesTheSlotsPendingValue) {
  Hold(mode, DataItem(1ul));
  Begin();
  // The sweep itself is not set. Validating takes the -100 ps of the external slot as its new
  // value and marks it as changed, so that its driver has something to write.
  Set(clock, DataItem(6ul));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(sweep->NewValue().f(), -1e-10f);
  EXPECT_TRUE(MarkedChanged(sweep));
}

TEST_F(MuxSweep, ANewModeBringsTheSweepIn) {
  Begin();
  // The mode's own handler marks the sweep as changed, although the test sets no sweep value.
  Set(mode, DataItem(1ul));
  EXPECT_EQ(Validate(*modeHandler), 0);
  EXPECT_TRUE(MarkedChanged(sweep));
}

TEST_F(MuxSweep, TheResetReadsTheModulesSweepBlock) {
  // Of six values the first three are the slots' values and the last three the stored ones; three
  // values serve as both. A wrong name or a value out of range, such as 2.1 ns for the internal
  // clock, sets all slots to 0, including those whose values were in range.
  struct Case {
    const char* name;
    DataParcel block;
    std::vector<float> committed, stored;
  } const cases[] = {
      {"six values", DeskewTable("Out Del Sweep", {1e-10f, 1e-9f, -1e-9f, 2e-11f, 2e-10f, 3e-10f}),
       {1e-10f, 1e-9f, -1e-9f}, {2e-11f, 2e-10f, 3e-10f}},
      {"three values", DeskewTable("Out Del Sweep", {1e-10f, 1e-9f, -1e-9f}),
       {1e-10f, 1e-9f, -1e-9f}, {1e-10f, 1e-9f, -1e-9f}},
      {"another name", DeskewTable("Out Del Swoop", {1e-10f, 1e-9f, -1e-9f}), {0, 0, 0}, {0, 0, 0}},
      {"internal out of range", DeskewTable("Out Del Sweep", {1e-10f, 2.1e-9f, -1e-9f}), {0, 0, 0},
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    AnswerBlock(module, 402, 0x4001041F, Packed(c.block, 4));
    sweep->Reset();
    for (Sweep::Slot slot : {Sweep::kMode0, Sweep::kInternalClock, Sweep::kExternalClock}) {
      // The slot serves as index into the expected values, so the lists follow the order mode 0,
      // internal clock, external clock.
      EXPECT_FLOAT_EQ(sweep->GetPending(slot), c.committed[slot]) << c.name;
      EXPECT_FLOAT_EQ(sweep->GetStored(slot), c.stored[slot]) << c.name;
    }
    // The mode row is at 0 here, and the reset value is that of the mode 0 slot.
    EXPECT_EQ(sweep->ResetValue(), DataItem(c.committed[0])) << c.name;
    EXPECT_EQ(sweep->GetValueState(), kStateReset) << c.name;
  }
  // A good block first gives the internal slot 1 ns. A failed read then has to keep it, unlike a
  // block that arrives but is refused, which sets the slots to 0.
  AnswerBlock(module, 402, 0x4001041F, Packed(DeskewTable("Out Del Sweep", {1e-10f, 1e-9f, 0}), 4));
  sweep->Reset();
  bus.FailNext(modulebus::Op::ReadBlock, "no answer", 3);
  sweep->Reset();
  EXPECT_FLOAT_EQ(sweep->GetPending(Sweep::kInternalClock), 1e-9f);
}

TEST_F(MuxSweep, TheDriverWritesPendingAndStoredValuesAndThePromDriverBurnsThem) {
  // Three values fill both halves, so the stored mode 0 value starts at 3 ps.
  AnswerBlock(module, 402, 0x4001041F,
              Packed(DeskewTable("Out Del Sweep", {3e-12f, 1e-10f, -1e-10f}), 4));
  sweep->Reset();
  bus.ClearLog();
  ExState worst = 0;
  EXPECT_EQ(driver->Execute(worst, conditions), 0);  // as the module holds it after the reset
  EXPECT_TRUE(module.Calls().empty());
  Begin();
  SetSweep(1e-10f);
  EXPECT_EQ(driver->Execute(worst, conditions), 0);
  // Item 0 is the new pending value; item 3, the stored one, still has 3 ps, because setting the
  // sweep does not store it.
  EXPECT_EQ(WrittenSweep(), (std::vector<float>{1e-10f, 1e-10f, -1e-10f, 3e-12f, 1e-10f, -1e-10f}));
  EXPECT_EQ(ComplexWrites(module)[0].reg, 384u);
  sweep->Commit();

  bus.ClearLog();
  // Storing copies the slots as soon as the row is set, before its driver runs. The commit above
  // comes first, so that the 100 ps are what is stored.
  Set(prom, DataItem(0ul));  // store
  EXPECT_FLOAT_EQ(sweep->GetStored(Sweep::kMode0), 1e-10f);
  EXPECT_EQ(promDriver->Execute(worst, conditions), 0);
  EXPECT_EQ(worst, 0);
  // After storing, both halves of the block are equal.
  EXPECT_EQ(WrittenSweep(), (std::vector<float>{1e-10f, 1e-10f, -1e-10f, 1e-10f, 1e-10f, -1e-10f}));
  // The two writes to register 34 stand between two writes to register 33, and their order is
  // checked.
  EXPECT_EQ(Writes(), (std::vector<modulebus::RegisterWrite>{
                          {127, 1}, {33, 0x20001}, {34, 0x40001}, {34, 0x40003}, {33, 0x20002}}));
}

TEST_F(MuxSweep, TheStoredValuesAreRecalledIntoTheSweep) {
  Begin();
  // 50 ps are committed without being stored, so they differ from the stored 3 ps and the recall
  // can be seen.
  SetSweep(5e-11f);
  sweep->Commit();
  // The recall acts at once on the current and the pending value and marks the sweep as changed,
  // so that its driver writes the recalled value.
  Set(prom, DataItem(1ul));  // recall the standard stored values
  EXPECT_FLOAT_EQ(Current(), 3e-12f);
  EXPECT_FLOAT_EQ(sweep->GetPending(Sweep::kMode0), 3e-12f);
  EXPECT_TRUE(MarkedChanged(sweep));
  EXPECT_EQ(prom->SetNewValue(DataParcel(), conditions), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_WRONG_NUMBER_OF_ITEMS"});
}

}  // namespace
