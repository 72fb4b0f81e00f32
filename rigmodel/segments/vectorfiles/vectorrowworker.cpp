// vectorrowworker.cpp - a thread of its own for the vector rows that are ready, while the next ones are read
#include "segments/vectorfiles/vectorrowworker.h"

#include <exception>
#include <utility>

VectorRowWorker::~VectorRowWorker() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  posted_.notify_one();
  thread_.join();
}

void VectorRowWorker::Post(std::function<void()> job) {
  Wait();
  if (!thread_.joinable() && !Start()) return job();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    job_ = std::move(job);
    busy_ = true;
  }
  posted_.notify_one();
}

void VectorRowWorker::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (busy_ && !running_) {
    std::function<void()> job = std::move(job_);
    busy_ = false;
    lock.unlock();
    return job();
  }
  done_.wait(lock, [this] { return !busy_; });
}

// Without resources for a thread (std::system_error) or memory for its start (std::bad_alloc)
// the jobs run on the poster's thread.
bool VectorRowWorker::Start() {
  try {
    thread_ = std::thread([this] { Serve(); });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A job posted before the end still runs.
void VectorRowWorker::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    posted_.wait(lock, [this] { return busy_ || ending_; });
    if (!busy_) return;
    std::function<void()> job = std::move(job_);
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    busy_ = false;
    done_.notify_all();
  }
}
