// commondemo_test.cpp - run/stop, multiplexer, pulse form and sequencer lists end to end on the demonstration system
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "../demoonbus.h"
#include "../../networkfixture.h"
#include "hwengine/transactions/transactionengine.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "modulebus/module_bus.h"
#include "../../sessionconditions.h"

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

  DemoTokens CollectedTokens() { return TakeSessionTokens(firmware, session); }
  double Value(const char* property, const char* pin) {
    DataParcel value;
    if (firmware.GetProperty(property, pin, value, 0, session) != 0 || value.length() != 1) return -1;
    const DataItem& item = value[0];
    if (item.ValueType() == DIuintT) return static_cast<double>(item.u());
    if (item.ValueType() == DIfloatT) return item.f();
    if (item.ValueType() == DIdoubleT) return item.d();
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
  // The last float written into a generator register while the module's pin 1 (GEN1 Q) was
  // selected, or kNotWritten.
  static constexpr float kNotWritten = -1.0f;
  float LastFloatWritten(unsigned long reg) const {
    unsigned long selected = 0;
    float value = kNotWritten;
    for (const RegisterWrite& write : module.Writes()) {
      if (write.reg == 127) selected = write.value;
      if (write.reg != reg || selected != 1) continue;
      const std::uint32_t word = write.value;
      std::memcpy(&value, &word, sizeof value);
    }
    return value;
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

TEST_F(CommonDriversOnDemo, ASequencerListReachesTheModuleAsItsBlockAndReadsBack) {
  DataParcel words;
  for (const unsigned long word : {0x0102ul, 0x0304ul, 0xffffful}) words.append(DataItem(word));
  ASSERT_EQ(Set("SEQ_INSTRUCTIONS", kDemoGeneratorPin, words), 0) << Collected();
  std::vector<Call> blocks;
  for (const Call& call : generator.Calls())
    if (call.op == Op::WriteComplex) blocks.push_back(call);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].reg, 384u);
  EXPECT_EQ(blocks[0].value, 0x8000u);
  const std::vector<std::uint8_t> block = {0, 3, 1, 2, 3, 4, 0xff, 0xff};
  EXPECT_EQ(blocks[0].data, block);

  // The module answers the block it holds; the read-back gives the words again.
  generator.OnCommand(402, 0x8005, {{}, {}, {block}, {}});
  DataParcel read;
  ASSERT_EQ(firmware.GetProperty("SEQ_INSTRUCTIONS", kDemoGeneratorPin, read, 0, session), 0)
      << Collected();
  ASSERT_EQ(read.length(), 3u);
  EXPECT_EQ(read[0].u(), 0x0102u);
  EXPECT_EQ(read[1].u(), 0x0304u);
  EXPECT_EQ(read[2].u(), 0xffffu);
}

TEST_F(CommonDriversOnDemo, DelayAndDutyCycleOfAGigabitGeneratorPinReachItsDelayRegisters) {
  const double offset = Value("DELAY_OFFSET", kDemoGeneratorPin);
  const double channelPeriod = Value("PERIOD", kDemoGeneratorPin) / Value("GAMUX", kDemoGeneratorPin);
  ASSERT_GT(channelPeriod, 0.0);
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetProperty("FORMat", kDemoGeneratorPin, One(1ul), session), 0) << Collected();
  ASSERT_EQ(firmware.SetProperty("DELay", kDemoGeneratorPin, One(3e-9f), session), 0);
  ASSERT_EQ(firmware.SetProperty("DCYCle", kDemoGeneratorPin, One(25.0f), session), 0);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0) << Collected();

  // The R2316A's width follows the duty cycle of its channel period.
  const float width = static_cast<float>(channelPeriod * 25.0 / 100);
  EXPECT_FLOAT_EQ(static_cast<float>(Value("WIDTh", kDemoGeneratorPin)), width);
  // The leading edge at the delay, the trailing edge a width later, both behind the offset.
  const float leading = static_cast<float>(3e-9 + offset);
  const float trailing = static_cast<float>(static_cast<double>(3e-9f) + width + offset);
  EXPECT_FLOAT_EQ(static_cast<float>(Value("DEL1", kDemoGeneratorPin)), leading);
  EXPECT_FLOAT_EQ(static_cast<float>(Value("DEL2", kDemoGeneratorPin)), trailing);
  EXPECT_FLOAT_EQ(LastFloatWritten(225), leading);
  EXPECT_FLOAT_EQ(LastFloatWritten(226), trailing);
}

TEST_F(CommonDriversOnDemo, AWidthSetOnAGigabitGeneratorPinIsTakenAndChangesNothing) {
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetProperty("FORMat", kDemoGeneratorPin, One(1ul), session), 0) << Collected();
  ASSERT_EQ(firmware.SetProperty("DCYCle", kDemoGeneratorPin, One(25.0f), session), 0);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0) << Collected();
  const double width = Value("WIDTh", kDemoGeneratorPin);
  const double trailing = Value("DEL2", kDemoGeneratorPin);
  ASSERT_GT(width, 0.0);

  bus.ClearLog();
  ASSERT_EQ(Set("WIDTh", kDemoGeneratorPin, One(static_cast<float>(width * 2))), 0) << Collected();
  EXPECT_EQ(Value("WIDTh", kDemoGeneratorPin), width);
  EXPECT_EQ(Value("DCYCle", kDemoGeneratorPin), 25.0);
  EXPECT_EQ(Value("DEL2", kDemoGeneratorPin), trailing);
  // The trailing-edge register, if written again, gets the same edge.
  const float rewritten = LastFloatWritten(226);
  if (rewritten != kNotWritten) {
    EXPECT_FLOAT_EQ(rewritten, static_cast<float>(trailing));
  }
}

// DEMO whose data module is an R2396A with its four R2393A front ends: a width set there is
// the width of the pulse.
class WidthOnAnR2396A : public CommonDriversOnDemo {
protected:
  void SetUp() override { Build(nullptr, "GEN1", "R2396A", 705); }
};

TEST_F(WidthOnAnR2396A, AWidthAndADelaySetOnAGeneratorPinReachItsDelayRegisters) {
  const double offset = Value("DELAY_OFFSET", kDemoGeneratorPin);
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetProperty("FORMat", kDemoGeneratorPin, One(1ul), session), 0) << Collected();
  ASSERT_EQ(firmware.SetProperty("DELay", kDemoGeneratorPin, One(3e-9f), session), 0);
  ASSERT_EQ(firmware.SetProperty("WIDTh", kDemoGeneratorPin, One(2e-9f), session), 0);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0) << Collected();

  const float leading = static_cast<float>(3e-9 + offset);
  const float trailing = static_cast<float>(static_cast<double>(3e-9f) + 2e-9f + offset);
  EXPECT_FLOAT_EQ(static_cast<float>(Value("WIDTh", kDemoGeneratorPin)), 2e-9f);
  EXPECT_FLOAT_EQ(static_cast<float>(Value("DEL1", kDemoGeneratorPin)), leading);
  EXPECT_FLOAT_EQ(static_cast<float>(Value("DEL2", kDemoGeneratorPin)), trailing);
  EXPECT_FLOAT_EQ(LastFloatWritten(225), leading);
  EXPECT_FLOAT_EQ(LastFloatWritten(226), trailing);
}

}  // namespace
