// clockconsistency_test.cpp - clock settings derived from the clock input at a transaction's end
#include <string>
#include <vector>

#include "../../frameworkfixture.h"

namespace {

using Strings = std::vector<std::string>;

// The clock generator's properties sit at central signal 5 of clock group 1.
constexpr const char* kClockIn = "CLK1:CLOCK IN";

// The clock module on the simulated module bus, which answers the frequency it measures.
class ClockConsistency : public FrameworkFixture {
protected:
  void SetUp() override { ASSERT_TRUE(StartWithClockOnBus()); }
};

// An R2357A clock module, whose clock generator also takes the clock input directly (14).
class ClockConsistencyR2357 : public FrameworkFixture {
protected:
  void SetUp() override {
    // The offline instruments with an R2357A in place of the R2350B.
    const std::string offline(kOfflineInstruments);
    ASSERT_TRUE(Start(("INSTRUMENT CLK1 = R2357A" + offline.substr(offline.find(" {"))).c_str()));
  }
};

TEST_F(ClockConsistency, ReferenceDetectionChoosesTheRangeOfTheMeasuredFrequency) {
  struct Case {
    double measured;
    int result;
    double clockGenerator;
    const char* token;
  };
  const Case cases[] = {{1000000.0, 0, 2.0, nullptr},
                        {2000000.0, 0, 3.0, nullptr},
                        {10000000.0, 0, 5.0, nullptr},
                        {1100000.0, 1, 0.0, "KESS_SIGNAL_FRQ_NOT_IN_SPECIFIED_LIMITS"},
                        {0.0, 1, 0.0, "KESS_NO_SIGNAL_FOUND_AT_CLK_IN"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Commit("CLK_GEN", kClockIn, One(0ul)), 0);
    ClockAnswers(static_cast<std::uint32_t>(c.measured));
    EXPECT_EQ(Run(":_T:DET"), c.result) << c.measured;
    EXPECT_DOUBLE_EQ(Value("CLK_GEN", kClockIn), c.clockGenerator) << c.measured;
    EXPECT_EQ(ErrorTokens(), c.token ? Strings{c.token} : Strings{}) << c.measured;
    if (c.result == 0) {
      EXPECT_DOUBLE_EQ(Value("LAST_EXT_FREQ", kClockIn), c.measured);
    }
  }
}

TEST_F(ClockConsistency, ClockFromInputDerivesFrequencyAndPeriodFromTheQueuedFrequency) {
  ASSERT_EQ(Commit("CLK_GEN", kClockIn, One(6ul)), 0);
  ASSERT_EQ(Commit("EXT_CLK_MULT", kClockIn, One(2ul)), 0);
  ASSERT_EQ(Commit("EXT_CLK_DIV", kClockIn, One(1ul)), 0);
  EXPECT_EQ(Run(":_T:INP:FREQ 1E7;:_T:MEAS"), 0) << testing::PrintToString(ErrorTokens());
  EXPECT_DOUBLE_EQ(Value("LAST_EXT_FREQ", kClockIn), 5e6);
  EXPECT_DOUBLE_EQ(Value("FREQUENCY", kClockIn), 1e7);
  EXPECT_DOUBLE_EQ(Value("PERIOD", kClockIn), 1e-7);
}

TEST_F(ClockConsistencyR2357,
       AQueuedPeriodGivesTheInputFrequencyAndTheDirectModeIgnoresTheFactors) {
  ASSERT_EQ(Commit("CLK_GEN", kClockIn, One(14ul)), 0);
  ASSERT_EQ(Commit("EXT_CLK_MULT", kClockIn, One(4ul)), 0);
  ASSERT_EQ(Commit("EXT_CLK_DIV", kClockIn, One(2ul)), 0);
  EXPECT_EQ(Run(":_T:INP:PER 1E-9;:_T:MEAS"), 0) << testing::PrintToString(ErrorTokens());
  EXPECT_DOUBLE_EQ(Value("LAST_EXT_FREQ", kClockIn), 1e9 / 4 * 2);
  EXPECT_DOUBLE_EQ(Value("FREQUENCY", kClockIn), 5e8);
  EXPECT_DOUBLE_EQ(Value("PERIOD", kClockIn), 2e-9);
  // The direct input takes no system period above 3 ns.
  EXPECT_EQ(Run(":_T:INP:PER 1E-8;:_T:MEAS"), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"FW_ERR_SYS_FREQUENCY_RANGE_EXT"});
  EXPECT_DOUBLE_EQ(Value("FREQUENCY", kClockIn), 5e8);
}

TEST_F(ClockConsistency, WithoutAnInputFrequencyTheTransactionIsRolledBack) {
  ASSERT_EQ(Commit("CLK_GEN", kClockIn, One(6ul)), 0);
  EXPECT_EQ(Run(":_T:CGR1:MOD2:CONN1:HIL 2;:_T:MEAS"), 1);
  EXPECT_EQ(ErrorTokens(), Strings{"KESS_NO_SIGNAL_FOUND_AT_CLK_IN"});
  EXPECT_DOUBLE_EQ(Value("HIL", "0102001"), 1.0);  // its reset value
}

TEST_F(ClockConsistency, AClockModuleWithoutDetectionRefusesReferenceDetection) {
  ASSERT_EQ(Commit("PRODNO", kClockIn, One(Dstring("R2357A"))), 0);
  ClockAnswers(1000000);
  EXPECT_EQ(Run(":_T:DET"), 1);
  EXPECT_EQ(ErrorTokens(), (Strings{"KESS_NO_SIGNAL_DETECTION_AVAILABLE",
                                    "KESS_NO_SIGNAL_FOUND_AT_CLK_IN"}));
}

TEST_F(ClockConsistency, ModesThatDoNotTakeTheInputClockNeedNothing) {
  EXPECT_EQ(Run(":_T:MEAS;:_T:CGR1:MOD2:CONN1:HIL 2"), 0);
  EXPECT_DOUBLE_EQ(Value("HIL", "0102001"), 2.0);
  EXPECT_DOUBLE_EQ(Value("LAST_EXT_FREQ", kClockIn), 0.0);
}

}  // namespace
