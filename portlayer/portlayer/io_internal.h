// io_internal.h - what the parts of Io share: the dispatcher and the condition lines they add
#pragma once

#include "portlayer/io_types.h"

class Io;
class IoErrString;
class ThreadedIO;

// Expected value and time-out of the wait for done after a transfer in I/O mode 0.
inline constexpr unsigned long kDoneExpectation = 999;
inline constexpr unsigned long kDoneWaitSeconds = 90;

// The dispatcher the first Io object made; only used while an Io object lives.
const ThreadedIO& Dispatch();

// FW_MOD_IO_WEXL_ERROR with the transport's message (or a note that it gave none); IoFailed.
IoState ReportTransferFailure(IoErrString& errors, const char* message);
// FW_ERR_UNEXPECTED_MODULE_STAT with the status name; IoFailed.
IoState ReportUnexpectedStatus(const Io& io, IoErrString& errors, unsigned long status);

inline IoState Worse(IoState a, IoState b) {
  return a < b ? a : b;
}
