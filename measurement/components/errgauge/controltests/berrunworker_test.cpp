// berrunworker_test.cpp - the bit-error-ratio run worker's poll periods: halving from half an
// interval, clamped to 1 s .. 5 min, started over after an arrival; single runs poll every second
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "errgauge/qzBERControlModel.h"
#include "errgauge/qzMeasControlThread.h"
#include "standincalls.h"

namespace {

struct BerRunWorkerTest : ::testing::Test {
  BerRunWorkerTest() { worker.SetModel(&model); }
  std::vector<std::uint32_t> Periods(int count) {
    std::vector<std::uint32_t> periods;
    for (int k = 0; k < count; ++k) periods.push_back(worker.GetPollPeriod());
    return periods;
  }

  CqzBERControlModel model;
  CqzMeasControlThread worker;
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

namespace {

// An instrument whose measurement runs on and on.
std::int32_t Programming(std::int32_t, std::int32_t, std::int32_t size, char* state) {
  std::snprintf(state, std::size_t(size), "PROG");
  return 0;
}
std::int32_t HalfDone(std::int32_t, std::int32_t, double* progress) {
  *progress = 0.5;
  return 0;
}
const QzPlatformCalls kRunning = WithStandIns(RigapiCalls(), [](QzPlatformCalls& calls) {
  calls.measState = &Programming;
  calls.measResolutionPair = &HalfDone;
});

// Each worker has its own wake-up: stopping one repetitive run wakes that run alone, so that no
// other control's run is ended (and reported complete) by it.
TEST(BerRunWorkerWakeUpTest, StoppingOneRepetitiveRunLeavesAnotherRunning) {
  CqzBERControlModel models[2] = {CqzBERControlModel(kRunning, RigapiBerCalls()),
                                  CqzBERControlModel(kRunning, RigapiBerCalls())};
  CqzMeasControlThread workers[2];
  // Messages go nowhere: no window has this handle.
  const auto nowhere = reinterpret_cast<winlite::HWND>(std::uintptr_t(0x5eed));
  for (int k = 0; k < 2; ++k) {
    models[k].GetSetup().PutRepetitive(true);
    models[k].GetSetup().PutRepetitiveMeasTime(3600);
    workers[k].SetModel(&models[k]);
    workers[k].SetBerModel(&models[k]);
    workers[k].SetWindow(nowhere);
    ASSERT_TRUE(workers[k].Execute());
  }
  workers[0].StopThread(true);
  EXPECT_TRUE(workers[0].WaitForExit(0));
  EXPECT_FALSE(workers[1].WaitForExit(0)) << "the other run goes on";
  workers[1].StopThread(true);
  EXPECT_TRUE(workers[1].WaitForExit(0));
}

}  // namespace
