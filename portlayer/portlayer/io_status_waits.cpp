// io_status_waits.cpp - waiting for a module's lock and for its expected status
#include "portlayer/io.h"

#include "io_internal.h"
#include "portlayer/io_wait.h"
#include "portlayer/io_err_string.h"

IoState Io::LockHandleWithWait(IoPathToken token, void* handle, const char** message,
                               unsigned long seconds) {
  WaitDeadline deadline(seconds, timeOutEnabled_);
  IoState result = LockHandle(token, handle, message);
  while (result == IoBusy) {
    deadline.Pause();
    result = LockHandle(token, handle, message);
    if (result != IoBusy || deadline.Passed()) return result;
  }
  return result;
}

IoState Io::WaitForExpStatWithError(IoPathToken token, void* handle, unsigned long expected,
                                    unsigned long& status, OtherStatHandling other,
                                    IoErrString& errors, ModeA24 mode) {
  IoState result = IoSuccess;
  const char* message = nullptr;
  IoState query = QueryExpStat(token, handle, expected, status, &message, mode);
  if (query == IoFailed) return ReportTransferFailure(errors, message);
  if (status == ModStatBusy) return IoBusy;
  if (status == ModStatError) {
    IoState queue = RdErrQueue(token, handle, errors, mode);
    if (queue < IoSuccess) result = queue;
    if (queue == IoFailed) return IoFailed;
    message = nullptr;
    query = QueryExpStat(token, handle, expected, status, &message, mode);
    if (query == IoFailed) ReportTransferFailure(errors, message);
    result = Worse(result, query);
    if (status == ModStatError && result != IoFailed)
      return ReportUnexpectedStatus(*this, errors, status);
  }
  if (status == ModStatOther && other == OtherStatIsError)
    return ReportUnexpectedStatus(*this, errors, status);
  return result;
}

IoState Io::WaitForExpStatWithWaitS(IoPathToken token, void* handle, unsigned long expected,
                                    unsigned long& status, IoErrString& errors, ModeA24 mode,
                                    unsigned long seconds, OtherStatHandling other) {
  WaitDeadline deadline(seconds, timeOutEnabled_);
  for (;;) {
    IoState result = WaitForExpStatWithError(token, handle, expected, status, other, errors, mode);
    if (result == IoFailed || status == ModStatDone || deadline.Passed()) return result;
    deadline.Pause();
  }
}

IoState Io::WaitForExpStatWithWait(IoPathToken token, void* handle, unsigned long expected,
                                   IoErrString& errors, ModeA24 mode, unsigned long seconds,
                                   OtherStatHandling other) {
  unsigned long status = ModStatDone;
  IoState result =
      WaitForExpStatWithWaitS(token, handle, expected, status, errors, mode, seconds, other);
  if (result == IoFailed || status == ModStatDone) return result;
  return ReportUnexpectedStatus(*this, errors, status);
}
