// qzSPECJITMeasControlThread.h - the spectral-jitter run worker: a run ends when its progress
// reaches 1.0 (or by a stop), "FIN" completes it, and spectra are fetched only once the progress
// has passed 0.2, again at completion
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "qzframework/qzMeasControl.h"

class CqzSPECJITMeasControlThread : public CqzMeasControlThreadBase {
 public:
  static constexpr double kFetchThreshold = 0.2;

  std::int32_t DoWork() override;
  // Remembers the progress for the running handler, then the framework's progress events.
  LRESULT OnProgressMessage(UINT message, WPARAM unused, LPARAM progress, bool& handled) override;
  bool IsProgressComplete() const { return progressComplete_; }

 protected:
  // "FIN" is 2 (finished); the rest as the framework maps them.
  std::int32_t StateCodeOf(std::int32_t status, const std::string& state) override;
  const char* LoopFailureText() const override { return "Exception caught in CqzMeasControlThread::DoWork"; }
  // Posts the progress; 1.0 or more ends the loop after this poll.
  void UpdateProgress() override;
  std::int32_t OnMeasureRunning(std::int32_t argument) override;
  // The final fetch, then the run ends as complete; nothing (S_OK) when no run is on.
  std::int32_t OnMeasureComplete(std::int32_t argument) override;

 private:
  std::atomic<bool> progressComplete_{false};
  // The progress the window side was last given.
  double postedProgress_ = 0.0;
};
