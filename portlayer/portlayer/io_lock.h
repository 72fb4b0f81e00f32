// io_lock.h - the one lock that serialises every transport call of the process
#pragma once

class Mutex;

Mutex& IoProcessLock();

// Holds the process-wide I/O lock for its lifetime.
class IoLockGuard {
public:
  IoLockGuard();
  ~IoLockGuard();
  IoLockGuard(const IoLockGuard&) = delete;
  IoLockGuard& operator=(const IoLockGuard&) = delete;
};
