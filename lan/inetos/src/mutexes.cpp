// mutexes.cpp - recursive mutexes with time-outs
#include "inetos/inetos.h"

#include "timedwait.h"

#include <atomic>
#include <thread>

// The driver core takes its handle lock for every call it serves: an uncontended take and
// release is one atomic operation each. Only the owner ever finds its own id in owner, so a
// relaxed look tells a thread whether it holds the mutex.
struct InetMutex {
  std::timed_mutex lock;
  std::atomic<std::thread::id> owner{};
  long holds = 0;  // the owner's
};

InetMutex* inet_createMutex(const char*, int* status) { return inetos::Create<InetMutex>(status); }

int inet_lockMutex(InetMutex* mutex, long timeoutMs) {
  if (mutex == nullptr) return DRV_IO_ERROR;
  const std::thread::id self = std::this_thread::get_id();
  if (mutex->owner.load(std::memory_order_relaxed) == self) {
    ++mutex->holds;
    return DRV_OK;
  }
  if (timeoutMs <= 0)
    mutex->lock.lock();
  else if (!mutex->lock.try_lock_for(std::chrono::milliseconds(timeoutMs)))
    return DRV_TIMEOUT;
  mutex->owner.store(self, std::memory_order_relaxed);
  mutex->holds = 1;
  return DRV_OK;
}

int inet_unlockMutex(InetMutex* mutex) {
  if (mutex == nullptr) return DRV_IO_ERROR;
  if (mutex->owner.load(std::memory_order_relaxed) != std::this_thread::get_id()) return DRV_IO_ERROR;
  if (--mutex->holds == 0) {
    mutex->owner.store(std::thread::id(), std::memory_order_relaxed);
    mutex->lock.unlock();
  }
  return DRV_OK;
}

int inet_closeMutex(InetMutex* mutex) {
  if (mutex == nullptr) return DRV_IO_ERROR;
  if (mutex->owner.load(std::memory_order_relaxed) != std::this_thread::get_id() && !mutex->lock.try_lock())
    return DRV_IO_ERROR;
  // Held now by the caller, through its own holds or the take above.
  mutex->lock.unlock();
  delete mutex;
  return DRV_OK;
}
