// qzMeasControl.h - the run worker of a measurement control: polls the running measurement's
// state once a period on a thread of its own (or on the caller's for a synchronous run) and hands
// state codes and progress to the control's thread, whose handlers fetch the data, move the run
// state and fire the control's events
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "qzModelLinkage.h"
#include "qzThread.h"
#include "winlite/types.h"

class CqzLogger;
class IqzMeasRunModel;

// Progress types of the OnMeasurementProgress event.
enum MeasProgressTypeEnums : std::int32_t {
  MPT_Nothing = -1,
  MPT_BeginProgressBar = 0,
  MPT_BeginIndefiniteProgress = 1,
  MPT_EndProgress = 2,
  MPT_StatusProgressBar = 3,
  MPT_StatusIndefinite = 4,
};

// An automatic-reset event of one worker: a signal wakes one wait and is then cleared.
class CqzWorkerEvent {
 public:
  void Signal();
  void Reset();
  // True when signalled within the time.
  bool Wait(std::uint32_t milliseconds);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_ = false;
};

// The asynchronous run posts WM_USER+10 (state code, argument) and WM_USER+12 (0, the progress
// as the bits of a double) to the window; the control's window hands them to OnStatusMessage and
// OnProgressMessage on its thread. A synchronous run calls those handlers directly. The flags
// that the loop and the handlers share are atomic; each worker waits on an event of its own.
//
//   worker.SetModel(&model);
//   worker.SetWindow(controlWindow);
//   if (!worker.Execute()) ...;       // the thread polls until the measurement ends
//   worker.StopThread(true);          // or stops it early; the run ends as aborted
class CqzMeasControlThreadBase : public NqzTools::CqzThread, public NqzTools::CqzModelLinkageImpl<IqzMeasRunModel> {
 public:
  static constexpr UINT kStatusMessage = 0x0400 + 10;    // WM_USER+10
  static constexpr UINT kProgressMessage = 0x0400 + 12;  // WM_USER+12
  // The status of an instrument error whose text is the instrument's error queue.
  static constexpr std::int32_t kInstrumentError = static_cast<std::int32_t>(0xBFFC0D07u);

  CqzMeasControlThreadBase();
  ~CqzMeasControlThreadBase() override;

  std::int32_t DoWork() override;

  // Clears the progress-posted flag; asynchronous: true when a thread was created; synchronous:
  // runs the loop here, true when its status is 0 or more.
  virtual bool Execute();
  // The stop flag becomes wait; with wait set, waits without limit for the thread's end.
  virtual void StopThread(bool wait);
  virtual LRESULT OnStatusMessage(UINT message, WPARAM state, LPARAM argument, bool& handled);
  virtual LRESULT OnProgressMessage(UINT message, WPARAM unused, LPARAM progress, bool& handled);
  virtual void SetWaitTime(std::uint32_t milliseconds) { waitTime_ = milliseconds; }
  virtual std::uint32_t GetWaitTime() const { return waitTime_; }
  virtual void SetAsynchronous(bool asynchronous) { asynchronous_ = asynchronous; }
  virtual bool IsAsynchronous() const { return asynchronous_; }
  virtual void SetWindow(winlite::HWND window) { window_ = window; }
  // The status of the last poll or of the run's failure.
  std::int32_t GetRunStatus() const { return runStatus_; }
  // Ends the waits of the loop at once (a derived worker's early wake-up).
  void SignalStatusEvent() { event_.Signal(); }

  // The progress value as the message carries it, and back.
  static LPARAM ProgressToParam(double progress);
  static double ProgressFromParam(LPARAM param);

 protected:
  virtual void FinishRun();
  virtual std::int32_t QueryMeasState(std::string& state);
  virtual std::int32_t OnMeasureComplete(std::int32_t argument);
  virtual std::int32_t OnMeasureRunning(std::int32_t argument);
  virtual std::int32_t OnMeasureError(std::int32_t argument);
  virtual std::int32_t OnMeasureAbort(std::int32_t argument);
  virtual void PostStatus(WPARAM state, LPARAM argument);
  virtual void PostState(std::int32_t code);
  virtual std::uint32_t GetPollPeriod() { return waitTime_; }
  virtual void FireDataAvailable();
  virtual std::int32_t QueryProgress(double& progress);
  virtual void PostProgress(double progress);
  virtual void UpdateProgress();

  CqzLogger* Logger() const { return logger_.get(); }
  // The code a poll's status and state text map to.
  virtual std::int32_t StateCodeOf(std::int32_t status, const std::string& state);
  // The last error's text when the run loop threw; names the worker's class.
  virtual const char* LoopFailureText() const { return "Exception caught in CqzMeasControlThreadBase::DoWork"; }
  // What a derived worker's handlers share with the loop: the code handled last and the one
  // before it, the run's status, and the running message's posted flag.
  std::int32_t LastStateCode() const { return lastState_; }
  std::int32_t PreviousStateCode() const { return previousState_; }
  void SetRunStatus(std::int32_t status) { runStatus_ = status; }
  // The run's end as complete: the run state no longer running, the measurement stopped on the
  // instrument, the completion, state and progress events, the beep.
  void EndRunAsComplete(std::int32_t argument);
  void ClearRunningPosted() { runningPosted_ = false; }

 private:
  IqzMeasRunModel& RunModel() const;
  void PollOnce(std::string& state, std::int32_t& lastPolled);

  std::atomic<std::uint32_t> waitTime_{1000};
  std::atomic<bool> stop_{false};
  std::atomic<winlite::HWND> window_{nullptr};
  std::atomic<bool> asynchronous_{true};
  std::atomic<bool> keepRunning_{true};
  std::atomic<bool> newData_{false};
  std::atomic<bool> runningPosted_{false};
  std::atomic<std::int32_t> lastState_{0};
  std::int32_t previousState_ = 0;
  std::atomic<std::int32_t> runStatus_{0};
  std::unique_ptr<CqzLogger> logger_;
  CqzWorkerEvent event_;
  double progress_ = 0;
  bool progressPosted_ = false;
  std::atomic<std::int32_t> progressStage_{MPT_Nothing};
};
