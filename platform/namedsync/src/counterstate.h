// counterstate.h - the shared count behind named events and semaphores
#pragma once

#include <pthread.h>

namespace namedsync {

// A count guarded by a robust mutex, with a condition its waiters sleep on.
struct CounterState {
  pthread_mutex_t mutex;
  pthread_cond_t changed;
  long count;
  long maximum;
};

// Fills a new state from a {count, maximum} pair.
void PrepareCounter(void* address, const void* counts);
// Takes one count: 0, 15 on time-out (0 or less: no limit), 17 on failure.
int TakeCount(CounterState* state, long timeoutMs);
// Takes one count when there is one: 0, 15 when none, 17 on failure.
int TryTakeCount(CounterState* state);
// Adds amount: 0, or 17 when it would pass the maximum (saturate: stops at the maximum instead).
int AddCount(CounterState* state, long amount, bool saturate);

}  // namespace namedsync
