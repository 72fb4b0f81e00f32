// zarvosmutex.cpp - the mutex wrapper over the named OS layer
#include "zarvosmutex.h"

#include "inetos/inetos.h"
#include "memops/zarvmemops.h"

namespace lanbridge {

struct ZarvOsMutex {
  InetMutex* handle;
};

ZarvOsMutex* ZarvOsMutexCreate(ZarvMemOps* table, const char* name) {
  auto* mutex = static_cast<ZarvOsMutex*>(table->alloc(table, sizeof(ZarvOsMutex)));
  if (mutex == nullptr) return nullptr;
  int status = 0;
  mutex->handle = inet_createMutex(name, &status);
  if (mutex->handle == nullptr) {
    table->release(table, mutex);
    return nullptr;
  }
  return mutex;
}

bool ZarvOsMutexClose(ZarvMemOps* table, ZarvOsMutex* mutex) {
  if (mutex == nullptr) return true;
  const bool failed = inet_closeMutex(mutex->handle) != 0;
  table->release(table, mutex);
  return failed;
}

bool ZarvOsMutexLock(ZarvOsMutex* mutex) { return mutex == nullptr || inet_lockMutex(mutex->handle, 0) != 0; }
bool ZarvOsMutexUnlock(ZarvOsMutex* mutex) { return mutex == nullptr || inet_unlockMutex(mutex->handle) != 0; }

}  // namespace lanbridge
