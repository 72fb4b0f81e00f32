// frequency_test.cpp - the serial tester's bit rate, clock modes and clock derivation
#include "hwengine/drivers/lumifrequency.h"

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "basetypes/dataparcel.h"
#include "hwengine/transactions/transactionengine.h"
#include "serialtestersystem.h"

namespace {

// One property set of a transaction: name, signal, value.
struct Setting {
  const char* property;
  const char* signal;
  DataItem value;
};

class LumiRate : public SerialTesterSystem {
protected:
  void SetUp() override { Build(false); }

  // Sets the properties in order in one transaction; the transaction's result.
  ExState SetAll(const std::vector<Setting>& settings) {
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    for (const Setting& s : settings) {
      DataParcel parcel;
      parcel.append(s.value);
      EXPECT_EQ(firmware.SetProperty(s.property, s.signal, parcel, session), 0) << s.property;
    }
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  double Number(const char* property, const char* signal) {
    DataParcel value;
    EXPECT_EQ(Get(property, signal, value), 0) << property << " " << Collected();
    if (value.length() == 0) return -1;
    switch (value[0].ValueType()) {
      case DIintT: return static_cast<double>(value[0].i());
      case DIuintT: return static_cast<double>(value[0].u());
      case DIfloatT: return value[0].f();
      case DIdoubleT: return value[0].d();
      default: return -1;
    }
  }
  void ChecksOff() {
    ASSERT_EQ(firmware.BeginTransaction(session), 0);
    ASSERT_EQ(firmware.SetErrorCheckFlag(0, session), 0);
    ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
  }
};

TEST_F(LumiRate, TenGigabitsOnTheGeneratorDivideTheMasterClock) {
  ASSERT_EQ(SetAll({{"FREQUENCY", kGeneratorPin, DataItem(1e10)}}), 0) << Collected();
  EXPECT_DOUBLE_EQ(Number("PERIOD", kGeneratorPin), 1e-10);
  EXPECT_DOUBLE_EQ(Number("MCLK_PER", kGeneratorPin), 1.6e-9);
  EXPECT_EQ(Number("SEQ_DIV_FAC", kGeneratorPin), 32);
  EXPECT_EQ(Number("GCLK_DIV", kGeneratorPin), 16);
  EXPECT_EQ(Number("FREQUENCY_LOW", kGeneratorPin), 0);
  EXPECT_EQ(Number("MCLK_INT_PART", kGeneratorPin), 625000000);
  // Offline the clock outputs read back the bit rate.
  EXPECT_FLOAT_EQ(static_cast<float>(Number("FREQUENCY", "GEN:GENERATOR1 .CLKOUT")), 1e10f);
}

TEST_F(LumiRate, OfPeriodAndFrequencyInOneTransactionTheOneSetFirstWins) {
  ASSERT_EQ(SetAll({{"PERIOD", kGeneratorPin, DataItem(2e-10)},
                    {"FREQUENCY", kGeneratorPin, DataItem(1e10)}}),
            0)
      << Collected();
  EXPECT_DOUBLE_EQ(Number("FREQUENCY", kGeneratorPin), 5e9);
  ASSERT_EQ(SetAll({{"FREQUENCY", kGeneratorPin, DataItem(1e10)},
                    {"PERIOD", kGeneratorPin, DataItem(4e-10)}}),
            0)
      << Collected();
  EXPECT_DOUBLE_EQ(Number("PERIOD", kGeneratorPin), 1e-10);
}

TEST_F(LumiRate, RatesBeyondTheModulesLimitsAreRefusedOnlyWithChecks) {
  EXPECT_EQ(SetAll({{"FREQUENCY", kGeneratorPin, DataItem(1.4e10)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_SYS_FREQUENCY_RANGE ");
  EXPECT_EQ(SetAll({{"PERIOD", kAnalyzerPin, DataItem(7e-9)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_SYS_PERIOD_RANGE ");
  ChecksOff();
  EXPECT_EQ(SetAll({{"FREQUENCY", kGeneratorPin, DataItem(1.4e10)}}), 0) << Collected();
  EXPECT_DOUBLE_EQ(Number("PERIOD", kGeneratorPin), 1 / 1.4e10);
  // A rate of 0 is refused whatever the checks.
  EXPECT_EQ(SetAll({{"FREQUENCY", kGeneratorPin, DataItem(0.0)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_SYS_FREQUENCY_RANGE ");
}

TEST_F(LumiRate, Between615And620MHzTheLowRateFlagKeepsItsState) {
  const struct {
    double from, to;
    unsigned long low;
  } cases[] = {{6e8, 6.17e8, 1}, {7e8, 6.17e8, 0}, {6.17e8, 6.1e8, 1}, {6.17e8, 6.3e8, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(SetAll({{"FREQUENCY", kAnalyzerPin, DataItem(c.from)}}), 0) << Collected();
    ASSERT_EQ(SetAll({{"FREQUENCY", kAnalyzerPin, DataItem(c.to)}}), 0) << Collected();
    EXPECT_EQ(Number("FREQUENCY_LOW", kAnalyzerPin), c.low) << c.from << " to " << c.to;
  }
  // Slower than 620 MHz the master clock runs at the bit rate.
  EXPECT_DOUBLE_EQ(Number("MCLK_PER", kAnalyzerPin), 1 / 6.3e8);
  EXPECT_EQ(Number("GCLK_DIV", kAnalyzerPin), 1);
  EXPECT_EQ(Number("SEQ_DIV_FAC", kAnalyzerPin), 512);
}

TEST_F(LumiRate, ClockRecoveryTakesItsOwnRateWithinItsRanges) {
  EXPECT_EQ(SetAll({{"S2349_LUMI_SENS1_FREQ_CDR", kAnalyzerPin, DataItem(1ul)},
                    {"FREQUENCY_FOR_CDR", kAnalyzerPin, DataItem(3.5e9)}}),
            2);
  EXPECT_EQ(Collected(), "FW_ERR_CDR_RANGE ");
  ASSERT_EQ(SetAll({{"S2349_LUMI_SENS1_FREQ_CDR", kAnalyzerPin, DataItem(1ul)},
                    {"FREQUENCY_FOR_CDR", kAnalyzerPin, DataItem(3.212e9)}}),
            0)
      << Collected() << "within the range widened by 0.1 %";
  EXPECT_DOUBLE_EQ(Number("FREQUENCY", kAnalyzerPin), 3.212e9);
  EXPECT_EQ(Number("S234x_LUMI_CLOCK_SOURCE", kAnalyzerPin), 2);
  ASSERT_EQ(SetAll({{"S2349_LUMI_SENS1_FREQ_CDR", kAnalyzerPin, DataItem(0ul)}}), 0);
  EXPECT_EQ(Number("S234x_LUMI_CLOCK_SOURCE", kAnalyzerPin), 1);
}

TEST_F(LumiRate, TheGeneratorsClockModeSelectsSourceAndReference) {
  const struct {
    unsigned long mode, source, reference;
  } cases[] = {{1, 1, 2}, {2, 1, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(SetAll({{"S2346_LUMI_SENS6_MODE", kGeneratorPin, DataItem(c.mode)}}), 0)
        << Collected();
    EXPECT_EQ(Number("S234x_LUMI_CLOCK_SOURCE", kGeneratorPin), c.source) << c.mode;
    EXPECT_EQ(Number("S2346_LUMI_10MHZ_REF_IN", "GEN:GENERATOR1 .10MHZREF"), c.reference)
        << c.mode;
  }
  // In mode 1 the module takes 200 MHz; leaving it brings the slowest rate of the other modes.
  ASSERT_EQ(SetAll({{"S2346_LUMI_SENS6_MODE", kGeneratorPin, DataItem(1ul)}}), 0);
  ASSERT_EQ(SetAll({{"PERIOD", kGeneratorPin, DataItem(5e-9)}}), 0) << Collected();
  EXPECT_DOUBLE_EQ(Number("MCLK_PER", kGeneratorPin), 5e-9);
  ASSERT_EQ(SetAll({{"S2346_LUMI_SENS6_MODE", kGeneratorPin, DataItem(0ul)}}), 0) << Collected();
  EXPECT_DOUBLE_EQ(Number("PERIOD", kGeneratorPin), 1.6129032258064515e-09);
}

TEST_F(LumiRate, TheRateTestOnlyReports) {
  EXPECT_EQ(SetAll({{"FREQUENCY_TEST", kGeneratorPin, DataItem(1.4e10)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_SYS_FREQUENCY_RANGE ");
  ASSERT_EQ(SetAll({{"FREQUENCY_TEST", kAnalyzerPin, DataItem(5e9)}}), 0) << Collected();
  EXPECT_DOUBLE_EQ(Number("FREQUENCY", kAnalyzerPin), 2.48832e9);
}

TEST_F(LumiRate, PeriodsTheDividersCannotReachAreRefusedWhateverTheChecks) {
  ChecksOff();
  // A tiny period would halve the divider below 1, a huge one double it beyond any word.
  for (const double rate : {1e21, 1e-300}) {
    EXPECT_EQ(SetAll({{"FREQUENCY", kGeneratorPin, DataItem(rate)}}), 2) << rate;
    EXPECT_EQ(Collected(), "FW_ERR_SYS_PERIOD_RANGE ") << rate;
  }
}

// On the bus, the generator's status names the rate its clock input runs at.
class LumiRateOnBus : public LumiRate {
protected:
  void SetUp() override { Build(true); }
  void AnswerStatusRate(double rate) {
    std::vector<std::uint8_t> block(48, 0);
    const auto bits = std::bit_cast<std::uint64_t>(rate);
    for (int k = 0; k < 8; ++k) block[32 + k] = static_cast<std::uint8_t>(bits >> (56 - 8 * k));
    AnswerBlock(generator, 402, 0x9001, block);
  }
};

TEST_F(LumiRateOnBus, ClockMode1TakesTheRateTheModuleMeasures) {
  AnswerStatusRate(3e9);
  ASSERT_EQ(SetAll({{"S2346_LUMI_SENS6_MODE", kGeneratorPin, DataItem(1ul)}}), 0) << Collected();
  EXPECT_DOUBLE_EQ(Number("FREQUENCY", kGeneratorPin), 3e9);
  // A module that measures no rate gives no period to derive a clock from.
  ChecksOff();
  ASSERT_EQ(SetAll({{"S2346_LUMI_SENS6_MODE", kGeneratorPin, DataItem(0ul)}}), 0) << Collected();
  AnswerStatusRate(0.0);
  EXPECT_EQ(SetAll({{"S2346_LUMI_SENS6_MODE", kGeneratorPin, DataItem(1ul)}}), 2);
  EXPECT_EQ(Collected(), "FW_ERR_SYS_PERIOD_RANGE ");
}

}  // namespace
