// l488.h - the client side of the transport: a controller's handle on a device, by name
#pragma once

#include <cstdint>

struct ZarvMemOps;
struct L488Handle;

// Status results: 0, 3 the device closed, 5 an argument out of range, 6 no handler, 8 not the
// bus role this needs, 9 no room, 15 time-out, 17 failure, 21 bad name, 29 already registered,
// 30 not in this mode. Reasons of reads and transactions.
enum L488Reason : int { kL488End = 1, kL488Count = 2, kL488Termination = 4 };
// Handle modes.
enum L488Mode : int { kL488Lan = 1, kL488GpibDevice = 2, kL488GpibInterface = 3 };
// Write modes: END on the last byte, or the data sent as command bytes on the emulated bus.
enum L488WriteMode : int { kL488WritePlain = 0, kL488WriteEnd = 1, kL488WriteCommands = 2 };
// A secondary address of none.
inline constexpr int kL488NoSecondary = 255;

// Conditions of interrupt handlers.
enum L488Condition : int {
  kL488ReceivedControl = 1, kL488LostControl = 2, kL488Triggered = 4, kL488InterfaceClear = 8,
};

extern "C" {

typedef void (*L488ServiceRequestHandler)(void* argument);
typedef void (*L488InterruptHandler)(int condition, void* argument);

// A write, then reads until one of the ends. flags bit 0: return as soon as some data was read.
// statusBits out: 1 the instrument waits for input inside a message, 2 data was read, 4 more
// may come, 8 the message exchange is off.
struct L488Transaction {
  const char* writeData;
  int writeCount;
  int written;
  int writeEnd;
  char* readBuffer;
  int readMaximum;
  int readCount;
  int termination;  // -1: none
  int reason;
  int flags;
  int statusBits;
};

// The handle record, in the shared region; the instrument I/O driver calls the handler setters
// through it. Handler words are ids of the process that opened the handle.
struct L488Handle {
  int (*writeBytes)(L488Handle* handle, long timeoutMs, const char* data, int* count, int* reason, int mode);
  int (*readBytes)(L488Handle* handle, long timeoutMs, char* buffer, int* count, int* reason, int termination);
  int (*gotoStandby)(L488Handle* handle);
  int (*addressBus)(L488Handle* handle, long timeoutMs, int talker, int talkerSecondary, int listener,
                    int listenerSecondary);
  int (*getStatusByte)(L488Handle* handle, long timeoutMs, int address, int secondary, unsigned char* status);
  int (*goToLocal)(L488Handle* handle, long timeoutMs, int address, int secondary);
  int (*selectedDeviceClear)(L488Handle* handle, long timeoutMs, int address, int secondary);
  int (*groupExecuteTrigger)(L488Handle* handle, long timeoutMs, int address, int secondary);
  int (*remote)(L488Handle* handle, long timeoutMs, int address, int secondary);
  int (*localLockout)(L488Handle* handle, long timeoutMs);
  int (*deviceClear)(L488Handle* handle, long timeoutMs);
  int (*lineIFC)(L488Handle* handle);
  int (*lineREN)(L488Handle* handle, int value);
  int (*lineATN)(L488Handle* handle, int value);
  int (*passControl)(L488Handle* handle, long timeoutMs, int address);
  int (*systemController)(L488Handle* handle);
  int (*busStatus)(L488Handle* handle);
  int (*addressStatus)(L488Handle* handle);
  int (*myAddressQuery)(L488Handle* handle);
  int (*systemControllerQuery)(L488Handle* handle);
  int (*activeControllerQuery)(L488Handle* handle);
  void (*close)(L488Handle* handle);
  int (*setServiceRequestHandler)(L488Handle* handle, L488ServiceRequestHandler function, void* argument);
  int (*setInterruptHandler)(L488Handle* handle, L488InterruptHandler function, void* argument);
  std::uint8_t myAddress;
  std::uint32_t serviceRequestArgument;
  std::uint32_t interruptArgument;
  std::uint32_t serviceRequestHandler;  // 0 when none
  std::uint32_t interruptHandler;
  ZarvMemOps* allocator;
  std::uint8_t instrumentAddress;  // 255 until open
  std::int32_t deviceNumber;       // -1 until open
  std::int32_t deviceBusAddress;
  std::int32_t mode;
  std::uint32_t driverTableMutex;
  void* session;
  std::uint32_t controllerEvent;
  std::uint32_t deviceEvent;
};

// Opens a handle on the device of that name or logical unit ("9" or "0x9"). In GPIB mode (a
// GPIB-mode name) myAddress is the controller's bus address and instrumentAddress the device's
// (-1 for an interface session). Null with the status on failure.
L488Handle* L488_open(const char* name, int myAddress, int instrumentAddress, ZarvMemOps** allocator,
                      void** region, int* deviceNumber, int* deviceBusAddress, int* mode, int* status);
void L488_close(L488Handle* handle);

int L488_writeBytes(L488Handle* handle, long timeoutMs, const char* data, int* count, int* reason, int mode);
int L488_readBytes(L488Handle* handle, long timeoutMs, char* buffer, int* count, int* reason, int termination);
int L488_instrTransaction(L488Handle* handle, long timeoutMs, L488Transaction* transaction, int unused);
int L488_getStatusByte(L488Handle* handle, long timeoutMs, int address, int secondary, unsigned char* status);
int L488_goToLocal(L488Handle* handle, long timeoutMs, int address, int secondary);
int L488_selectedDeviceClear(L488Handle* handle, long timeoutMs, int address, int secondary);
int L488_groupExecuteTrigger(L488Handle* handle, long timeoutMs, int address, int secondary);
int L488_remote(L488Handle* handle, long timeoutMs, int address, int secondary);
int L488_localLockout(L488Handle* handle, long timeoutMs);
int L488_lineIFC(L488Handle* handle);
int L488_lineREN(L488Handle* handle, int value);
int L488_lineATN(L488Handle* handle, int value);
int L488_passControl(L488Handle* handle, long timeoutMs, int address);
int L488_systemController(L488Handle* handle);
// The controller half's line and address status, its address and roles; 0 without a bus.
int L488_busStatus(L488Handle* handle);
int L488_addressStatus(L488Handle* handle);
int L488_myAddressQuery(L488Handle* handle);
int L488_systemControllerQuery(L488Handle* handle);
int L488_activeControllerQuery(L488Handle* handle);
int L488_addressBus(L488Handle* handle, long timeoutMs, int talker, int talkerSecondary, int listener,
                    int listenerSecondary);
// The controller stands by: ATN goes false (when it is true) without acting on events.
int L488_gotoStandby(L488Handle* handle);
int L488_setMyAddress(L488Handle* handle, int address);
int L488_9914_T1Delay(L488Handle* handle, int value);
}
