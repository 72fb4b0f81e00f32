// simulation_test.cpp - the offline analyzer simulation with a stand-in clock and random source
#include "drivers/serialtester/lumisimulation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "fakelumisimulation.h"

namespace {

std::atomic<std::uint64_t>& fakeTicks = FakeLumiSimulation::ticks;
std::atomic<int>& fakeRandom = FakeLumiSimulation::random;

// An analyzer at 1 Gbit/s fed by a generator at the same rate, levels 0 V and 1 V, input window
// up to 1 V, threshold at the eye's middle; the simulation starts at tick 1000.
class LumiSimulation : public ::testing::Test {
protected:
  LumiSimulation() {
    model.analyzerRate = model.generatorRate = 1e9;
    model.high = 1.0;
    model.low = 0.0;
    model.inputRange = 1.0;
    model.inputType = 1;
    model.threshold = 0.5;
  }
  LumiSimulationStep Step() { return RunLumiSimulation(model, offset, pending); }
  LumiSimulationStep StepAt(std::uint64_t tick) {
    fakeTicks = tick;
    return Step();
  }

  FakeLumiSimulation sources;
  LumiSignalModel model;
  std::atomic<float> offset{0.0f};
  std::atomic<unsigned long> pending{0};
};

TEST_F(LumiSimulation, AnOpenEyeCountsHalfTheBitsAsOnesAndHalfAsZerosWithoutErrors) {
  Step();
  fakeRandom = 320;  // jitter of 32 bits between ones and zeros
  const LumiSimulationStep step = StepAt(1010);
  EXPECT_EQ(step.bitErrorRatio, 0.0);
  EXPECT_EQ(step.ones, 5000000u + 32u);
  EXPECT_EQ(step.zeros, 5000000u - 32u);
  EXPECT_EQ(step.erroredOnes + step.erroredZeros, 0u);
  EXPECT_EQ(step.elapsedMilliseconds, 10u);
  EXPECT_EQ(step.elapsedHundredths, 1u);
  EXPECT_EQ(step.erroredMilliseconds + step.errored10Ms + step.erroredSeconds, 0u);
  EXPECT_EQ(step.bitRate, 1e9);
  EXPECT_FLOAT_EQ(step.levelMiddle, 0.5f);
  EXPECT_EQ(step.inputRangeStatus, 1);
}

TEST_F(LumiSimulation, TwoReadsInOneMillisecondCountNothing) {
  Step();
  const LumiSimulationStep first = StepAt(1005);
  fakeRandom = 9999;
  const LumiSimulationStep second = Step();
  EXPECT_EQ(second.ones, first.ones);
  EXPECT_EQ(second.zeros, first.zeros);
}

TEST_F(LumiSimulation, AThresholdAtTheHighLevelDecidesEveryBitAsZeroAtHalfTheBitsWrong) {
  model.threshold = 1.0;
  Step();
  const LumiSimulationStep step = StepAt(1002);
  EXPECT_EQ(step.bitErrorRatio, 0.5);
  EXPECT_EQ(step.ones, 0u);
  EXPECT_EQ(step.zeros, 2000000u);
  EXPECT_EQ(step.erroredZeros, 1000000u);
  EXPECT_EQ(step.erroredMilliseconds, 2u);
}

TEST_F(LumiSimulation, PolarityMismatchInvertsTheRatioAndAPendingErrorLowersACount) {
  model.generatorPolarity = 1;
  Step();
  pending = 1;
  fakeRandom = 20000;  // on the ones
  const LumiSimulationStep step = StepAt(1001);
  EXPECT_EQ(step.bitErrorRatio, 1.0);
  EXPECT_EQ(step.erroredOnes, step.ones - 1);
  EXPECT_EQ(step.erroredZeros, step.zeros);
  EXPECT_EQ(pending.load(), 0u);
}

TEST_F(LumiSimulation, APendingErrorAddsOneErrorToAnOpenEye) {
  Step();
  pending = 1;
  const LumiSimulationStep step = StepAt(1001);  // random 0: on the zeros
  EXPECT_EQ(step.erroredZeros, 1u);
  EXPECT_EQ(step.erroredOnes, 0u);
}

TEST_F(LumiSimulation, ErrorsNeverLeaveTheirBitCounts) {
  // A pending error on an inverted eye within one millisecond: no bits, and no wrap below 0.
  model.generatorPolarity = 1;
  Step();
  pending = 3;
  const LumiSimulationStep step = Step();
  EXPECT_EQ(step.erroredOnes + step.erroredZeros, 0u);
  // At 1 kbit/s the jitter outgrows the bits of a step: the zeros stay at 0.
  model.analyzerRate = model.generatorRate = 1e3;
  fakeRandom = 32767;
  const LumiSimulationStep low = StepAt(1010);
  EXPECT_EQ(low.zeros, 0u);
  EXPECT_EQ(low.ones, 5u + 3276u);
  EXPECT_LE(low.erroredOnes, low.ones);
}

TEST_F(LumiSimulation, RateMismatchAndClockRecoveryReportTheirStatusesAndLoseSync) {
  struct Case {
    bool recovery;
    double generatorRate;
    int clockMode, recoveryStatus;
    float offsetAfter;
    double bitRate;
  } const cases[] = {
      {false, 1.0005e9, 0, 0, 0.0f, 1.0005e9},
      {false, 1.002e9, 1, 0, -1.0f, 1.002e9},
      {true, 0.997e9, 0, 5, -1.0f, 1e9},
      {true, 1e9, 0, 0, 0.0f, 1e9},
  };
  for (const Case& c : cases) {
    offset = 0.0f;
    model.clockRecovery = c.recovery;
    model.generatorRate = c.generatorRate;
    const LumiSimulationStep step = Step();
    EXPECT_EQ(step.clockModeStatus, c.clockMode) << c.generatorRate;
    EXPECT_EQ(step.clockRecoveryStatus, c.recoveryStatus) << c.generatorRate;
    EXPECT_EQ(offset.load(), c.offsetAfter) << c.generatorRate;
    EXPECT_EQ(step.bitRate, c.bitRate) << c.generatorRate;
  }
}

TEST_F(LumiSimulation, LevelsOutsideTheInputWindowAndTheDifferenceInput) {
  model.high = 1.2;
  EXPECT_EQ(Step().inputRangeStatus, 2);
  model.high = 1.0;
  model.low = -1.1;
  EXPECT_EQ(Step().inputRangeStatus, 2);
  // Input type 0 sees the difference signal around 0 V: the threshold 0.5 lies inside it.
  model.low = 0.0;
  model.inputType = 0;
  model.threshold = 0.0;
  EXPECT_EQ(Step().bitErrorRatio, 0.0);
}

TEST_F(LumiSimulation, AnUnsynchronisedSamplingPointLiesOutsideTheEye) {
  offset = -1.0f;
  EXPECT_EQ(Step().bitErrorRatio, 0.5);
  model.insertionRate = 0.25;
  EXPECT_EQ(Step().bitErrorRatio, 0.75);
}

TEST(LumiEye, TheRatioRisesTowardsTheEdgeOfTheEye) {
  EXPECT_EQ(EyeBitErrorRatio(0.5, 1, 0, 1e9, 0, 0), 0.0);
  EXPECT_EQ(EyeBitErrorRatio(0.85, 1, 0, 1e9, 0, 0), 0.0);  // r = 0.7
  const double r = static_cast<float>(0.9);
  EXPECT_NEAR(EyeBitErrorRatio(0.95, 1, 0, 1e9, 0, 0), 0.5 * std::exp(-25 * (1 - (r - 0.8) / 0.2)),
              1e-9);
  EXPECT_EQ(EyeBitErrorRatio(0.5, 1, 0, 1e9, 1e-9, 0), 0.5);  // two unit intervals off
}

TEST_F(LumiSimulation, ErroredIntervalsCountEveryIntervalTouchedWhileErrorsOccur) {
  model.generatorPolarity = 1;  // every bit wrong
  Step();
  const LumiSimulationStep step = StepAt(2500);
  EXPECT_EQ(step.erroredMilliseconds, 1500u);
  EXPECT_EQ(step.errored10Ms, 150u);
  EXPECT_EQ(step.errored100Ms, 15u);
  EXPECT_EQ(step.erroredSeconds, 2u);
  EXPECT_EQ(step.elapsedSeconds, 1u);
  EXPECT_EQ(step.elapsedTenths, 15u);
}

TEST_F(LumiSimulation, ThreadsPollingAtOnceLoseNoCounts) {
  Step();
  constexpr int kThreads = 8;
  constexpr int kSteps = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([this] {
      std::atomic<float> ownOffset{0.0f};
      std::atomic<unsigned long> ownPending{0};
      for (int k = 0; k < kSteps; ++k) {
        ++fakeTicks;
        RunLumiSimulation(model, ownOffset, ownPending);
      }
    });
  for (std::thread& thread : threads) thread.join();
  const LumiSimulationStep step = Step();
  // Every millisecond is counted once: 1e6 bits of each kind per millisecond.
  EXPECT_EQ(step.ones + step.zeros, 1000000ull * kThreads * kSteps);
}

}  // namespace
