// linkside.cpp - which process runs a step on a device: the server's, or a client's through its session
#include "linkside.h"

#include "callbackchannel.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "regionlayout.h"

namespace lanlink {

namespace {

// The callback kind of each notification slot, in the slots' order.
constexpr CallbackKind kSlotKinds[kNotificationCount] = {
    kCallbackMyAddressChange, kCallbackRemoteLocalChange, kCallbackDeviceClear,
    kCallbackTrigger,         kCallbackServiceRequestChange, kCallbackUnterminated,
    kCallbackInterrupted,     kCallbackDeadlock,          kCallbackSessionOpenClose,
};

bool CarriesValue(CallbackKind kind) {
  return kind == kCallbackMyAddressChange || kind == kCallbackRemoteLocalChange ||
         kind == kCallbackServiceRequestChange;
}

void Post(const LinkSide& side, std::uint32_t kind, std::uint32_t word1, std::uint32_t word2, std::uint32_t word3) {
  PostCallback(RecordAt<ChannelRecord>(side.device->callbackChannel), kind, word1, word2, word3, side.session,
               side.session == nullptr);
}

}  // namespace

std::uint32_t LinkSide::DeviceWaitEvent() const {
  return session == nullptr ? std::uint32_t{device->deviceWaitEvent} : session->deviceWaitEvent;
}

std::uint32_t LinkSide::ClientWaitEvent() const {
  return session == nullptr ? std::uint32_t{device->clientWaitEvent} : session->clientWaitEvent;
}

void Notify(const LinkSide& side, int slot, std::uint32_t value) {
  if (slot < 0 || slot >= kNotificationCount) return;
  const NotificationSlot registered = side.device->notifications[slot];
  if (registered.function == 0) return;
  const CallbackKind kind = kSlotKinds[slot];
  if (CarriesValue(kind))
    Post(side, kind, registered.function, value, registered.argument);
  else
    Post(side, kind, registered.function, registered.argument, 0);
}

void PostServiceRequest(const LinkSide& side) { Post(side, kCallbackServiceRequest, 0, 0, 0); }

// The wakers signal before they clear the sleeper's flag: a waker killed between the two leaves
// the flag set, so the next waker signals again instead of leaving the sleeper asleep for good.
void WakeClients(const LinkSide& side, unsigned mask) {
  DeviceRecord* device = side.device;
  if ((device->clientWaitFlags & mask) == 0) return;
  SetEventId(side.ClientWaitEvent());
  device->clientWaitFlags = static_cast<std::uint8_t>(device->clientWaitFlags & ~mask);
}

void WakeOutputWriter(const LinkSide& side) {
  if (side.device->deviceWaitsForOutputRoom == 0) return;
  SetEventId(side.DeviceWaitEvent());
  side.device->deviceWaitsForOutputRoom = 0;
}

}  // namespace lanlink
