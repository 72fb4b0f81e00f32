// putentries.cpp - the output entries: putChar, putBlock, putCall, putWait
#include "coreinternal.h"

namespace core {
namespace {

// The refusal of output while the link is gone, cleared or aborted; reported, 0 when none.
int Refused(CoreHandle* h, int op) {
  const int refusal = OutputRefusal(h->state);
  if (refusal != 0) CoreReportError(h, refusal, op, 0, "MODULE_PUTCHECK");
  return refusal;
}

void MessageAvailable(CoreHandle* h, Held& held) {
  if ((h->statusByte & 16) == 0) InternalSpollSet(h, 16, held);
}

}  // namespace

void PutChar(DriverHandle* link, int code) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  Held held;
  if (int status = Enter(h, kOutputLock, opPutChar, held); status != 0) {
    CoreReportError(CoreHandleIsLive(h) ? h : nullptr, status, opPutChar, 0, "putChar");
    return;
  }
  if (Refused(h, opPutChar) == 0) {
    MessageAvailable(h, held);
    if (code <= 255) {
      const char byte = static_cast<char>(code);
      AddOutput(h, &byte, 1, true, held);
      if (h->outputFill == h->output.size()) SendOutput(h, false, held);
    } else {
      AddEnd(h, held);
      if (h->state & kEomParsed) {
        h->state &= ~kEomParsed;
        SendOutput(h, true, held);
        InternalSpollClear(h, 16);
      } else if (h->outputFill == h->output.size()) {
        SendOutput(h, false, held);
      }
    }
  }
  Exit(h, kOutputLock, opPutChar, held);
}

void PutBlockAs(DriverHandle* link, const char* bytes, long length, int op) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  Held held;
  if (int status = Enter(h, kOutputLock, op, held); status != 0) {
    CoreReportError(CoreHandleIsLive(h) ? h : nullptr, status, op, 0, "putBlock");
    return;
  }
  if (bytes == nullptr && length > 0) {
    CoreReportError(h, DRV_PARAMETER, op, 0, "putBlock");
  } else if (length > 0 && Refused(h, op) == 0) {
    MessageAvailable(h, held);
    AddOutput(h, bytes, static_cast<std::size_t>(length), false, held);
  }
  Exit(h, kOutputLock, op, held);
}

void PutBlock(DriverHandle* link, const char* bytes, long length) { PutBlockAs(link, bytes, length, opPutBlock); }

void PutBlockUnbuff(DriverHandle* link, const char* bytes, long length) {
  PutBlockAs(link, bytes, length, opPutBlockUnbuff);
}

void PutCall(DriverHandle* link, void (*routine)(void*), void* argument) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  Held held;
  if (int status = Enter(h, kOutputLock, opPutCall, held); status != 0) {
    CoreReportError(CoreHandleIsLive(h) ? h : nullptr, status, opPutCall, 0, "putCall");
    return;
  }
  if (routine == nullptr) {
    CoreReportError(h, DRV_PARAMETER, opPutCall, 0, "putCall");
  } else {
    Refused(h, opPutCall);
    held.unlock();
    routine(argument);
  }
  Exit(h, kOutputLock, opPutCall, held);
}

void PutWait(DriverHandle* link) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  Held held;
  if (Enter(h, kOutputLock, opPutWait, held) != 0) return;
  Exit(h, kOutputLock, opPutWait, held);
}

}  // namespace core
