// qzThread.h - a worker thread object: enter, work and exit steps run on a thread of its own,
// whose exit code is the work's result
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace NqzTools {

// A thread held by an object that derives its work from this class. The object must outlive
// the thread: a derived destructor waits for it first (WaitForExit), since the base can only
// wait once the derived part is gone.
//
//   class Poller : public NqzTools::CqzThread {
//     std::int32_t DoWork() override { ...; return 0; }
//   };
//   Poller poller;   // priority 0
//   poller.Start();
//   poller.WaitForExit(CqzThread::kInfinite);
class CqzThread {
 public:
  static constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;

  // priority: -2 (lowest) to 2 (highest), applied as a niceness where the system allows.
  explicit CqzThread(std::int32_t priority = 0);
  // Waits for a thread that still runs.
  virtual ~CqzThread();
  CqzThread(const CqzThread&) = delete;
  CqzThread& operator=(const CqzThread&) = delete;

  // Creates the thread at the entry (enter, work, exit); false when none could be made or one
  // of this object still runs.
  virtual bool Start();
  // Lets go of the held thread: an ended one is joined, a running one runs on detached.
  virtual void CloseThreadHandle();
  virtual void OnThreadEnter() {}
  virtual std::int32_t DoWork() = 0;
  virtual void OnThreadExit() {}

  // True when called on the held thread itself.
  bool IsCurrentThread() const { return thread_.get_id() == std::this_thread::get_id(); }
  // True while a thread is held (from Start to CloseThreadHandle).
  bool GetHandle() const { return thread_.joinable(); }
  void SetPriority(std::int32_t priority);
  // True when no thread is held or it ended within the time (kInfinite waits without limit).
  bool WaitForExit(std::uint32_t milliseconds);
  // The result of the last thread's work, or of its ExitThread; 0 before any ended.
  std::int32_t GetExitCode() const;
  // Called on the object's own thread: ends it at once with the code, skipping what follows in
  // the work and the exit step. Work that catches everything lets CqzThreadExit pass.
  [[noreturn]] void ExitThread(std::int32_t exitCode);

 private:
  void Entry();

  mutable std::mutex mutex_;
  std::condition_variable ended_;
  bool running_ = false;
  std::int32_t exitCode_ = 0;
  int tid_ = 0;  // the system's id of the running thread, for its niceness
  std::int32_t priority_;
  std::thread thread_;
};

// What ExitThread throws to unwind the thread.
struct CqzThreadExit {
  std::int32_t exitCode;
};

}  // namespace NqzTools
