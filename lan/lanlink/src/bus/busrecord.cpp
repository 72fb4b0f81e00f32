// busrecord.cpp - the emulated two-party bus of a device: a controller half and a device half
#include "busrecord.h"

#include "exchange/clientoperation.h"
#include "lanlink/linkrecords.h"
#include "lanlink/sharedmemory.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "regionlayout.h"

namespace lanlink {

// Builds the starting state of both bus halves and keeps one bus record per device, which its
// sessions share. AttachBusRecord finds or makes the record under the session's handle mutex and
// stores its offset in the device and the session. BusOf turns that offset into a pointer, first
// copying it from the device when the session has none.
BusHalf InitialControllerHalf() {
  return {kTalkerIdle, kSerialPollIdle, kListenerIdle, 0x31, kLocal, 0x51, 0x61, kControllerActive,
          kSystemController, 0, 0};
}

BusHalf InitialDeviceHalf() {
  BusHalf half = InitialControllerHalf();
  half.controller = kControllerIdle;
  half.systemControl = kNotSystemController;
  return half;
}

int AttachBusRecord(SessionRecord* session, int myAddress, int deviceAddress) {
  DeviceRecord* device = DeviceOf(session);
  if (device == nullptr) return kLinkSystem;
  const int status = LockMutexId(session->handleMutex, kLongWaitMs);
  if (status != kLinkOk) return status;
  auto* bus = RecordAt<BusRecord>(device->busRecord);
  if (bus == nullptr) {
    bus = static_cast<BusRecord*>(inet_memalloc(sizeof(BusRecord)));
    if (bus == nullptr) {
      UnlockMutexId(session->handleMutex);
      return kLinkNoResources;
    }
    *bus = {InitialControllerHalf(), InitialDeviceHalf(), static_cast<std::uint32_t>(myAddress),
            static_cast<std::uint32_t>(deviceAddress), IdOf(device)};
    // Stored before the mutex is released, so the next session to attach finds this record and
    // makes no second one.
    device->busRecord = OffsetOf(bus);
  } else if (bus->controllerAddress != static_cast<std::uint32_t>(myAddress)) {
    // Addressing and line state belonged to the old address, so they start afresh; the device half
    // is untouched.
    bus->controllerHalf = InitialControllerHalf();
    bus->controllerAddress = static_cast<std::uint32_t>(myAddress);
  }
  session->busRecord = device->busRecord;
  UnlockMutexId(session->handleMutex);
  return kLinkOk;
}

BusRecord* BusOf(SessionRecord* session) {
  if (session->busRecord == 0) {
    const DeviceRecord* device = DeviceOf(session);
    if (device == nullptr) return nullptr;
    session->busRecord = device->busRecord;
  }
  return RecordAt<BusRecord>(session->busRecord);
}

}  // namespace lanlink
