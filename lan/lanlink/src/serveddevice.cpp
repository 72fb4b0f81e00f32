// serveddevice.cpp - the device side's registration of a device with its objects and channel
#include "serveddevice.h"

#include "callbackchannel.h"
#include "deviceregistry.h"
#include "dispatchers.h"
#include "drivertable.h"
#include "exchange/inputblocks.h"
#include "exchange/outputring.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"

namespace lanlink {

namespace {

bool OpenServerObjects(DeviceRecord* device) {
  std::uint32_t ids[kDeviceObjectCount] = {};
  device->driverTableMutex = DriverTableMutexId();
  if (!OpenDeviceObjects(static_cast<std::uint32_t>(device->deviceNumber), device->serverPid, ids)) return false;
  StoreDeviceObjects(*device, ids);
  return true;
}

// With the driver table mutex held: removes what a failed registration left.
void CleanUpFailedDevice(DeviceRecord* device) {
  const std::uint32_t handleMutex = device->handleMutex;
  const bool held = LockMutexId(handleMutex, kLongWaitMs) == kLinkOk;
  RemoveDevice(device, kRemoveFailedOpen);
  if (held) UnlockMutexId(handleMutex);
  CloseMutexId(handleMutex);
}

}  // namespace

int ServeDevice(const DeviceSpec& spec, DeviceRecord** device, const DeviceOwner& owner) {
  *device = nullptr;
  if (!LibraryStarted()) return kLinkSystem;
  if (LockMutexId(DriverTableMutexId(), 0) != kLinkOk) return kLinkSystem;
  int number = -1;
  std::uint32_t serverPid = 0;
  DeviceRecord* created = nullptr;
  int status = CreateDevice(spec, &number, &serverPid, &created);
  if (status == kLinkOk) {
    created->driverObject = owner.driverObject;
    created->notifications[kSessionOpenClose] = {owner.sessionNotify, owner.sessionArgument};
  }
  if (status == kLinkOk && !OpenServerObjects(created)) status = kLinkNoResources;
  if (status == kLinkOk) status = CreateChannel(created, nullptr, DispatchDevice, created);
  if (status == kLinkOk) {
    created->state = kDeviceOpen;
    *device = created;
  } else if (created != nullptr) {
    CleanUpFailedDevice(created);
  }
  UnlockMutexId(DriverTableMutexId());
  return status;
}

void CloseServedDevice(DeviceRecord* device) {
  const bool tableHeld = LockMutexId(DriverTableMutexId(), kLongWaitMs) == kLinkOk;
  const std::uint32_t handleMutex = device->handleMutex;
  const bool held = LockMutexId(handleMutex, kLongWaitMs) == kLinkOk;
  // The blocks that bulk input and output still hold go back to the region with the device.
  FreePendingInputBlocks(device);
  FreeOutputBlocks(device);
  RemoveDevice(device, kRemoveClose);
  if (held) UnlockMutexId(handleMutex);
  CloseMutexId(handleMutex);
  if (tableHeld) UnlockMutexId(DriverTableMutexId());
}

}  // namespace lanlink
