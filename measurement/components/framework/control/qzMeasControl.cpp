// qzMeasControl.cpp - the run worker's poll loop, its posting of states and progress, and its
// own event
#include "qzframework/qzMeasControl.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "com/comtypes.h"
#include "qzTickCount.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzPlugNPlayBase.h"
#include "qzframework/qzTrace.h"
#include "winlite/messages.h"

namespace {

// Polls a running measurement, either on a worker thread or inside Execute on the caller's thread,
// and passes its states and progress on as window messages or direct handler calls. DoWork queries
// the state at the poll period, sends ticks and progress between polls, and closes the run through
// FinishRun. PostState turns codes into messages, and PostStatus picks the route by asynchronous_.
// The flags, the run status and the event are shared with the worker, so Execute resets the flags
// and the event before the thread starts.
constexpr std::int32_t kWorkerPriority = -2;

// The state code of a poll.
std::int32_t StateCode(std::int32_t status, const std::string& state) {
  // A failed query outranks the text, which may then be stale. A text not named here gives 1.
  if (status < 0 || state == "ERR") return -1;
  if (state == "HALT") return 5;
  if (state == "ABOR") return -2;
  if (state == "PROG") return 3;
  if (state == "SYNC") return 4;
  return 1;
}

// To the nearest multiple of 0.001, halves away from zero.
double RoundToThousandths(double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

void CqzWorkerEvent::Signal() {
  std::lock_guard<std::mutex> hold(mutex_);
  // The flag stays set until a Wait or Reset clears it, so a signal given while nobody waits still
  // ends the next Wait at once.
  signalled_ = true;
  changed_.notify_one();
}

void CqzWorkerEvent::Reset() {
  std::lock_guard<std::mutex> hold(mutex_);
  signalled_ = false;
}

bool CqzWorkerEvent::Wait(std::uint32_t milliseconds) {
  std::unique_lock<std::mutex> hold(mutex_);
  // The predicate filters out spurious wake-ups, and the result is false only when the time ran
  // out unsignalled. Clearing the flag afterwards means that one signal satisfies one wait.
  const bool signalled = changed_.wait_for(hold, std::chrono::milliseconds(milliseconds), [this] { return signalled_; });
  signalled_ = false;
  return signalled;
}

CqzMeasControlThreadBase::CqzMeasControlThreadBase()
    : CqzThread(kWorkerPriority), logger_(std::make_unique<CqzLogger>("CqzMeasControlThreadBase")) {}

// The thread uses this object's members, so it must have ended before they are destroyed.
CqzMeasControlThreadBase::~CqzMeasControlThreadBase() { StopThread(true); }

IqzMeasRunModel& CqzMeasControlThreadBase::RunModel() const { return *Model(); }

// The bits of the double travel in the parameter itself, so no memory has to outlive a posted
// message. bit_cast compiles only where LPARAM is as wide as a double.
LPARAM CqzMeasControlThreadBase::ProgressToParam(double progress) { return std::bit_cast<LPARAM>(progress); }

double CqzMeasControlThreadBase::ProgressFromParam(LPARAM param) { return std::bit_cast<double>(param); }

bool CqzMeasControlThreadBase::Execute() {
  progressPosted_ = false;
  // The stop or the error that ended the last run is not this run's: a run after a stopped or
  // failed one polls to its own end and reports it.
  stop_ = false;
  lastState_ = 0;
  previousState_ = 0;
  // Before the thread exists, so that a signal given after Execute is never lost.
  event_.Reset();
  if (asynchronous_) {
    CqzTrace scope(Logger(), "Run Asynchronous", 8);
    return Start();
  }
  CqzTrace scope(Logger(), "Run Synchronous", 8);
  // The whole run takes place inside this call, so the result tells how the run ended and not
  // merely that it started.
  return DoWork() >= 0;
}

void CqzMeasControlThreadBase::StopThread(bool wait) {
  stop_ = wait;
  // The loop looks at stop_ only after its current wait, so this can block for a waitTime_ plus a
  // poll.
  if (wait) WaitForExit(kInfinite);
}

std::int32_t CqzMeasControlThreadBase::QueryMeasState(std::string& state) {
  return RunModel().GetPlugNPlay().GetMeasState(state);
}

std::int32_t CqzMeasControlThreadBase::QueryProgress(double& progress) {
  return RunModel().GetPlugNPlay().GetMeasProgress(progress);
}

void CqzMeasControlThreadBase::FireDataAvailable() { RunModel().OnMeasDataAvailable(1); }

std::int32_t CqzMeasControlThreadBase::StateCodeOf(std::int32_t status, const std::string& state) {
  return StateCode(status, state);
}

void CqzMeasControlThreadBase::PollOnce(std::string& state, std::int32_t& lastPolled) {
  // The status is stored before the post, because PostState sends runStatus_ along with code -1.
  runStatus_ = QueryMeasState(state);
  lastPolled = StateCodeOf(runStatus_, state);
  PostState(lastPolled);
}

std::int32_t CqzMeasControlThreadBase::DoWork() {
  std::string state = "HALT";
  try {
    runStatus_ = QueryMeasState(state);
    // A failing first query prevents any poll: the loop waits once, sees stop_ and goes on to
    // FinishRun.
    if (runStatus_ < 0) stop_ = true;
    keepRunning_ = true;
    progress_ = 0;
    // Ticks are posted from the first wait on, until a poll gives -1.
    std::int32_t lastPolled = 0;
    NqzTools::CqzPollTimer pollTimer;
    pollTimer.Start(GetPollPeriod());
    // The wait stands first and so paces every pass; a signal ends the loop without another poll.
    while (!event_.Wait(waitTime_) && keepRunning_ && !stop_) {
      if (pollTimer.IsDue()) {
        PollOnce(state, lastPolled);
        pollTimer.Start(GetPollPeriod());
      }
      if (lastPolled != -1) PostState(6);
      UpdateProgress();
    }
    FinishRun();
  } catch (const NqzTools::CqzThreadExit&) {
    // The catch-all below would otherwise take a thread exit for a failed run.
    throw;
  } catch (...) {
    try {
      FinishRun();
    } catch (const NqzTools::CqzThreadExit&) {
      throw;
    } catch (...) {
      // The run's failure is recorded below.
    }
    // A failure status from the last query is more precise than E_FAIL and is kept.
    if (runStatus_ >= 0) runStatus_ = E_FAIL;
    RunModel().SetLastError(runStatus_, LoopFailureText());
  }
  return runStatus_;
}

void CqzMeasControlThreadBase::FinishRun() {
  if (lastState_ == -1) return;
  PostState(stop_ ? -2 : 2);
}

void CqzMeasControlThreadBase::PostState(std::int32_t code) {
  switch (code) {
    case -1:
      PostStatus(WPARAM(-1), runStatus_);
      break;
    case -2:
      PostStatus(WPARAM(-2), -2);
      break;
    case 1:
      if (!runningPosted_.exchange(true)) PostStatus(1, 1);
      break;
    case 2:
      PostStatus(1, 2);
      PostStatus(2, 2);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      PostStatus(WPARAM(code), code);
      break;
    default:
      PostStatus(WPARAM(code), 0);
      break;
  }
}

void CqzMeasControlThreadBase::PostStatus(WPARAM state, LPARAM argument) {
  if (!asynchronous_) {
    bool handled = true;
    OnStatusMessage(kStatusMessage, state, argument, handled);
    return;
  }
  // Copied once, so that the check and the post use the same handle.
  const winlite::HWND window = window_;
  if (window == nullptr) {
    stop_ = true;
    runStatus_ = E_FAIL;
    // Only the worker's own thread can end itself.
    if (IsCurrentThread()) ExitThread(E_FAIL);
    return;
  }
  winlite::PostMessage(window, kStatusMessage, state, argument);
}

void CqzMeasControlThreadBase::UpdateProgress() {
  double progress = 0;
  QueryProgress(progress);
  PostProgress(progress);
}

void CqzMeasControlThreadBase::PostProgress(double progress) {
  // Compares with the last value sent, so small steps add up until they count. After 0.25, a
  // progress of 0.254 gives 0.4, cut to 0, and is not sent; 0.262 gives 1.2, cut to 1, and is. A
  // falling value is not sent either.
  const auto change = static_cast<std::int32_t>(RoundToThousandths(progress - progress_) * 100.0);
  if (change < 1 && progressPosted_) return;
  progress_ = RoundToThousandths(progress);
  // The first post goes out whatever its value and chooses the display: indefinite for a negative
  // progress, a bar otherwise.
  if (!progressPosted_)
    progressStage_ = progress < 0 ? MPT_BeginIndefiniteProgress : MPT_BeginProgressBar;
  else if (progress > 0)
    progressStage_ = MPT_StatusProgressBar;
  progressPosted_ = true;
  const LPARAM param = ProgressToParam(progress_);
  if (asynchronous_) {
    winlite::PostMessage(window_, kProgressMessage, 0, param);
    return;
  }
  bool handled = true;
  OnProgressMessage(kProgressMessage, 0, param, handled);
}
