// mutexes.cpp - recursive mutexes with time-outs
#include "inetos/inetos.h"

#include "timedwait.h"

#include <thread>

struct InetMutex {
  std::mutex guard;
  std::condition_variable released;
  std::thread::id owner;
  long holds = 0;
};

InetMutex* inet_createMutex(const char*, int* status) { return inetos::Create<InetMutex>(status); }

int inet_lockMutex(InetMutex* mutex, long timeoutMs) {
  if (mutex == nullptr) return DRV_IO_ERROR;
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock<std::mutex> hold(mutex->guard);
  const int status = inetos::WaitUntil(mutex->released, hold, timeoutMs,
                                       [&] { return mutex->holds == 0 || mutex->owner == self; });
  if (status != DRV_OK) return status;
  mutex->owner = self;
  ++mutex->holds;
  return DRV_OK;
}

int inet_unlockMutex(InetMutex* mutex) {
  if (mutex == nullptr) return DRV_IO_ERROR;
  std::lock_guard<std::mutex> hold(mutex->guard);
  if (mutex->holds == 0 || mutex->owner != std::this_thread::get_id()) return DRV_IO_ERROR;
  if (--mutex->holds == 0) {
    mutex->owner = std::thread::id();
    mutex->released.notify_one();
  }
  return DRV_OK;
}

int inet_closeMutex(InetMutex* mutex) {
  if (mutex == nullptr) return DRV_IO_ERROR;
  {
    std::lock_guard<std::mutex> hold(mutex->guard);
    if (mutex->holds != 0 && mutex->owner != std::this_thread::get_id()) return DRV_IO_ERROR;
  }
  delete mutex;
  return DRV_OK;
}
