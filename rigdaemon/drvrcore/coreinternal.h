// coreinternal.h - state bits, operation ids and the steps shared by the driver core's sources
#pragma once

#include "drvrcore/corehandle.h"

#include <mutex>

namespace core {

using Held = std::unique_lock<CoreMutex>;

// State word bits.
inline constexpr std::uint32_t kClosed = 0x1;
inline constexpr std::uint32_t kDisconnected = 0x2;
inline constexpr std::uint32_t kEofTerminated = 0x4;
inline constexpr std::uint32_t kDeviceClear = 0x8;
inline constexpr std::uint32_t kOpening = 0x10;
inline constexpr std::uint32_t kUnterminated = 0x80;
inline constexpr std::uint32_t kClosing = 0x100;
inline constexpr std::uint32_t kResetting = 0x10000;
inline constexpr std::uint32_t kEomParsed = 0x20000;
inline constexpr std::uint32_t kInputAborted = 0x40000;
inline constexpr std::uint32_t kOutputAborted = 0x80000;
inline constexpr std::uint32_t kInputDone = 0x1000000;
inline constexpr std::uint32_t kOutputDone = 0x2000000;
inline constexpr std::uint32_t kControlDone = 0x4000000;
inline constexpr std::uint32_t kErrorReported = 0x8000000;
// A caller must not enter while one of these is set.
inline constexpr std::uint32_t kRefuseEntry = kClosed | kEofTerminated | kClosing | kResetting;

// Operation locks.
inline constexpr int kInputLock = 1;
inline constexpr int kOutputLock = 2;
inline constexpr int kControlLock = 4;
inline constexpr int kAllLocks = 7;

// Operation ids.
enum Operation : int {
  opOpen = 1, opClose = 2, opDisconnect = 3, opDevClrReport = 4, opDevClrRelease = 5,
  opRegisterHandle = 8, opGetHandle = 9, opRegisterFunction = 10, opGetFunction = 11,
  opGetChar = 14, opUngetChar = 15, opGetBlock = 16,
  opPutChar = 20, opPutBlock = 21, opPutBlockUnbuff = 22, opPutCall = 23, opPutWait = 24,
  opControl = 30, opStatus = 60, opSpollSet = 90, opSpollClear = 91, opSpollRead = 92,
  opSpollEnSet = 93, opSpollEnRead = 94, opDriverRoutine = 100
};

inline bool IsInputOperation(int op) { return op >= opGetChar && op <= opGetBlock; }
inline bool IsOutputOperation(int op) { return op >= opPutChar && op <= opPutWait; }

// The status a state stands for; with all, also device clear, deadlock, interrupt, unterminated.
int StateStatus(std::uint32_t state, bool all);

// Entering and leaving the driver (locking.cpp). Enter returns with the handle lock held when
// it succeeds; Exit takes it when needed and returns with it held.
int Enter(CoreHandle* h, int locks, int op, Held& held);
void Exit(CoreHandle* h, int locks, int op, Held& held);
int StartAction(CoreHandle* h, std::uint32_t bits, std::uint32_t blocking, std::uint32_t refuse,
                bool noWait, Held& held);
void EndAction(CoreHandle* h, std::uint32_t bits);

// Completion of a device clear report (locking.cpp), with the handle lock held:
// the current thread becomes its owner; completing it wakes the waiters; waiting returns at
// once for the owner itself or when none runs.
void OwnCompletion(std::thread::id& owner);
void Complete(CoreHandle* h, std::thread::id& owner);
void WaitForCompletion(CoreHandle* h, const std::thread::id& owner, Held& held);

// Aborts and discards (locking.cpp), with the handle lock held.
void AbortInput(CoreHandle* h, int code, bool wait, Held& held);
void AbortOutput(CoreHandle* h, int code, bool wait, Held& held);
int ClearAbortInput(CoreHandle* h);
int ClearAbortOutput(CoreHandle* h);
// Drops unread input; with drain, also what arrives until the client has been quiet a while.
void DiscardInput(CoreHandle* h, bool drain, Held& held);
void DiscardOutput(CoreHandle* h);

// Actions (actions.cpp).
int DeviceClearReport(CoreHandle* h, Held& held);
int DeviceClearRelease(CoreHandle* h, Held& held);
int DisconnectDriver(CoreHandle* h, bool deferred, Held& held);
int EofTerminate(CoreHandle* h);
int ResetDriver(CoreHandle* h, int eventCode);
int CloseHandle(CoreHandle* h);

// Output (output.cpp), with the handle lock held.
int AddOutput(CoreHandle* h, const char* bytes, std::size_t length, bool fromPutChar, Held& held);
int AddEnd(CoreHandle* h, Held& held);
int SendOutput(CoreHandle* h, bool withPrompt, Held& held);
int FlushOutput(CoreHandle* h, bool withPrompt, int op, Held& held);
int OutputRefusal(std::uint32_t state);

// Input (input.cpp).
std::size_t InputCount(CoreHandle* h);

// Service request (status.cpp), with the handle lock held.
void InternalSpollSet(CoreHandle* h, int bits, Held& held);
void InternalSpollClear(CoreHandle* h, int bits);
void SetEnableMask(CoreHandle* h, int mask, Held& held);
// The serial poll: the status byte; a pending request is withdrawn.
std::uint8_t SerialPoll(CoreHandle* h);
// The status byte with the request bit set when any set bit is enabled.
std::uint8_t StatusWithSummary(const CoreHandle* h);

// The entries of the socket links' table (input.cpp, putentries.cpp, controlitems.cpp,
// statusitems.cpp).
int GetChar(DriverHandle* link);
void UngetChar(DriverHandle* link);
long GetBlock(DriverHandle* link, char* buffer, long maximum);
void PutChar(DriverHandle* link, int code);
void PutBlock(DriverHandle* link, const char* bytes, long length);
void PutBlockUnbuff(DriverHandle* link, const char* bytes, long length);
void PutCall(DriverHandle* link, void (*routine)(void*), void* argument);
void PutWait(DriverHandle* link);
int Control(DriverHandle* link, DriverRequest* request);
int Status(DriverHandle* link, DriverRequest* request);

// Handle table (handles.cpp).
void ForgetHandle(CoreHandle* h);
void FreeHandle(CoreHandle* h);

}  // namespace core
