// runworkersync_test.cpp - the run worker on the caller's thread against the recording platform
// table: the completion order, failing and "ERR" polls, exact state texts, progress steps and
// texts, repeated states, exceptions in the loop
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "qzTickCount.h"
#include "qzframework/qzMeasControl.h"
#include "runmodel.h"
#include "winlite/messagebeep.h"
#include "winlite/msgbox.h"

namespace {

using Events = std::vector<std::string>;

// A worker of the model that runs on the caller's thread and waits a millisecond at a time.
void MakeSynchronous(CqzMeasControlThreadBase& worker, RunModel& model) {
  worker.SetModel(&model);
  worker.SetWaitTime(1);
  worker.SetAsynchronous(false);
}

class RunWorkerSyncTest : public testing::Test {
 protected:
  RunWorkerSyncTest() {
    NqzTools::SetTickSource(&SteppingClock);
    winlite::ClearMessageBeeps();
    MakeSynchronous(worker, model);
  }
  ~RunWorkerSyncTest() override { NqzTools::SetTickSource(nullptr); }

  // The state answers in turn, the first for the query before the loop.
  void States(std::initializer_list<const char*> texts) {
    for (const char* text : texts) model.platform.Answer("qx38655_measState_Q", 0, text);
  }
  void Progress(std::initializer_list<const char*> values) {
    for (const char* value : values) model.platform.Answer("qx38655_measResolutionPair_Q", 0, value);
  }
  int Calls(const std::string& name) {
    int count = 0;
    for (const std::string& call : model.platform.Names()) count += call == name;
    return count;
  }

  RunModel model;
  CqzMeasControlThreadBase worker;
};

TEST_F(RunWorkerSyncTest, ANormalRunEndsWithDataThenCompletionStateAndFullProgressInOrder) {
  States({"PROG", "PROG"});
  model.mgr.steps = {{0, false, true}};
  ASSERT_TRUE(worker.Execute());
  EXPECT_EQ(model.events, (Events{"state(1)", "data(1)", "progress(0,Measurement Run Initiated...,0)", "state(2)",
                                  "complete(2)", "state(3)", "progress(2,Measurement Progress 100%,1)"}));
  EXPECT_EQ(model.ticks, 1);
  EXPECT_EQ(model.mgr.fetches, 2);
  EXPECT_FALSE(model.state.IsRunning());
  EXPECT_EQ(Calls("qx38655_measAbort"), 1);
  EXPECT_EQ(winlite::MessageBeeps(), std::vector<UINT>{winlite::MB_OK});
  EXPECT_TRUE(worker.IsAsynchronous() == false);
}

TEST_F(RunWorkerSyncTest, AFailingFirstPollEndsTheRunAsAborted) {
  model.platform.Answer("qx38655_measState_Q", -5);
  model.platform.Answer("qx38655_error_message", 0, "Lost");
  EXPECT_FALSE(worker.Execute());
  EXPECT_LT(worker.GetRunStatus(), 0);
  EXPECT_EQ(model.events, (Events{"state(4)"}));
  EXPECT_EQ(model.mgr.fetches, 0);
  EXPECT_FALSE(model.state.IsRunning());
  EXPECT_EQ(Calls("qx38655_measAbort"), 1);
  EXPECT_EQ(winlite::MessageBeeps(), std::vector<UINT>{winlite::MB_ICONWARNING});
}

TEST_F(RunWorkerSyncTest, AnErrAnswerReportsTheInstrumentErrorQueueAndEndsTheRun) {
  States({"PROG", "ERR"});
  model.platform.QueueError(-222, "Data out of range");
  model.platform.QueueError(0, "No error");
  EXPECT_TRUE(worker.Execute());  // the poll itself succeeded
  EXPECT_EQ(model.errors.lastCode, CqzMeasControlThreadBase::kInstrumentError);
  EXPECT_EQ(model.errors.lastText.rfind("Measurement status error reported during a run (via qx38655_measState_Q call).\n", 0), 0u);
  EXPECT_NE(model.errors.lastText.find("Data out of range"), std::string::npos) << model.errors.lastText;
  ASSERT_EQ(model.shown.size(), 1u);
  EXPECT_EQ(model.shown[0].rfind("Measurement Run Error: ", 0), 0u);
  // The loop's progress step of that wait still follows.
  EXPECT_EQ(model.events, (Events{"state(5)", "complete(0)", "progress(0,Measurement Run Initiated...,0)"}));
  EXPECT_EQ(model.ticks, 0);  // none after a poll that gave -1
  EXPECT_FALSE(model.state.IsRunning());
  EXPECT_EQ(Calls("qx38655_measAbort"), 1);
}

TEST_F(RunWorkerSyncTest, StateTextsAreComparedExactlyAndRepeatedStatesAnnounceOnce) {
  struct Case {
    std::vector<const char*> polls;
    Events events;
  };
  const Case cases[] = {
      // "prog" is any other text: running (2), not the start of progress (1).
      {{"prog"}, {"state(2)"}},
      {{"SYNC", "SYNC"}, {"state(6)"}},
      {{"HALT", "HALT"}, {"state(7)"}},
      {{"PROG", "PROG"}, {"state(1)"}},
  };
  for (const Case& c : cases) {
    RunModel fresh;
    CqzMeasControlThreadBase run;
    MakeSynchronous(run, fresh);
    fresh.platform.Answer("qx38655_measState_Q", 0, "HALT");
    for (const char* text : c.polls) fresh.platform.Answer("qx38655_measState_Q", 0, text);
    // The script's end ("" is any other text) fetches, and no data is pending any more.
    fresh.mgr.steps = std::deque<ScriptedMeasMgr::Step>(c.polls.size(), {0, true, false});
    run.Execute();
    Events seen(fresh.events.begin(), fresh.events.begin() + std::ptrdiff_t(c.events.size()));
    EXPECT_EQ(seen, c.events) << c.polls[0];
  }
}

TEST_F(RunWorkerSyncTest, ProgressIsDeliveredOnlyWhenItMovesByAPercentagePoint) {
  States({"PROG", "PROG", "PROG", "PROG", "PROG"});
  Progress({"0.100", "0.1049", "0.110", "0.110"});
  model.mgr.steps = {{0, true, false}, {0, true, false}, {0, true, false}, {0, false, false}};
  ASSERT_TRUE(worker.Execute());
  Events progress;
  for (const std::string& event : model.events)
    if (event.rfind("progress", 0) == 0) progress.push_back(event);
  EXPECT_EQ(progress, (Events{"progress(0,Measurement Progress 10%,0.1)", "progress(3,Measurement Progress 11%,0.11)",
                              "progress(2,Measurement Progress 100%,1)"}));
}

TEST_F(RunWorkerSyncTest, TheFirstProgressOfARunChoosesItsText) {
  struct Case {
    const char* first;
    std::string event;
  };
  for (const Case& c : {Case{"0", "progress(0,Measurement Run Initiated...,0)"},
                        Case{"-1", "progress(1,Measurement Running...,-1)"}}) {
    RunModel fresh;
    CqzMeasControlThreadBase run;
    MakeSynchronous(run, fresh);
    fresh.platform.Answer("qx38655_measState_Q", 0, "PROG");
    fresh.platform.Answer("qx38655_measState_Q", 0, "PROG");
    fresh.platform.Answer("qx38655_measResolutionPair_Q", 0, c.first);
    run.Execute();
    ASSERT_GE(fresh.events.size(), 2u);
    EXPECT_EQ(fresh.events[1], c.event);
  }
}

TEST_F(RunWorkerSyncTest, AnExceptionInTheLoopEndsTheRunWithItsText) {
  States({"PROG", "PROG"});
  model.mgr.steps = {{0, true, false, true}};
  EXPECT_FALSE(worker.Execute());
  EXPECT_EQ(worker.GetRunStatus(), E_FAIL);
  EXPECT_EQ(model.errors.lastCode, E_FAIL);
  EXPECT_EQ(model.errors.lastText, "Exception caught in CqzMeasControlThreadBase::DoWork");
}

}  // namespace
