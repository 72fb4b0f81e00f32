// busmessages.cpp - how command bytes and line changes move both halves of the emulated bus
#include "busmessages.h"

#include <initializer_list>

#include "busrecord.h"

namespace lanlink {

namespace {

// Runs the emulated bus as a pair of small state machines: a command byte or line change passes
// through the same transition functions, first for the controller half and then for the device
// half. Each pass returns at most one event per half and leaves acting on it to the caller. The
// transitions keep the bits of addressStatus in step with the talker, listener and remote/local
// codes. Addressing happens while ATN is true, and an addressed party becomes active when ATN goes
// false. UpdateHandshake stands apart and rewrites the handshake bits from the status of a
// finished operation.
constexpr std::uint8_t kAddressMask = 0x1F;
// Covers bits 4 to 6, so UpdateHandshake clears bit 6 along with the busy and ready bits.
constexpr std::uint8_t kHandshakeBits = 0x70;

void SetBits(std::uint8_t& bits, std::uint8_t mask) { bits = static_cast<std::uint8_t>(bits | mask); }
void ClearBits(std::uint8_t& bits, std::uint8_t mask) { bits = static_cast<std::uint8_t>(bits & ~mask); }

bool HasRen(const BusHalf& half) { return (half.lineStatus & kLineRen) != 0; }

// Acts on the addressed state alone; a listener that went active when ATN fell keeps its state and
// its address bit.
void Unlisten(BusHalf& half) {
  if (half.listener != kListenerAddressed) return;
  half.listener = kListenerIdle;
  ClearBits(half.addressStatus, kAddressListener);
}

void Untalk(BusHalf& half) {
  if (half.talker != kTalkerAddressed) return;
  half.talker = kTalkerIdle;
  ClearBits(half.addressStatus, kAddressTalker);
}

// Only an addressed listener obeys. Lockout survives the change: kRemoteLockout falls to
// kLocalLockout and the lockout bit stays set until REN goes false.
int GoToLocal(BusHalf& half) {
  if (half.listener != kListenerAddressed) return kBusNoEvent;
  if (half.remoteLocal == kRemote) {
    half.remoteLocal = kLocal;
    ClearBits(half.addressStatus, kAddressRemote);
    return kBusRemoteToLocal;
  }
  if (half.remoteLocal == kRemoteLockout) {
    half.remoteLocal = kLocalLockout;
    ClearBits(half.addressStatus, kAddressRemote);
    return kBusRemoteLockoutToLockout;
  }
  return kBusNoEvent;
}

// Passing control moves both halves in one command. With the device addressed as talker, byte 0x09
// takes the controller half from active to idle (event 13) and the device half from idle to
// receiving (event 14). An active controller that is itself the addressed talker keeps control.
int TakeControl(BusHalf& half) {
  if (half.controller == kControllerActive && half.talker != kTalkerAddressed) {
    half.controller = kControllerIdle;
    return kBusControllerIdle;
  }
  if (half.controller == kControllerIdle && half.talker == kTalkerAddressed) {
    half.controller = kControllerReceiving;
    return kBusReceivingControl;
  }
  return kBusNoEvent;
}

int LocalLockout(BusHalf& half) {
  int event = kBusNoEvent;
  if (half.remoteLocal == kLocal && HasRen(half)) {
    half.remoteLocal = kLocalLockout;
    event = kBusLocalToLockout;
  } else if (half.remoteLocal == kRemote) {
    half.remoteLocal = kRemoteLockout;
    event = kBusRemoteToRemoteLockout;
  }
  SetBits(half.addressStatus, kAddressLockout);
  return event;
}

// My listen address: addressed as listener, no longer talker, remote when REN is true.
int MyListenAddress(BusHalf& half) {
  if (half.listener == kListenerIdle) {
    half.listener = kListenerAddressed;
    SetBits(half.addressStatus, kAddressListener);
  }
  // A half is not addressed as talker and listener at once; MyTalkAddress does the reverse with
  // Unlisten.
  Untalk(half);
  int event = kBusNoEvent;
  if (half.remoteLocal == kLocal && HasRen(half)) {
    half.remoteLocal = kRemote;
    event = kBusLocalToRemote;
  } else if (half.remoteLocal == kLocalLockout) {
    // Needs no REN test, because lockout is entered from local only while REN is true and RenFalse
    // puts the state back to kLocal.
    half.remoteLocal = kRemoteLockout;
    event = kBusLockoutToRemoteLockout;
  }
  if (half.remoteLocal == kRemote || half.remoteLocal == kRemoteLockout) SetBits(half.addressStatus, kAddressRemote);
  return event;
}

void MyTalkAddress(BusHalf& half) {
  Unlisten(half);
  if (half.talker == kTalkerIdle) {
    half.talker = kTalkerAddressed;
    SetBits(half.addressStatus, kAddressTalker);
  }
}

int Command(BusHalf& half, std::uint32_t address, std::uint8_t byte) {
  // The address ranges end just before 0x3F and 0x5F, so unlisten and untalk reach the switch
  // below. For address 5, byte 0x25 gives 0x25 & 0x1F = 5 and makes the half a listener. A listen
  // address of another party changes nothing here, so several listeners can coexist.
  if (byte >= kCommandListenBase && byte < kCommandUnlisten)
    return (byte & kAddressMask) == address ? MyListenAddress(half) : kBusNoEvent;
  if (byte >= kCommandTalkBase && byte < kCommandUntalk) {
    if ((byte & kAddressMask) == address)
      MyTalkAddress(half);
    else
      Untalk(half);
    return kBusNoEvent;
  }
  const bool listening = half.listener == kListenerAddressed;
  switch (byte) {
    case kCommandGoToLocal:
      return GoToLocal(half);
    case kCommandSelectedClear:
      return listening ? kBusDeviceClear : kBusNoEvent;
    // Reaches both halves whether addressed or not, unlike the selected clear above, which needs
    // an addressed listener.
    case kCommandDeviceClear:
      return kBusDeviceClear;
    case kCommandTrigger:
      return listening ? kBusTrigger : kBusNoEvent;
    case kCommandTakeControl:
      return TakeControl(half);
    case kCommandLocalLockout:
      return LocalLockout(half);
    // Only sets the mode; the poll itself begins in AtnFalse, when a half addressed as talker
    // finds this mode set.
    case kCommandSerialPollEnable:
      if (half.serialPoll == kSerialPollIdle) half.serialPoll = kSerialPollMode;
      return kBusNoEvent;
    case kCommandSerialPollDisable:
      if (half.serialPoll == kSerialPollMode) half.serialPoll = kSerialPollIdle;
      return kBusNoEvent;
    case kCommandUnlisten:
      Unlisten(half);
      return kBusNoEvent;
    case kCommandUntalk:
      Untalk(half);
      return kBusNoEvent;
    default:
      return kBusNoEvent;
  }
}

void AtnTrue(BusHalf& half) {
  SetBits(half.addressStatus, kAddressAtn);
  SetBits(half.lineStatus, kLineAtn);
  // Active states drop back to addressed so that the commands sent under ATN, which test for the
  // addressed states, apply to them. The address bits stay set throughout.
  if (half.listener == kListenerActive) half.listener = kListenerAddressed;
  if (half.talker == kTalkerActive || half.talker == kSerialPollActive) half.talker = kTalkerAddressed;
}

int AtnFalse(BusHalf& half) {
  ClearBits(half.addressStatus, kAddressAtn);
  ClearBits(half.lineStatus, kLineAtn);
  if (half.listener == kListenerAddressed) half.listener = kListenerActive;
  // Completes a control transfer begun by TakeControl, and must come before the talker test below
  // because that one returns early.
  if (half.controller == kControllerReceiving) half.controller = kControllerActive;
  if (half.talker != kTalkerAddressed) return kBusNoEvent;
  if (half.serialPoll == kSerialPollMode) {
    half.talker = kSerialPollActive;
    return kBusSerialPollActive;
  }
  half.talker = kTalkerActive;
  return kBusNoEvent;
}

// Drops addressing and poll mode on either half and hands control back to the system controller.
// Remote, lockout and REN state are left alone.
int InterfaceClear(BusHalf& half) {
  ClearBits(half.addressStatus, kAddressTalker | kAddressListener);
  half.listener = kListenerIdle;
  half.talker = kTalkerIdle;
  half.serialPoll = kSerialPollIdle;
  if (half.systemControl != kSystemController) {
    const bool wasActive = half.controller == kControllerActive;
    half.controller = kControllerIdle;
    return wasActive ? kBusControllerIdle : kBusNoEvent;
  }
  // A system controller without control gets it in two steps: receiving now, active at the next
  // ATN false.
  if (half.controller != kControllerActive) half.controller = kControllerReceiving;
  return kBusNoEvent;
}

int RenFalse(BusHalf& half) {
  ClearBits(half.lineStatus, kLineRen);
  int event = kBusNoEvent;
  // The event depends on the state being left, so it is chosen before remoteLocal is overwritten.
  if (half.remoteLocal == kLocalLockout) event = kBusLockoutToLocal;
  if (half.remoteLocal == kRemote) event = kBusRemoteToLocal;
  if (half.remoteLocal == kRemoteLockout) event = kBusRemoteLockoutToLocal;
  half.remoteLocal = kLocal;
  ClearBits(half.addressStatus, kAddressRemote | kAddressLockout);
  return event;
}

int WentLocal(BusHalf& half) {
  // Under lockout the request is ignored, as only plain kRemote may go local this way.
  if (half.remoteLocal != kRemote) return kBusNoEvent;
  half.remoteLocal = kLocal;
  ClearBits(half.addressStatus, kAddressRemote);
  return kBusRemoteToLocal;
}

int Line(BusHalf& half, int line) {
  switch (line) {
    case kLineAtnTrue:
      AtnTrue(half);
      return kBusNoEvent;
    case kLineAtnFalse:
      return AtnFalse(half);
    case kLineIfc:
      return InterfaceClear(half);
    case kLineRenTrue:
      // REN alone makes no half remote; that waits for its listen address.
      SetBits(half.lineStatus, kLineRen);
      return kBusNoEvent;
    case kLineRenFalse:
      return RenFalse(half);
    case kLineWentLocal:
      return WentLocal(half);
    default:
      return kBusNoEvent;
  }
}

// Tests the address bit rather than the state code, so addressed, active and serial poll active
// talkers all count.
bool IsTalker(const BusHalf& half) { return (half.addressStatus & kAddressTalker) != 0; }
bool IsListener(const BusHalf& half) { return (half.addressStatus & kAddressListener) != 0; }

}  // namespace

BusEvents CommandByte(BusRecord& bus, std::uint8_t byte) {
  const auto command = static_cast<std::uint8_t>(byte & 0x7F);
  BusEvents events;
  events.controller = Command(bus.controllerHalf, bus.controllerAddress, command);
  events.device = Command(bus.deviceHalf, bus.deviceAddress, command);
  return events;
}

BusEvents LineEvent(BusRecord& bus, int line) {
  BusEvents events;
  events.controller = Line(bus.controllerHalf, line);
  events.device = Line(bus.deviceHalf, line);
  return events;
}

void UpdateHandshake(BusRecord& bus, int status) {
  BusHalf& controller = bus.controllerHalf;
  const BusHalf& device = bus.deviceHalf;
  std::uint8_t handshake = 0;
  // While ATN is true the status is ignored and both halves show ready only.
  if ((controller.lineStatus & kLineAtn) != 0) {
    handshake = kLineHandshakeReady;
  } else if (IsTalker(controller) && IsListener(device)) {
    // A failed send to a listening device shows busy as well as ready: 0x20 | 0x10 = 0x30. A
    // status of 0 gives 0x20.
    handshake = static_cast<std::uint8_t>(kLineHandshakeReady | (status != 0 ? kLineHandshakeBusy : 0));
  } else if (IsListener(controller)) {
    // When the controller listens, busy means that a talking device answered a serial poll with
    // status 0. With neither direction set up the handshake bits end as 0.
    const bool pollAnswered = IsTalker(device) && status == 0 && controller.serialPoll == kSerialPollMode;
    handshake = static_cast<std::uint8_t>(kLineHandshakeReady | (pollAnswered ? kLineHandshakeBusy : 0));
  }
  for (BusHalf* half : {&bus.controllerHalf, &bus.deviceHalf}) {
    ClearBits(half->lineStatus, kHandshakeBits);
    SetBits(half->lineStatus, handshake);
  }
}

}  // namespace lanlink
