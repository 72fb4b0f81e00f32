// sjrunworker_test.cpp - the spectral-jitter run worker on the caller's thread with scripted
// states and progress: a progress of 1.0 ends and completes the run without "FIN", no spectrum is
// fetched up to a progress of 0.2, "FIN" completes once while the loop goes on, and a throw in the
// loop is recorded under the worker's name
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sjrecordingcalls.h"
#include "wobblegauge/qzSPECJITControlModel.h"
#include "wobblegauge/qzSPECJITMeasControlThread.h"

namespace {

// Records the control's events in order, the fetch's progress texts among them.
class EventModel : public CqzSPECJITControlModel {
 public:
  EventModel() : CqzSPECJITControlModel(RigapiCalls(), sjrecording::RecordingCalls()) {}
  void OnMeasurementComplete(std::int32_t value) override { log.push_back("complete " + std::to_string(value)); }
  void OnMeasDataAvailable(std::int32_t) override { log.push_back("data"); }
  void OnMeasurementState(std::int32_t state) override {
    if (state != 8) log.push_back("state " + std::to_string(state));
  }
  void ReportProgress(const std::string& text, std::int32_t, double value) override {
    log.push_back(text + " @" + std::to_string(value));
  }
  std::vector<std::string> log;
};

// The instrument's answers, one per query; the last one repeats.
class ScriptedWorker : public CqzSPECJITMeasControlThread {
 public:
  std::vector<std::string> states;
  std::vector<double> progress;
  std::size_t stateReads = 0;
  std::size_t progressReads = 0;
  // Called before each progress read with the number of reads so far.
  std::function<void(std::size_t)> onProgress;

 protected:
  std::int32_t QueryMeasState(std::string& state) override {
    state = states[std::min(stateReads++, states.size() - 1)];
    return 0;
  }
  std::int32_t QueryProgress(double& value) override {
    if (onProgress) onProgress(progressReads);
    value = progress[std::min(progressReads++, progress.size() - 1)];
    return 0;
  }
  // A state query on every wake.
  std::uint32_t GetPollPeriod() override { return 0; }
};

class SpecJitRunWorkerTest : public ::testing::Test {
 protected:
  SpecJitRunWorkerTest() {
    sjrecording::recorder = &recorder_;
    recorder_.dataCount = 101;
    recorder_.real = 1000.0;
    model_.Initalize();
    CqzSPECJITDataPort* port = model_.GetDataMgr().AddPort("Analyzer", 1);
    model_.GetDataMgr().AddTerminal(port, "In", 1, true)->SetDataPending(true);
    CqzPlugNPlayState& state = model_.GetRunState();
    state.UpdateInitialised();
    state.UpdateConnected();
    state.UpdatePrepared();
    state.UpdateRunning();
    worker_.SetModel(&model_);
    worker_.SetAsynchronous(false);
    worker_.SetWaitTime(1);
  }
  ~SpecJitRunWorkerTest() override {
    model_.Finalize();
    sjrecording::recorder = nullptr;
  }
  std::size_t Count(const std::string& prefix) const {
    std::size_t count = 0;
    for (const std::string& entry : model_.log) count += entry.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

  sjrecording::Recorder recorder_;
  EventModel model_;
  ScriptedWorker worker_;
};

TEST_F(SpecJitRunWorkerTest, AProgressOfOneEndsAndCompletesTheRunAndNothingIsFetchedUpToAFifth) {
  worker_.states = {"RUNN"};
  worker_.progress = {0.05, 0.1, 0.2, 0.2, 0.35, 0.6, 1.0, 0.5};
  ASSERT_TRUE(worker_.Execute());
  EXPECT_TRUE(worker_.IsProgressComplete());
  // The loop ended with the poll that read 1.0.
  EXPECT_EQ(worker_.progressReads, 7u);
  EXPECT_EQ(Count("complete 2"), 1u);
  EXPECT_FALSE(model_.GetRunState().IsRunning());
  // The first fetch follows a posted progress above 0.2.
  double lastProgress = 0;
  for (const std::string& entry : model_.log) {
    if (entry.rfind("Measurement Progress ", 0) == 0) lastProgress = std::stod(entry.substr(entry.find('@') + 1));
    if (entry.rfind("Retrieving Firmware Server Data [1:1]", 0) == 0) {
      EXPECT_GT(lastProgress, 0.2);
      break;
    }
  }
  EXPECT_EQ(Count("Data Retrieval Complete [1:1]"), 1u);
  EXPECT_EQ(model_.GetDataMgr().GetTerminal(1, 1)->GetPointCount(), 100);
  EXPECT_EQ(model_.log.back(), "Measurement Progress 100% @1.000000");
}

TEST_F(SpecJitRunWorkerTest, NoFetchWhileTheProgressStaysAtAFifthAndTheFinalFetchAtCompletion) {
  worker_.states = {"RUNN"};
  worker_.progress = {0.1, 0.2, 0.2, 0.2, 1.0};
  ASSERT_TRUE(worker_.Execute());
  // Only the completion's fetch: its begin comes after the run's last progress of 1.0.
  std::size_t fetched = 0, lastProgress = 0;
  for (std::size_t k = 0; k < model_.log.size(); ++k) {
    if (model_.log[k].rfind("Retrieving Firmware Server Data [1:1] @", 0) == 0) fetched = k;
    if (model_.log[k].rfind("Measurement Progress 100%", 0) == 0 && lastProgress == 0) lastProgress = k;
  }
  EXPECT_GT(fetched, lastProgress);
  EXPECT_EQ(Count("Retrieving Firmware Server Data [1:1] @"), 1u);
  EXPECT_EQ(Count("complete 2"), 1u);
}

TEST_F(SpecJitRunWorkerTest, FinCompletesOnceAndTheLoopGoesOnUntilTheProgressEndsIt) {
  worker_.states = {"RUNN", "FIN"};
  worker_.progress = {0.3, 0.5, 0.7, 0.9, 1.0};
  ASSERT_TRUE(worker_.Execute());
  EXPECT_EQ(worker_.progressReads, 5u);
  EXPECT_GE(worker_.stateReads, 3u);
  EXPECT_EQ(Count("complete 2"), 1u);
  EXPECT_EQ(Count("state 3"), 1u);
}

// Stopping another control's worker wakes only that worker: this run goes on until its own
// progress ends it.
TEST_F(SpecJitRunWorkerTest, AStopOfAnotherWorkerLeavesThisRunGoingOn) {
  ScriptedWorker other;
  worker_.states = {"RUNN"};
  worker_.progress = {0.3, 0.4, 0.5, 0.6, 1.0};
  worker_.onProgress = [&](std::size_t reads) {
    if (reads == 1) other.StopThread(false);
    if (reads == 2) other.SignalStatusEvent();
  };
  ASSERT_TRUE(worker_.Execute());
  EXPECT_EQ(worker_.progressReads, 5u);
  EXPECT_EQ(Count("complete 2"), 1u);
}

// A throw inside the loop ends the run with E_FAIL, recorded with the worker's own name.
TEST_F(SpecJitRunWorkerTest, AThrowInTheLoopEndsTheRunWithItsNamedFailure) {
  worker_.states = {"RUN"};
  worker_.progress = {0.1};
  worker_.onProgress = [](std::size_t reads) {
    if (reads == 1) throw 1;
  };
  EXPECT_EQ(worker_.DoWork(), E_FAIL);
  std::string text;
  EXPECT_EQ(model_.GetLastError(text), E_FAIL);
  EXPECT_NE(text.find("Exception caught in CqzMeasControlThread::DoWork"), std::string::npos) << text;
}

}  // namespace
