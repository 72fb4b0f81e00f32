// vectorrowworker.h - a thread of its own for the vector rows that are ready, while the next ones are read
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Runs one job at a time on a thread of its own, started with the first job, so that the rows
// read so far are turned into trace bytes while the reader goes on. Post waits for the job
// before, Wait for the last one; a job's memory effects are seen after either returns. A job
// the thread has not begun yet when they wait (a busy machine has not run the thread) is run
// by the waiter, and so is every job when no thread can be started.
//   VectorRowWorker worker;
//   worker.Post([&] { Turn(rows); });
//   ...
//   worker.Wait();
class VectorRowWorker {
public:
  VectorRowWorker() = default;
  // Waits for the job and ends the thread.
  ~VectorRowWorker();
  VectorRowWorker(const VectorRowWorker&) = delete;
  VectorRowWorker& operator=(const VectorRowWorker&) = delete;

  void Post(std::function<void()> job);
  void Wait();

private:
  bool Start();
  void Serve();

  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable done_;
  std::function<void()> job_;
  bool busy_ = false;     // job_ is waiting or running
  bool running_ = false;  // the thread has taken job_
  bool ending_ = false;
  std::thread thread_;
};
