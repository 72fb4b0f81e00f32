// serverinterfaces.cpp - what the server registers by name on its driver object
#include "lanlink/driverobject.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "server/serverobject.h"

#include <cstring>

namespace lanlink {

namespace {

struct NamedSlot {
  const char* name;
  NotificationIndex slot;
};

constexpr NamedSlot kNotificationNames[] = {
    {"MACNotify", kMyAddressChange},    {"RLCNotify", kRemoteLocalChange},      {"DCASNotify", kDeviceClear},
    {"GETNotify", kTrigger},            {"SRQCNotify", kServiceRequestChange},  {"UntermNotify", kUnterminated},
    {"InterrNotify", kInterrupted},     {"DeadlockNotify", kDeadlock},
};

// The slot of a notification name; kNotificationCount for any other name.
NotificationIndex SlotNamed(const char* name) {
  if (name == nullptr) return kNotificationCount;
  for (const NamedSlot& named : kNotificationNames)
    if (std::strcmp(named.name, name) == 0) return named.slot;
  return kNotificationCount;
}

bool IsReporterName(const char* name) { return name != nullptr && std::strcmp(name, kLanHappeningReporterName) == 0; }

}  // namespace

int HostResult(LanDriverObject* object, int code) {
  return object->hostResult != nullptr ? object->hostResult(object, code) : code;
}

int SetInterface(LanDriverObject* object, const char* name, void* value) {
  if (!IsReporterName(name)) return HostResult(object, kLanHostRefused);
  object->reporter = static_cast<LanHappeningReporter*>(value);
  return HostResult(object, kLanHostDone);
}

void* GetInterface(LanDriverObject* object, const char* name) { return IsReporterName(name) ? object->reporter : nullptr; }

int SetNotification(LanDriverObject* object, const char* name, void (*function)(), void* argument) {
  const NotificationIndex slot = SlotNamed(name);
  DeviceRecord* device = ServedDevice(object);
  if (slot == kNotificationCount || LockMutexId(device->handleMutex, 0) != kLinkOk)
    return HostResult(object, kLanHostRefused);
  device->notifications[slot] = {FunctionId(function), IdOf(argument)};
  UnlockMutexId(device->handleMutex);
  return HostResult(object, kLanHostDone);
}

void (*GetNotification(LanDriverObject* object, const char* name, void** argument))() {
  const NotificationIndex slot = SlotNamed(name);
  DeviceRecord* device = ServedDevice(object);
  if (slot == kNotificationCount || LockMutexId(device->handleMutex, 0) != kLinkOk) return nullptr;
  const NotificationSlot stored = device->notifications[slot];
  UnlockMutexId(device->handleMutex);
  if (argument != nullptr) *argument = PointerOf(stored.argument);
  return FunctionOf<void (*)()>(stored.function);
}

void ReportDeadlock(const DeviceRecord* device) {
  auto* object = ObjectOf<LanDriverObject>(device->driverObject);
  if (object == nullptr || object->reporter == nullptr || object->reporter->operations == nullptr) return;
  const LanHappeningOperation report = object->reporter->operations[6];
  if (report != nullptr) report(object->reporter, HostResult(object, kLanHostDeadlock), object, kLanHostDeadlock);
}

}  // namespace lanlink
