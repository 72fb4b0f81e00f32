// t488session.h - the library's session: its d488 slot, its handlers and their thread
#pragma once

#include <cstdint>

#include "wexl/qxinst.h"

struct InetThread;
struct InetEvent;

namespace lanbridge {

struct ZarvOsMutex;

enum MaskBit : std::uint8_t {
  kMaskServiceRequest = 0x01, kMaskInterfaceClear = 0x02, kMaskReceivedControl = 0x04, kMaskLostControl = 0x08,
  kMaskTriggered = 0x10, kMaskKept = 0xe0,
};

struct T488Session {
  std::int32_t deviceNumber;
  std::int32_t slot;
  std::int32_t configValue;
  InetThread* thread;
  InetEvent* startEvent;
  void* interruptArgument;
  void* serviceRequestArgument;
  QxinstInterruptHandler interruptHandler;
  QxinstServiceRequestHandler serviceRequestHandler;
  std::uint8_t mask;
  std::int8_t address;
  std::int8_t secondary;
  ZarvOsMutex* mutex;
};

struct D488Request;

// A d488 request on the session with the record given, or with (time-out, flags, value).
int SessionRequest(const T488Session* session, int code, D488Request* request);
int SessionRequest(const T488Session* session, int code, long timeoutMs, int flags, int value);

// Installing handlers, switching interrupt kinds, and stopping the handler thread at close.
int InstallServiceRequest(T488Session* session, QxinstServiceRequestHandler handler, void* argument);
int InstallInterrupt(T488Session* session, QxinstInterruptHandler handler, void* argument);
int EnableInterrupt(T488Session* session, int kind, int on);
int StopHandlerThread(T488Session* session);
// At close: the session's handlers leave the process's count, then its thread stops.
void EndHandlers(T488Session* session);
// The process's named mutexes, made by the first open; false when one cannot be made.
bool MakeProcessMutexes();
void OnOffHook(int on);

// The library's control operation.
int Control(T488Session* session, int flags, long timeoutMs, int kind, int length, void* pointer);

}  // namespace lanbridge
