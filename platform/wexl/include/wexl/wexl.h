// wexl.h - the instrument I/O library: sessions, transfers, events and errors
#pragma once

// C-style calls with integer results: 0 is success, any other value an error number (texts from
// wexl_errstr). Every failing call also goes to the process's error handler when one is set.
// Sessions are opened by interface name, as the registry's interface keys name them (see
// wexlinterfaces.h): "qxib7" an interface session, "qxib7,cmdr" a commander session (simulated
// boards), "inst0,5" a device session at primary address 5 (interfaces served by a driver).
//   int session = wexl_open("qxib7,cmdr");
//   wexl_timeout(session, 500);
//   int reason = 0; unsigned long got = 0;
//   wexl_read(session, buffer, sizeof buffer, &reason, &got);
extern "C" {

enum WexlError {
  kWexlOk = 0,
  kWexlBadSession = 1,   // no such session
  kWexlBadArgument = 2,  // a null pointer or a value out of range
  kWexlNoInterface = 3,  // no interface key of that name, or its kind is not served
  kWexlBusy = 4,         // the interface's board is held by another program
  kWexlNotSupported = 6, // the session or its interface does not offer the operation
  kWexlNoResources = 7,  // the driver ran out of sessions or memory
  kWexlLocked = 11,      // another session holds the lock
  kWexlNotLocked = 13,   // the session holds no lock to release
  kWexlOpenFailed = 14,  // the driver could not be loaded or refused the open
  kWexlIo = 12,          // the bus transfer failed
  kWexlTimeout = 15,     // the time-out ran out first
  kWexlCleared = 16      // a device clear ended the transfer
};

// Reason bits of a read: the count was filled, the termination character, END.
enum WexlReason { kWexlReasonRequest = 1, kWexlReasonTermChar = 2, kWexlReasonEnd = 4 };
enum WexlSessionType { kWexlInterfaceSession = 1, kWexlDeviceSession = 2, kWexlCommanderSession = 3 };
// The event a device clear from the controller raises.
enum { kWexlEventClear = 5 };

typedef void (*WexlEventHandler)(int session, int event);
typedef void (*WexlErrorHandler)(int session, int error);
typedef void (*WexlServiceRequestHandler)(int session);
// Reason: 16 a service request, 1, 2 or 3 the interrupt kinds; value 1 with reason 3.
typedef void (*WexlInterruptHandler)(int session, int reason, int value);
typedef void (*WexlPrintHandler)(const char* text);

// A session handle, 0 on failure (the error goes to the error handler with session 0).
int wexl_open(const char* interfaceText);
int wexl_close(int session);
// Count bytes, END with the last one when end is not 0; written gets the bytes taken.
int wexl_write(int session, const char* data, unsigned long count, int end, unsigned long* written);
// Up to max bytes; reason gets WexlReason bits, got the bytes read.
int wexl_read(int session, char* buffer, unsigned long max, int* reason, unsigned long* got);
// -1: reads end only with END or a full request.
int wexl_termchr(int session, int character);
// Milliseconds, 0: no limit.
int wexl_timeout(int session, long milliseconds);
// The event handler of the session's interface, kept while sessions on it close and open; null
// removes it. It is called on the thread whose transfer noticed the event.
int wexl_onevent(int session, WexlEventHandler handler);
// Value 1 enables, 0 disables delivery of the event to the interface's handler.
int wexl_enable_event(int session, int event, int value);
// Checks that a new session is ready for transfers.
int wexl_ready(int session);
// Checks the session before it is closed; the interface keeps its event handler.
int wexl_prepare_close(int session);
// A delivered event holds further events of the interface until it is acknowledged.
int wexl_event_ack(int session);
// Completes the handling of an event; code and value are checked, then taken as they are.
int wexl_event_done(int session, int code, int value);
// The interface name of the session, owned by the library while the session is open.
int wexl_interface_name(int session, const char** name);
int wexl_session_type(int session, int* type);
// The process-wide error handler; null removes it.
int wexl_onerror(WexlErrorHandler handler);
const char* wexl_errstr(int error);

// The calls below serve sessions on interfaces whose driver is a library (others give
// kWexlNotSupported).
// The session's lock; with wait not 0 a locked session waits up to the session's time-out.
int wexl_lock(int session, int wait);
int wexl_unlock(int session);
// Handlers run on the driver's handler thread while delivery is on; null removes the handler.
int wexl_onsrq(int session, WexlServiceRequestHandler handler);
int wexl_onintr(int session, WexlInterruptHandler handler);
// Kind 1, 2, 3 or 16 on (1) or off (0); kind 0 turns every kind off (interface sessions).
int wexl_setintr(int session, int kind, int on);
int wexl_readstb(int session, unsigned char* statusByte);
// Device clear of a device session, interface clear of an interface session.
int wexl_clear(int session);
int wexl_trigger(int session);
// A control kind of the driver as it stands, with the session's time-out.
int wexl_control(int session, int kind, int length, void* pointer);

// Process-wide: handler delivery on (1, at start) or off (0); handlers of events that come while
// it is off run when it is switched on again.
int wexl_handlers_on(int on);
// Where the texts drivers print go; null: standard error.
int wexl_onprint(WexlPrintHandler handler);

}  // extern "C"
