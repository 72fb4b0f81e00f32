// locks.cpp - queued cross-process locks; waiters sleep on their own semaphores and the
// releasing session hands the lock to the next one
#include "locks.h"

#include "bridgeprocess.h"
#include "d488records.h"
#include "wakeups.h"
#include "zarvosmutex.h"

namespace lanbridge {
namespace {

// Puts the waiter behind the first entry and behind every following one of no lower priority.
void Enqueue(D488Lock* lock, D488Waiter* waiter) {
  waiter->next = 0;
  D488Waiter* entry = RecordAt<D488Waiter>(lock->first);
  if (entry == nullptr) {
    lock->first = OffsetOf(waiter);
    return;
  }
  while (D488Waiter* next = RecordAt<D488Waiter>(entry->next)) {
    if (next->priority < waiter->priority) break;
    entry = next;
  }
  waiter->next = entry->next;
  entry->next = OffsetOf(waiter);
}

// Under the guard: one hold less; at zero the first waiter becomes the owner and is woken.
int ReleaseHeld(D488Lock* lock) {
  if (--lock->holds > 0) return 1;
  D488Waiter* next = RecordAt<D488Waiter>(lock->first);
  if (next == nullptr) {
    lock->owner = 0;
    lock->mode = 0;
    return 0;
  }
  lock->first = next->next;
  next->next = 0;
  lock->owner = OffsetOf(next);
  lock->holds = 1;
  lock->mode = next->mode;
  WakeSemaphore(next->pid, next->semaphore, WaiterSemaphoreName(next), kWaiterMaximum);
  return 0;
}

D488Lock* InterfaceLock(D488Device* device) { return RecordAt<D488Lock>(device->interfaceLock); }
D488Waiter* WaiterOf(D488Session* session) { return RecordAt<D488Waiter>(session->waiter); }

}  // namespace

int AcquireLock(D488Lock* lock, D488Waiter* waiter, long timeoutMs, int* flags, std::uint8_t mode) {
  if (lock->owner == OffsetOf(waiter)) {
    ++lock->holds;
    lock->mode |= mode;
    *flags = lock->mode;
    return kAcquired;
  }
  LockGuard();
  if (lock->holds == 0) {
    lock->holds = 1;
    lock->owner = OffsetOf(waiter);
    lock->mode = mode;
    UnlockGuard();
    return kAcquired;
  }
  if ((lock->mode & *flags) != 0) {
    *flags = lock->mode;
    UnlockGuard();
    return kLockBusy;
  }
  waiter->priority = ThreadPriorityNumber();
  waiter->mode = mode;
  Enqueue(lock, waiter);
  UnlockGuard();
  const int waited = WaitSemaphore(waiter->semaphore, timeoutMs);
  if (waited == 0) return kAcquired;
  LockGuard();
  if (lock->owner == OffsetOf(waiter)) {
    // Handed over just as the wait ended: take the wake-up back and pass the lock on.
    WaitSemaphore(waiter->semaphore, 1);
    ReleaseHeld(lock);
  } else {
    Unqueue(lock, waiter);
  }
  UnlockGuard();
  return waited == 15 ? kLockTimedOut : kLockFailed;
}

int ReleaseLock(D488Lock* lock, D488Waiter* waiter) {
  if (lock->owner != OffsetOf(waiter)) return 2;
  LockGuard();
  const int result = ReleaseHeld(lock);
  UnlockGuard();
  return result;
}

int QueryLock(const D488Lock* lock, const D488Waiter* waiter) {
  if (lock->holds == 0) return 0;
  return lock->owner == OffsetOf(waiter) ? 1 : 2;
}

void Unqueue(D488Lock* lock, const D488Waiter* waiter) {
  std::int32_t* link = &lock->first;
  while (D488Waiter* entry = RecordAt<D488Waiter>(*link)) {
    if (entry == waiter) {
      *link = entry->next;
      return;
    }
    link = &entry->next;
  }
}

void ReleaseAll(D488Lock* lock, D488Waiter* waiter) {
  while (ReleaseLock(lock, waiter) == 1) {
  }
}

int LockStatus(int result) {
  switch (result) {
    case kAcquired: return 0;
    case kLockTimedOut: return 15;
    case kLockBusy: return 11;
    default: return 18;
  }
}

int AcquireFlags(int requestFlags) { return (requestFlags & 1) != 0 ? 0 : kUserMode; }

int TransferLock(D488Device* device, D488Session* session, long timeoutMs, int requestFlags) {
  auto* mutex = Local<ZarvOsMutex>(session->sessionMutex);
  ZarvOsMutexLock(mutex);
  D488Waiter* waiter = WaiterOf(session);
  D488Lock* instrument = RecordAt<D488Lock>(session->instrumentLock);
  int result = kAcquired;
  for (;;) {
    int flags = AcquireFlags(requestFlags);
    if (instrument != nullptr && QueryLock(instrument, waiter) == 2) {
      result = AcquireLock(instrument, waiter, timeoutMs, &flags, kTransferMode);
      if (result != kAcquired) break;
      ReleaseLock(instrument, waiter);
      flags = AcquireFlags(requestFlags);
    }
    result = AcquireLock(InterfaceLock(device), waiter, timeoutMs, &flags, kTransferMode);
    if (result != kAcquired || instrument == nullptr || QueryLock(instrument, waiter) != 2) break;
    ReleaseLock(InterfaceLock(device), waiter);
  }
  if (result != kAcquired)
    ZarvOsMutexUnlock(mutex);
  else
    session->inTransfer = 1;
  return LockStatus(result);
}

void TransferUnlock(D488Device* device, D488Session* session) {
  // A give-back without a transfer (its lock failed) must not release what another holds.
  if (session->inTransfer == 0) return;
  session->inTransfer = 0;
  ReleaseLock(InterfaceLock(device), WaiterOf(session));
  ZarvOsMutexUnlock(Local<ZarvOsMutex>(session->sessionMutex));
}

}  // namespace lanbridge
