// handleio.cpp - a client handle's writes and reads, addressing the emulated bus when there is one
#include "client/clienthandle.h"

#include "bus/busactions.h"
#include "bus/busmessages.h"
#include "bus/busrecord.h"
#include "client/commandbytes.h"
#include "exchange/clientinput.h"
#include "exchange/outputreader.h"
#include "exchange/statusbyte.h"
#include "lanlink/linkrecords.h"
#include "linkstatus.h"

namespace lanlink {

namespace {

bool TalkerAddressed(const BusHalf& half) {
  return half.talker == kTalkerAddressed || half.talker == kTalkerActive || half.talker == kSerialPollActive;
}

bool ListenerAddressed(const BusHalf& half) {
  return half.listener == kListenerAddressed || half.listener == kListenerActive;
}

// A LAN-mode handle on a device with a bus addresses it first: talker and listener as given,
// with standby.
int AddressForTransfer(const L488Handle* handle, long timeoutMs, const BusRecord& bus, int talker, int listener) {
  if (!ActiveController(bus)) return kLinkWrongState;
  if (!ValidAddress(talker) || !ValidAddress(listener)) return kLinkRange;
  return SendCommands(handle, timeoutMs, Addressing(talker, kL488NoSecondary, listener, kL488NoSecondary), true,
                      kActAll);
}

// The bus steps before the data moves: addressing in LAN mode, ATN false, then the roles the
// transfer needs. count is set to 0 on a failure.
int PrepareTransfer(const L488Handle* handle, long timeoutMs, BusRecord& bus, bool write, int* count) {
  const int device = handle->deviceBusAddress;
  const int mine = MyAddress(handle);
  int status = kLinkOk;
  if (handle->mode == kL488Lan)
    status = write ? AddressForTransfer(handle, timeoutMs, bus, mine, device)
                   : AddressForTransfer(handle, timeoutMs, bus, device, mine);
  if (status == kLinkOk) status = SetAtn(handle, timeoutMs, bus, false, kActAll);
  if (status == kLinkOk) {
    const bool controllerReady = write ? TalkerAddressed(bus.controllerHalf) : ListenerAddressed(bus.controllerHalf);
    const bool deviceReady = write ? ListenerAddressed(bus.deviceHalf) : TalkerAddressed(bus.deviceHalf);
    if (!controllerReady) {
      status = kLinkWrongState;
    } else if (!deviceReady) {
      status = SleepTimeout(timeoutMs);
      UpdateHandshake(bus, status);
    }
  }
  if (status != kLinkOk) *count = 0;
  return status;
}

// A read from a device half in serial poll: its status byte as one byte.
int ReadPolledByte(const L488Handle* handle, long timeoutMs, char* buffer, int* count, int* reason, int termination) {
  std::uint8_t status = 0;
  const int wanted = *count;
  const int polled = SerialPoll(HandleSession(handle), timeoutMs, &status);
  if (polled != kLinkOk) return polled;
  buffer[0] = static_cast<char>(status);
  *count = 1;
  if (termination > 0 && status == termination) *reason |= kL488Termination;
  if (wanted == 1) {
    *reason |= kL488Count;
    return kLinkOk;
  }
  return SleepTimeout(timeoutMs);
}

}  // namespace

int MapReadReason(unsigned reason) {
  return ((reason & kReasonEnd) != 0 ? kL488End : 0) | ((reason & kReasonCount) != 0 ? kL488Count : 0) |
         ((reason & kReasonTermination) != 0 ? kL488Termination : 0);
}

}  // namespace lanlink

extern "C" int L488_writeBytes(L488Handle* handle, long timeoutMs, const char* data, int* count, int* reason, int mode) {
  using namespace lanlink;
  if (reason != nullptr) *reason = 0;
  if (handle == nullptr || count == nullptr || reason == nullptr) return kLinkSystem;
  const int wanted = *count;
  if (wanted < 0 || (wanted > 0 && data == nullptr)) return kLinkRange;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  BusRecord* bus = HandleBus(handle);
  if (mode == kL488WriteCommands) {
    *count = 0;
    if (bus == nullptr) return kLinkWrongState;
    int sent = 0;
    const int status = SendCommandBytes(HandleSession(handle), timeoutMs, bytes, wanted, &sent, false, kActAll);
    *count = sent;
    if (status == kLinkOk) *reason = kL488Count;
    return status;
  }
  if (bus != nullptr) {
    const int prepared = PrepareTransfer(handle, timeoutMs, *bus, true, count);
    if (prepared != kLinkOk) return prepared;
  }
  int written = 0;
  const int status = WriteBytes(HandleSession(handle), timeoutMs, mode == kL488WriteEnd ? kWriteWithEnd : 0, bytes,
                                wanted, &written);
  *count = written;
  if (status == kLinkOk && written == wanted) *reason = kL488Count;
  if (bus != nullptr) UpdateHandshake(*bus, status);
  return status;
}

extern "C" int L488_readBytes(L488Handle* handle, long timeoutMs, char* buffer, int* count, int* reason,
                              int termination) {
  using namespace lanlink;
  if (reason != nullptr) *reason = 0;
  if (handle == nullptr || count == nullptr || reason == nullptr) return kLinkSystem;
  if (*count <= 0 || buffer == nullptr) return kLinkRange;
  BusRecord* bus = HandleBus(handle);
  if (bus != nullptr) {
    const int prepared = PrepareTransfer(handle, timeoutMs, *bus, false, count);
    if (prepared != kLinkOk) return prepared;
    if (bus->deviceHalf.talker == kSerialPollActive)
      return ReadPolledByte(handle, timeoutMs, buffer, count, reason, termination);
  }
  unsigned internal = 0;
  int got = 0;
  const unsigned flags = termination >= 0 ? kReadStopAtTermination : 0;
  const int status = ReadResponse(HandleSession(handle), timeoutMs, flags, *count,
                                  static_cast<unsigned char>(termination), reinterpret_cast<unsigned char*>(buffer),
                                  &internal, &got);
  *reason = MapReadReason(internal);
  *count = got;
  if (bus != nullptr) UpdateHandshake(*bus, status);
  return status;
}
