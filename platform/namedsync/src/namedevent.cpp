// namedevent.cpp - an auto-reset event as a count of at most one
#include "namedsync/namedevent.h"

#include "counterstate.h"
#include "objectkind.h"

namespace namedsync {

// Builds the event on a shared counter whose maximum is 1: a set adds one and stops there, a wait
// or poll takes it back to 0. While no region is open the state is null and these calls return 17.
CounterState* NamedEvent::State() const { return static_cast<CounterState*>(region_.Address()); }

int NamedEvent::Open(const std::string& name, bool* existed) {
  static constexpr long kNotSignalled[2] = {0, 1};
  const int result = region_.Open(KindName("event.", name), sizeof(CounterState), existed, PrepareCounter, kNotSignalled);
  return result == kOk ? kOk : kNoResources;
}

int NamedEvent::Wait(long timeoutMs) { return TakeCount(State(), timeoutMs); }

int NamedEvent::Poll() { return TryTakeCount(State()); }

int NamedEvent::Set() { return AddCount(State(), 1, true); }

}  // namespace namedsync
