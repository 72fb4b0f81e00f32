// thread.cpp - the worker thread object over std::thread with an exit code and a niceness
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

#include "qzThread.h"

namespace NqzTools {

namespace {

// Lower priorities become a higher niceness; raising it may be refused, which is accepted.
void ApplyPriority(int tid, std::int32_t priority) {
  if (tid != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(tid), -priority);
}

}  // namespace

CqzThread::CqzThread(std::int32_t priority) : priority_(priority) {}

CqzThread::~CqzThread() {
  WaitForExit(kInfinite);
  CloseThreadHandle();
}

bool CqzThread::Start() {
  if (!WaitForExit(0)) return false;
  CloseThreadHandle();
  std::lock_guard<std::mutex> hold(mutex_);
  try {
    thread_ = std::thread(&CqzThread::Entry, this);
  } catch (const std::system_error&) {
    return false;
  }
  running_ = true;
  return true;
}

void CqzThread::Entry() {
  {
    // Start holds the mutex until the running flag is set.
    std::lock_guard<std::mutex> hold(mutex_);
    tid_ = static_cast<int>(syscall(SYS_gettid));
    ApplyPriority(tid_, priority_);
  }
  std::int32_t code = 0;
  try {
    OnThreadEnter();
    code = DoWork();
    OnThreadExit();
  } catch (const CqzThreadExit& exit) {
    code = exit.exitCode;
  }
  std::lock_guard<std::mutex> hold(mutex_);
  exitCode_ = code;
  running_ = false;
  tid_ = 0;
  ended_.notify_all();
}

void CqzThread::CloseThreadHandle() {
  if (!thread_.joinable() || IsCurrentThread()) return;
  if (WaitForExit(0))
    thread_.join();
  else
    thread_.detach();
}

void CqzThread::SetPriority(std::int32_t priority) {
  std::lock_guard<std::mutex> hold(mutex_);
  priority_ = priority;
  ApplyPriority(tid_, priority);
}

bool CqzThread::WaitForExit(std::uint32_t milliseconds) {
  std::unique_lock<std::mutex> hold(mutex_);
  const auto ended = [this] { return !running_; };
  // The thread cannot wait for its own end.
  if (IsCurrentThread()) return ended();
  if (milliseconds == kInfinite) {
    ended_.wait(hold, ended);
    return true;
  }
  return ended_.wait_for(hold, std::chrono::milliseconds(milliseconds), ended);
}

std::int32_t CqzThread::GetExitCode() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return exitCode_;
}

void CqzThread::ExitThread(std::int32_t exitCode) { throw CqzThreadExit{exitCode}; }

}  // namespace NqzTools
