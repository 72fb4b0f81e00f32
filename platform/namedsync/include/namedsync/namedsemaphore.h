// namedsemaphore.h - a counting semaphore with a maximum, shared by name between processes
#pragma once

#include "namedsync/sharedregion.h"

namespace namedsync {

struct CounterState;

// A counting semaphore: a wait takes one count; a release that would pass the maximum adds
// nothing and fails. The counts given at open apply only when this process creates it.
class NamedSemaphore {
 public:
  int Open(const std::string& name, long initialCount, long maximumCount, bool* existed = nullptr);
  // 0, 15 on time-out (0 or less: no limit), 17 on failure.
  int Wait(long timeoutMs);
  // 0, or 17 when count is not positive or the maximum would be passed.
  int Release(long count);
  void Close() { region_.Close(); }

 private:
  CounterState* State() const;
  SharedRegion region_;
};

}  // namespace namedsync
