// jobworker.cpp - a thread of its own that runs posted jobs in turn while the poster goes on
#include "basetypes/jobworker.h"

#include <atomic>
#include <exception>
#include <utility>

namespace {

std::atomic<bool> threadsRefused{false};

}  // namespace

JobWorker::~JobWorker() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  posted_.notify_one();
  thread_.join();
}

std::uint64_t JobWorker::Post(std::function<void()> job) {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::uint64_t number = postedCount_;
  if (number >= kQueued) {
    lock.unlock();
    WaitFor(number - kQueued + 1);
    lock.lock();
  }
  jobs_[number % kQueued] = std::move(job);
  ++postedCount_;
  if (!thread_.joinable() && !Start()) {
    RunNextHere(lock);
    return number;
  }
  lock.unlock();
  posted_.notify_one();
  return number;
}

void JobWorker::WaitFor(std::uint64_t count) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (endedCount_ < count) {
    // Only the next job may start, once the one before has ended.
    if (takenCount_ == endedCount_ && RunNextHere(lock)) continue;
    ended_.wait(lock);
  }
}

void JobWorker::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::uint64_t count = postedCount_;
  lock.unlock();
  WaitFor(count);
}

bool JobWorker::RunNextHere(std::unique_lock<std::mutex>& lock) {
  if (takenCount_ == postedCount_) return false;
  std::function<void()> job = std::move(jobs_[takenCount_++ % kQueued]);
  lock.unlock();
  job();
  lock.lock();
  ++endedCount_;
  ended_.notify_all();
  posted_.notify_one();  // the thread may take the next one
  return true;
}

// Without resources for a thread (std::system_error) or memory for its start (std::bad_alloc)
// the jobs run on the poster's thread.
bool JobWorker::Start() {
  if (threadsRefused.load(std::memory_order_relaxed)) return false;
  try {
    thread_ = std::thread([this] { Serve(); });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void JobWorker::RefuseThreads(bool refuse) { threadsRefused.store(refuse, std::memory_order_relaxed); }

// Jobs posted before the end still run.
void JobWorker::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    posted_.wait(lock, [this] { return (takenCount_ < postedCount_ && takenCount_ == endedCount_) || ending_; });
    if (!RunNextHere(lock)) {
      if (ending_) return;
    }
  }
}
