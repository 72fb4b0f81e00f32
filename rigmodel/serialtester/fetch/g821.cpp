// g821.cpp - the G.821 classification of the seconds of one accumulation period
#include "serialtester/fetch/g821.h"

#include "basetypes/osthread.h"

namespace {

// Both limits are exclusive: 10 errors in 10000 bits is exactly 1e-3 and not yet severe.
constexpr double kSevereRatio = 1e-3, kDegradedRatio = 1e-6;
constexpr unsigned long kRunLength = 10, kSecondsPerMinute = 60, kSecondMs = 1000;

}  // namespace

void LumiG821::Reset(double bits, double errors, unsigned long tick) {
  *this = LumiG821();
  // Must follow the assignment above, which sets every member back to its default.
  bitsAtBoundary_ = bitsNow_ = bits;
  errorsAtBoundary_ = errorsNow_ = errors;
  boundary_ = tick;
}

void LumiG821::Classify(double bitsIncrement, double errorsIncrement, double bitsNow,
                        double errorsNow, unsigned long tick) {
  bitsNow_ += bitsIncrement;
  if (bitsNow_ < 0) bitsNow_ = bitsAtBoundary_;
  errorsNow_ += errorsIncrement;
  if (errorsNow_ < 0) errorsNow_ = errorsAtBoundary_;
  // With the boundary at 5000, tick 5999 only accumulates and tick 6200 closes the second.
  if (PortableTimeDiff(boundary_, tick) < kSecondMs) return;
  const double bits = bitsNow_ - bitsAtBoundary_;
  // A second without bits enters no class, though a pending sync loss is still counted.
  if (bits > 0) Second(bits, errorsNow_ - errorsAtBoundary_);
  if (syncLossPending_) {
    ++syncLosses_;
    syncLossPending_ = false;
  }
  bitsAtBoundary_ = bitsNow_ = bitsNow;
  errorsAtBoundary_ = errorsNow_ = errorsNow;
  // Moves by a whole second, not to tick, so late cycles do not shift the grid: after 6200 the
  // boundary is 6000.
  boundary_ += kSecondMs;
}

// Needs bits above 0. run_ counts severe seconds while available and non-severe ones while
// unavailable.
void LumiG821::Second(double bits, double errors) {
  const double ratio = errors / bits;
  const bool severe = ratio > kSevereRatio;
  if (!unavailableFlag_) {
    if (severe) {
      ++run_;
      ++severe_;
      ++errored_;
    } else {
      run_ = 0;
      if (ratio != 0) ++errored_;
      minuteBits_ += bits;
      minuteErrors_ += errors;
      // available_ is raised only further down, hence the + 1.
      if ((available_ + 1) % kSecondsPerMinute == 0) {
        if (minuteErrors_ / minuteBits_ > kDegradedRatio) ++degraded_;
        minuteBits_ = minuteErrors_ = 0;
      }
    }
    ++available_;
  } else {
    if (severe) {
      run_ = 0;
      erroredInRun_ = 0;
    } else {
      ++run_;
      if (ratio != 0) ++erroredInRun_;
    }
    ++unavailable_;
  }
  if (run_ < kRunLength) return;
  if (!unavailableFlag_) {
    // Each of the ten was counted in all three, so nothing drops below 0: 30 available seconds
    // ending in ten severe ones become 20 available and 10 unavailable.
    severe_ -= kRunLength;
    errored_ -= kRunLength;
    available_ -= kRunLength;
    unavailable_ += kRunLength;
    unavailableFlag_ = true;
    erroredInRun_ = 0;
  } else {
    unavailable_ -= kRunLength;
    available_ += kRunLength;
    errored_ += erroredInRun_;
    unavailableFlag_ = false;
  }
  run_ = 0;
}

unsigned long LumiG821::DegradedMinutes() const {
  // The test for bits avoids dividing 0 by 0 just after a minute closes.
  const bool openDegraded = minuteBits_ != 0 && minuteErrors_ / minuteBits_ > kDegradedRatio;
  return degraded_ + (openDegraded ? 1 : 0);
}
