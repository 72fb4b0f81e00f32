// corehandle.h - the driver core's handle record and what a transport below the core uses of it
#pragma once

#include "inetos/drivercodes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ZarvMemOps;
struct CoreHandle;
struct InetMutex;
struct InetSemaphore;

// Called with event 1 when a connection has been opened and 0 when it is disconnected; its
// result is the open's status.
using ConnectionCallback = int (*)(DriverHandle* handle, int event, void* context);

// What the core asks of the transport below it.
struct TransportOps {
  // Sends every byte: 0, 2 when the link is gone, the output abort code, or -30 after a
  // reported system error.
  int (*write)(CoreHandle* handle, const char* bytes, std::size_t length);
  // The control port of a raw socket, made on the first call; 0 when it cannot be made.
  int (*controlPort)(CoreHandle* handle);
  // Sends a line on the control connection when one is open; 2 when the link is gone.
  int (*controlLine)(CoreHandle* handle, const char* text);
  // Telnet: offers (on) or withdraws (off) the server's echo.
  int (*offerEcho)(CoreHandle* handle, bool on);
  // Wakes a write that waits for room on the socket, so that it sees an abort at once.
  void (*wakeWriter)(CoreHandle* handle);
  // Closes the sockets once nobody is inside the driver; the handle is freed afterwards.
  int (*close)(CoreHandle* handle);
  // With ringLock held: reads what the socket holds now into the ring, without waiting; true
  // when bytes came. The reader streams a long input with it after it drained a full ring, and
  // waits a moment without sleeping on a link that has it. None for transports whose input
  // must pass the socket thread.
  bool (*pull)(CoreHandle* handle);
};

// The handle lock: a mutex of the operating-system layer, taken through the core's checked
// calls with a time-out of an hour. A wait that runs out is reported and made again, since no
// step of the core may go on without the lock.
class CoreMutex {
 public:
  // Status 0, or 9 when the mutex cannot be made.
  int Create(CoreHandle* owner);
  // Takes the lock once more, so that a holder finishes, and closes it.
  void Close();
  void lock();
  void unlock();

 private:
  CoreHandle* owner_ = nullptr;
  InetMutex* mutex_ = nullptr;
};

// A condition of a handle on the layer's semaphores: each waiting thread waits on a semaphore
// of its own, and a notice releases every thread that waits at that moment. Wait and notify
// with the condition's lock held; a waiter looks again at what it waits for after every wake.
class CoreCondition {
 public:
  void wait(std::unique_lock<CoreMutex>& held) { WaitFor(held, -1); }
  // A negative time-out waits without limit; false when the time ran out first.
  bool WaitFor(std::unique_lock<CoreMutex>& held, long timeoutMs);
  void notify_all();

 private:
  std::vector<InetSemaphore*> waiters_;
};

// Flags of the telnet options 0 to 7, ours and the peer's.
inline constexpr int kTelnetOptions = 8;

// One connection of the core. The session thread reads and writes through the entry table;
// the transport's socket thread fills the input ring under ringLock and reports device clears
// and disconnects. Handle lock first, ringLock last.
struct CoreHandle : DriverHandle {
  static constexpr std::uint32_t kSignature = 0x09171955;

  int connectionType = kRawSocketConnection;
  std::uint32_t state = 0;
  int useCount = 0;
  std::uint32_t deferred = 0;
  ZarvMemOps* allocator = nullptr;
  std::uint8_t srqEnable = 0;
  std::uint8_t statusByte = 0;
  int pendingDeviceClears = 0;
  bool disconnectReported = false;

  // The handle lock and the one condition on which every wait of the core is made.
  CoreMutex lock;
  CoreCondition changed;
  int operationOwner[3] = {0, 0, 0};  // input, output, control: the operation id, 0 free
  std::thread::id inputThread;        // the thread of the running input operation
  std::thread::id openerThread;       // others wait until the open is complete

  std::uint32_t signature = kSignature;
  ConnectionCallback callback = nullptr;
  void* callbackContext = nullptr;
  // The thread that is reporting a device clear; none once it is complete. A reader that
  // meets the device clear waits for the other thread's notification to finish first.
  std::thread::id deviceClearOwner;
  void (*dcasNotify)(void*) = nullptr;
  void* dcasArgument = nullptr;
  void (*errorNotify)(int, int, const char*, int, void*) = nullptr;
  void* errorArgument = nullptr;
  void (*srqcNotify)(int, void*) = nullptr;
  void* srqcArgument = nullptr;
  std::intptr_t registeredHandle = 0;

  // Reader state.
  int lastCode = LEX_NONE;
  int secondCode = LEX_NONE;
  int ungetFlags = 0;
  int deviceClearCode = LEX_NONE;
  int eofCode = LEX_EOF;
  std::size_t chunkStart = 0;
  std::size_t chunkSize = 0;
  std::size_t chunkLeft = 0;
  std::intptr_t userPointer = 0;

  // Transport.
  const TransportOps* ops = nullptr;
  void* transport = nullptr;
  std::atomic<int> inputAbort{0};
  std::atomic<int> outputAbort{0};
  std::string hostName;
  std::string ipAddress;
  std::atomic<bool> disconnected{false};
  std::atomic<bool> stop{false};
  std::vector<char> output;
  std::size_t outputFill = 0;
  int lineEnd = 0;  // telnet output: 0 none, 1 CR pending, 2 LF pending
  std::string prompt = "SCPI> ";
  bool echoSuppressed = false;
  std::uint8_t ourOptions[kTelnetOptions] = {};
  std::uint8_t peerOptions[kTelnetOptions] = {};

  // Input ring, guarded by ringLock; the socket thread writes into the free part, the reader
  // takes its chunk from the read position.
  CoreMutex ringLock;
  CoreCondition ringChanged;
  std::vector<unsigned char> ring;
  std::size_t readPos = 0;
  std::size_t writePos = 0;
  std::size_t fill = 0;
  std::uint64_t activity = 0;
  bool peerClosed = false;  // the socket thread saw the end of the stream
  void (*ringDrained)(CoreHandle*) = nullptr;  // room again after the ring was full
  bool drainOwed = false;  // the ring was drained from full, ringDrained not yet called

  std::atomic<std::uint64_t> bytesReceived{0};
  std::atomic<std::uint64_t> bytesSent{0};
};

// A new handle from the allocator with rings of bufferSize bytes; none with status 9.
CoreHandle* CoreHandleNew(ZarvMemOps* allocator, int connectionType, std::size_t bufferSize,
                          int& status);
// Calls the connection callback with event 1; on a failure closes the handle and returns the
// status (the handle is gone then).
int CoreHandleOpenComplete(CoreHandle* handle, ConnectionCallback callback, void* context);
// Ends the open action: a close waits for it, so that the transport may finish its part.
void CoreHandleOpened(CoreHandle* handle);
// True while the handle is open (also during its close).
bool CoreHandleIsLive(const DriverHandle* handle);

// Reports a failure of a step: to ErrorNotify when one is registered, once. A source file, when
// given, is named with its line at the end of the message.
int CoreReportError(CoreHandle* handle, int status, int operation, int secondary, const char* routine,
                    const char* file = nullptr, long line = 0);

// Actions the transport starts from its own thread.
int CoreReportDeviceClear(CoreHandle* handle);
int CoreDisconnect(CoreHandle* handle);

// Ring access for the transport, with ringLock held: the contiguous free part after the write
// position, and the count of bytes put there.
unsigned char* CoreRingFreeSpan(CoreHandle* handle, std::size_t& room);
void CoreRingCommit(CoreHandle* handle, std::size_t count);

// The entry table of socket links.
const DriverEntryTable* CoreEntryTable();

// Notification routines by name: "DCASNotify" (argument), "ErrorNotify" (status, operation,
// message, 0, argument) and "SRQCNotify" (request, argument). Any other name reports status 5
// and changes nothing; the results are statuses.
int CoreRegisterFunction(DriverHandle* handle, const char* name, void (*routine)(), void* argument);
void (*CoreGetFunction(DriverHandle* handle, const char* name, void** argument))();
// A value kept for the one module the core knows, "drvrcore".
int CoreRegisterHandle(DriverHandle* handle, const char* module, std::intptr_t value);
std::intptr_t CoreGetHandle(DriverHandle* handle, const char* module);
