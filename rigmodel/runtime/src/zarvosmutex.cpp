// zarvosmutex.cpp - recursive, robust mutexes of the operating-system wrapper with a registry of names
#include "memops/zarvmemops.h"
#include "zarvrt/zarvos.h"

#include <cerrno>
#include <ctime>
#include <map>
#include <mutex>
#include <new>
#include <pthread.h>
#include <string>

namespace {

// One mutex of the process; named ones are shared by every creator of the name and live until
// the last creator closes them.
struct ZarvMutexObject {
  pthread_mutex_t mutex;
  std::string name;
  int creators = 1;
};

std::mutex& NamedMutexGuard() {
  static std::mutex guard;
  return guard;
}

std::map<std::string, ZarvMutexObject*>& NamedMutexes() {
  static std::map<std::string, ZarvMutexObject*> names;
  return names;
}

ZarvMutexObject* NewMutexObject(const char* name) {
  auto* object = new (std::nothrow) ZarvMutexObject;
  if (object == nullptr) return nullptr;
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
  const int made = pthread_mutex_init(&object->mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
  if (made != 0) {
    delete object;
    return nullptr;
  }
  if (name != nullptr) object->name = name;
  return object;
}

ZarvMutexObject* MutexObjectOf(ZarvOsMutex* mutex) {
  return mutex == nullptr ? nullptr : static_cast<ZarvMutexObject*>(mutex->handle);
}

// The answer of a lock attempt: an owner that ended leaves the mutex consistent and free again,
// and the caller is told that it did not get it.
bool LockAnswer(ZarvMutexObject* object, int locked) {
  if (locked == EOWNERDEAD) {
    pthread_mutex_consistent(&object->mutex);
    pthread_mutex_unlock(&object->mutex);
    return true;
  }
  return locked != 0;
}

}  // namespace

ZarvOsMutex* ZarvOsMutexCreate(ZarvMemOps* table, const char* name) {
  if (table == nullptr) return nullptr;
  auto* record = static_cast<ZarvOsMutex*>(table->alloc(table, sizeof(ZarvOsMutex)));
  if (record == nullptr) return nullptr;
  ZarvMutexObject* object = nullptr;
  if (name == nullptr) {
    object = NewMutexObject(nullptr);
  } else {
    std::lock_guard<std::mutex> hold(NamedMutexGuard());
    auto found = NamedMutexes().find(name);
    if (found != NamedMutexes().end()) {
      object = found->second;
      ++object->creators;
    } else if ((object = NewMutexObject(name)) != nullptr) {
      NamedMutexes()[name] = object;
    }
  }
  if (object == nullptr) {
    table->release(table, record);
    return nullptr;
  }
  record->handle = object;
  return record;
}

bool ZarvOsMutexClose(ZarvMemOps* table, ZarvOsMutex* mutex) {
  ZarvMutexObject* object = MutexObjectOf(mutex);
  if (table == nullptr || object == nullptr) return true;
  bool last = true;
  if (!object->name.empty()) {
    std::lock_guard<std::mutex> hold(NamedMutexGuard());
    last = --object->creators == 0;
    if (last) NamedMutexes().erase(object->name);
  }
  if (last) {
    pthread_mutex_destroy(&object->mutex);
    delete object;
  }
  table->release(table, mutex);
  return false;
}

bool ZarvOsMutexLock(ZarvOsMutex* mutex) {
  ZarvMutexObject* object = MutexObjectOf(mutex);
  if (object == nullptr) return true;
  return LockAnswer(object, pthread_mutex_lock(&object->mutex));
}

bool ZarvOsMutexLockTimed(ZarvOsMutex* mutex, int32_t timeoutMs) {
  ZarvMutexObject* object = MutexObjectOf(mutex);
  if (object == nullptr) return true;
  if (timeoutMs < 0) return ZarvOsMutexLock(mutex);
  timespec until{};
  clock_gettime(CLOCK_REALTIME, &until);
  until.tv_sec += timeoutMs / 1000;
  until.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
  if (until.tv_nsec >= 1000000000L) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000L;
  }
  return LockAnswer(object, pthread_mutex_timedlock(&object->mutex, &until));
}

bool ZarvOsMutexUnlock(ZarvOsMutex* mutex) {
  ZarvMutexObject* object = MutexObjectOf(mutex);
  if (object == nullptr) return true;
  return pthread_mutex_unlock(&object->mutex) != 0;
}
