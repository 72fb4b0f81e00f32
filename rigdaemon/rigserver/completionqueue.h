// completionqueue.h - events of worker and resolver threads, waiting for the socket thread
#pragma once

#include "workerevent.h"

#include <mutex>
#include <vector>

class SocketLoop;

// Other threads Post; the socket thread, woken through its loop, takes everything at once in
// the order it was posted.
class CompletionQueue {
public:
  explicit CompletionQueue(const SocketLoop& wake) : wake_(wake) {}
  CompletionQueue(const CompletionQueue&) = delete;
  CompletionQueue& operator=(const CompletionQueue&) = delete;

  void Post(WorkerEvent event);
  std::vector<WorkerEvent> TakeAll();

private:
  const SocketLoop& wake_;
  std::mutex lock_;
  std::vector<WorkerEvent> events_;
};
