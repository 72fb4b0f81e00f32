// busrecord.h - the emulated two-party bus of a device: a controller half and a device half
#pragma once

#include <cstdint>

namespace lanlink {

struct SessionRecord;

// Interface function states of one party, as single-byte codes.
enum BusState : std::uint8_t {
  kTalkerIdle = 1, kTalkerAddressed = 2, kTalkerActive = 3, kSerialPollActive = 4,
  kSerialPollIdle = 17, kSerialPollMode = 18,
  kListenerIdle = 0x21, kListenerAddressed = 0x22, kListenerActive = 0x23,
  kLocal = 0x41, kLocalLockout = 0x42, kRemote = 0x43, kRemoteLockout = 0x44,
  kControllerIdle = 0x71, kControllerReceiving = 0x72, kControllerActive = 0x73,
  kNotSystemController = 129, kSystemController = 130,
};

// Address status bits.
enum BusAddressBit : std::uint8_t {
  kAddressTalker = 1u << 1, kAddressListener = 1u << 2, kAddressAtn = 1u << 5, kAddressLockout = 1u << 6,
  kAddressRemote = 1u << 7,
};

// Line status bits; bits 4 and 5 hold the handshake state.
enum BusLineBit : std::uint8_t {
  kLineRen = 1u << 0, kLineHandshakeBusy = 1u << 4, kLineHandshakeReady = 1u << 5, kLineAtn = 1u << 7,
};

#pragma pack(push, 1)

struct BusHalf {
  std::uint8_t talker;
  std::uint8_t serialPoll;
  std::uint8_t listener;
  std::uint8_t constant;
  std::uint8_t remoteLocal;
  std::uint8_t deviceClear;
  std::uint8_t deviceTrigger;
  std::uint8_t controller;
  std::uint8_t systemControl;
  std::uint8_t addressStatus;
  std::uint8_t lineStatus;
};

struct BusRecord {
  BusHalf controllerHalf;
  BusHalf deviceHalf;
  std::uint32_t controllerAddress;  // the clients' own address
  std::uint32_t deviceAddress;      // the instrument's
  std::uint32_t device;             // id of the device record in the process that made this record
};

#pragma pack(pop)

static_assert(sizeof(BusHalf) == 11 && sizeof(BusRecord) == 34);

BusHalf InitialControllerHalf();
BusHalf InitialDeviceHalf();

// Gives the session the device's bus record, making it (both halves initial) when the device
// has none; a different my address resets the controller half with it. 9 when there is no room.
int AttachBusRecord(SessionRecord* session, int myAddress, int deviceAddress);
// The session's bus record, taking the device's when the session has none yet; null when none.
BusRecord* BusOf(SessionRecord* session);

}  // namespace lanlink
