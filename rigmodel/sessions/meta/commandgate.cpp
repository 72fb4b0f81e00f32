// commandgate.cpp - counting the entries into the model and draining them at shutdown
#include "sessions/meta/commandgate.h"

#include <chrono>

// Every change of the state is a read-modify-write of one word, so each entry counts itself
// either before the close (and the drain waits for it) or after (and sees the gate closed).
bool CommandGate::Enter() {
  // Acquire: a command that finds the gate open sees the model that was built before Open.
  if (state_.fetch_add(kEntry, std::memory_order_acquire) & kOpen) return true;
  Leave();
  return false;
}

void CommandGate::Leave() {
  // Release: what the command did happens before the drain that sees it gone returns.
  if (state_.fetch_sub(kEntry, std::memory_order_release) != kEntry) return;
  // The last entry of a closed gate has left. Taking the lock orders the wake after the
  // drain's look at the count, so that the drain cannot miss it.
  std::lock_guard<std::mutex> lock(guard_);
  left_.notify_all();
}

void CommandGate::Open() { state_.fetch_or(kOpen, std::memory_order_release); }

void CommandGate::CloseAndDrain(const std::function<void()>& unblock) {
  const auto empty = [this] { return state_.load(std::memory_order_acquire) < kEntry; };
  std::unique_lock<std::mutex> lock(guard_);
  state_.fetch_and(~kOpen, std::memory_order_acq_rel);
  while (!empty()) {
    // A command admitted before may still take a lock that a block holds; unblock again.
    lock.unlock();
    unblock();
    lock.lock();
    left_.wait_for(lock, std::chrono::milliseconds(20), empty);
  }
}
