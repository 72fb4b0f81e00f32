// clientoperation.cpp - what every client operation on a device does around its work
#include "clientoperation.h"

#include "callbackchannel.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "regionlayout.h"
#include "sessions.h"

namespace lanlink {

namespace {

constexpr std::uint8_t kRemoteAndLockout = 0xC0;
constexpr std::uint8_t kAddressBits = kInterfaceTalker | kInterfaceListener | kInterfaceAddressed;

enum PendingCondition : std::uint8_t { kPendingDeviceClear = 1, kPendingUnterminated = 3 };

}  // namespace

DeviceRecord* DeviceOf(const SessionRecord* session) { return ObjectOf<DeviceRecord>(session->device); }

int BeginClientOperation(SessionRecord* session, long timeoutMs, std::uint32_t operation, std::uint8_t interfaceBits) {
  DeviceRecord* device = DeviceOf(session);
  if (device == nullptr) return kLinkSystem;
  const int status = LockMutexId(session->handleMutex, timeoutMs);
  if (status != kLinkOk) return status;
  if (device->state == kDeviceClosed) {
    UnlockMutexId(session->handleMutex);
    return kLinkClosed;
  }
  device->sessionInProgress = IdOf(session);
  device->operation = operation;
  const std::uint8_t old = device->interfaceState;
  device->interfaceState = static_cast<std::uint8_t>((old & kRemoteAndLockout) | interfaceBits);
  const NotificationSlot& slot = device->notifications[kMyAddressChange];
  if (((old ^ device->interfaceState) & kAddressBits) != 0 && slot.function != 0)
    PostCallback(RecordAt<ChannelRecord>(device->callbackChannel), kCallbackMyAddressChange, slot.function,
                 device->interfaceState, slot.argument, session, false);
  return kLinkOk;
}

void EndClientOperation(SessionRecord* session) {
  if (DeviceRecord* device = DeviceOf(session)) device->sessionInProgress = 0;
  UnlockMutexId(session->handleMutex);
}

int SettleCondition(SessionRecord* session, long timeoutMs) {
  const DeviceRecord* device = DeviceOf(session);
  switch (device->pendingCondition) {
    case kPendingDeviceClear:
      return WaitForDeviceSide(session, timeoutMs, kWaitDeviceClear);
    case kPendingUnterminated:
      return WaitForDeviceSide(session, timeoutMs, kWaitAcknowledge);
    default:
      return kLinkOk;
  }
}

}  // namespace lanlink
