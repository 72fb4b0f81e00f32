// qxinst.h - the instrument I/O library's view of the internal-instrument driver: its entry table,
// the records it hands over and the one export that fills the table
#pragma once

#include <cstdint>

// The driver's operations in the order the library keeps them. Status results: 0 success, 5 a
// parameter error, 8 not for this session, 9 no resources, 11 locked by another session, 12 not
// locked by this session, 15 time-out, 18 the operation failed, 20 and 21 open failures, 22 an
// interface open the driver does not offer.
struct QxinstConfig;
struct QxinstServices;
using QxinstOpen = int (*)(const char* name, int primary, int secondary, int, int, int, QxinstConfig* config,
                           void** session);
using QxinstClose = int (*)(void* session);
using QxinstWrite = int (*)(void* session, int flags, long timeoutMs, const char* buffer, int count, int* written);
using QxinstRead = int (*)(void* session, int flags, long timeoutMs, int termination, char* buffer, int count,
                           int* read, int* reason);
using QxinstControl = int (*)(void* session, int flags, long timeoutMs, int kind, int length, int, void* pointer);
using QxinstLock = int (*)(void* session, int flags, long timeoutMs);
using QxinstUnlock = int (*)(void* session);
using QxinstServiceRequestHandler = void (*)(void* argument);
using QxinstInterruptHandler = void (*)(void* argument, int reason, int value);
using QxinstInstallServiceRequest = int (*)(void* session, QxinstServiceRequestHandler handler, void* argument);
using QxinstInstallInterrupt = int (*)(void* session, QxinstInterruptHandler handler, void* argument);
using QxinstEnable = int (*)(void* session, int kind, int on);
using QxinstTakeServices = int (*)(const QxinstServices* services);
using QxinstNothing = int (*)();

struct QxinstEntryTable {
  QxinstOpen open;
  QxinstClose close;
  QxinstWrite write;
  QxinstRead read;
  QxinstControl control;
  void* notProvided1;
  void* notProvided2;
  QxinstLock lock;
  QxinstUnlock unlock;
  QxinstInstallServiceRequest installServiceRequest;
  QxinstInstallInterrupt installInterrupt;
  QxinstEnable enable;
  QxinstTakeServices takeServices;
  QxinstNothing nothing;
};

// The driver information record: the driver's name, a one, and the text the library offers
// that the driver copies into its text buffer when that is empty.
struct QxinstDriverInfo {
  char name[36];
  std::int32_t one;
  const char* offeredText;
  char text[64];
};

// The interface configuration: its value (control kind 9), the session kind open sets (6 a
// LAN-mode session, else 1), the interface's bus address and the error-report setting (or null).
struct QxinstConfig {
  std::int32_t value;
  std::int32_t sessionKind;
  std::int32_t busAddress;
  const char* errorReport;
};

// The library's services: (un)register the on/off hook of handler delivery (null unregisters),
// the current on/off state (1 on), and a print service for the driver's error texts.
using QxinstOnOffHook = void (*)(int on);
struct QxinstServices {
  void (*registerHook)(QxinstOnOffHook hook);
  int (*onOffState)();
  void (*print)(const char* text);
};

extern "C" void qxinst_getentry(QxinstEntryTable* table, void* unused, QxinstDriverInfo* info);
