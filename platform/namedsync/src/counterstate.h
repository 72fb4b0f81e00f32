// counterstate.h - the shared count behind named events and semaphores
#pragma once

#include <pthread.h>
#include <semaphore.h>

namespace namedsync {

// A count guarded by a robust mutex. Its waiters sleep on a process-shared semaphore that gets
// one post per sleeper: a sleeper killed in its sleep leaves at most a spare post behind and
// never blocks those who add to the count (as it would inside a shared condition variable).
struct CounterState {
  pthread_mutex_t mutex;
  sem_t wake;
  long count;
  long maximum;
  long sleepers;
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
