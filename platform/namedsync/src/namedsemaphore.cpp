// namedsemaphore.cpp - a counting semaphore with a maximum in a small named region
#include "namedsync/namedsemaphore.h"

#include "counterstate.h"
#include "objectkind.h"

namespace namedsync {

// Puts a counting semaphore on the shared counter: a wait takes one, and a release adds all of its
// count or nothing, since it does not saturate.
CounterState* NamedSemaphore::State() const { return static_cast<CounterState*>(region_.Address()); }

int NamedSemaphore::Open(const std::string& name, long initialCount, long maximumCount, bool* existed) {
  // Refused before the region is touched: with a maximum of 3, starting at 0 or 3 is valid, at 4
  // or -1 not.
  if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) return kNoResources;
  const long counts[2] = {initialCount, maximumCount};
  const int result = region_.Open(KindName("semaphore.", name), sizeof(CounterState), existed, PrepareCounter, counts);
  return result == kOk ? kOk : kNoResources;
}

int NamedSemaphore::Wait(long timeoutMs) { return TakeCount(State(), timeoutMs); }

int NamedSemaphore::Release(long count) { return AddCount(State(), count, false); }

}  // namespace namedsync
