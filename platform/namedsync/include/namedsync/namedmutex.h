// namedmutex.h - a recursive mutex shared by name between processes
#pragma once

#include "namedsync/sharedregion.h"

namespace namedsync {

struct MutexState;

// A recursive mutex every process reaches by name. When its holder dies the next taker gets
// it with the abandoned flag set and must treat what it guards as possibly half-changed.
// Time-outs are in milliseconds on the monotonic clock; 0 or less waits without limit.
//   namedsync::NamedMutex m;
//   if (m.Open("table lock") == namedsync::kOk && m.Lock(500) == namedsync::kOk) { ...; m.Unlock(); }
class NamedMutex {
 public:
  NamedMutex() = default;
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;
  ~NamedMutex() { Close(); }

  int Open(const std::string& name, bool* existed = nullptr);
  // 0, 15 on time-out, 17 on failure; abandoned (when given) tells whether a dead holder left it.
  int Lock(long timeoutMs, bool* abandoned = nullptr);
  // 17 when the calling thread does not hold it.
  int Unlock();
  // Releases the calling thread's holds, then lets go of the mutex.
  void Close();

 private:
  MutexState* State() const;
  SharedRegion region_;
};

}  // namespace namedsync
