// qzEYEPlotMutex.h - the named lock that guards an eye plot's strips and contours between its
// worker and the window thread: every lock of one name in the process is the same recursive
// mutex, made on first use
//   CqzEYEPlotMutex mutex(terminal.GetName() + "PlotInfo", false);
//   { CqzEYEPlotMutexLock hold(mutex); ... }
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CqzEYEPlotMutex {
public:
  static constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;

  // createOwned: the mutex is made and locked once at once.
  CqzEYEPlotMutex(std::string name, bool createOwned);
  CqzEYEPlotMutex(const CqzEYEPlotMutex&) = delete;
  CqzEYEPlotMutex& operator=(const CqzEYEPlotMutex&) = delete;
  // Releases a lock still held.
  ~CqzEYEPlotMutex();

  // Counts a nested lock; else waits up to the time (kInfinite: without limit); false when the
  // time ran out.
  bool Lock(std::uint32_t milliseconds = kInfinite);
  // False when not locked.
  bool Unlock();
  const std::string& GetName() const { return name_; }

private:
  std::shared_ptr<std::timed_mutex> mutex_;
  std::int32_t count_ = 0;
  std::string name_;
};

class CqzEYEPlotMutexLock {
public:
  explicit CqzEYEPlotMutexLock(CqzEYEPlotMutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
  ~CqzEYEPlotMutexLock() { mutex_.Unlock(); }
  CqzEYEPlotMutexLock(const CqzEYEPlotMutexLock&) = delete;
  CqzEYEPlotMutexLock& operator=(const CqzEYEPlotMutexLock&) = delete;

private:
  CqzEYEPlotMutex& mutex_;
};
