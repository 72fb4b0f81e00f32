// drivercodes.h - character codes, status codes, request items and the entry table of a driver link
#pragma once

#include <cstdint>

// Codes that getChar returns and putChar takes: 0 to 255 are data bytes, the rest events.
enum LexCode : int {
  LEX_END = 256,        // end of message without a line feed
  LEX_NL_END = 257,     // line feed with end of message
  LEX_GET = 258,
  LEX_DCAS = 259,       // device clear
  LEX_UNTERM = 260,
  LEX_INTERRUPT = 261,
  LEX_EOF = 262,        // the link is gone or unusable
  LEX_NONE = 0x7FFF     // internal: no code
};

// Driver status codes; 0 is success, a negated code has already been reported.
enum DriverStatus : int {
  DRV_OK = 0,
  DRV_SYNTAX = 1,
  DRV_DISCONNECT = 2,
  DRV_NOT_ACCESSIBLE = 3,
  DRV_INVALID_LINK = 4,
  DRV_PARAMETER = 5,
  DRV_NOT_ESTABLISHED = 6,
  DRV_INVALID_HANDLE = 7,
  DRV_NOT_SUPPORTED = 8,
  DRV_NO_RESOURCES = 9,
  DRV_LOCKED = 11,
  DRV_NO_LOCK = 12,
  DRV_TIMEOUT = 15,
  DRV_IO_ERROR = 17,
  DRV_INVALID_ADDRESS = 21,
  DRV_RESET = 23,
  DRV_EOF_TERMINATE = 24,
  DRV_ALREADY_ESTABLISHED = 29,
  DRV_SYSTEM = 30,
  DRV_NOT_FOUND = 31,
  DRV_DEVICE_CLEAR = 32,
  DRV_DEADLOCK = 33,
  DRV_UNTERMINATED = 34,
  DRV_INTERRUPTED = 35,
  DRV_NOTHING_TO_DO = 36,
  DRV_SOCKET_ERROR_BASE = 1000000  // plus the system's error number
};

// Items of the control entry.
enum DriverControlItem : int {
  ioc_clear_input = 0,
  ioc_clear_output = 1,
  ioc_return_to_local = 2,
  ioc_set_address = 3,
  ioc_set_input_dwell = 4,
  ioc_set_output_dwell = 5,
  ioc_release_error = 6,
  ioc_eom_parsed = 7,
  ioc_valid_query = 8,
  ioc_mepe_off = 9,
  ioc_eof_terminate = 10,
  ioc_set_userptr = 11,
  ioc_reset_driver = 12,
  ioc_telnet_prompt = 13,
  ioc_telnet_echo_mode = 14,
  ioc_device_clear = 15,
  ioc_flush_output = 16,
  ioc_cmd_extension = 28
};

// Items of the status entry.
enum DriverStatusItem : int {
  ios_inbuff_count = 0,
  ios_get_input_dwell = 1,
  ios_get_output_dwell = 2,
  ios_get_address = 3,
  ios_address_status = 4,
  ios_connection_type = 5,
  ios_get_userptr = 6,
  ios_driver_status = 7,
  ios_hostname = 8,
  ios_ipaddr = 9,
  ios_sockets_portno = 10,
  ios_telnet_prompt = 11,
  ios_telnet_echo_mode = 12,
  ios_cmd_extension = 28
};

// Connection types of a socket link.
enum DriverConnectionType : int { kRawSocketConnection = 2, kTelnetConnection = 3 };

// A control or status request; the value is a number or the address of a text.
struct DriverRequest {
  int item;
  std::intptr_t value;
};

struct DriverHandle;

// The operations of a link, shared by every link of one kind.
struct DriverEntryTable {
  DriverHandle* (*open)();
  int (*close)(DriverHandle* handle);
  int (*getChar)(DriverHandle* handle);
  void (*ungetChar)(DriverHandle* handle);
  long (*getBlock)(DriverHandle* handle, char* buffer, long maximum);
  void (*putChar)(DriverHandle* handle, int code);
  void (*putBlock)(DriverHandle* handle, const char* bytes, long length);
  void (*putBlockUnbuff)(DriverHandle* handle, const char* bytes, long length);
  void (*putCall)(DriverHandle* handle, void (*routine)(void*), void* argument);
  void (*putWait)(DriverHandle* handle);
  int (*control)(DriverHandle* handle, DriverRequest* request);
  int (*status)(DriverHandle* handle, DriverRequest* request);
  void (*spollSet)(DriverHandle* handle, int bits);
  void (*spollClear)(DriverHandle* handle, int bits);
  int (*spollRead)(DriverHandle* handle);
  void (*spollEnSet)(DriverHandle* handle, int mask);
  int (*spollEnRead)(DriverHandle* handle);
};

// The first words of every link: a copy of the table's getChar, so that a reader needs one
// indirect call per code, and the table itself.
//   int code = link->getChar(link);
//   link->table->putBlock(link, "1.5", 3);
struct DriverHandle {
  int (*getChar)(DriverHandle* handle);
  const DriverEntryTable* table;
};

// The text of a status ("unknown critical error" for numbers without one); a negated status
// has the text of its positive.
const char* DriverStatusText(int status);
// Soft statuses fail a request and leave the link usable.
bool DriverStatusIsSoft(int status);
