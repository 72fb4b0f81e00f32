// clientoperation.cpp - what every client operation on a device does around its work
#include "clientoperation.h"

#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkside.h"
#include "linkstatus.h"
#include "messageexchange.h"
#include "outputring.h"
#include "processids.h"
#include "sessions.h"

namespace lanlink {

namespace {

// Bits 7 and 6, the same bits as kInterfaceRemote and kInterfaceLockout. They outlive the
// operations; each operation replaces the other bits of the state byte.
constexpr std::uint8_t kRemoteAndLockout = 0xC0;
constexpr std::uint8_t kAddressBits = kInterfaceTalker | kInterfaceListener | kInterfaceAddressed;

}  // namespace

DeviceRecord* DeviceOf(const SessionRecord* session) { return ObjectOf<DeviceRecord>(session->device); }

// With an old state of 0xA4 and interfaceBits 0x22 the new state is 0x80 | 0x22 = 0xA2. The two
// differ in 0x06, which lies within kAddressBits, so the address change is posted. A change of the
// lower unnamed bits alone posts nothing.
int BeginClientOperation(SessionRecord* session, long timeoutMs, std::uint32_t operation, std::uint8_t interfaceBits) {
  DeviceRecord* device = DeviceOf(session);
  if (device == nullptr) return kLinkSystem;
  const int status = LockMutexId(session->handleMutex, timeoutMs);
  if (status != kLinkOk) return status;
  // Read under the mutex. This path unlocks by itself because callers pair EndClientOperation with
  // a 0 result only.
  if (device->state == kDeviceClosed) {
    UnlockMutexId(session->handleMutex);
    return kLinkClosed;
  }
  device->sessionInProgress = IdOf(session);
  device->operation = operation;
  const std::uint8_t old = device->interfaceState;
  device->interfaceState = static_cast<std::uint8_t>((old & kRemoteAndLockout) | interfaceBits);
  if (((old ^ device->interfaceState) & kAddressBits) != 0)
    Notify(LinkSide{device, session}, kMyAddressChange, device->interfaceState);
  return kLinkOk;
}

// Unlocks even when the device no longer resolves, so the mutex is never left held.
void EndClientOperation(SessionRecord* session) {
  if (DeviceRecord* device = DeviceOf(session)) device->sessionInProgress = 0;
  UnlockMutexId(session->handleMutex);
}

int SettleCondition(SessionRecord* session, long timeoutMs) {
  DeviceRecord* device = DeviceOf(session);
  switch (device->pendingCondition) {
    case kPendingDeadlock:
      // pendingCondition stays at deadlock here; LeaveDeadlock is what resets it.
      DiscardOutput(LinkSide{device, session});
      return kLinkOk;
    case kPendingDeviceClear:
      return WaitForDeviceSide(session, timeoutMs, kWaitDeviceClear);
    case kPendingUnterminated:
      return WaitForDeviceSide(session, timeoutMs, kWaitAcknowledge);
    default:
      return kLinkOk;
  }
}

}  // namespace lanlink
