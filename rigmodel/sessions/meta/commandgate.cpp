// commandgate.cpp - counting the entries into the model and draining them at shutdown
#include "sessions/meta/commandgate.h"

#include <chrono>

// An entry counts itself and then reads the flag; the close clears the flag and then reads the
// counts, all in one order of sequentially consistent operations. So each entry either counts
// before the close (and the drain sees it) or sees the gate closed.
bool CommandGate::Enter(int key) {
  entries_.Add(static_cast<unsigned>(key), 1, std::memory_order_seq_cst);
  // A command that finds the gate open sees the model that was built before Open.
  if (open_.load(std::memory_order_seq_cst)) return true;
  Leave(key);
  return false;
}

void CommandGate::Leave(int key) {
  // What the command did happens before the drain that sees it gone returns.
  entries_.Subtract(static_cast<unsigned>(key), 1, std::memory_order_seq_cst);
  if (open_.load(std::memory_order_seq_cst)) return;
  // The gate is closed and the drain may wait for this entry. Taking the lock orders the wake
  // after the drain's look at the counts, so that the drain cannot miss it.
  std::lock_guard<std::mutex> lock(guard_);
  left_.notify_all();
}

void CommandGate::Open() { open_.store(true, std::memory_order_seq_cst); }

void CommandGate::CloseAndDrain(const std::function<void()>& unblock) {
  const auto empty = [this] { return entries_.Sum(std::memory_order_seq_cst) == 0; };
  std::unique_lock<std::mutex> lock(guard_);
  open_.store(false, std::memory_order_seq_cst);
  while (!empty()) {
    // A command admitted before may still take a lock that a block holds; unblock again.
    lock.unlock();
    unblock();
    lock.lock();
    left_.wait_for(lock, std::chrono::milliseconds(20), empty);
  }
}
