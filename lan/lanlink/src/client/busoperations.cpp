// busoperations.cpp - a client handle's addressed operations: polls, local, clears, triggers, remote
#include "client/clienthandle.h"

#include "bus/busactions.h"
#include "bus/busmessages.h"
#include "bus/busrecord.h"
#include "client/commandbytes.h"
#include "exchange/clientinput.h"
#include "exchange/statusbyte.h"
#include "linkstatus.h"

namespace lanlink {

namespace {

constexpr unsigned kAllButRemoteLocal = kActAll & ~static_cast<unsigned>(kActRemoteLocal);

// The device an addressed operation goes to: GPIB mode checks the caller's address and
// secondary (5), LAN mode uses the device's own address without a secondary.
int Target(const L488Handle* handle, int& address, int& secondary) {
  if (!GpibMode(handle)) {
    address = handle->deviceBusAddress;
    secondary = kL488NoSecondary;
  }
  return ValidAddress(address) && ValidSecondary(secondary) ? kLinkOk : kLinkRange;
}

// Addresses the device as listener with the controller as talker and sends the byte after it;
// without a bus, LAN mode runs direct instead and GPIB modes get 30.
template <class Direct>
int AddressedCommand(L488Handle* handle, long timeoutMs, int address, int secondary, std::uint8_t command,
                     Direct direct) {
  if (handle == nullptr) return kLinkSystem;
  if (HandleBus(handle) == nullptr) return GpibMode(handle) ? kLinkUnsupported : direct(HandleSession(handle));
  const int target = Target(handle, address, secondary);
  if (target != kLinkOk) return target;
  return SendCommands(handle, timeoutMs,
                      Addressing(MyAddress(handle), kL488NoSecondary, address, secondary).Add(command), false,
                      kActAll);
}

int SendOne(L488Handle* handle, long timeoutMs, std::uint8_t command) {
  if (handle == nullptr) return kLinkSystem;
  if (HandleBus(handle) == nullptr) return kLinkWrongState;
  return SendCommands(handle, timeoutMs, CommandBytes{}.Add(command), false, kActAll);
}

}  // namespace

int SendDeviceClear(L488Handle* handle, long timeoutMs) { return SendOne(handle, timeoutMs, kCommandDeviceClear); }

// The exported operations have C linkage; defined here they are the ones the header declares.

extern "C" int L488_addressBus(L488Handle* handle, long timeoutMs, int talker, int talkerSecondary, int listener,
                               int listenerSecondary) {
  if (handle == nullptr) return kLinkSystem;
  const BusRecord* bus = HandleBus(handle);
  if (bus == nullptr || !ActiveController(*bus)) return kLinkWrongState;
  if (!ValidAddress(talker) || !ValidAddress(listener) || !ValidSecondary(talkerSecondary) ||
      !ValidSecondary(listenerSecondary))
    return kLinkRange;
  return SendCommands(handle, timeoutMs, Addressing(talker, talkerSecondary, listener, listenerSecondary), false,
                      kActAll);
}

extern "C" int L488_getStatusByte(L488Handle* handle, long timeoutMs, int address, int secondary,
                                  unsigned char* status) {
  if (status != nullptr) *status = 0;
  if (handle == nullptr || status == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  if (bus != nullptr) {
    if (!ActiveController(*bus)) return kLinkWrongState;
    const int target = Target(handle, address, secondary);
    if (target != kLinkOk) return target;
    const int sent =
        SendCommands(handle, timeoutMs, SerialPollAddressing(MyAddress(handle), address, secondary), true, kActAll);
    if (sent != kLinkOk) return sent;
    if (bus->deviceHalf.talker != kSerialPollActive) return SleepTimeout(timeoutMs);
  }
  std::uint8_t polled = 0;
  const int result = SerialPoll(HandleSession(handle), timeoutMs, &polled);
  *status = polled;
  if (bus == nullptr || result != kLinkOk) return result;
  return SendCommands(handle, timeoutMs, CommandBytes{}.Add(kCommandSerialPollDisable).Add(kCommandUntalk), false,
                      kActAll);
}

extern "C" int L488_goToLocal(L488Handle* handle, long timeoutMs, int address, int secondary) {
  if (handle == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  if (bus == nullptr && GpibMode(handle)) return kLinkUnsupported;
  if (bus != nullptr) {
    const int target = Target(handle, address, secondary);
    if (target != kLinkOk) return target;
    const unsigned mask = GpibMode(handle) ? kActAll : kAllButRemoteLocal;
    const bool lockedOut = (bus->deviceHalf.addressStatus & kAddressLockout) != 0;
    SessionRecord* session = HandleSession(handle);
    int status = kLinkOk;
    if (!GpibMode(handle) && lockedOut) {
      status = ActOnBusEvents(session, timeoutMs, LineEvent(*bus, kLineRenFalse), mask);
      if (status == kLinkOk) status = ActOnBusEvents(session, timeoutMs, LineEvent(*bus, kLineRenTrue), mask);
    }
    if (status == kLinkOk)
      status = SendCommands(handle, timeoutMs,
                            Addressing(MyAddress(handle), kL488NoSecondary, address, secondary).Add(kCommandGoToLocal),
                            false, mask);
    if (status != kLinkOk || GpibMode(handle)) return status;
  }
  return GoLocal(HandleSession(handle), timeoutMs, false);
}

extern "C" int L488_selectedDeviceClear(L488Handle* handle, long timeoutMs, int address, int secondary) {
  return AddressedCommand(handle, timeoutMs, address, secondary, kCommandSelectedClear,
                          [timeoutMs](SessionRecord* session) { return Clear(session, timeoutMs); });
}

extern "C" int L488_groupExecuteTrigger(L488Handle* handle, long timeoutMs, int address, int secondary) {
  return AddressedCommand(handle, timeoutMs, address, secondary, kCommandTrigger,
                          [timeoutMs](SessionRecord* session) { return Trigger(session, timeoutMs); });
}

extern "C" int L488_remote(L488Handle* handle, long timeoutMs, int address, int secondary) {
  if (handle == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  if (bus == nullptr && GpibMode(handle)) return kLinkUnsupported;
  if (bus != nullptr) {
    if (!SystemController(*bus)) return kLinkWrongState;
    LineEvent(*bus, kLineRenTrue);
    const int target = Target(handle, address, secondary);
    if (target != kLinkOk) return target;
    const unsigned mask = GpibMode(handle) ? kActAll : kAllButRemoteLocal;
    CommandBytes bytes;
    if (!GpibMode(handle) && (bus->deviceHalf.addressStatus & kAddressLockout) == 0) bytes.Add(kCommandLocalLockout);
    const CommandBytes addressing = Addressing(MyAddress(handle), kL488NoSecondary, address, secondary);
    for (int n = 0; n < addressing.count; ++n) bytes.Add(addressing.bytes[n]);
    const int status = SendCommands(handle, timeoutMs, bytes, false, mask);
    if (status != kLinkOk || GpibMode(handle)) return status;
  }
  return GoRemote(HandleSession(handle), timeoutMs, true);
}

extern "C" int L488_localLockout(L488Handle* handle, long timeoutMs) {
  return SendOne(handle, timeoutMs, kCommandLocalLockout);
}

extern "C" int L488_passControl(L488Handle* handle, long timeoutMs, int address) {
  if (handle == nullptr) return kLinkSystem;
  const BusRecord* bus = HandleBus(handle);
  if (bus == nullptr || !ActiveController(*bus)) return kLinkWrongState;
  if (!ValidAddress(address)) return kLinkRange;
  return SendCommands(handle, timeoutMs, CommandBytes{}.Add(kCommandUnlisten).Talk(address).Add(kCommandTakeControl),
                      true, kActAll);
}

}  // namespace lanlink
