// jobworker.h - a thread of its own that runs posted jobs in turn while the poster goes on
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// Runs jobs one after the other, in the order they were posted, on a thread of its own started
// with the first job, so that work that is ready (the vector rows read so far, the later half of
// a spectrum) runs beside the poster's own. Up to kQueued jobs wait their turn, so that a thread
// the machine does not run for a while does not hold the poster up at once. A job's memory
// effects are seen once WaitFor says it has ended. The next job in turn that the thread has not
// begun when the poster waits is run by the poster, and so is every job when no thread can be
// started.
//   JobWorker worker;
//   const std::uint64_t job = worker.Post([&] { Turn(rows); });
//   ...
//   worker.WaitFor(job + 1);  // or Wait() for all of them
class JobWorker {
public:
  static constexpr unsigned kQueued = 4;

  JobWorker() = default;
  // Runs the jobs still waiting and ends the thread.
  ~JobWorker();
  JobWorker(const JobWorker&) = delete;
  JobWorker& operator=(const JobWorker&) = delete;

  // Queues the job, once fewer than kQueued wait; the number of jobs posted before it.
  std::uint64_t Post(std::function<void()> job);
  // Returns once the first count jobs posted have ended.
  void WaitFor(std::uint64_t count);
  void Wait();
  // Keeps every worker from starting its thread (true), as on a machine that cannot start one,
  // so that tests see the poster run every job.
  static void RefuseThreads(bool refuse);

private:
  bool Start();
  void Serve();
  // Runs the next job here when the thread has not taken it; false when there is none.
  bool RunNextHere(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable ended_;
  std::function<void()> jobs_[kQueued];  // job n in jobs_[n % kQueued]
  std::uint64_t postedCount_ = 0;
  std::uint64_t takenCount_ = 0;  // begun, by the thread or by a waiter
  std::uint64_t endedCount_ = 0;
  bool ending_ = false;
  std::thread thread_;
};
