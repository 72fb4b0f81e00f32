// berworker.cpp - the bit-error-ratio run worker's poll periods, its wake-up on stop and the
// stop time of a run that ended by itself
#include "errgauge/qzMeasControlThread.h"

#include <algorithm>
#include <ctime>

#include "errgauge/qzBERMeasModel.h"

void CqzMeasControlThread::SetRunValues(bool repetitive, double intervalSeconds) {
  intervalTime_ = intervalSeconds;
  repetitive_ = repetitive ? 1 : 0;
  halvings_ = 0;
}

bool CqzMeasControlThread::Execute() {
  if (berModel_ != nullptr) {
    CqzBERMeasSetup& setup = berModel_->GetSetup();
    try {
      const double interval = setup.GetRepetitiveMeasTime();
      SetRunValues(setup.IsRepetitiveCached(), interval);
    } catch (...) {
      // The failure is the model's last error; the run polls as a single one.
      SetRunValues(false, 1.0);
    }
  }
  return CqzMeasControlThreadBase::Execute();
}

void CqzMeasControlThread::StopThread(bool wait) {
  if (wait && repetitive_ != 0) SignalStatusEvent();
  CqzMeasControlThreadBase::StopThread(wait);
}

std::uint32_t CqzMeasControlThread::GetPollPeriod() {
  if (repetitive_ == 0) return CqzMeasControlThreadBase::GetPollPeriod();
  const std::int32_t k = halvings_.fetch_add(1);
  const std::int32_t power = std::int32_t(1u << (std::uint32_t(k) % 32u));
  double period = intervalTime_ * 1000.0 / power * 0.5;
  period = std::max(period, kShortestPoll);
  period = std::min(period, kLongestPoll);
  return static_cast<std::uint32_t>(period);
}

void CqzMeasControlThread::FireDataAvailable() {
  CqzMeasControlThreadBase::FireDataAvailable();
  if (repetitive_ != 0) halvings_ = 0;
}

std::int32_t CqzMeasControlThread::OnMeasureComplete(std::int32_t argument) {
  const std::int32_t result = CqzMeasControlThreadBase::OnMeasureComplete(argument);
  // Only Stop stamps the stop time; a run that reached its end stamps it here, once it no
  // longer runs, so that the status line shows when it stopped.
  if (result == 0 && berModel_ != nullptr)
    berModel_->GetAttributes().GetStopTime().SetValue(std::int32_t(std::time(nullptr)));
  return result;
}
