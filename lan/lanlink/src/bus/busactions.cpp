// busactions.cpp - what the events of the emulated bus do to the instrument and the clients
#include "busactions.h"

#include "busmessages.h"
#include "busrecord.h"
#include "callbackchannel.h"
#include "exchange/clientinput.h"
#include "exchange/clientoperation.h"
#include "lanlink/linkrecords.h"
#include "exchange/linkside.h"
#include "linkstatus.h"
#include "regionlayout.h"

namespace lanlink {

namespace {

constexpr std::uint8_t kInterfaceRemoteLocal = kInterfaceRemote | kInterfaceLockout;

int ChangeRemoteLocal(SessionRecord* session, long timeoutMs, std::uint32_t operation, bool remote, bool lockout) {
  const int status =
      BeginClientOperation(session, timeoutMs, operation, kInterfaceListener | kInterfaceAddressed);
  if (status != kLinkOk) return status;
  DeviceRecord* device = DeviceOf(session);
  const std::uint8_t old = device->interfaceState;
  device->interfaceState = static_cast<std::uint8_t>((old & ~kInterfaceRemoteLocal) | (remote ? kInterfaceRemote : 0) |
                                                     (lockout ? kInterfaceLockout : 0));
  if (((old ^ device->interfaceState) & kInterfaceRemoteLocal) != 0)
    Notify(LinkSide{device, session}, kRemoteLocalChange, device->interfaceState);
  EndClientOperation(session);
  return kLinkOk;
}

bool DeviceLockedOut(const BusRecord& bus) { return (bus.deviceHalf.addressStatus & kAddressLockout) != 0; }

// ATN false with its events acted on, then the handshake state.
int Standby(SessionRecord* session, long timeoutMs, BusRecord& bus, unsigned mask) {
  const int status = ActOnBusEvents(session, timeoutMs, LineEvent(bus, kLineAtnFalse), mask);
  UpdateHandshake(bus, status);
  return status;
}

int ActOnControllerEvent(SessionRecord* session, long timeoutMs, BusRecord& bus, int event, unsigned mask) {
  if (event == kBusTrigger && (mask & kActControllerTrigger) != 0)
    return InterruptClients(session, kInterruptTriggered);
  if ((mask & kActControllerControl) == 0) return kLinkOk;
  if (event != kBusControllerIdle && event != kBusReceivingControl) return kLinkOk;
  const int status = InterruptClients(
      session, event == kBusControllerIdle ? kInterruptLostControl : kInterruptReceivedControl);
  if (status != kLinkOk) return status;
  return Standby(session, timeoutMs, bus, mask);
}

// The instrument got control: it addresses the clients as talker and passes control back.
int HandControlBack(SessionRecord* session, long timeoutMs, BusRecord& bus, unsigned mask) {
  int status = ActOnBusEvents(session, timeoutMs, LineEvent(bus, kLineAtnTrue), mask);
  const std::uint8_t bytes[] = {kCommandUnlisten,
                                static_cast<std::uint8_t>(kCommandTalkBase | (bus.controllerAddress & 0x1F)),
                                kCommandTakeControl};
  for (std::uint8_t byte : bytes) {
    if (status != kLinkOk) break;
    status = ActOnBusEvents(session, timeoutMs, CommandByte(bus, byte), mask);
  }
  UpdateHandshake(bus, status);
  return status;
}

int ActOnDeviceEvent(SessionRecord* session, long timeoutMs, BusRecord& bus, int event, unsigned mask) {
  switch (event) {
    case kBusLocalToRemote:
    case kBusLockoutToRemoteLockout:
      return (mask & kActRemoteLocal) ? GoRemote(session, timeoutMs, DeviceLockedOut(bus)) : kLinkOk;
    case kBusRemoteToRemoteLockout:
      return (mask & kActRemoteLocal) ? GoRemote(session, timeoutMs, true) : kLinkOk;
    case kBusLocalToLockout:
      return (mask & kActRemoteLocal) ? GoLocal(session, timeoutMs, true) : kLinkOk;
    case kBusRemoteToLocal:
    case kBusRemoteLockoutToLockout:
    case kBusLockoutToLocal:
    case kBusRemoteLockoutToLocal:
      return (mask & kActRemoteLocal) ? GoLocal(session, timeoutMs, DeviceLockedOut(bus)) : kLinkOk;
    case kBusDeviceClear:
      return (mask & kActDeviceClear) ? Clear(session, timeoutMs) : kLinkOk;
    case kBusTrigger:
      return (mask & kActTrigger) ? Trigger(session, timeoutMs) : kLinkOk;
    case kBusControllerIdle:
      return (mask & kActDeviceControl) ? Standby(session, timeoutMs, bus, mask) : kLinkOk;
    case kBusReceivingControl:
      return (mask & kActDeviceControl) ? HandControlBack(session, timeoutMs, bus, mask) : kLinkOk;
    default:
      return kLinkOk;
  }
}

bool ControllerInCharge(const BusRecord& bus) {
  return bus.controllerHalf.controller == kControllerActive || bus.controllerHalf.controller == kControllerReceiving;
}

}  // namespace

int GoRemote(SessionRecord* session, long timeoutMs, bool lockout) {
  return ChangeRemoteLocal(session, timeoutMs, kOperationGoRemote, true, lockout);
}

int GoLocal(SessionRecord* session, long timeoutMs, bool lockout) {
  return ChangeRemoteLocal(session, timeoutMs, kOperationGoLocal, false, lockout);
}

int InterruptClients(SessionRecord* session, std::uint32_t condition) {
  const DeviceRecord* device = DeviceOf(session);
  if (device == nullptr) return kLinkSystem;
  return PostCallback(RecordAt<ChannelRecord>(device->callbackChannel), kCallbackInterrupt, 0, condition, 0, session,
                      false);
}

int ActOnBusEvents(SessionRecord* session, long timeoutMs, BusEvents events, unsigned mask) {
  BusRecord* bus = BusOf(session);
  if (bus == nullptr) return kLinkWrongState;
  if (mask == 0) return kLinkOk;
  const int status = ActOnControllerEvent(session, timeoutMs, *bus, events.controller, mask);
  if (status != kLinkOk) return status;
  return ActOnDeviceEvent(session, timeoutMs, *bus, events.device, mask);
}

int SendCommandBytes(SessionRecord* session, long timeoutMs, const std::uint8_t* bytes, int count, int* sent,
                     bool standby, unsigned mask) {
  *sent = 0;
  BusRecord* bus = BusOf(session);
  if (bus == nullptr || !ControllerInCharge(*bus)) return kLinkWrongState;
  int status = kLinkOk;
  if ((bus->controllerHalf.lineStatus & kLineAtn) == 0) {
    status = ActOnBusEvents(session, timeoutMs, LineEvent(*bus, kLineAtnTrue), mask);
    UpdateHandshake(*bus, status);
    if (status != kLinkOk) return status;
  }
  for (int n = 0; n < count; ++n) {
    status = ActOnBusEvents(session, timeoutMs, CommandByte(*bus, bytes[n]), mask);
    if (status != kLinkOk) {
      *sent = n + 1;
      return status;
    }
  }
  if (standby) {
    if (!ControllerInCharge(*bus)) return kLinkWrongState;
    status = Standby(session, timeoutMs, *bus, mask);
  }
  *sent = count;
  return status;
}

}  // namespace lanlink
