// commandgate.cpp - counting the entries into the model and draining them at shutdown
#include "sessions/meta/commandgate.h"

#include <chrono>

bool CommandGate::Enter() {
  std::lock_guard<std::mutex> lock(guard_);
  if (!open_) return false;
  ++running_;
  return true;
}

void CommandGate::Leave() {
  std::lock_guard<std::mutex> lock(guard_);
  if (--running_ == 0) left_.notify_all();
}

void CommandGate::Open() {
  std::lock_guard<std::mutex> lock(guard_);
  open_ = true;
}

void CommandGate::CloseAndDrain(const std::function<void()>& unblock) {
  std::unique_lock<std::mutex> lock(guard_);
  open_ = false;
  while (running_ > 0) {
    // A command admitted before may still take a lock that a block holds; unblock again.
    lock.unlock();
    unblock();
    lock.lock();
    left_.wait_for(lock, std::chrono::milliseconds(20), [&] { return running_ == 0; });
  }
}
