// checkedos.cpp - the core's checked calls into the operating-system layer
#include "drvrcore/checkedos.h"

#include "inetos/drivercodes.h"
#include "inetos/inetos.h"

InetMutex* CoreCreateLock(const char* name, int* status) { return inet_createMutex(name, status); }

int CoreLock(InetMutex* lock, long timeoutMs) {
  return lock != nullptr ? inet_lockMutex(lock, timeoutMs) : DRV_INVALID_HANDLE;
}

int CoreUnlock(InetMutex* lock) { return lock != nullptr ? inet_unlockMutex(lock) : DRV_INVALID_HANDLE; }

int CoreCloseLock(InetMutex* lock) { return lock != nullptr ? inet_closeMutex(lock) : DRV_INVALID_HANDLE; }

InetSemaphore* CoreCreateSemaphore(long initialCount, int* status) {
  return inet_createSemaphore(initialCount, kCoreSemaphoreMaximum, nullptr, status);
}

int CoreWaitSemaphore(InetSemaphore* semaphore, long timeoutMs) {
  if (semaphore == nullptr) return DRV_INVALID_HANDLE;
  return inet_waitSemaphore(semaphore, timeoutMs == 0 ? 1 : timeoutMs < 0 ? 0 : timeoutMs);
}

int CoreReleaseSemaphore(InetSemaphore* semaphore, long count) {
  return semaphore != nullptr ? inet_releaseSemaphore(semaphore, count) : DRV_INVALID_HANDLE;
}

int CoreCloseSemaphore(InetSemaphore* semaphore) {
  return semaphore != nullptr ? inet_closeSemaphore(semaphore) : DRV_INVALID_HANDLE;
}

int CoreSleep(long milliseconds) {
  inet_sleep(milliseconds);
  return DRV_OK;
}
