// requests.cpp - the numbered requests of an open session, each under the locks it needs
#include "bridgeprocess.h"
#include "d488.h"
#include "d488records.h"
#include "eventqueue.h"
#include "lanstatus.h"
#include "locks.h"

#include "lanlink/l488.h"

namespace lanbridge {
namespace {

enum Sessions { kAny, kDeviceOnly, kInterfaceOnly };

struct RequestCall {
  D488Device* device;
  D488Session* session;
  L488Handle* handle;
  D488Request* request;
  bool interface;
  long TimeoutMs() const { return request->timeoutOrStatus; }
  int Address() const { return session->address; }
  int Secondary() const { return LanSecondary(session->secondary); }
};

int Bit(int word, int bit) { return (word >> bit) & 1; }

int BusStatusWord(L488Handle* handle) {
  const int bus = L488_busStatus(handle);
  const int address = L488_addressStatus(handle);
  return Bit(bus, 2) | Bit(bus, 5) << 1 | Bit(bus, 7) << 2 | Bit(bus, 6) << 3 | Bit(bus, 4) << 4 |
         Bit(bus, 3) << 5 | Bit(bus, 1) << 6 | Bit(bus, 0) << 7 | Bit(address, 7) << 8 | Bit(address, 6) << 9 |
         (L488_activeControllerQuery(handle) != 0 ? 1 : 0) << 10 | Bit(address, 1) << 11 | Bit(address, 2) << 12;
}

// Request 112: the answer for the sub-code in field 0, or 5.
int BusStatus(L488Handle* handle, D488Request* request) {
  int answer = 0;
  switch (request->timeoutOrStatus) {
    case 1: answer = Bit(L488_addressStatus(handle), 7); break;
    case 2: answer = Bit(L488_busStatus(handle), 2); break;
    case 3: answer = Bit(L488_busStatus(handle), 5); break;
    case 4: answer = L488_systemControllerQuery(handle) != 0 ? 1 : 0; break;
    case 5: answer = L488_activeControllerQuery(handle) != 0 ? 1 : 0; break;
    case 6: answer = Bit(L488_addressStatus(handle), 1); break;
    case 7: answer = Bit(L488_addressStatus(handle), 2); break;
    case 8: answer = static_cast<signed char>(L488_myAddressQuery(handle)); break;
    case 9: answer = BusStatusWord(handle); break;
    default: return 5;
  }
  request->timeoutOrStatus = answer;
  return 0;
}

// Request 116: delivery of lanlink's callbacks on (1), off (2), or the queue stopped (3). A
// session whose handle is gone (not this process's) has no callbacks left to switch off, and
// switching them on answers as lanlink does for a missing handle.
int Delivery(const RequestCall& call) {
  L488Handle* handle = call.handle;
  const int value = call.request->value;
  if (handle == nullptr && value == 1) return 17;
  if (handle == nullptr && value == 2) return 0;
  switch (value) {
    case 1: {
      int status = handle->setServiceRequestHandler(handle, ServiceRequestCallback, call.session);
      if (status != 0 && status != 29) return status;
      status = handle->setInterruptHandler(handle, InterruptCallback, call.session);
      if (status != 0 && status != 29) return status;
      StartQueue(call.session);
      return 0;
    }
    case 2: {
      int status = handle->setServiceRequestHandler(handle, nullptr, nullptr);
      if (status != 0 && status != 6) return status;
      status = handle->setInterruptHandler(handle, nullptr, nullptr);
      return status == 6 ? 0 : status;
    }
    case 3: StopQueue(call.session); return 0;
    default: return 0;
  }
}

// Request 102 and 103: the instrument lock of a device session, the interface lock of an
// interface session.
D488Lock* UserLock(const RequestCall& call) {
  return RecordAt<D488Lock>(call.interface ? call.device->interfaceLock : call.session->instrumentLock);
}

int UserLockRequest(const RequestCall& call) {
  int flags = AcquireFlags(call.request->flagsOrReason);
  return LockStatus(
      AcquireLock(UserLock(call), RecordAt<D488Waiter>(call.session->waiter), call.TimeoutMs(), &flags, kUserMode));
}

int UserUnlockRequest(const RequestCall& call) {
  return ReleaseLock(UserLock(call), RecordAt<D488Waiter>(call.session->waiter)) == 2 ? 12 : 0;
}

// Requests 104 to 111, 114, 115 and 119 under the transfer lock: lanlink's status.
int BusRequest(const RequestCall& call, int code) {
  L488Handle* handle = call.handle;
  const long timeoutMs = call.TimeoutMs();
  const int value = call.request->value;
  switch (code) {
    case 104: {
      auto* buffer = RecordAt<unsigned char>(call.device->buffer);
      const int status = L488_getStatusByte(handle, timeoutMs, call.Address(), call.Secondary(), buffer);
      call.request->value = status == 0 ? buffer[0] : 0;
      return status;
    }
    case 105:
      return call.interface ? L488_lineIFC(handle)
                            : L488_selectedDeviceClear(handle, timeoutMs, call.Address(), call.Secondary());
    case 106: {
      if (!call.interface) return L488_groupExecuteTrigger(handle, timeoutMs, call.Address(), call.Secondary());
      char* buffer = RecordAt<char>(call.device->buffer);
      buffer[0] = 8;
      int count = 1;
      int reason = 0;
      return L488_writeBytes(handle, timeoutMs, buffer, &count, &reason, kL488WriteCommands);
    }
    case 107: return L488_goToLocal(handle, timeoutMs, call.Address(), call.Secondary());
    case 108: return L488_remote(handle, timeoutMs, call.Address(), call.Secondary());
    case 109: return L488_localLockout(handle, timeoutMs);
    case 110: return L488_lineATN(handle, value);
    case 111: return L488_lineREN(handle, value);
    case 114: return L488_setMyAddress(handle, value);
    case 115: return L488_passControl(handle, timeoutMs, value);
    default: {
      auto* transaction = Local<L488Transaction>(call.request->transaction);
      if (transaction == nullptr) return 5;
      const int status = L488_instrTransaction(handle, timeoutMs, transaction, call.request->word);
      transaction->reason = MapReason(transaction->reason & 0xff);
      return status;
    }
  }
}

Sessions SessionsOf(int code) {
  switch (code) {
    case 104:
    case 107:
    case 108: return kDeviceOnly;
    case 109:
    case 110:
    case 111:
    case 112:
    case 113:
    case 114:
    case 115: return kInterfaceOnly;
    default: return kAny;
  }
}

int Locked(const RequestCall& call, int code) {
  if (code == 115 && call.request->value >= 31) return 5;
  if (const int status = TransferLock(call.device, call.session, call.TimeoutMs(), call.request->flagsOrReason);
      status != 0) {
    return status;
  }
  const int status = MapStatus(call.handle, BusRequest(call, code), call.interface);
  TransferUnlock(call.device, call.session);
  return status;
}

}  // namespace

int D488_control(int deviceNumber, int slot, int code, D488Request* request) {
  D488Session* session = SessionAt(deviceNumber, slot);
  if (session == nullptr || code < 100 || code > 119) return 18;
  const RequestCall call{DeviceAt(deviceNumber), session, Local<L488Handle>(session->clientHandle), request,
                  session->address == kInterfaceAddress};
  const Sessions allowed = SessionsOf(code);
  if ((allowed == kDeviceOnly && call.interface) || (allowed == kInterfaceOnly && !call.interface)) return 8;
  switch (code) {
    case 100: {
      const int status = TransferLock(call.device, session, request->timeoutOrStatus, request->flagsOrReason);
      if (status == 0) call.device->transfer = *request;
      return status;
    }
    case 101:
      *request = call.device->transfer;
      TransferUnlock(call.device, session);
      return 0;
    case 102: return UserLockRequest(call);
    case 103: return UserUnlockRequest(call);
    case 112: return BusStatus(call.handle, request);
    case 113: return MapStatus(call.handle, L488_9914_T1Delay(call.handle, request->value), true);
    case 116: return Delivery(call);
    case 117: session->mask = request->value; return 0;
    case 118: request->value = WaitEvent(session); return 0;
    default: return Locked(call, code);
  }
}

}  // namespace lanbridge
