// namedmutexes.cpp - the layer's recursive mutexes, shared by name between processes
#include "inetos/inetos.h"

#include "inetos/drivercodes.h"
#include "namedhandles.h"
#include "namedsync/namedmutex.h"

// A mutex whose holder died is taken as held: the caller goes on with what it guards.
struct InetMutex {
  namedsync::NamedMutex named;
};

InetMutex* inet_createMutex(const char* name, int* status) {
  return inetnamed::CreateNamed<InetMutex>(
      status, [&](InetMutex& handle) { return handle.named.Open(inetnamed::ObjectName(name)); });
}

int inet_lockMutex(InetMutex* mutex, long timeoutMs) {
  return mutex == nullptr ? DRV_IO_ERROR : mutex->named.Lock(timeoutMs);
}

int inet_unlockMutex(InetMutex* mutex) { return mutex == nullptr ? DRV_IO_ERROR : mutex->named.Unlock(); }

int inet_closeMutex(InetMutex* mutex) {
  if (mutex == nullptr) return DRV_IO_ERROR;
  delete mutex;  // releases the caller's holds
  return DRV_OK;
}
