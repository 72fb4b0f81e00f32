// entrypoints.cpp - the driver's entry table: open, close, transfers, locks and the services
#include "bridgeprocess.h"
#include "d488.h"
#include "d488records.h"
#include "errorreport.h"
#include "t488session.h"
#include "zarvosmutex.h"

#include "wexl/qxinst.h"
#include "memops/zarvmemops.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lanbridge {
namespace {

constexpr char kDriverName[] = "Internal Instrument Driver";
constexpr int kLanSessionKind = 6;
constexpr int kGpibSessionKind = 1;

void FreeSessionRecord(T488Session* session) {
  ZarvMemOps* table = ProcessAllocator();
  table->release(table, session);
}

int Open(const char* name, int primary, int secondary, int, int, int, QxinstConfig* config, void** out) {
  if (primary < -2 || secondary != -1) return 21;
  if (primary == -2) return 22;
  if (config == nullptr || out == nullptr || name == nullptr) return 5;
  if (config->errorReport != nullptr) SetErrorReporting(static_cast<int>(std::strtol(config->errorReport, nullptr, 0)));
  if (!AttachProcess()) return 9;
  int address = primary;
  int deviceNumber = 0;
  int slot = 0;
  const int status = D488_open(name, config->busAddress, &address, &deviceNumber, &slot);
  errno = status;
  if (status != 0) return status;
  ZarvMemOps* table = ProcessAllocator();
  auto* session = static_cast<T488Session*>(table->alloc(table, sizeof(T488Session)));
  if (session == nullptr) {
    D488_close(deviceNumber, slot);
    return 9;
  }
  session->deviceNumber = deviceNumber;
  session->slot = slot;
  session->configValue = config->value;
  session->address = static_cast<std::int8_t>(address);
  session->secondary = -1;
  config->sessionKind = address == kLanAddress ? kLanSessionKind : kGpibSessionKind;
  session->mutex = ZarvOsMutexCreate(table, nullptr);
  if (session->mutex == nullptr || !MakeProcessMutexes()) {
    D488_close(deviceNumber, slot);
    ZarvOsMutexClose(table, session->mutex);
    FreeSessionRecord(session);
    return 9;
  }
  *out = session;
  return 0;
}

int Close(void* handle) {
  auto* session = static_cast<T488Session*>(handle);
  EndHandlers(session);
  D488_close(session->deviceNumber, session->slot);
  ZarvOsMutexClose(ProcessAllocator(), session->mutex);
  FreeSessionRecord(session);
  return 0;
}

// Request 100, the transfer, request 101: the transfer's status or the lock's.
template <class Move>
int Transfer(const T488Session* session, long timeoutMs, int flags, int value, int* reason, Move transfer) {
  D488Request request{static_cast<std::int32_t>(timeoutMs), flags, static_cast<std::uint8_t>(value), 0, 0, 0};
  if (const int status = SessionRequest(session, 100, &request); status != 0) return status;
  const int moved = transfer();
  if (const int status = SessionRequest(session, 101, &request); status != 0) return status;
  if (moved == -1) return 18;
  if (request.timeoutOrStatus == 0 && reason != nullptr) *reason = request.flagsOrReason;
  return request.timeoutOrStatus;
}

int Read(void* handle, int flags, long timeoutMs, int termination, char* buffer, int count, int* read, int* reason) {
  *read = 0;
  *reason = 0;
  if (buffer == nullptr || count < 0) return 5;
  auto* session = static_cast<T488Session*>(handle);
  int moved = 0;
  const int status = Transfer(session, timeoutMs, flags, termination, reason, [&] {
    moved = D488_read(session->deviceNumber, session->slot, buffer, count);
    return moved;
  });
  if (moved > 0) *read = moved;
  return status;
}

int Write(void* handle, int flags, long timeoutMs, const char* buffer, int count, int* written) {
  *written = 0;
  if ((count > 0 && buffer == nullptr) || count < 0) return 5;
  auto* session = static_cast<T488Session*>(handle);
  int moved = 0;
  const int status = Transfer(session, timeoutMs, flags, 0, nullptr, [&] {
    moved = D488_write(session->deviceNumber, session->slot, buffer, count);
    return moved;
  });
  if (moved > 0) *written = moved;
  return status;
}

int ControlEntry(void* session, int flags, long timeoutMs, int kind, int length, int, void* pointer) {
  return Control(static_cast<T488Session*>(session), flags, timeoutMs, kind, length, pointer);
}

int Lock(void* session, int flags, long timeoutMs) {
  return SessionRequest(static_cast<T488Session*>(session), 102, timeoutMs, flags, 0);
}

int Unlock(void* session) { return SessionRequest(static_cast<T488Session*>(session), 103, 0, 0, 0); }

int InstallServiceRequestEntry(void* session, QxinstServiceRequestHandler handler, void* argument) {
  return InstallServiceRequest(static_cast<T488Session*>(session), handler, argument);
}

int InstallInterruptEntry(void* session, QxinstInterruptHandler handler, void* argument) {
  return InstallInterrupt(static_cast<T488Session*>(session), handler, argument);
}

int Enable(void* session, int kind, int on) { return EnableInterrupt(static_cast<T488Session*>(session), kind, on); }

int TakeServices(const QxinstServices* services) {
  SetServices(services);
  return 0;
}

int Nothing() { return 0; }

}  // namespace

int SessionRequest(const T488Session* session, int code, D488Request* request) {
  return D488_control(session->deviceNumber, session->slot, code, request);
}

int SessionRequest(const T488Session* session, int code, long timeoutMs, int flags, int value) {
  D488Request request{static_cast<std::int32_t>(timeoutMs), flags, static_cast<std::uint8_t>(value), 0, 0, 0};
  return SessionRequest(session, code, &request);
}

}  // namespace lanbridge

extern "C" void qxinst_getentry(QxinstEntryTable* table, void*, QxinstDriverInfo* info) {
  using namespace lanbridge;
  AttachProcess();
  *table = QxinstEntryTable{Open, Close, Write, Read, ControlEntry, nullptr, nullptr, Lock, Unlock,
                            InstallServiceRequestEntry, InstallInterruptEntry, Enable, TakeServices, Nothing};
  if (info == nullptr) return;
  std::memcpy(info->name, kDriverName, sizeof kDriverName);
  info->one = 1;
  if (info->text[0] == '\0' && info->offeredText != nullptr) {
    std::strncpy(info->text, info->offeredText, sizeof info->text - 1);
  }
}
