// io_wait.h - deadlines and pauses of the I/O layer's wait-and-retry loops
#pragma once

#include "portlayer/wait_clock.h"

#include <cstdint>

// The end of one wait: `seconds` after its start while time-outs are on; while they are
// off the wait has no end and goes on until the module answers.
class WaitDeadline {
public:
  WaitDeadline(unsigned long seconds, unsigned long timeOutEnabled);

  bool Passed() const;
  // Between two polls: yields the processor for the first polls, then sleeps a millisecond.
  void Pause();

private:
  std::uint64_t end_;
  unsigned polls_ = 0;
};
