// berrunworker_test.cpp - the bit-error-ratio run worker's poll periods: halving from half an
// interval, clamped to 1 s .. 5 min, started over after an arrival; single runs poll every second
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "errgauge/qzBERControlModel.h"
#include "errgauge/qzBERMeasControlThread.h"

namespace {

struct BerRunWorkerTest : ::testing::Test {
  BerRunWorkerTest() { worker.SetModel(&model); }
  std::vector<std::uint32_t> Periods(int count) {
    std::vector<std::uint32_t> periods;
    for (int k = 0; k < count; ++k) periods.push_back(worker.GetPollPeriod());
    return periods;
  }

  CqzBERControlModel model;
  CqzBERMeasControlThread worker;
};

TEST_F(BerRunWorkerTest, PeriodsOfRepetitiveAndSingleRuns) {
  const struct {
    bool repetitive;
    double interval;
    std::vector<std::uint32_t> periods;
  } cases[] = {
      {true, 10, {5000, 2500, 1250, 1000, 1000}},
      {true, 3600, {300000, 300000, 300000, 225000, 112500, 56250, 28125, 14062}},
      {true, 1, {1000, 1000, 1000}},
      {false, 3600, {1000, 1000, 1000}},
  };
  for (const auto& c : cases) {
    worker.SetRunValues(c.repetitive, c.interval);
    EXPECT_EQ(Periods(int(c.periods.size())), c.periods) << c.interval;
  }
}

TEST_F(BerRunWorkerTest, AnArrivalStartsTheHalvingOver) {
  worker.SetRunValues(true, 10);
  Periods(4);
  worker.FireDataAvailable();
  EXPECT_EQ(worker.GetPollPeriod(), 5000u);
}

TEST_F(BerRunWorkerTest, TheShiftWrapsAfterThirtyTwoPolls) {
  worker.SetRunValues(true, 3600);
  const std::vector<std::uint32_t> periods = Periods(33);
  // 2^31 is negative as a 32-bit integer: clamped to the shortest; the 33rd shift is 1 again.
  EXPECT_EQ(periods[31], 1000u);
  EXPECT_EQ(periods[32], 300000u);
}

TEST_F(BerRunWorkerTest, ExecuteTakesTheModeAndIntervalOfThatMoment) {
  worker.SetBerModel(&model);
  model.GetSetup().PutRepetitive(true);
  model.GetSetup().PutRepetitiveMeasTime(10);
  worker.SetAsynchronous(false);
  worker.Execute();
  model.GetSetup().PutRepetitive(false);
  model.GetSetup().PutRepetitiveMeasTime(1);
  EXPECT_EQ(Periods(2), (std::vector<std::uint32_t>{2500, 1250}));
}

}  // namespace
