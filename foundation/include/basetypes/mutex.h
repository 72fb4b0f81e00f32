// mutex.h - recursive lock for the threads of one process
#pragma once

struct MutexHandle;

// A lock that the owning thread may take again; it must release it as often.
//   Mutex lock; lock.Get(); ... lock.Release();
class Mutex {
public:
  Mutex();
  ~Mutex();  // the lock must not be held
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void Get();      // waits as long as needed
  void Release();  // releases one acquisition

private:
  MutexHandle* handle_;
};
