// transfers.cpp - reads and writes inside a transfer: address the instrument, move the bytes,
// leave status and reason in the device's transfer state
#include "bridgeprocess.h"
#include "d488.h"
#include "d488records.h"
#include "lanstatus.h"

#include "lanlink/l488.h"

namespace lanbridge {
namespace {

constexpr int kEndFlag = 0x08;
constexpr int kTerminationFlag = 0x80;

bool RealAddress(const D488Session* session) { return session->address >= 0 && session->address <= 30; }

// An addressing failure: 20 for lanlink's 8, 15 after standby, 9, and 5 only for writes.
int AddressingStatus(L488Handle* handle, int status, bool write) {
  if (status == 5) return write ? 5 : 17;
  return MapStatus(handle, status, false);
}

int Address(const D488Device* device, const D488Session* session, L488Handle* handle, bool write) {
  const int bus = device->busAddress;
  const int secondary = LanSecondary(session->secondary);
  const long timeoutMs = device->transfer.timeoutOrStatus;
  return write ? L488_addressBus(handle, timeoutMs, bus, kL488NoSecondary, session->address, secondary)
               : L488_addressBus(handle, timeoutMs, session->address, secondary, bus, kL488NoSecondary);
}

}  // namespace

int D488_read(int deviceNumber, int slot, char* buffer, int count) {
  D488Device* device = DeviceAt(deviceNumber);
  D488Session* session = SessionAt(deviceNumber, slot);
  if (session == nullptr) return -1;
  D488Request& state = device->transfer;
  auto* handle = Local<L488Handle>(session->clientHandle);
  const long timeoutMs = state.timeoutOrStatus;
  const int flags = state.flagsOrReason;
  state.flagsOrReason = 0;
  if (count == 0) {
    state.timeoutOrStatus = 0;
    state.flagsOrReason = 1;
    return 0;
  }
  if (RealAddress(session)) {
    if (const int status = Address(device, session, handle, false); status != 0) {
      state.timeoutOrStatus = AddressingStatus(handle, status, false);
      return 0;
    }
  }
  int reason = 0;
  const int termination = (flags & kTerminationFlag) != 0 ? state.value : -1;
  const int status = L488_readBytes(handle, timeoutMs, buffer, &count, &reason, termination);
  state.timeoutOrStatus = MapTransferStatus(handle, status);
  if (status == 0) state.flagsOrReason = MapReason(reason);
  return count;
}

int D488_write(int deviceNumber, int slot, const char* buffer, int count) {
  D488Device* device = DeviceAt(deviceNumber);
  D488Session* session = SessionAt(deviceNumber, slot);
  if (session == nullptr) return -1;
  D488Request& state = device->transfer;
  auto* handle = Local<L488Handle>(session->clientHandle);
  int mode = (state.flagsOrReason & kEndFlag) != 0 ? kL488WriteEnd : kL488WritePlain;
  if (RealAddress(session)) {
    if (const int status = Address(device, session, handle, true); status != 0) {
      state.timeoutOrStatus = AddressingStatus(handle, status, true);
      return 0;
    }
  }
  if ((session->address == kInterfaceAddress || session->address == kLanAddress) && state.value != 0) {
    mode = kL488WriteCommands;
  }
  if (count <= 0) {
    state.timeoutOrStatus = 0;
    return 0;
  }
  int reason = 0;
  const int status = L488_writeBytes(handle, state.timeoutOrStatus, buffer, &count, &reason, mode);
  state.timeoutOrStatus = MapTransferStatus(handle, status);
  return count;
}

}  // namespace lanbridge
