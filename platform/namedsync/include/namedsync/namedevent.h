// namedevent.h - an auto-reset event shared by name between processes
#pragma once

#include "namedsync/sharedregion.h"

namespace namedsync {

struct CounterState;

// An auto-reset event: a set wakes one wait, and a set nobody waits for stays pending for
// the next wait. Created not signalled.
class NamedEvent {
 public:
  int Open(const std::string& name, bool* existed = nullptr);
  // 0, 15 on time-out (0 or less: no limit), 17 on failure.
  int Wait(long timeoutMs);
  int Set();
  // Takes a pending signal without waiting: 0, or 15 when none was pending.
  int Poll();
  void Close() { region_.Close(); }

 private:
  CounterState* State() const;
  SharedRegion region_;
};

}  // namespace namedsync
