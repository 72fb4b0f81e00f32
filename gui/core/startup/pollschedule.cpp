// pollschedule.cpp - the self-correcting one-second interval between two polling ticks
#include "panelcore/polling.h"

namespace panelcore {

void PollSchedule::Start() {
  mTimeOfLastTimeOut = 0.0f;
  mExpectedTimeOfNextTimeOut = 1.0f;
}

long PollSchedule::NextIntervalMs(float now) {
  constexpr float kPeriod = 1.0f;
  constexpr float kShortest = 0.5f;
  mTimeOfLastTimeOut = now;
  float interval = kPeriod - (now - mExpectedTimeOfNextTimeOut);
  if (interval < kShortest) interval = kShortest;
  mExpectedTimeOfNextTimeOut = now + interval;
  return static_cast<long>(interval * 1000.0f);
}

}  // namespace panelcore
