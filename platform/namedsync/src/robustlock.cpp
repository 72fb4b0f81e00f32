// robustlock.cpp - process-shared robust pthread mutexes with monotonic time-outs
#include "robustlock.h"

#include "namedsync/sharedregion.h"

#include <cerrno>

namespace namedsync {

// Supplies the locking that the named mutex and the counters share. A time-out becomes an absolute
// monotonic time, which LockRobust takes as its limit, and pthread results are folded into 0, 15
// and 17.
timespec DeadlineAfter(long timeoutMs) {
  timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  now.tv_sec += timeoutMs / 1000;
  now.tv_nsec += (timeoutMs % 1000) * 1000000L;
  // Carries into the seconds: 1500 ms after 10.7 s gives 11 s and 1200000000 ns, which becomes
  // 12.2 s. A timespec with more nanoseconds would be refused as invalid.
  if (now.tv_nsec >= 1000000000L) {
    now.tv_nsec -= 1000000000L;
    ++now.tv_sec;
  }
  return now;
}

void InitRobustMutex(pthread_mutex_t* mutex, bool recursive) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
  pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
  pthread_mutexattr_settype(&attributes, recursive ? PTHREAD_MUTEX_RECURSIVE : PTHREAD_MUTEX_NORMAL);
  pthread_mutex_init(mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

int LockRobust(pthread_mutex_t* mutex, const timespec* deadline, bool* abandoned) {
  if (abandoned != nullptr) *abandoned = false;
  const int result = deadline == nullptr ? pthread_mutex_lock(mutex)
                                         : pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, deadline);
  if (result == 0) return kOk;
  if (result == ETIMEDOUT) return kTimeout;
  if (result != EOWNERDEAD) return kFailed;
  // The caller already owns the dead holder's mutex here. Unlocking it without this call would
  // make it unusable for everyone.
  pthread_mutex_consistent(mutex);
  if (abandoned != nullptr) *abandoned = true;
  return kOk;
}

}  // namespace namedsync
