// mutexhold.h - holds a Mutex for the lifetime of a scope
#pragma once

#include "basetypes/mutex.h"

//   { MutexHold hold(lock); ... }  // released at the end of the block
class MutexHold {
public:
  explicit MutexHold(Mutex& mutex) : mutex_(mutex) { mutex_.Get(); }
  ~MutexHold() { mutex_.Release(); }
  MutexHold(const MutexHold&) = delete;
  MutexHold& operator=(const MutexHold&) = delete;

private:
  Mutex& mutex_;
};
