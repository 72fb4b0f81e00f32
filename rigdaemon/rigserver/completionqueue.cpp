// completionqueue.cpp - events of worker and resolver threads, waiting for the socket thread
#include "completionqueue.h"

#include "rigserver/socketloop.h"

void CompletionQueue::Post(WorkerEvent event) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    events_.push_back(std::move(event));
  }
  wake_.Wake();
}

std::vector<WorkerEvent> CompletionQueue::TakeAll() {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<WorkerEvent> taken;
  taken.swap(events_);
  return taken;
}
