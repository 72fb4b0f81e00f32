// retry_rules.h - shapes of the checked transfers: wait for done, retry, repeat while busy
#pragma once

#include "io_internal.h"
#include "portlayer/io_wait.h"
#include "portlayer/io.h"
#include "portlayer/io_err_string.h"

// One transfer under the lock, then in I/O mode 0 the wait for the module to report done.
// `transfer(status, message)` answers 0 for success.
template <typename Transfer>
IoState TransferExpectingDone(Io& io, IoPathToken token, void* handle, unsigned long& status,
                              IoErrString& errors, ModeA24 mode, OtherStatHandling other,
                              Transfer transfer) {
  const char* message = nullptr;
  status = ModStatDone;
  if (transfer(status, &message) != 0) return ReportTransferFailure(errors, message);
  if (io.GetIoMode() != FwIoWaitForDone) return IoSuccess;
  return io.WaitForExpStatWithWait(token, handle, kDoneExpectation, errors, mode, kDoneWaitSeconds,
                                   other);
}

// `transferEW(status)` once; after a module error status the error queue is read and the
// transfer repeated once. A status still in error, or "other" when that counts as an error,
// fails with FW_ERR_UNEXPECTED_MODULE_STAT.
template <typename TransferEW>
IoState RetryAfterModuleError(Io& io, IoPathToken token, void* handle, unsigned long& status,
                              OtherStatHandling other, IoErrString& errors, ModeA24 mode,
                              TransferEW transferEW) {
  IoState result = transferEW(status);
  if (result != IoSuccess) return result;
  if (status == ModStatError) {
    result = io.RdErrQueue(token, handle, errors, mode);
    if (result == IoFailed) return IoFailed;
    result = Worse(result, transferEW(status));
    if (status == ModStatError && result != IoFailed)
      return ReportUnexpectedStatus(io, errors, status);
  }
  if (status == ModStatOther && other == OtherStatIsError)
    return ReportUnexpectedStatus(io, errors, status);
  return result;
}

// `step(status)` until the module reports done (its result) or the step fails (0); when the
// time is up, FW_ERR_UNEXPECTED_MODULE_STAT with the last status and 0. With
// `failureIsTimeOut` a failed step also ends with that condition.
template <typename Step>
IoState RepeatUntilDone(const Io& io, IoErrString& errors, unsigned long seconds,
                        bool failureIsTimeOut, Step step) {
  WaitDeadline deadline(seconds, io.GetTimeOutEnabled());
  unsigned long status = ModStatDone;
  for (;;) {
    IoState result = step(status);
    if (result == IoFailed)
      return failureIsTimeOut ? ReportUnexpectedStatus(io, errors, status) : IoFailed;
    if (status == ModStatDone) return result;
    if (deadline.Passed()) return ReportUnexpectedStatus(io, errors, status);
    deadline.Pause();
  }
}
