// semaphores.cpp - counting semaphores with a maximum and time-outs
#include "inetos/inetos.h"

#include "timedwait.h"

struct InetSemaphore {
  std::mutex guard;
  std::condition_variable released;
  long count = 0;
  long maximum = 0;
};

InetSemaphore* inet_createSemaphore(long initialCount, long maximumCount, const char*, int* status) {
  if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
    if (status != nullptr) *status = DRV_NO_RESOURCES;
    return nullptr;
  }
  InetSemaphore* semaphore = inetos::Create<InetSemaphore>(status);
  if (semaphore != nullptr) {
    semaphore->count = initialCount;
    semaphore->maximum = maximumCount;
  }
  return semaphore;
}

int inet_waitSemaphore(InetSemaphore* semaphore, long timeoutMs) {
  if (semaphore == nullptr) return DRV_IO_ERROR;
  std::unique_lock<std::mutex> hold(semaphore->guard);
  const int status = inetos::WaitUntil(semaphore->released, hold, timeoutMs, [&] { return semaphore->count > 0; });
  if (status == DRV_OK) --semaphore->count;
  return status;
}

int inet_releaseSemaphore(InetSemaphore* semaphore, long count) {
  if (semaphore == nullptr || count <= 0) return DRV_IO_ERROR;
  std::lock_guard<std::mutex> hold(semaphore->guard);
  if (count > semaphore->maximum - semaphore->count) return DRV_IO_ERROR;
  semaphore->count += count;
  semaphore->released.notify_all();
  return DRV_OK;
}

int inet_closeSemaphore(InetSemaphore* semaphore) {
  if (semaphore == nullptr) return DRV_IO_ERROR;
  delete semaphore;
  return DRV_OK;
}
