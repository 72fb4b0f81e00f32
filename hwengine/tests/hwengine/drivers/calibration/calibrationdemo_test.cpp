// calibrationdemo_test.cpp - the demonstration clock module's calibration tables, end to end
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../descriptiondirectory.h"
#include "../../driverfixture.h"
#include "../moduleblocks.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "../../sessionconditions.h"

namespace {

using modulebus::Call;
using modulebus::Op;

// Module-wide tables are also set and read through a pin, so the tests address them by this one
// pin of the clock module.
const Dstring kClockPin("CLK1:MCLK");

// The calibration head of a board (data kind 5).
DataParcel BoardHead(const char* name) {
  // The first three texts may have at most 16 characters each; the refusal test below replaces one
  // of them with a longer text.
  return ::HeadTable(name, {"R2350B", "DE00000001", "2026-12-17", "calibrated", "line 2"});
}

// Timing limits (data kind 3): two unsigned words.
DataParcel TimingLimits() {
  // The fourth item is the count n = 2 and the fifth a bound from 0 to n. The number of values
  // that follow must equal n.
  DataParcel p;
  p.append(DataItem(Dstring("LIMITS")));
  p.append(DataItem(3ul));
  p.append(DataItem(7ul));
  p.append(DataItem(2ul));
  p.append(DataItem(0ul));
  p.append(DataItem(100000ul));
  p.append(DataItem(2500ul));
  return p;
}

// The demonstration system DEMO with its clock module CLK1 on the simulated module bus (VXI0,
// logical address 1) and its data modules offline, allocated and connected by one session.
class CalibrationOnDemo : public ::testing::Test {
protected:
  // The module is put on the bus before the system is connected to it. Reading the description and
  // allocating DEMO take place inside the admin transaction, and the connection follows after its
  // end. A failed ASSERT here keeps the test body from running on a half-built system.
  void SetUp() override {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    // The bus is shared by the whole process, so modules and log entries of an earlier test have
    // to be removed first.
    bus.Reset();
    bus.AddModule({"VXI0", 1, 4095, 698, 0, 0});
    description.Describe(
        "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } }\n",
        "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
        "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
        "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } "
        "}\n");
    ASSERT_EQ(firmware.OpenSession(session, "calibration"), 0);
    ASSERT_EQ(firmware.BeginAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ReadSystemConfiguration(description.Prefix().c_str(), session), 0)
        << Collected();
    ASSERT_EQ(firmware.AllocateSystemDynamic("DEMO", session), 0) << Collected();
    ASSERT_EQ(firmware.EndAdminTransaction(session), 0);
    ASSERT_EQ(firmware.ConnectSystem("DEMO", session), 0);
    // Connecting may write to the module; with the log emptied last, the tests count just their
    // own writes.
    bus.ClearLog();
  }
  void TearDown() override { unsetenv("VYRKESSNOBIOSVERSIONCHECKS"); }

  std::string Collected() { return TakeSessionTokenText(firmware, session); }
  // Runs one complete transaction and returns the state of its end. SetProperty is expected to
  // give 0 even for a bad table, because the refusal appears at EndTransaction. EXPECT is used
  // since ASSERT can't stand in a function that returns a value.
  ExState Set(const char* property, const DataParcel& value) {
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    EXPECT_EQ(firmware.SetProperty(property, kClockPin, value, session), 0) << Collected();
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  std::vector<Call> ComplexWrites() const { return ::ComplexWrites(clock); }

  // Members are built in this order and destroyed in reverse: the firmware goes before the clock
  // module and the registry root. The bus reference must stand above clock, whose initialiser uses
  // it.
  registry::ScopedRegistryRoot root;
  DescriptionDirectory description;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  modulebus::SimModule clock{bus, "VXI0", 1};
  FirmwareInterface firmware;
  unsigned short session = 0;
};

// Follows a table from SetProperty to the simulated module, for a head of texts and a list of
// words. The transaction must lead to exactly one block write, with the selector that belongs to
// the property name.
TEST_F(CalibrationOnDemo, ASetTableReachesTheModuleAsThePackedBlockOfItsSelector) {
  struct Case {
    const char* property;
    std::uint32_t selector;
    DataParcel table;
    unsigned kind;
  } const cases[] = {{"BOARD_CAL_HEAD", 0x1000, BoardHead("BOARD"), 5},
                     {"CAL_TIMING_LIMITS", 0x901D, TimingLimits(), 3}};
  for (const Case& c : cases) {
    bus.ClearLog();
    EXPECT_EQ(Set(c.property, c.table), 0) << Collected();
    const std::vector<Call> writes = ComplexWrites();
    ASSERT_EQ(writes.size(), 1u) << c.property;
    EXPECT_EQ(writes[0].reg, 384u);
    EXPECT_EQ(writes[0].value, c.selector);
    EXPECT_EQ(writes[0].data, Packed(c.table, c.kind));
  }
}

// The opposite way: the block is prepared in the module, and the parcel read back must equal the
// table it was packed from.
TEST_F(CalibrationOnDemo, GetPropertyReadsTheModulesBlockIntoAParcel) {
  const DataParcel table = BoardHead("FROM MODULE");
  AnswerBlock(clock, 402, 0x1000, Packed(table, 5));
  DataParcel value;
  ASSERT_EQ(firmware.GetProperty("BOARD_CAL_HEAD", kClockPin, value, 0, session), 0) << Collected();
  EXPECT_TRUE(Same(value, table));
}

TEST_F(CalibrationOnDemo, ARefusedTableWritesNothingAndLaterCommandsStillGo) {
  DataParcel broken = BoardHead("BOARD");
  // Item 5 is the first text of the head, after name, kind, size and two numbers.
  // SEVENTEEN_LETTERS has 17 characters, one above the limit of 16.
  broken[5] = DataItem(Dstring("SEVENTEEN_LETTERS"));
  EXPECT_EQ(Set("BOARD_CAL_HEAD", broken), 2);
  const std::string tokens = Collected();
  EXPECT_NE(tokens.find("FWFW_INVALID_CAL_TABLE"), std::string::npos) << tokens;
  EXPECT_TRUE(ComplexWrites().empty());
  // A refused transaction must not block the session. A command through another property still
  // ends with 0 and reaches register 34.
  DataParcel fabrication;
  fabrication.append(DataItem(Dstring("CLEAR_EEPROM")));
  EXPECT_EQ(Set(".FAB_CMD", fabrication), 0) << Collected();
  EXPECT_EQ(clock.Register(34), 0x40006u);
}

}  // namespace
