// io_lock.cpp - the one lock that serialises every transport call of the process
#include "io_lock.h"

#include "basetypes/mutex.h"

Mutex& IoProcessLock() {
  static Mutex lock;
  return lock;
}

IoLockGuard::IoLockGuard() {
  IoProcessLock().Get();
}
IoLockGuard::~IoLockGuard() {
  IoProcessLock().Release();
}
