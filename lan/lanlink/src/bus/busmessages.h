// busmessages.h - how command bytes and line changes move both halves of the emulated bus
#pragma once

#include <cstdint>

namespace lanlink {

struct BusRecord;

// Events a half reports; 0 none.
enum BusEvent : int {
  kBusNoEvent = 0, kBusLocalToRemote = 1, kBusLocalToLockout = 2, kBusRemoteToLocal = 3,
  kBusRemoteToRemoteLockout = 4, kBusLockoutToRemoteLockout = 5, kBusRemoteLockoutToLockout = 6,
  kBusLockoutToLocal = 7, kBusRemoteLockoutToLocal = 8, kBusDeviceClear = 9, kBusTrigger = 11,
  kBusSerialPollActive = 12, kBusControllerIdle = 13, kBusReceivingControl = 14,
};

struct BusEvents {
  int device = kBusNoEvent;
  int controller = kBusNoEvent;
  bool operator==(const BusEvents&) const = default;
};

enum BusCommand : std::uint8_t {
  kCommandGoToLocal = 0x01, kCommandSelectedClear = 0x04, kCommandTrigger = 0x08, kCommandTakeControl = 0x09,
  kCommandLocalLockout = 0x11, kCommandDeviceClear = 0x14, kCommandSerialPollEnable = 0x18,
  kCommandSerialPollDisable = 0x19, kCommandListenBase = 0x20, kCommandUnlisten = 0x3F, kCommandTalkBase = 0x40,
  kCommandUntalk = 0x5F, kCommandSecondaryBase = 0x60,
};

enum BusLine : int {
  kLineAtnTrue = 18, kLineAtnFalse = 19, kLineIfc = 21, kLineRenTrue = 22, kLineRenFalse = 23,
  kLineWentLocal = 24,
};

// A command byte (bit 7 ignored) applied to the controller half, then to the device half.
BusEvents CommandByte(BusRecord& bus, std::uint8_t byte);
// A line change on both halves; other line numbers do nothing.
BusEvents LineEvent(BusRecord& bus, int line);
// Sets both halves' handshake bits after a client bus operation that ended with status.
void UpdateHandshake(BusRecord& bus, int status);

}  // namespace lanlink
