// runcontrol_test.cpp - Run, SynchronousRun, Stop, Download and the state query of the run
// control against the recording platform table: a complete synchronous run, the table of
// failures with their texts and COM error information, a declined port synchronisation, and
// failed starts reported as failures
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "qzTickCount.h"
#include "qzframework/control/qzTavMeasControlBaseImpl.h"
#include "testcontrol.h"

namespace {

using Events = std::vector<std::string>;

// A worker whose thread cannot be created.
class NoThreadWorker : public CqzMeasControlThreadBase {
 public:
  // Reports the failure without trying, so the path for a missing thread can be tested without
  // exhausting the system.
  bool Start() override { return false; }
};

// A plain struct and not a gtest fixture, so a loop can build a new one per table row and choose
// the worker type.
template <class Worker = CqzMeasControlThreadBase>
struct RunFixture {
  RunFixture() {
    // The tick source is global. The destructor sets it back to null, so a stepping clock does not
    // leak into other tests.
    NqzTools::SetTickSource(&SteppingClock);
    // Starts from connected but not running, the state in which a run is accepted. Rows that need
    // another state change it afterwards.
    model.state.Reset();
    model.state.UpdateConnected();
    control.worker.SetWaitTime(1);
    support.SetModel(&control);
  }
  ~RunFixture() { NqzTools::SetTickSource(nullptr); }

  // Counts exact matches; each comparison adds 0 or 1.
  int Calls(const std::string& name) const {
    int count = 0;
    for (const std::string& call : model.platform.Names()) count += call == name;
    return count;
  }

  RunModel model;
  TestControl<Worker> control{model};
  CqzTavMeasControlBaseImpl support;
};

// Follows a run from start to end on the calling thread. The first two and last three events are
// fixed, while those between are merely searched for the data event, so the number of progress
// reports may vary.
TEST(RunControlTest, ASynchronousRunCompletesWithItsEventsAndLeavesTheWorkerAsynchronous) {
  RunFixture<> f;
  f.model.platform.Answer("qx38655_measPeriod_Q", 0, "2e-9");
  f.model.platform.Answer("qx38655_measState_Q", 0, "PROG");
  f.model.platform.Answer("qx38655_measState_Q", 0, "PROG");
  f.model.mgr.steps = {{0, false, true}};
  EXPECT_EQ(f.support.SynchronousRun(), S_OK);
  // The synchronous mode is for one run; a worker left in it would make the next Run block its
  // caller.
  EXPECT_TRUE(f.control.worker.IsAsynchronous());
  // Guards the iterator arithmetic below: two events from the front and three from the back need
  // at least five.
  ASSERT_GE(f.model.events.size(), 5u);
  EXPECT_EQ(Events(f.model.events.begin(), f.model.events.begin() + 2), (Events{"pending", "cleared"}));
  EXPECT_EQ(Events(f.model.events.end() - 3, f.model.events.end()),
            (Events{"complete(2)", "state(3)", "progress(2,Measurement Progress 100%,1)"}));
  EXPECT_NE(std::find(f.model.events.begin(), f.model.events.end(), "data(1)"), f.model.events.end());
  // The platform answers in text, so "2e-9" has to arrive as a number in the model.
  EXPECT_DOUBLE_EQ(f.model.period, 2e-9);
  EXPECT_EQ(f.model.starts, 1);
  EXPECT_TRUE(f.model.setupChanged);
  EXPECT_EQ(f.Calls("qx38655_measGo"), 1);
  EXPECT_FALSE(f.model.state.IsRunning());
}

// All rows fail before the measurement is started, so measGo is never called, yet the cleanup is
// complete: one stop, "complete(0)" as the last event and no running state. The same status and
// text must reach the return value, the model and the COM error.
TEST(RunControlTest, FailuresStopTheWorkerEndTheRunAndReportTheirText) {
  struct Case {
    const char* name;
    void (*arrange)(RunModel&);
    HRESULT result;
    std::string text;
    int measGoCalls;
  };
  const Case cases[] = {
      {"offline", [](RunModel& m) { m.state.Reset(); }, E_FAIL,
       "Measurement run aborted.\nNo connection to firmware server", 0},
      {"already running",
       [](RunModel& m) {
         // This row begins in the running state, so the final check on IsRunning shows that the
         // refused second run also ends that state.
         m.state.UpdatePrepared();
         m.state.UpdateRunning();
       },
       E_FAIL, "Measurement run aborted.\nMeasurement already running", 0},
      {"port list unsynchronised", [](RunModel& m) {
         // The answer "0" marks the port list as invalid, which makes the control ask for a
         // synchronisation. Its negative status, -9, is returned as it is and not turned into
         // E_FAIL.
         m.platform.Answer("qx38655_measPortListValid_Q", 0, "0");
         m.mgr.syncAnswer = -9;
       },
       -9, "Measurement run aborted.\nPort Syncronization of the port list failed.\nlist out of sync with GUI application",
       0},
      {"nothing involved", [](RunModel& m) { m.involved = false; }, E_FAIL,
       "Measurement run aborted.\nNo ports or terminals selected for measurement\n", 0},
  };
  for (const Case& c : cases) {
    RunFixture<> f;
    c.arrange(f.model);
    EXPECT_EQ(f.support.Run(), c.result) << c.name;
    EXPECT_EQ(f.model.errors.lastCode, c.result) << c.name;
    EXPECT_EQ(f.model.errors.lastText, c.text) << c.name;
    EXPECT_EQ(TestControl<>::TakeErrorText(), c.text) << c.name;
    ASSERT_FALSE(f.model.events.empty()) << c.name;
    EXPECT_EQ(f.model.events.back(), "complete(0)") << c.name;
    EXPECT_EQ(f.Calls("qx38655_measGo"), c.measGoCalls) << c.name;
    EXPECT_FALSE(f.model.state.IsRunning()) << c.name;
    EXPECT_EQ(f.model.stops, 1) << c.name;
  }
}

// The text joins a fixed heading with the platform's own message. The exact status is left open:
// it must be negative and equal to the recorded code.
TEST(RunControlTest, PlatformRefusalsCarryTheirStatusAndThePlatformsText) {
  struct Case {
    const char* refused;
    std::string text;
  };
  for (const Case& c : {Case{"qx38655_measGo", "Measurement run aborted.\nMeasurement Run Command failed\n"},
                        Case{"qx38655_measPeriod_Q", "Measurement run aborted.\nMeasurement Period Query Command failed\n"}}) {
    RunFixture<> f;
    f.model.platform.Answer(c.refused, -5);
    f.model.platform.Answer("qx38655_error_message", 0, "Not connected");
    const HRESULT result = f.support.Run();
    EXPECT_LT(result, 0) << c.refused;
    EXPECT_EQ(f.model.errors.lastCode, result) << c.refused;
    // A search from the back limited to position 0 finds the text at the very beginning or not at
    // all.
    EXPECT_EQ(f.model.errors.lastText.rfind(c.text, 0), 0u) << f.model.errors.lastText;
    EXPECT_NE(f.model.errors.lastText.find("Not connected"), std::string::npos) << f.model.errors.lastText;
    EXPECT_EQ(f.model.events.back(), "complete(0)");
  }
}

// A positive answer means declined, not failed: 1 is returned, while -9 in the failure table is an
// error. No last error, no events and no start command may follow.
TEST(RunControlTest, ADeclinedPortSynchronisationReturnsItsAnswerWithoutError) {
  RunFixture<> f;
  f.model.platform.Answer("qx38655_measPortListValid_Q", 0, "0");
  f.model.mgr.syncAnswer = 1;
  EXPECT_EQ(f.support.Run(), 1);
  EXPECT_EQ(f.model.errors.lastCode, 0);
  EXPECT_TRUE(f.model.events.empty());
  EXPECT_EQ(f.Calls("qx38655_measGo"), 0);
}

// Two different causes share one text: a worker that cannot start its thread, and a synchronous
// run whose first state query is refused.
TEST(RunControlTest, AFailedStartOrAFailedSynchronousRunIsAFailureWithItsText) {
  RunFixture<NoThreadWorker> noThread;
  EXPECT_EQ(noThread.support.Run(), E_FAIL);
  EXPECT_EQ(noThread.model.errors.lastText, "Measurement run failure.\nFailed to create run thread");

  // A first poll that fails ends the synchronous run with a negative status.
  RunFixture<> failing;
  failing.model.platform.Answer("qx38655_measState_Q", -5);
  EXPECT_EQ(failing.support.SynchronousRun(), E_FAIL);
  EXPECT_EQ(failing.model.errors.lastCode, E_FAIL);
  EXPECT_EQ(failing.model.errors.lastText, "Measurement run failure.\nFailed to create run thread");
  EXPECT_EQ(failing.model.events.back(), "complete(0)");
  // The worker returns to asynchronous mode after a failure too, not just after a complete run.
  EXPECT_TRUE(failing.control.worker.IsAsynchronous());
}

// Download does not pass on the platform's refusal: prepare answers -5 and the result is still
// S_OK, so callers learn nothing of the failure from the status.
TEST(RunControlTest, DownloadStopAndTheStateQuery) {
  RunFixture<> f;
  f.model.platform.Answer("qx38655_measPrepare", -5);
  EXPECT_EQ(f.support.Download(), S_OK);
  EXPECT_EQ(f.Calls("qx38655_measPrepare"), 1);

  // Stop is carried out although no run is active, and counts as one stop.
  EXPECT_EQ(f.support.Stop(), S_OK);
  EXPECT_EQ(f.model.stops, 1);

  f.model.platform.Answer("qx38655_measState_Q", 0, "PROG");
  BSTR state = nullptr;
  EXPECT_EQ(f.support.get_MeasState(&state), S_OK);
  EXPECT_EQ(com::Utf8FromBstr(state), "PROG");
  // The state text is a new string that belongs to the caller.
  SysFreeString(state);

  f.model.platform.Answer("qx38655_measState_Q", -5);
  f.model.platform.Answer("qx38655_error_message", 0, "Lost");
  // On failure the result pointer is left as it was, so there is nothing to free.
  BSTR untouched = nullptr;
  EXPECT_LT(f.support.get_MeasState(&untouched), 0);
  EXPECT_EQ(untouched, nullptr);
}

}  // namespace
