// eventobj.cpp - manual-reset event on a condition variable
#include "basetypes/eventobj.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct EventHandle {
  std::mutex lock;
  std::condition_variable changed;
  bool signalled = false;
};

EventObj::EventObj() : handle_(new EventHandle) {}

EventObj::~EventObj() { delete handle_; }

void EventObj::Set() {
  std::lock_guard<std::mutex> guard(handle_->lock);
  handle_->signalled = true;
  handle_->changed.notify_all();
}

void EventObj::Reset() {
  std::lock_guard<std::mutex> guard(handle_->lock);
  handle_->signalled = false;
}

void EventObj::Wait() {
  std::unique_lock<std::mutex> guard(handle_->lock);
  handle_->changed.wait(guard, [this] { return handle_->signalled; });
}

unsigned long EventObj::Wait(unsigned long ms) {
  std::unique_lock<std::mutex> guard(handle_->lock);
  bool set = handle_->changed.wait_for(guard, std::chrono::milliseconds(ms),
                                       [this] { return handle_->signalled; });
  return set ? WaitSignalled : WaitTimedOut;
}
