// qzMeasControlThread.h - the bit-error-ratio run worker: a single run is polled every second;
// a repetitive run after half an interval, then after ever shorter waits until new intervals
// come, starting over after each arrival
#pragma once

#include <atomic>
#include <cstdint>

#include "qzframework/qzMeasControl.h"

class CqzBERMeasModel;

class CqzMeasControlThread : public CqzMeasControlThreadBase {
 public:
  static constexpr double kShortestPoll = 1000.0;
  static constexpr double kLongestPoll = 300000.0;

  // The model whose setup gives the run mode and interval (not owned).
  void SetBerModel(CqzBERMeasModel* model) { berModel_ = model; }
  // Takes the run mode and the interval time as they are now, then starts the run.
  bool Execute() override;
  // A repetitive run's worker is woken at once (its own wake-up, so that no other control's run
  // takes the signal), then waited for when asked.
  void StopThread(bool wait) override;
  // Single: 1000 ms. Repetitive: T x 1000 / 2^k x 0.5 (k the polls since the start or the last
  // arrival, the shift taken modulo 32), within 1000 .. 300000 ms.
  std::uint32_t GetPollPeriod() override;
  // The framework's data event, and a repetitive run's halving starts over.
  void FireDataAvailable() override;
  // The framework's completion, then the run's stop time becomes now.
  std::int32_t OnMeasureComplete(std::int32_t argument) override;

  // The run's values, as Execute took them.
  void SetRunValues(bool repetitive, double intervalSeconds);

 private:
  CqzBERMeasModel* berModel_ = nullptr;
  std::atomic<double> intervalTime_{1.0};
  std::atomic<std::int32_t> repetitive_{0};
  // Read and written on the worker's and the control's thread.
  std::atomic<std::int32_t> halvings_{0};
};
