// completionqueue.cpp - events of worker and resolver threads, waiting for the socket thread
#include "completionqueue.h"

#include "wakepipe.h"

void CompletionQueue::Post(WorkerEvent event) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    events_.push_back(std::move(event));
    posted_ = true;
  }
  wake_.Wake();
}

std::vector<WorkerEvent> CompletionQueue::TakeAll() {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<WorkerEvent> taken;
  taken.swap(events_);
  posted_ = false;
  return taken;
}

bool CompletionQueue::SpinFor(std::chrono::nanoseconds spin) const {
  const auto until = std::chrono::steady_clock::now() + spin;
  while (!posted_.load(std::memory_order_acquire))
    if (std::chrono::steady_clock::now() > until) return false;
  return true;
}
