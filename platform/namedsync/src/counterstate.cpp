// counterstate.cpp - the shared count behind named events and semaphores
#include "counterstate.h"

#include "namedsync/sharedregion.h"
#include "robustlock.h"

#include <cerrno>
#include <new>

namespace namedsync {

void PrepareCounter(void* address, const void* counts) {
  const long* values = static_cast<const long*>(counts);
  CounterState* state = new (address) CounterState;
  InitRobustMutex(&state->mutex, false);
  InitSharedCondition(&state->changed);
  state->count = values[0];
  state->maximum = values[1];
}

int TakeCount(CounterState* state, long timeoutMs) {
  if (state == nullptr) return kFailed;
  const timespec deadline = DeadlineAfter(timeoutMs);
  const timespec* limit = timeoutMs > 0 ? &deadline : nullptr;
  int result = LockRobust(&state->mutex, limit, nullptr);
  if (result != kOk) return result;
  while (state->count == 0 && result == kOk) {
    const int waited = limit == nullptr ? pthread_cond_wait(&state->changed, &state->mutex)
                                        : pthread_cond_timedwait(&state->changed, &state->mutex, limit);
    if (waited == EOWNERDEAD)
      pthread_mutex_consistent(&state->mutex);
    else if (waited == ETIMEDOUT)
      result = kTimeout;
    else if (waited != 0)
      result = kFailed;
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
  if (state->count + amount <= state->maximum)
    state->count += amount;
  else if (saturate)
    state->count = state->maximum;
  else
    result = kFailed;
  if (result == kOk) pthread_cond_broadcast(&state->changed);
  pthread_mutex_unlock(&state->mutex);
  return result;
}

}  // namespace namedsync
