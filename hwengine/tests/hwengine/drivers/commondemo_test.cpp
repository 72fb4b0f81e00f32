// commondemo_test.cpp - run/stop and the group multiplexer end to end on the demonstration system
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "demoonbus.h"
#include "hwengine/firmwareinterface.h"
#include "modulebus/module_bus.h"

namespace {

using modulebus::Call;
using modulebus::Op;
using modulebus::RegisterWrite;
using DemoWrites = std::vector<RegisterWrite>;
using DemoTokens = std::vector<std::string>;

const char* const kDemoClockPin = "CLK1:MCLK";
const char* const kDemoGeneratorPin = "GEN1:GENERATOR1 Q";

// DEMO with the clock module CLK1 (logical address 1) and the generator module GEN1 (an
// R2318A with a generator and an analyzer front end, logical address 2) on the simulated
// module bus, allocated and connected by one session.
class CommonDriversOnDemo : public DemoOnBus {
protected:
  void SetUp() override { Build(nullptr, "GEN1"); }

  DemoTokens CollectedTokens() {
    ConditionList list;
    firmware.GetConditionList(list, session);
    return Tokens(list);
  }
  double Value(const char* property, const char* pin) {
    DataParcel value;
    if (firmware.GetProperty(property, pin, value, 0, session) != 0 || value.length() != 1) return -1;
    const DataItem& item = value[0];
    if (item.ValueType() == DIuintT) return static_cast<double>(item.u());
    if (item.ValueType() == DIfloatT) return item.f();
    return -1;
  }
  Dstring Text(const char* property, const char* pin) {
    DataParcel value;
    if (firmware.GetProperty(property, pin, value, 0, session) != 0 || value.length() != 1 ||
        value[0].ValueType() != DIstringT)
      return Dstring("");
    return value[0].s();
  }
  // The module's calls of one kind after its first write of `value` into `reg`.
  static std::size_t CallsAfterWrite(const modulebus::SimModule& module, unsigned long reg,
                                     std::uint32_t value, Op op) {
    const std::vector<Call> calls = module.Calls();
    auto write = std::find_if(calls.begin(), calls.end(), [&](const Call& call) {
      return call.op == Op::WriteRegister && call.reg == reg && call.value == value;
    });
    return static_cast<std::size_t>(
        std::count_if(write, calls.end(), [op](const Call& call) { return call.op == op; }));
  }
  static DemoWrites WritesTo(const modulebus::SimModule& module, unsigned long reg) {
    DemoWrites found;
    for (const RegisterWrite& write : module.Writes())
      if (write.reg == reg) found.push_back(write);
    return found;
  }

  modulebus::SimModule& generator = module;
};

TEST_F(CommonDriversOnDemo, StartingTheCentralModuleRunsTheClockAndWaitsForIt) {
  ASSERT_EQ(Set("RUN_STOP", kDemoClockPin, One(Dstring("START_CENTRAL_MODULE"))), 0) << Collected();
  EXPECT_EQ(WritesTo(clock, 32), (DemoWrites{{32, 3}}));
  EXPECT_GE(CallsAfterWrite(clock, 32, 3, Op::QueryExpectedStatus), 1u);
  EXPECT_TRUE(WritesTo(generator, 32).empty()) << "a data module takes no central command";

  bus.ClearLog();
  ASSERT_EQ(Set("RUN_STOP", kDemoClockPin, One(Dstring("STOP_NORMAL_MODULES"))), 0) << Collected();
  EXPECT_TRUE(WritesTo(clock, 32).empty()) << "the master takes no normal command";
  EXPECT_EQ(WritesTo(generator, 32), (DemoWrites{{32, 1}}));
  EXPECT_GE(CallsAfterWrite(generator, 32, 1, Op::QueryExpectedStatus), 1u);

  // Arming reaches both.
  bus.ClearLog();
  ASSERT_EQ(Set("RUN_STOP", kDemoClockPin, One(5ul)), 0) << Collected();
  EXPECT_EQ(WritesTo(clock, 32), (DemoWrites{{32, 2}}));
  EXPECT_EQ(WritesTo(generator, 32), (DemoWrites{{32, 2}}));
}

TEST_F(CommonDriversOnDemo, AGroupMultiplexerChangeIsCheckedDerivedAndWritten) {
  // A connected channel counts as used: its multiplexer is no longer adjusted but checked.
  ASSERT_EQ(Set("TERMINAL", kDemoGeneratorPin, One(Dstring("DATA1"))), 0) << Collected();
  EXPECT_EQ(Value("CHANNEL_USED", kDemoGeneratorPin), 1.0);
  bus.ClearLog();
  ASSERT_EQ(Set("GAMUX", kDemoGeneratorPin, One(2.0f)), 0) << Collected();
  const double multiplexer = Value("MUX1", kDemoGeneratorPin);
  EXPECT_EQ(multiplexer, 2.0 * Value("SMUX", kDemoClockPin));
  // The first multiplexer transaction puts every pin into normal delay mode, then selects the
  // group's first pin and writes the derived multiplexer in one frame.
  const DemoWrites writes = generator.Writes();
  const DemoWrites preparation = {{127, 1}, {32, 0x10080}, {127, 2}, {32, 0x10080},
                                  {127, 3}, {32, 0x10080}, {127, 4}, {32, 0x10080}};
  ASSERT_GT(writes.size(), preparation.size() + 3);
  EXPECT_EQ(DemoWrites(writes.begin(), writes.begin() + 8), preparation);
  EXPECT_EQ(DemoWrites(writes.begin() + 8, writes.begin() + 11),
            (DemoWrites{{127, 1}, {120, 1}, {260, static_cast<std::uint32_t>(multiplexer)}}));
  EXPECT_EQ(writes.back(), (RegisterWrite{120, 0}));

  // Beyond the front end's range: refused, nothing written, the factor stays.
  bus.ClearLog();
  ASSERT_EQ(Set("GAMUX", kDemoGeneratorPin, One(4.0f)), 0) << Collected();
  EXPECT_EQ(WritesTo(generator, 260).front(),
            (RegisterWrite{260, static_cast<std::uint32_t>(2 * multiplexer)}));

  bus.ClearLog();
  EXPECT_EQ(Set("GAMUX", kDemoGeneratorPin, One(64.0f)), 2);
  EXPECT_EQ(CollectedTokens(), DemoTokens{"FW_MUX_MULT_RANGE"});
  EXPECT_TRUE(WritesTo(generator, 260).empty());
  EXPECT_EQ(Value("GAMUX", kDemoGeneratorPin), 4.0);
  EXPECT_EQ(Value("MUX1", kDemoGeneratorPin), 2 * multiplexer);
}

TEST_F(CommonDriversOnDemo, AFailedTransactionLeavesRunStopAtItsResetValue) {
  ASSERT_EQ(Set("RUN_STOP", kDemoClockPin, One(Dstring("START_CENTRAL_MODULE"))), 0);
  EXPECT_EQ(Text("RUN_STOP", kDemoClockPin), Dstring("START_CENTRAL_MODULE"));
  ASSERT_EQ(Set("TERMINAL", kDemoGeneratorPin, One(Dstring("DATA1"))), 0) << Collected();
  // The multiplexer of the connected channel is refused, and with it the whole transaction.
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetProperty("RUN_STOP", kDemoClockPin, One(Dstring("ARM_ALL_MODULES")),
                                 session),
            0);
  ASSERT_EQ(firmware.SetProperty("GAMUX", kDemoGeneratorPin, One(64.0f), session), 0);
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 2);
  EXPECT_EQ(Text("RUN_STOP", kDemoClockPin), Dstring("STOP_NORMAL_MODULES"));
}

}  // namespace
