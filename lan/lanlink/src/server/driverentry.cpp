// driverentry.cpp - the server's entry: the driver object of a newly served device, and its close
#include "lanlink/driverobject.h"

#include "deviceregistry.h"
#include "drivertable.h"
#include "lanlink/linkrecords.h"
#include "linkstatus.h"
#include "processids.h"
#include "serveddevice.h"
#include "server/serverobject.h"

#include "memops/zarvmemops.h"

#include <new>

namespace lanlink {

namespace {

constexpr std::uint16_t kTimingAtOpen = 200 / 5 + 1;

LanDriverObject* NewObject(ZarvMemOps* allocator) {
  void* block = allocator->alloc(allocator, sizeof(LanDriverObject));
  if (block == nullptr) return nullptr;
  auto* object = new (block) LanDriverObject{};
  object->getChar = ServerEntryTable()->getChar;
  object->table = ServerEntryTable();
  object->setInterface = SetInterface;
  object->getInterface = GetInterface;
  object->setNotification = SetNotification;
  object->getNotification = GetNotification;
  object->one = 1;
  object->hostAllocator = allocator;
  object->timing1 = object->timing2 = kTimingAtOpen;
  object->deviceNumber = -1;
  return object;
}

void FreeObject(LanDriverObject* object) {
  ForgetId(IdOf(object));
  ZarvMemOps* allocator = object->hostAllocator;
  object->~LanDriverObject();
  allocator->release(allocator, object);
}

}  // namespace

DeviceRecord* ServedDevice(DriverHandle* object) {
  return static_cast<DeviceRecord*>(static_cast<LanDriverObject*>(object)->device);
}

int CloseDriverObject(DriverHandle* handle) {
  auto* object = static_cast<LanDriverObject*>(handle);
  if (object == nullptr) return kLinkSystem;
  CloseServedDevice(ServedDevice(object));
  FreeObject(object);
  return kLinkOk;
}

}  // namespace lanlink

extern "C" LanDriverObject* lanlink_openMSWin(const char* lanName, int lanUnit, const char* gpibName, int gpibUnit,
                                              int busAddress, int inputItems, int outputBytes, int maxSessions,
                                              ZarvMemOps* hostAllocator, LanSessionNotify sessionNotify,
                                              void* argument, int* status) {
  using namespace lanlink;
  int ignored = 0;
  int& result = status != nullptr ? *status : ignored;
  if (!LibraryStarted()) {
    result = kLinkSystem;
    return nullptr;
  }
  LanDriverObject* object = hostAllocator != nullptr ? NewObject(hostAllocator) : nullptr;
  if (object == nullptr) {
    result = kLinkNoResources;
    return nullptr;
  }
  const DeviceSpec spec{lanName != nullptr ? lanName : "", lanUnit, gpibName != nullptr ? gpibName : "",
                        gpibUnit, busAddress, inputItems, outputBytes, maxSessions};
  const DeviceOwner owner{IdOf(object), FunctionId(sessionNotify), IdOf(argument)};
  DeviceRecord* device = nullptr;
  result = ServeDevice(spec, &device, owner);
  if (result != kLinkOk) {
    FreeObject(object);
    return nullptr;
  }
  object->device = device;
  object->driverTableMutex = device->driverTableMutex;
  object->handleMutex = device->handleMutex;
  object->deviceNumber = device->deviceNumber;
  return object;
}
