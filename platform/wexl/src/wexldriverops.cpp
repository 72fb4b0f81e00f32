// wexldriverops.cpp - locks, handlers and bus control of sessions served by a driver library
#include <cstdint>

#include "wexldrivers.h"
#include "wexlsessiontable.h"

namespace {

using wexl::DriverSession;

// Control kinds of the driver.
enum DriverKind { kClear = 0, kTrigger = 1, kStatusByte = 3 };
// Lock flags: bit 0 waits behind another session's lock.
constexpr int kWaitForLock = 1;

struct DriverCall {
  std::shared_ptr<DriverSession> session;
  long timeoutMs = 0;
  const QxinstEntryTable& Table() const { return session->driver->table; }
};

// The session's driver record and time-out; kWexlBadSession or kWexlNotSupported without one.
int TakeDriver(int id, DriverCall& call) {
  std::lock_guard<std::mutex> hold(wexl::TableLock());
  const wexl::Session* session = wexl::FindSession(id);
  if (session == nullptr) return kWexlBadSession;
  if (!session->driver) return kWexlNotSupported;
  call.session = session->driver;
  call.timeoutMs = session->timeoutMs;
  return kWexlOk;
}

// Runs the driver operation outside the table lock; its status as the library's error.
template <typename Operation>
int WithDriver(int id, Operation operation) {
  DriverCall call;
  int error = TakeDriver(id, call);
  if (error == kWexlOk) error = wexl::FromDriver(operation(call));
  return error == kWexlOk ? error : wexl::Fail(id, error);
}

void OnServiceRequest(void* argument) {
  const auto* session = static_cast<const DriverSession*>(argument);
  const WexlServiceRequestHandler handler = session->serviceRequest.load();
  if (handler != nullptr) handler(session->id);
}

void OnInterrupt(void* argument, int reason, int value) {
  const auto* session = static_cast<const DriverSession*>(argument);
  const WexlInterruptHandler handler = session->interrupt.load();
  if (handler != nullptr) handler(session->id, reason, value);
}

int Control(const DriverCall& call, int kind, int length, void* pointer) {
  return call.Table().control(call.session->handle, 0, call.timeoutMs, kind, length, 0, pointer);
}

}  // namespace

extern "C" {

int wexl_lock(int session, int wait) {
  return WithDriver(session, [wait](const DriverCall& call) {
    return call.Table().lock(call.session->handle, wait != 0 ? kWaitForLock : 0, call.timeoutMs);
  });
}

int wexl_unlock(int session) {
  return WithDriver(session, [](const DriverCall& call) { return call.Table().unlock(call.session->handle); });
}

// The handler is stored before the driver learns of it, so that no event finds it missing.
int wexl_onsrq(int session, WexlServiceRequestHandler handler) {
  return WithDriver(session, [handler](const DriverCall& call) {
    DriverSession& record = *call.session;
    record.serviceRequest = handler;
    return call.Table().installServiceRequest(record.handle, handler != nullptr ? OnServiceRequest : nullptr,
                                              &record);
  });
}

int wexl_onintr(int session, WexlInterruptHandler handler) {
  return WithDriver(session, [handler](const DriverCall& call) {
    DriverSession& record = *call.session;
    record.interrupt = handler;
    return call.Table().installInterrupt(record.handle, handler != nullptr ? OnInterrupt : nullptr, &record);
  });
}

int wexl_setintr(int session, int kind, int on) {
  return WithDriver(session, [kind, on](const DriverCall& call) {
    return call.Table().enable(call.session->handle, kind, on);
  });
}

int wexl_readstb(int session, unsigned char* statusByte) {
  if (statusByte == nullptr) return wexl::Fail(session, kWexlBadArgument);
  *statusByte = 0;
  return WithDriver(session, [statusByte](const DriverCall& call) {
    return Control(call, kStatusByte, 0, statusByte);
  });
}

int wexl_clear(int session) {
  return WithDriver(session, [](const DriverCall& call) { return Control(call, kClear, 0, nullptr); });
}

int wexl_trigger(int session) {
  return WithDriver(session, [](const DriverCall& call) { return Control(call, kTrigger, 0, nullptr); });
}

int wexl_control(int session, int kind, int length, void* pointer) {
  return WithDriver(session, [kind, length, pointer](const DriverCall& call) {
    return Control(call, kind, length, pointer);
  });
}

}  // extern "C"
