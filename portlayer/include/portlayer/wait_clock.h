// wait_clock.h - the clock that Io's waits read, replaceable so tests need not wait in real time
#pragma once

#include <cstdint>

// Milliseconds of a monotonic clock.
using WaitClock = std::uint64_t (*)();

// Replaces the clock that Io's waits read; null restores the monotonic clock. Returns the
// clock in use before. Tests install a clock that jumps ahead to run out long time-outs at
// once; the waits still pause between polls.
WaitClock SetWaitClock(WaitClock clock);
