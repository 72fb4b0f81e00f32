// shortlock.cpp - the contended path of ShortLock: spin, then sleep
#include "shortlock.h"

namespace {

// About a microsecond of spinning: many times the longest hold.
constexpr int kSpins = 100;

void PauseBriefly() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

void ShortLock::LockContended() {
  for (int i = 0; i < kSpins; ++i) {
    int expected = kFree;
    if (state_.load(std::memory_order_relaxed) == kFree &&
        state_.compare_exchange_weak(expected, kHeld, std::memory_order_acquire))
      return;
    PauseBriefly();
  }
  // Marked as waited for, so that the holder wakes a sleeper when it lets go; taken that way, it
  // stays marked, which may cost one wake-up too many but never misses one.
  while (state_.exchange(kWaitedFor, std::memory_order_acquire) != kFree)
    state_.wait(kWaitedFor, std::memory_order_relaxed);
}
