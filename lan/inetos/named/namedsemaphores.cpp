// namedsemaphores.cpp - the layer's counting semaphores, shared by name between processes
#include "inetos/inetos.h"

#include "inetos/drivercodes.h"
#include "namedhandles.h"
#include "namedsync/namedsemaphore.h"

struct InetSemaphore {
  namedsync::NamedSemaphore named;
};

InetSemaphore* inet_createSemaphore(long initialCount, long maximumCount, const char* name, int* status) {
  return inetnamed::CreateNamed<InetSemaphore>(status, [&](InetSemaphore& handle) {
    return handle.named.Open(inetnamed::ObjectName(name), initialCount, maximumCount);
  });
}

int inet_waitSemaphore(InetSemaphore* semaphore, long timeoutMs) {
  return semaphore == nullptr ? DRV_IO_ERROR : semaphore->named.Wait(timeoutMs);
}

int inet_releaseSemaphore(InetSemaphore* semaphore, long count) {
  return semaphore == nullptr ? DRV_IO_ERROR : semaphore->named.Release(count);
}

int inet_closeSemaphore(InetSemaphore* semaphore) {
  if (semaphore == nullptr) return DRV_IO_ERROR;
  delete semaphore;
  return DRV_OK;
}
