// shortlock.h - a lock for critical sections of a few dozen instructions
#pragma once

#include <atomic>

// Taken for a handful of pointer updates, as the object pools do: a thread that finds it held
// spins briefly, since the holder lets go within nanoseconds, and sleeps only when the holder
// does not (it was preempted). A waiter costs the releasing thread a wake-up; an uncontended lock
// and unlock cost two atomic operations and no system call. Not recursive.
class ShortLock {
public:
  void lock() {
    int expected = kFree;
    if (!state_.compare_exchange_strong(expected, kHeld, std::memory_order_acquire)) LockContended();
  }
  void unlock() {
    if (state_.exchange(kFree, std::memory_order_release) == kWaitedFor) state_.notify_one();
  }

private:
  void LockContended();

  static constexpr int kFree = 0;
  static constexpr int kHeld = 1;
  static constexpr int kWaitedFor = 2;  // held, and a thread may sleep on it
  std::atomic<int> state_{kFree};
};
