// periodroad_test.cpp - a system period from the client to the clock module's registers
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../frameworkfixture.h"
#include "../modelfixture.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"

namespace {

using modulebus::RegisterWrite;
using Strings = std::vector<std::string>;
using Writes = std::vector<RegisterWrite>;

constexpr const char* kClock = "CLK1:MCLK";
constexpr const char* kTriggerOut = "CLK1:TRIG OUT";

// The writes in a fixed order: drivers of one transaction take their turns in no fixed order.
Writes Sorted(Writes writes) {
  std::sort(writes.begin(), writes.end(), [](const RegisterWrite& a, const RegisterWrite& b) {
    return std::pair(a.reg, a.value) < std::pair(b.reg, b.value);
  });
  return writes;
}

// The clock module on the simulated module bus of the demonstration system (two R2318A data
// modules, so at most a multiplexer factor of 64, and "SMUX" 16 and "TRIGMUX" 0.25 after reset).
class PeriodRoad : public FrameworkFixture {
protected:
  void SetUp() override { ASSERT_TRUE(StartWithClockOnBus()); }

  // One firmware transaction of the sets on the clock signal; the clock module's writes.
  ExState Transaction(const std::vector<std::pair<const char*, DataParcel>>& sets) {
    modulebus::Bus::Shared().ClearLog();
    ExState state = firmware.BeginTransaction(session);
    for (const auto& [property, value] : sets)
      state = std::max(state, firmware.SetProperty(property, kClock, value, session));
    state = std::max(state, firmware.EndTransaction(VcRcNewRecord, session));
    firmware.GetConditionList(conditions, session);
    return state;
  }
  Writes ClockWrites() const {
    return Sorted(modulebus::Bus::Shared().Module("VXI0", 1).Writes());
  }
};

// The master clock frame: integer part and single-precision fraction of the frequency.
Writes MasterClockFrame(double period) {
  const double frequency = 1 / period;
  const float fraction = static_cast<float>(frequency - std::floor(frequency));
  std::uint32_t bits;
  std::memcpy(&bits, &fraction, sizeof bits);
  return {{120, 1}, {230, static_cast<std::uint32_t>(frequency)}, {231, bits}, {120, 0}};
}

// The external clock rows and the system divider, and the trigger rows, each in its frame.
Writes ChainFrames(std::uint32_t systemDivider, std::uint32_t triggerDivider) {
  return {{127, 1}, {120, 1}, {281, 1}, {282, 1},   {283, 1},        {261, systemDivider},
          {120, 0}, {127, 5}, {120, 1}, {268, triggerDivider}, {226, 0}, {260, 1}, {120, 0}};
}

Writes Joined(std::initializer_list<Writes> parts) {
  Writes all;
  for (const Writes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return Sorted(all);
}

struct ChainCase {
  const char* name;
  std::vector<std::pair<const char*, DataParcel>> sets;
  Writes writes;
  std::vector<std::pair<const char*, double>> clock;  // values read back at the clock signal
  double triggerDivider;
};

class PeriodChain : public PeriodRoad, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(PeriodChain, APeriodWritesTheDerivedDividerChainAndReadsBack) {
  const ChainCase& c = GetParam();
  ASSERT_EQ(Transaction(c.sets), 0) << testing::PrintToString(ConditionTokens());
  EXPECT_EQ(ClockWrites(), c.writes);
  for (const auto& [property, value] : c.clock)
    EXPECT_NEAR(Value(property, kClock), value, value * 1e-9) << property;
  EXPECT_EQ(Value("TRIG_DIV_FAC", kTriggerOut), c.triggerDivider);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodChain,
    ::testing::Values(
        // 20 ns: sequencer 16 x 2^3; the master clock period stays 2.5 ns (no frame).
        ChainCase{"Period20ns",
                  {{"PERIOD", One(2e-8)}},
                  Joined({{{262, 128}}, ChainFrames(8, 32)}),
                  {{"FREQUENCY", 5e7},
                   {"SEQ_DIV_FAC", 128},
                   {"SYS_DIV_FAC", 8},
                   {"MCLK_PER", 2.5e-9},
                   {"SYS_FRQ_DIV", 1}},
                  32},
        // 30 ns: the master clock runs at 1.875 ns.
        ChainCase{"Period30ns",
                  {{"PERIOD", One(3e-8)}},
                  Joined({{{262, 256}}, ChainFrames(16, 64), MasterClockFrame(1.875e-9)}),
                  {{"FREQUENCY", 1 / 3e-8},
                   {"SEQ_DIV_FAC", 256},
                   {"SYS_DIV_FAC", 16},
                   {"MCLK_PER", 1.875e-9}},
                  64},
        // 1 ns needs multiplexer 32 and halves the system frequency: the single steps follow;
        // the sequencer divider stays 16.
        ChainCase{"Period1nsMultiplexer32",
                  {{"SMUX", One(32ul)}, {"PERIOD", One(1e-9)}},
                  Joined({{{258, 0}}, ChainFrames(1, 2), MasterClockFrame(2e-9)}),
                  {{"FREQUENCY", 1e9},
                   {"SMUX", 32},
                   {"SYS_FRQ_DIV", 2},
                   {"SEQ_DIV_FAC", 16},
                   {"SYS_DIV_FAC", 1},
                   {"MCLK_PER", 2e-9}},
                  2},
        // The frequency decides when it is set alone; the period follows it.
        ChainCase{"Frequency50MHz",
                  {{"FREQUENCY", One(5e7)}},
                  Joined({{{262, 128}}, ChainFrames(8, 32)}),
                  {{"PERIOD", 2e-8}, {"SEQ_DIV_FAC", 128}},
                  32}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(PeriodRoad, APeriodOutOfRangeWritesNothingAndRollsBack) {
  ASSERT_EQ(Transaction({{"PERIOD", One(2e-8)}}), 0);
  // Below 16 / 16 x 1.5 ns.
  EXPECT_EQ(Transaction({{"PERIOD", One(1e-9)}}), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_ERR_SYS_PERIOD_RANGE"});
  EXPECT_TRUE(ClockWrites().empty());
  EXPECT_DOUBLE_EQ(Value("PERIOD", kClock), 2e-8);
  EXPECT_DOUBLE_EQ(Value("FREQUENCY", kClock), 5e7);
  EXPECT_DOUBLE_EQ(Value("SEQ_DIV_FAC", kClock), 128);
}

TEST_F(PeriodRoad, ClockGenerationAndTheStartStopSourceReachTheirRegisters) {
  const struct {
    std::vector<std::pair<const char*, DataParcel>> sets;
    Writes writes;
  } cases[] = {
      {{{"CLK_GEN", One(Dstring("CLK_GEN_EXT_REF_10"))}}, {{256, 5}}},
      // External gate on the falling edge: start/stop condition 6.
      {{{"STST_COND_SRC", One(2ul)}, {"STST_COND_SENS", One(1ul)}}, {{257, 6}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Transaction(c.sets), 0) << testing::PrintToString(ConditionTokens());
    EXPECT_EQ(ClockWrites(), c.writes);
  }
  EXPECT_EQ(Text("CLK_GEN", kClock), Dstring("CLK_GEN_EXT_REF_10"));
}

TEST_F(PeriodRoad, TheSameSettingAsACommandReachesTheSameRegisters) {
  modulebus::Bus::Shared().ClearLog();
  ASSERT_EQ(Run(":_T:SYST:PER 3E-8"), 0) << testing::PrintToString(ErrorTokens());
  EXPECT_EQ(ClockWrites(), Joined({{{262, 256}}, ChainFrames(16, 64), MasterClockFrame(1.875e-9)}));
  EXPECT_DOUBLE_EQ(Value("MCLK_PER", kClock), 1.875e-9);
}

// The instrument's own period command writes the period of the clock group's system signal.
class InstrumentPeriod : public ModelFixture {};

TEST_F(InstrumentPeriod, ThePeriodCommandOfTheInstrumentTreeWritesThePeriod) {
  DescribeDemo();
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  const char* const query = ":_GEN:DIAG:PROP:DOUB? \"PERIOD\",\"0101999\"";
  ASSERT_EQ(Run(query), 0);
  EXPECT_NE(answer, "2.0E-8");
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:PER 2E-8"), 0);
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{});
  ASSERT_EQ(Run(query), 0);
  EXPECT_EQ(answer, "2.0E-8");
}

}  // namespace
