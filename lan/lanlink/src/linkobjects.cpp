// linkobjects.cpp - named OS objects behind the ids of the device and session records
#include "linkobjects.h"

#include "inetos/inetos.h"
#include "processids.h"

#include <cstdio>

namespace lanlink {

std::string LinkObjectName(const char* base, std::uint32_t number, std::uint32_t suffix) {
  char name[160];
  std::snprintf(name, sizeof name, "%s_%08lx_%08lx", base, static_cast<unsigned long>(number),
                static_cast<unsigned long>(suffix));
  return name;
}

std::uint32_t OpenMutexId(const std::string& name) {
  int status = 0;
  return IdOf(inet_createMutex(name.c_str(), &status));
}

std::uint32_t OpenEventId(const std::string& name) {
  int status = 0;
  return IdOf(inet_createEvent(name.c_str(), &status));
}

std::uint32_t OpenSemaphoreId(const std::string& name) {
  int status = 0;
  return IdOf(inet_createSemaphore(0, kCallbackQueueLimit, name.c_str(), &status));
}

namespace {

template <class Handle, class Close>
void CloseId(std::uint32_t id, Close close) {
  if (Handle* handle = ObjectOf<Handle>(id)) {
    ForgetId(id);
    close(handle);
  }
}

}  // namespace

void CloseMutexId(std::uint32_t id) { CloseId<InetMutex>(id, inet_closeMutex); }
void CloseEventId(std::uint32_t id) { CloseId<InetEvent>(id, inet_closeEvent); }
void CloseSemaphoreId(std::uint32_t id) { CloseId<InetSemaphore>(id, inet_closeSemaphore); }

namespace {

enum class ObjectKind { kMutex, kEvent, kSemaphore };

struct LinkObject {
  const char* base;
  ObjectKind kind;
};

constexpr LinkObject kDeviceObjects[kDeviceObjectCount] = {
    {"inet_ShMemHndlMutex", ObjectKind::kMutex},     {"inet_DrvWaitEvent", ObjectKind::kEvent},
    {"inet_SrvWaitEvent", ObjectKind::kEvent},       {"inet_DrvClbkSem", ObjectKind::kSemaphore},
    {"inet_DrvClbkMutex", ObjectKind::kMutex},       {"inet_DrvClbkWaitEvent", ObjectKind::kEvent},
    {"inet_SrvListMutex", ObjectKind::kMutex}};
constexpr LinkObject kSessionObjects[kSessionObjectCount] = {{"inet_SrvClbkSem", ObjectKind::kSemaphore},
                                                             {"inet_SrvClbkMutex", ObjectKind::kMutex},
                                                             {"inet_SrvClbkWaitEvent", ObjectKind::kEvent}};

std::uint32_t OpenObject(const LinkObject& object, std::uint32_t number, std::uint32_t suffix) {
  const std::string name = LinkObjectName(object.base, number, suffix);
  switch (object.kind) {
    case ObjectKind::kMutex:
      return OpenMutexId(name);
    case ObjectKind::kEvent:
      return OpenEventId(name);
    case ObjectKind::kSemaphore:
      return OpenSemaphoreId(name);
  }
  return 0;
}

void CloseObject(const LinkObject& object, std::uint32_t id) {
  switch (object.kind) {
    case ObjectKind::kMutex:
      return CloseMutexId(id);
    case ObjectKind::kEvent:
      return CloseEventId(id);
    case ObjectKind::kSemaphore:
      return CloseSemaphoreId(id);
  }
}

template <std::size_t Count>
void CloseObjects(const LinkObject (&objects)[Count], const std::uint32_t (&ids)[Count]) {
  for (std::size_t i = 0; i < Count; ++i) CloseObject(objects[i], ids[i]);
}

template <std::size_t Count>
bool OpenObjects(const LinkObject (&objects)[Count], std::uint32_t number, std::uint32_t suffix,
                 std::uint32_t (&ids)[Count]) {
  bool all = true;
  for (std::size_t i = 0; i < Count; ++i) all = (ids[i] = OpenObject(objects[i], number, suffix)) != 0 && all;
  if (!all) CloseObjects(objects, ids);
  return all;
}

template <std::size_t Count>
void ReleaseObjects(const LinkObject (&objects)[Count], std::uint32_t number, std::uint32_t suffix) {
  std::uint32_t ids[Count] = {};
  if (OpenObjects(objects, number, suffix, ids)) CloseObjects(objects, ids);
}

}  // namespace

bool OpenDeviceObjects(std::uint32_t number, std::uint32_t serverPid, std::uint32_t (&ids)[kDeviceObjectCount]) {
  return OpenObjects(kDeviceObjects, number, serverPid, ids);
}
bool OpenSessionObjects(std::uint32_t number, std::uint32_t sessionOffset, std::uint32_t (&ids)[kSessionObjectCount]) {
  return OpenObjects(kSessionObjects, number, sessionOffset, ids);
}
void CloseDeviceObjects(const std::uint32_t (&ids)[kDeviceObjectCount]) { CloseObjects(kDeviceObjects, ids); }
void CloseSessionObjects(const std::uint32_t (&ids)[kSessionObjectCount]) { CloseObjects(kSessionObjects, ids); }
void ReleaseDeviceObjects(std::uint32_t number, std::uint32_t serverPid) {
  ReleaseObjects(kDeviceObjects, number, serverPid);
}
void ReleaseSessionObjects(std::uint32_t number, std::uint32_t sessionOffset) {
  ReleaseObjects(kSessionObjects, number, sessionOffset);
}

int LockMutexId(std::uint32_t id, long timeoutMs) { return inet_lockMutex(ObjectOf<InetMutex>(id), timeoutMs); }
int UnlockMutexId(std::uint32_t id) { return inet_unlockMutex(ObjectOf<InetMutex>(id)); }
int WaitEventId(std::uint32_t id, long timeoutMs) { return inet_waitEvent(ObjectOf<InetEvent>(id), timeoutMs); }
int SetEventId(std::uint32_t id) { return inet_setEvent(ObjectOf<InetEvent>(id)); }
int WaitSemaphoreId(std::uint32_t id, long timeoutMs) {
  return inet_waitSemaphore(ObjectOf<InetSemaphore>(id), timeoutMs);
}
int ReleaseSemaphoreId(std::uint32_t id, long count) {
  return inet_releaseSemaphore(ObjectOf<InetSemaphore>(id), count);
}

}  // namespace lanlink
