// runworkerasync_test.cpp - the run worker on its own thread posting to a window pumped by the
// test thread: the same events as a synchronous run, a stop during a run, one pending running
// message, progress values carried by their messages, a missing window, and workers that do not
// wake each other
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/headless.h"
#include "qzTickCount.h"
#include "qzframework/qzMeasControl.h"
#include "runmodel.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using Events = std::vector<std::string>;

CqzMeasControlThreadBase* routedWorker = nullptr;

// The control's window: hands the worker's messages back to it.
LRESULT ControlWindowProc(winlite::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = true;
  if (message == CqzMeasControlThreadBase::kStatusMessage)
    return routedWorker->OnStatusMessage(message, wParam, lParam, handled);
  if (message == CqzMeasControlThreadBase::kProgressMessage)
    return routedWorker->OnProgressMessage(message, wParam, lParam, handled);
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

class RunWorkerAsyncTest : public testing::Test {
 protected:
  RunWorkerAsyncTest() {
    NqzTools::SetTickSource(&SteppingClock);
    winlite::Startup(backend_);
    winlite::RegisterClass({"RunWorkerTestControl", &ControlWindowProc});
    model.window = winlite::CreateWindow("RunWorkerTestControl", "", 0, winlite::RECT{0, 0, 10, 10}, nullptr, 0);
    routedWorker = &worker;
    worker.SetModel(&model);
    worker.SetWaitTime(1);
    worker.SetWindow(model.window);
  }
  ~RunWorkerAsyncTest() override {
    worker.StopThread(true);
    routedWorker = nullptr;
    winlite::Shutdown();
    NqzTools::SetTickSource(nullptr);
  }

  // Dispatches the worker's messages until the thread has ended and none is left.
  void PumpUntilEnded() {
    winlite::MSG msg;
    while (!worker.WaitForExit(0) || winlite::PeekMessage(msg, false)) {
      if (winlite::GetMessage(msg)) winlite::DispatchMessage(msg);
    }
  }
  // Takes the posted messages without handling them until the predicate holds for them.
  template <class Enough>
  std::vector<winlite::MSG> Collect(Enough enough) {
    std::vector<winlite::MSG> taken;
    winlite::MSG msg;
    while (!enough(taken) && winlite::GetMessage(msg))
      if (msg.hwnd == model.window) taken.push_back(msg);
    return taken;
  }
  static int Count(const std::vector<winlite::MSG>& taken, UINT message, WPARAM state) {
    int count = 0;
    for (const winlite::MSG& msg : taken) count += msg.message == message && msg.wParam == state;
    return count;
  }

  display::HeadlessBackend backend_;
  RunModel model;
  CqzMeasControlThreadBase worker;
};

TEST_F(RunWorkerAsyncTest, ARunOnTheWorkerThreadFiresTheEventsOfASynchronousRun) {
  model.platform.Answer("qx38655_measState_Q", 0, "PROG");
  model.platform.Answer("qx38655_measState_Q", 0, "PROG");
  // The loop may poll once more before the handler's answer ends it.
  model.platform.Answer("qx38655_measState_Q", 0, "PROG");
  model.mgr.steps = {{0, false, true}};
  ASSERT_TRUE(worker.Execute());
  PumpUntilEnded();
  ASSERT_GE(model.events.size(), 4u);
  EXPECT_EQ(model.events.front(), "state(1)");
  EXPECT_EQ(model.events[1], "data(1)");
  const Events last(model.events.end() - 3, model.events.end());
  EXPECT_EQ(last, (Events{"complete(2)", "state(3)", "progress(2,Measurement Progress 100%,1)"}));
  EXPECT_EQ(worker.GetExitCode(), 0);
  EXPECT_FALSE(model.state.IsRunning());
}

TEST_F(RunWorkerAsyncTest, StopDuringARunEndsItAsAbortedAndAbortsTheMeasurement) {
  ASSERT_TRUE(worker.Execute());
  // A tick shows that the loop runs.
  Collect([](const std::vector<winlite::MSG>& taken) {
    return Count(taken, CqzMeasControlThreadBase::kStatusMessage, 6) > 0;
  });
  worker.StopThread(true);
  PumpUntilEnded();
  ASSERT_FALSE(model.events.empty());
  EXPECT_EQ(model.events.back(), "state(4)");
  EXPECT_FALSE(model.state.IsRunning());
  const std::vector<std::string> names = model.platform.Names();
  EXPECT_EQ(names.back(), "qx38655_measAbort");
}

// The stop of one run is not carried into the next: a run after a stopped one polls, fetches
// and completes as any run does.
TEST_F(RunWorkerAsyncTest, ARunAfterAStoppedOneRunsToItsEnd) {
  ASSERT_TRUE(worker.Execute());
  Collect([](const std::vector<winlite::MSG>& taken) {
    return Count(taken, CqzMeasControlThreadBase::kStatusMessage, 6) > 0;
  });
  worker.StopThread(true);
  PumpUntilEnded();
  ASSERT_EQ(model.events.back(), "state(4)");

  model.events.clear();
  model.state.UpdatePrepared();
  model.state.UpdateRunning();
  for (int poll = 0; poll < 3; ++poll) model.platform.Answer("qx38655_measState_Q", 0, "PROG");
  model.mgr.steps = {{0, false, true}};
  ASSERT_TRUE(worker.Execute());
  PumpUntilEnded();
  ASSERT_GE(model.events.size(), 3u);
  EXPECT_EQ(model.events.front(), "state(1)");
  const Events last(model.events.end() - 3, model.events.end());
  EXPECT_EQ(last, (Events{"complete(2)", "state(3)", "progress(2,Measurement Progress 100%,1)"}));
  EXPECT_FALSE(model.state.IsRunning());
}

TEST_F(RunWorkerAsyncTest, OnlyOneRunningMessageIsPendingWhileTicksGoOn) {
  // Every poll answers a text that means running; nobody handles the messages.
  ASSERT_TRUE(worker.Execute());
  const auto taken = Collect([](const std::vector<winlite::MSG>& seen) {
    return Count(seen, CqzMeasControlThreadBase::kStatusMessage, 6) >= 4;
  });
  worker.StopThread(true);
  EXPECT_EQ(Count(taken, CqzMeasControlThreadBase::kStatusMessage, 1), 1);
}

TEST_F(RunWorkerAsyncTest, EachProgressMessageCarriesItsOwnValue) {
  model.platform.Answer("qx38655_measResolutionPair_Q", 0, "0.25");
  model.platform.Answer("qx38655_measResolutionPair_Q", 0, "0.5");
  model.platform.Answer("qx38655_measResolutionPair_Q", 0, "0.75");
  ASSERT_TRUE(worker.Execute());
  const auto taken = Collect([](const std::vector<winlite::MSG>& seen) {
    int progress = 0;
    for (const winlite::MSG& msg : seen) progress += msg.message == CqzMeasControlThreadBase::kProgressMessage;
    return progress >= 3;
  });
  worker.StopThread(true);
  std::vector<double> values;
  for (const winlite::MSG& msg : taken)
    if (msg.message == CqzMeasControlThreadBase::kProgressMessage)
      values.push_back(CqzMeasControlThreadBase::ProgressFromParam(msg.lParam));
  EXPECT_EQ(values, (std::vector<double>{0.25, 0.5, 0.75}));
}

TEST_F(RunWorkerAsyncTest, WithoutAWindowTheThreadEndsAtOnceWithEFail) {
  worker.SetWindow(nullptr);
  ASSERT_TRUE(worker.Execute());
  EXPECT_TRUE(worker.WaitForExit(NqzTools::CqzThread::kInfinite));
  EXPECT_EQ(worker.GetExitCode(), E_FAIL);
  EXPECT_EQ(worker.GetRunStatus(), E_FAIL);
}

TEST_F(RunWorkerAsyncTest, SignallingOneWorkerEndsOnlyItsOwnRun) {
  RunModel otherModel;
  otherModel.window = model.window;
  CqzMeasControlThreadBase other;
  other.SetModel(&otherModel);
  other.SetWaitTime(1);
  other.SetWindow(model.window);
  ASSERT_TRUE(worker.Execute());
  ASSERT_TRUE(other.Execute());

  worker.SignalStatusEvent();
  EXPECT_TRUE(worker.WaitForExit(NqzTools::CqzThread::kInfinite));
  EXPECT_FALSE(other.WaitForExit(0));
  other.StopThread(true);
}

}  // namespace
