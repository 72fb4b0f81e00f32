// status_test.cpp - the serial tester's status blocks, bit rate, value sets and ready flag
#include "drivers/serialtester/lumistatus.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "fakelumisimulation.h"
#include "hwengine/transactions/transactionengine.h"
#include "serialtestersystem.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The highest byte goes first: k = 0 shifts by 24, so the word 2 put at 144 leaves 0, 0, 0, 2 in
// bytes 144 to 147. The indexing is unchecked, so the block must already hold at + 4 bytes.
void PutStatus(Bytes& block, std::size_t at, std::uint32_t word) {
  for (std::size_t k = 0; k < 4; ++k) block[at + k] = static_cast<std::uint8_t>(word >> (24 - 8 * k));
}
// The upper half of the bit pattern goes first, which makes eight bytes in big-endian order; a
// value put at 24 therefore ends with byte 31.
void PutStatusDouble(Bytes& block, std::size_t at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  PutStatus(block, at, static_cast<std::uint32_t>(bits >> 32));
  PutStatus(block, at + 4, static_cast<std::uint32_t>(bits));
}

// The serial tester system offline, the simulation on a clock that stands still.
class LumiStatusOffline : public SerialTesterSystem {
protected:
  void SetUp() override { Build(false); }
  FakeLumiSimulation sources;
  // A function that returns a value cannot use ASSERT, so a failed Get is recorded and its parcel
  // is still handed back. Check the length before indexing wherever a short parcel is possible.
  DataParcel Read(const char* property, const char* signal) {
    DataParcel value;
    EXPECT_EQ(Get(property, signal, value), 0) << property << " " << Collected();
    return value;
  }
};

TEST_F(LumiStatusOffline, TheAnalyzerStatusComesFromTheSimulation) {
  ASSERT_EQ(Set("HIL", kGeneratorPin, One(1.0f)), 0) << Collected();
  ASSERT_EQ(Set("LOL", kGeneratorPin, One(0.2f)), 0) << Collected();
  const DataParcel status = Read("S234x_LUMI_QUERY", kAnalyzerPin);
  ASSERT_EQ(status.length(), 31u);
  for (unsigned long item : {0ul, 5ul}) EXPECT_EQ(status[item].u(), 3u) << item;
  EXPECT_EQ(status[1].i(), 3);
  EXPECT_EQ(status[2].i(), 0) << "no clock recovery";
  EXPECT_EQ(status[3].i(), 1) << "levels inside the input window";
  EXPECT_EQ(status[4].i(), 0) << "both at the reset rate";
  EXPECT_DOUBLE_EQ(status[6].d(), 2.48832e9);
  // The middle of the two levels set above: (1.0 + 0.2) / 2 = 0.6. It is compared as a float
  // because 0.2f widened to double is not exactly 0.2.
  EXPECT_FLOAT_EQ(static_cast<float>(status[7].d()), 0.6f);
  EXPECT_EQ(status[11].f(), 0.0f);
  EXPECT_EQ(status[30].i(), 0);
}

TEST_F(LumiStatusOffline, TheGeneratorStatusReportsItsBitRate) {
  // The status reports the inverse of this period: 1 / 4e-10 s = 2.5e9 bit/s.
  ASSERT_EQ(Set("PERIOD", kGeneratorPin, One(4e-10)), 0) << Collected();
  const DataParcel status = Read("S234x_LUMI_QUERY", "GEN:GENERATOR1 .TRIGGEROUT");
  ASSERT_EQ(status.length(), 11u);
  EXPECT_EQ(status[0].u(), 1u);
  EXPECT_EQ(status[1].i(), 3);
  EXPECT_EQ(status[7].u(), 3u);
  EXPECT_DOUBLE_EQ(status[8].d(), 2.5e9);
  EXPECT_EQ(status[10].i(), 1);
}

TEST_F(LumiStatusOffline, TheDelayValueSetKeepsTheSweepWithinOnePeriodOf620MHz) {
  const struct {
    // The limit is the smaller of the period and 1 / 620 MHz = 1.6129 ns. A period of 1 ns is
    // below that and is its own limit; 2 ns is above it and is cut to 1.6129 ns, with the same
    // size on the negative side.
    double period, limit;
  } cases[] = {{1e-9, 1e-9}, {2e-9, 1.6129032258064515e-9}};
  for (const auto& c : cases) {
    ASSERT_EQ(Set("PERIOD", kAnalyzerPin, One(c.period)), 0) << Collected();
    const DataParcel values = Read("DELAY_VALUES_SET", kAnalyzerPin);
    ASSERT_EQ(values.length(), 4u);
    EXPECT_EQ(values[0].d(), c.period);
    EXPECT_EQ(values[2].d(), -c.limit);
    EXPECT_EQ(values[3].d(), c.limit);
  }
}

TEST_F(LumiStatusOffline, TheRateAndTheReadyFlag) {
  EXPECT_DOUBLE_EQ(Read("FREQUENCY", "ANA:ANALYZER1 .CLOCKIN")[0].d(), 2.48832e9);
  EXPECT_EQ(Read("MOD_READY", kGeneratorPin)[0].u(), 1u);
  EXPECT_EQ(Read("MOD_READY", kAnalyzerPin)[0].u(), 1u);
}

TEST_F(LumiStatusOffline, TheErrorCountersOfEveryAnalyzerConnectorGrowWithTime) {
  for (const auto& [signal, pin] : {std::pair{"ED Data In", kAnalyzerPin},
                                    std::pair{"ED Clock In", "ANA:ANALYZER1 .CLOCKIN"}}) {
    ASSERT_EQ(firmware.BeginTransaction(session), 0);
    ASSERT_EQ(firmware.DefineSignal(signal, pin, session), 0) << Collected();
    ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
  }
  // This read gives the simulation its starting tick, and its values are dropped. The clock then
  // moves 100 ms, so the second read holds the bits of exactly that span.
  Read("EXTENDED_ERROR_RATE", kAnalyzerPin);
  FakeLumiSimulation::ticks += 100;
  const DataParcel counts = Read("EXTENDED_ERROR_RATE", kAnalyzerPin);
  // A connector's record takes five items: its name, the compared bits, the errored bits, and the
  // two parts that add up to the errored bits. The last record starts at 35 - 5 = 30.
  ASSERT_EQ(counts.length(), 35u);
  EXPECT_STREQ(counts[0].s().c_str(), "ED Data In");
  EXPECT_STREQ(counts[30].s().c_str(), "ED Clock In");
  EXPECT_NEAR(counts[1].d(), 2.48832e8, 2) << "100 ms at the reset rate";
  EXPECT_EQ(counts[2].d(), counts[3].d() + counts[4].d());
  EXPECT_EQ(counts[31].d(), counts[1].d());
}

// The same system with both modules on the simulated bus.
class LumiStatusOnBus : public LumiStatusOffline {
protected:
  void SetUp() override { Build(true); }
};

TEST_F(LumiStatusOnBus, TheAnalyzerStatusComesFromItsBlockAndAShortBlockFromTheSimulation) {
  Bytes block(180, 0);
  // Each word from 68 on holds its own offset, so an expected value below tells which word an item
  // was read from: item 12 must be the word at 68, item 30 the one at 140. The words at 100 and
  // 144 are overwritten afterwards and have to stay behind this loop.
  for (std::size_t at = 68; at < 180; at += 4) PutStatus(block, at, static_cast<std::uint32_t>(at));
  PutStatus(block, 0, 7);
  PutStatus(block, 4, 0xFFFFFFFF);
  PutStatusDouble(block, 24, 9.95e9);
  PutStatus(block, 100, 1);  // ones: high word first
  PutStatus(block, 144, 2);  // item 24: high word behind its low word at 132
  AnswerBlock(analyzer, 402, 0x9002, block);
  DataParcel status;
  ASSERT_EQ(Get("S234x_LUMI_QUERY", kAnalyzerPin, status), 0) << Collected();
  ASSERT_EQ(status.length(), 31u);
  EXPECT_EQ(status[0].u(), 7u);
  EXPECT_EQ(status[1].i(), -1);
  EXPECT_EQ(status[6].d(), 9.95e9);
  EXPECT_EQ(status[12].u(), 68u);
  // Counts of 64 bits are joined from two words as high * 2^32 + low. Item 20 takes its high word
  // 1 from 100 and its low word from 104, item 27 its high word from 164 and its low word from
  // 160.
  EXPECT_EQ(status[20].d(), 4294967296.0 + 104);
  EXPECT_EQ(status[24].d(), 2 * 4294967296.0 + 132);
  EXPECT_EQ(status[27].d(), 164 * 4294967296.0 + 160);
  EXPECT_EQ(status[30].i(), 140);
  // Register 127 selects the pin, and that write has to come before the block is fetched.
  EXPECT_EQ(analyzer.Writes().front(), (modulebus::RegisterWrite{127, 1}));

  // The bytes are 0xFF so that anything taken from the short block would show up as 0xFFFFFFFF
  // instead of the simulated 3. The call returns 2 and still fills all 31 items.
  AnswerBlock(analyzer, 402, 0x9002, Bytes(100, 0xFF));
  EXPECT_EQ(Get("S234x_LUMI_QUERY", kAnalyzerPin, status), 2);
  EXPECT_EQ(Collected(), "FW_MODULE_DATA_TOO_SHORT ");
  ASSERT_EQ(status.length(), 31u);
  EXPECT_EQ(status[0].u(), 3u) << "the offline values stand in";
}

TEST_F(LumiStatusOnBus, TheErrorCountersComeFromTheModulesCounterBlock) {
  Bytes block(4 + 36, 0);
  PutStatus(block, 0, 1);
  PutStatus(block, 4, 7);
  PutStatus(block, 12, 1000);  // A
  PutStatus(block, 20, 24);    // B
  PutStatus(block, 28, 3);     // C
  PutStatus(block, 36, 4);     // D
  AnswerBlock(analyzer, 402, 0x20000, block);
  DataParcel counts;
  ASSERT_EQ(Get("EXTENDED_ERROR_RATE", kAnalyzerPin, counts), 0) << Collected();
  ASSERT_EQ(counts.length(), 5u);
  // Compared bits are A + B = 1000 + 24, errored bits are C + D = 3 + 4.
  EXPECT_EQ(counts[1].d(), 1024.0);
  EXPECT_EQ(counts[2].d(), 7.0);
}

TEST_F(LumiStatusOnBus, TheRateIsReadWithoutSelectingAPin) {
  // The rate is the double in bytes 24 to 31, so 32 bytes are the shortest block that serves; the
  // 31 bytes answered further down cut off its last byte.
  Bytes block(32, 0);
  PutStatusDouble(block, 24, 1.25e10);
  AnswerBlock(analyzer, 402, 0x9002, block);
  DataParcel rate;
  ASSERT_EQ(Get("FREQUENCY", "ANA:ANALYZER1 .CLOCKIN", rate), 0) << Collected();
  EXPECT_EQ(rate[0].d(), 1.25e10);
  for (const modulebus::RegisterWrite& write : analyzer.Writes()) EXPECT_NE(write.reg, 127u);
  AnswerBlock(analyzer, 402, 0x9002, Bytes(31, 0));
  EXPECT_EQ(Get("FREQUENCY", "ANA:ANALYZER1 .CLOCKIN", rate), 2);
  EXPECT_EQ(Collected(), "FW_MODULE_DATA_TOO_SHORT ");
}

TEST_F(LumiStatusOnBus, TheThresholdValuesCentreADcLevelOutsideTheWindow) {
  ASSERT_EQ(Set("KESS_INP_TYPE", kAnalyzerPin, One(1ul)), 0) << Collected();
  const struct {
    // The window runs from -1 to 1, as items 0 and 1 report. A level of -1.5 lies outside and is
    // replaced by the centre 0, while 0.25 lies inside and is passed on.
    float level, third;
  } cases[] = {{-1.5f, 0.0f}, {0.25f, 0.25f}};
  for (const auto& c : cases) {
    // The first read answers the bit pattern of the level, the second the 6 expected in item 5, so
    // the order of the two matters.
    analyzer.ScriptReads(272, {Bits(c.level), 6});
    DataParcel values;
    ASSERT_EQ(Get("THRESHOLD_VALUES_SET", kAnalyzerPin, values), 0) << Collected();
    ASSERT_EQ(values.length(), 11u);
    EXPECT_EQ(values[0].f(), 1.0f);
    EXPECT_EQ(values[1].f(), -1.0f);
    EXPECT_EQ(values[2].f(), c.third) << c.level;
    EXPECT_EQ(values[5].u(), 6u);
    EXPECT_EQ(values[6].u(), 1u);
  }
}

TEST_F(LumiStatusOnBus, TheModuleIsReadyWhileItsStatusWordIsZero) {
  DataParcel ready;
  ASSERT_EQ(Get("MOD_READY", kGeneratorPin, ready), 0);
  EXPECT_EQ(ready[0].u(), 1u);
  // Any value but 0 would do here; readiness is not taken from the offline answer once the module
  // is on the bus.
  generator.SetStatusWord(4);
  ASSERT_EQ(Get("MOD_READY", kGeneratorPin, ready), 0);
  EXPECT_EQ(ready[0].u(), 0u);
}

}  // namespace
