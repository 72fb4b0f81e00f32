// io_checked_transfers.cpp - register writes, block reads, complex writes with checks and retries
#include "portlayer/io.h"

#include "retry_rules.h"
#include "threaded_io.h"

// Performs register writes, block reads and complex writes, each in three layers. The EW methods
// make the call through Dispatch inside TransferExpectingDone, the WithError methods wrap the EW
// method in RetryAfterModuleError, and the WithWait methods wrap WithError in RepeatUntilDone,
// which also gets the seconds. Each layer hands its work down as a lambda capturing by reference,
// so a helper can run it again with the same arguments. The module status travels back up through
// reference parameters and ends at the WithWait methods, which return just the IoState.
IoState Io::WrDataInRegEW(IoPathToken token, void* handle, unsigned long reg, void* data,
                          unsigned long count, unsigned long& status, IoErrString& errors,
                          ModeA24 mode, OtherStatHandling other) {
  return TransferExpectingDone(*this, token, handle, status, errors, mode, other,
                               [&](unsigned long& s, const char** message) {
                                 // The 0 makes this access a write; RdDataOutRegWithWait passes 1
                                 // in the same place to read.
                                 return Dispatch().RegisterAccess(token, handle, 0, reg, data,
                                                                  count, s, message, mode);
                               });
}

// The lambda writes to the s it is given and not to status, which leaves it to
// TransferExpectingDone what reaches the caller.
IoState Io::RdBlkDataEW(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                        unsigned long size, unsigned long& status, IoErrString& errors,
                        ModeA24 mode, OtherStatHandling other) {
  return TransferExpectingDone(*this, token, handle, status, errors, mode, other,
                               [&](unsigned long& s, const char** message) {
                                 // message is passed through so that the helper gets the text the
                                 // transport sets for a failed call.
                                 return Dispatch().BlockRead(token, handle, count, buffer, size, s,
                                                             message, mode);
                               });
}

IoState Io::WrCplxDataEW(IoPathToken token, void* handle, unsigned long reg,
                         unsigned long firstWord, unsigned long secondWord, void* data,
                         unsigned long count, unsigned long& status, IoErrString& errors,
                         ModeA24 mode, OtherStatHandling other) {
  return TransferExpectingDone(*this, token, handle, status, errors, mode, other,
                               [&](unsigned long& s, const char** message) {
                                 return Dispatch().ComplexWrite(token, handle, reg, firstWord,
                                                                secondWord, data, count, s, message,
                                                                mode);
                               });
}

// Parameter order differs between the layers: here other stands before errors and mode, while in
// WrDataInRegEW it comes last.
IoState Io::WrDataInRegWithError(IoPathToken token, void* handle, unsigned long reg, void* data,
                                 unsigned long count, unsigned long& status,
                                 OtherStatHandling other, IoErrString& errors, ModeA24 mode) {
  return RetryAfterModuleError(
      *this, token, handle, status, other, errors, mode, [&](unsigned long& s) {
        // The inner write is told to treat the other status as an error, whatever the caller
        // chose; the caller's choice goes to RetryAfterModuleError alone.
        return WrDataInRegEW(token, handle, reg, data, count, s, errors, mode, OtherStatIsError);
      });
}

IoState Io::RdBlkDataWithError(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                               unsigned long size, unsigned long& status, OtherStatHandling other,
                               IoErrString& errors, ModeA24 mode) {
  return RetryAfterModuleError(
      *this, token, handle, status, other, errors, mode, [&](unsigned long& s) {
        // Unlike the two writes, the block read passes the caller's choice to the inner call as
        // well as to RetryAfterModuleError. count is the caller's own variable in each run, not a
        // copy taken before the first.
        return RdBlkDataEW(token, handle, count, buffer, size, s, errors, mode, other);
      });
}

IoState Io::WrCplxDataWithError(IoPathToken token, void* handle, unsigned long reg,
                                unsigned long firstWord, unsigned long secondWord, void* data,
                                unsigned long count, unsigned long& status, OtherStatHandling other,
                                IoErrString& errors, ModeA24 mode) {
  return RetryAfterModuleError(
      *this, token, handle, status, other, errors, mode, [&](unsigned long& s) {
        // Uses OtherStatIsError for the same reason as the register write, so a change to one of
        // the two belongs in the other too.
        return WrCplxDataEW(token, handle, reg, firstWord, secondWord, data, count, s, errors, mode,
                            OtherStatIsError);
      });
}

// Has no status parameter: the caller learns the outcome from the IoState and from the conditions
// in errors.
IoState Io::WrDataInRegWithWait(IoPathToken token, void* handle, unsigned long reg, void* data,
                                unsigned long count, IoErrString& errors, ModeA24 mode,
                                unsigned long seconds, OtherStatHandling other) {
  // The false is shared with the complex write, whereas the block read passes true; mind this flag
  // when copying one of these methods.
  return RepeatUntilDone(*this, errors, seconds, false, [&](unsigned long& status) {
    return WrDataInRegWithError(token, handle, reg, data, count, status, other, errors, mode);
  });
}

IoState Io::RdBlkDataWithWait(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                              unsigned long size, IoErrString& errors, ModeA24 mode,
                              unsigned long seconds, OtherStatHandling other) {
  return RepeatUntilDone(*this, errors, seconds, true, [&](unsigned long& status) {
    // status belongs to RepeatUntilDone; each run has to store the module's answer there for the
    // helper to see it.
    return RdBlkDataWithError(token, handle, count, buffer, size, status, other, errors, mode);
  });
}

IoState Io::WrCplxDataWithWait(IoPathToken token, void* handle, unsigned long reg,
                               unsigned long firstWord, unsigned long secondWord, void* data,
                               unsigned long count, IoErrString& errors, ModeA24 mode,
                               unsigned long seconds, OtherStatHandling other) {
  return RepeatUntilDone(*this, errors, seconds, false, [&](unsigned long& status) {
    // Both words and the register are passed on unchanged through all layers, so a repeated run
    // sends the same command.
    return WrCplxDataWithError(token, handle, reg, firstWord, secondWord, data, count, status,
                               other, errors, mode);
  });
}
