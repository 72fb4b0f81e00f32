// counterstate.cpp - the shared count behind named events and semaphores
#include "counterstate.h"

#include "namedsync/sharedregion.h"
#include "robustlock.h"

#include <cerrno>
#include <new>

namespace namedsync {

namespace {

// Sleeps until a post or the deadline (null: none): 0, 15 or 17.
int Sleep(sem_t* wake, const timespec* deadline) {
  // The deadline is an absolute time, so going back to sleep after a signal handler ran (EINTR)
  // does not lengthen the wait.
  for (;;) {
    const int slept = deadline == nullptr ? sem_wait(wake) : sem_clockwait(wake, CLOCK_MONOTONIC, deadline);
    if (slept == 0) return kOk;
    if (errno == ETIMEDOUT) return kTimeout;
    if (errno != EINTR) return kFailed;
  }
}

// With the mutex held: posts until every sleeper has a post waiting for it.
void WakeSleepers(CounterState* state) {
  int posted = 0;
  if (sem_getvalue(&state->wake, &posted) != 0) return;
  // Tops up rather than adds: with 3 sleepers and 1 unused post it posts 2, so repeated sets do
  // not pile up posts beyond the number of sleepers.
  for (long n = posted; n < state->sleepers; ++n) sem_post(&state->wake);
}

}  // namespace

void PrepareCounter(void* address, const void* counts) {
  const long* values = static_cast<const long*>(counts);
  CounterState* state = new (address) CounterState;
  InitRobustMutex(&state->mutex, false);
  sem_init(&state->wake, 1, 0);
  state->count = values[0];
  state->maximum = values[1];
  state->sleepers = 0;
}

int TakeCount(CounterState* state, long timeoutMs) {
  if (state == nullptr) return kFailed;
  const timespec deadline = DeadlineAfter(timeoutMs);
  const timespec* limit = timeoutMs > 0 ? &deadline : nullptr;
  int result = LockRobust(&state->mutex, limit, nullptr);
  if (result != kOk) return result;
  // A post is only a hint to look again: another taker may have been quicker, or the post may be a
  // spare one. The count alone decides.
  while (state->count == 0) {
    // Counted before the mutex is let go, so an adder that gets it next sees this sleeper and
    // posts. The semaphore keeps a post that arrives before the sleep begins.
    ++state->sleepers;
    pthread_mutex_unlock(&state->mutex);
    const int slept = Sleep(&state->wake, limit);
    const int relocked = LockRobust(&state->mutex, nullptr, nullptr);
    if (relocked != kOk) return relocked;
    --state->sleepers;
    // A count added just as the time ran out is still taken; the time-out is reported only when
    // there is nothing to take.
    if (slept != kOk && state->count == 0) {
      result = slept;
      break;
    }
  }
  if (result == kOk) --state->count;
  pthread_mutex_unlock(&state->mutex);
  return result;
}

int TryTakeCount(CounterState* state) {
  if (state == nullptr) return kFailed;
  const int locked = LockRobust(&state->mutex, nullptr, nullptr);
  if (locked != kOk) return locked;
  const int result = state->count > 0 ? kOk : kTimeout;
  if (result == kOk) --state->count;
  pthread_mutex_unlock(&state->mutex);
  return result;
}

int AddCount(CounterState* state, long amount, bool saturate) {
  if (state == nullptr || amount <= 0) return kFailed;
  const int locked = LockRobust(&state->mutex, nullptr, nullptr);
  if (locked != kOk) return locked;
  int result = kOk;
  // With count 2 and maximum 3, adding 2 fails and leaves 2. A pending event (1 of 1) set again
  // saturates: it stays at 1 and succeeds.
  if (state->count + amount <= state->maximum)
    state->count += amount;
  else if (saturate)
    state->count = state->maximum;
  else
    result = kFailed;
  if (result == kOk) WakeSleepers(state);
  pthread_mutex_unlock(&state->mutex);
  return result;
}

}  // namespace namedsync
