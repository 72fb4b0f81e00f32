// io_wait.cpp - deadlines and pauses of the I/O layer's wait-and-retry loops
#include "portlayer/io_wait.h"

#include "basetypes/osthread.h"

#include <chrono>
#include <limits>

namespace {

// Polls that only yield before the loop starts sleeping between polls.
constexpr unsigned kYieldingPolls = 16;

std::uint64_t MonotonicMilliseconds() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

WaitClock& Clock() {
  static WaitClock clock = MonotonicMilliseconds;
  return clock;
}

}  // namespace

WaitClock SetWaitClock(WaitClock clock) {
  WaitClock previous = Clock();
  Clock() = clock ? clock : MonotonicMilliseconds;
  return previous;
}

WaitDeadline::WaitDeadline(unsigned long seconds, unsigned long timeOutEnabled)
    : end_(timeOutEnabled ? Clock()() + static_cast<std::uint64_t>(seconds) * 1000
                          : std::numeric_limits<std::uint64_t>::max()) {}

bool WaitDeadline::Passed() const {
  return Clock()() >= end_;
}

void WaitDeadline::Pause() {
  if (polls_ < kYieldingPolls) {
    ++polls_;
    PortableSleep(0);
  } else {
    PortableSleepMS(1);
  }
}
