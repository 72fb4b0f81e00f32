// io.h - module register, status, error-queue and block I/O over the process's transport
#pragma once

#include "portlayer/io_types.h"

class IoErrString;

// Every module access of the instrument software goes through Io. Each operation names the
// module's path kind and its open handle: offline paths are simulated here (a module that is
// always done and empty), VXI paths go to the one transport the process chose when its first
// Io object was made, and other path kinds do nothing and succeed. Every transport call runs
// under one process-wide lock; waits and retries happen outside it.
//
//   Io io;
//   void* handle = nullptr;
//   ModeA24 mode = 1;
//   const char* message = nullptr;
//   if (io.OpenHandle(IoPathVxiRbDirect, handle, "VXI0", 24, mode, &message) == IoSuccess) {
//     IoErrString errors;
//     std::uint32_t pin = 3;
//     io.WrDataInRegWithWait(IoPathVxiRbDirect, handle, 127, &pin, 0, errors, mode, 30,
//                            OtherStatIsError);
//   }
//
// The forms with a `const char** message` hand the transport's text back; the forms with an
// IoErrString add condition lines to it instead. Module status out-parameters are set to 1
// before each transport call. Register accesses move one 32-bit word at `data`.
//
// Waits poll without holding a core: they yield for the first polls and then sleep a
// millisecond between polls. With time-outs switched off a wait ends only when the module
// answers (or the transfer fails).
//
// Io objects are made and destroyed while no other thread uses the layer: the first one
// chooses the transport and the last one releases it.
class Io {
public:
  // Size of the buffer the error queue is read into.
  static constexpr int kErrorQueueBytes = 61440;

  Io();
  ~Io();
  Io(const Io&) = delete;
  Io& operator=(const Io& other);  // copies the I/O mode and the time-out switch

  // Load state of the transport (3 ready, 4 offline stub in place of a missing transport);
  // 0 while none is in place.
  int LibLoadSuccessful() const;
  void SetIoMode(FwIoMode mode);
  FwIoMode GetIoMode() const;
  void SetTimeOutEnabled(unsigned long enabled);  // 0: waits do not use their time-out
  unsigned long GetTimeOutEnabled() const;
  const char* modStatString(unsigned long status) const;  // the transport's status name

  // Single transfers: one transport call each. A failed open leaves no session: one that the
  // transport handed back is closed and the handle is null.
  IoState OpenHandle(IoPathToken token, void*& handle, const char* interface,
                     unsigned long logicalAddress, ModeA24& mode, const char** message);
  IoState CloseHandle(IoPathToken token, void*& handle, const char** message);
  IoState LockHandle(IoPathToken token, void* handle, const char** message);  // 2: held elsewhere
  IoState LockHandleWithWait(IoPathToken token, void* handle, const char** message,
                             unsigned long seconds);
  IoState UnlockHandle(IoPathToken token, void* handle, const char** message);
  // `text` holds kErrorQueueBytes characters.
  IoState RdErrQueue(IoPathToken token, void* handle, char* text, unsigned long& status,
                     const char** message, ModeA24 mode);
  IoState QueryExpStat(IoPathToken token, void* handle, unsigned long expected,
                       unsigned long& status, const char** message, ModeA24 mode);
  IoState RdDataOutReg(IoPathToken token, void* handle, unsigned long reg, void* data,
                       unsigned long count, unsigned long& status, const char** message,
                       ModeA24 mode);
  IoState WrDataInReg(IoPathToken token, void* handle, unsigned long reg, void* data,
                      unsigned long count, unsigned long& status, const char** message,
                      ModeA24 mode);
  IoState RdBlkData(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                    unsigned long size, unsigned long& status, const char** message, ModeA24 mode);
  IoState WrCplxData(IoPathToken token, void* handle, unsigned long reg, unsigned long firstWord,
                     unsigned long secondWord, void* data, unsigned long count,
                     unsigned long& status, const char** message, ModeA24 mode);
  IoState RdModStat(IoPathToken token, void* handle, unsigned long& status, const char** message,
                    ModeA24 mode);
  IoState RdModStat(IoPathToken token, void* handle, unsigned long& status, IoErrString& errors,
                    ModeA24 mode);
  IoState RdFrameInfo(IoPathToken token, const char* frame, _INSTR_IN_FRAME* list, int maximum,
                      const char** message);
  IoState RdFrameInfo(IoPathToken token, const char* frame, _INSTR_IN_FRAME* list, int maximum,
                      IoErrString& errors);
  IoState RdInstrList(IoPathToken token, const char* pattern, char (*names)[30], int maximum,
                      int& count, const char** message);
  IoState RdInstrList(IoPathToken token, SearchedInterfaces searched, char (*names)[30],
                      int maximum, int& count, const char** message);
  IoState RdInstrList(IoPathToken token, const char* pattern, char (*names)[30], int maximum,
                      int& count, IoErrString& errors);
  IoState RdInstrList(IoPathToken token, SearchedInterfaces searched, char (*names)[30],
                      int maximum, int& count, IoErrString& errors);
  IoState RdModuleInfo(IoPathToken token, void* handle, unsigned long& firstWord,
                       unsigned long& secondWord, const char** message);
  IoState Wr16(IoPathToken token, void* handle, unsigned long reg, unsigned short value,
               const char** message);
  IoState Rd16(IoPathToken token, void* handle, unsigned long reg, unsigned short& value,
               const char** message);
  IoState Wr24(IoPathToken token, void* handle, unsigned long address, unsigned long value,
               const char** message, ModeA24 mode);
  IoState Rd24(IoPathToken token, void* handle, unsigned long address, unsigned long& value,
               const char** message, ModeA24 mode);

  // Error queue with conditions: the queue's text becomes FW_ERR_MSG_FROM_A_MODULE_PAST and
  // result 1; an empty queue gives 3.
  IoState RdErrQueue(IoPathToken token, void* handle, IoErrString& errors, ModeA24 mode);
  // The queue's text goes to `text` (at most length - 1 characters and a terminator); 1 when
  // there was one, 3 when the queue was empty.
  IoState RdErrQueue(IoPathToken token, void* handle, char* text, int length, unsigned long& status,
                     IoErrString& errors, ModeA24 mode);

  // Transfers with status checks.
  IoState WaitForExpStatWithError(IoPathToken token, void* handle, unsigned long expected,
                                  unsigned long& status, OtherStatHandling other,
                                  IoErrString& errors, ModeA24 mode);
  IoState WaitForExpStatWithWait(IoPathToken token, void* handle, unsigned long expected,
                                 IoErrString& errors, ModeA24 mode, unsigned long seconds,
                                 OtherStatHandling other);
  IoState WaitForExpStatWithWaitS(IoPathToken token, void* handle, unsigned long expected,
                                  unsigned long& status, IoErrString& errors, ModeA24 mode,
                                  unsigned long seconds, OtherStatHandling other);

  // The transfer, then in I/O mode 0 the wait for the module to report done.
  IoState WrDataInRegEW(IoPathToken token, void* handle, unsigned long reg, void* data,
                        unsigned long count, unsigned long& status, IoErrString& errors,
                        ModeA24 mode, OtherStatHandling other);
  IoState RdBlkDataEW(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                      unsigned long size, unsigned long& status, IoErrString& errors, ModeA24 mode,
                      OtherStatHandling other);
  IoState WrCplxDataEW(IoPathToken token, void* handle, unsigned long reg, unsigned long firstWord,
                       unsigned long secondWord, void* data, unsigned long count,
                       unsigned long& status, IoErrString& errors, ModeA24 mode,
                       OtherStatHandling other);

  // The transfer with one retry after a module error status.
  IoState WrDataInRegWithError(IoPathToken token, void* handle, unsigned long reg, void* data,
                               unsigned long count, unsigned long& status, OtherStatHandling other,
                               IoErrString& errors, ModeA24 mode);
  IoState RdBlkDataWithError(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                             unsigned long size, unsigned long& status, OtherStatHandling other,
                             IoErrString& errors, ModeA24 mode);
  IoState WrCplxDataWithError(IoPathToken token, void* handle, unsigned long reg,
                              unsigned long firstWord, unsigned long secondWord, void* data,
                              unsigned long count, unsigned long& status, OtherStatHandling other,
                              IoErrString& errors, ModeA24 mode);

  // The transfer, repeated while the module is busy, for at most `seconds`.
  IoState WrDataInRegWithWait(IoPathToken token, void* handle, unsigned long reg, void* data,
                              unsigned long count, IoErrString& errors, ModeA24 mode,
                              unsigned long seconds, OtherStatHandling other);
  IoState RdBlkDataWithWait(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                            unsigned long size, IoErrString& errors, ModeA24 mode,
                            unsigned long seconds, OtherStatHandling other);
  IoState WrCplxDataWithWait(IoPathToken token, void* handle, unsigned long reg,
                             unsigned long firstWord, unsigned long secondWord, void* data,
                             unsigned long count, IoErrString& errors, ModeA24 mode,
                             unsigned long seconds, OtherStatHandling other);
  IoState RdDataOutRegWithWait(IoPathToken token, void* handle, unsigned long reg, void* data,
                               unsigned long count, IoErrString& errors, ModeA24 mode,
                               unsigned long seconds);

  // Command in `reg`, the answer block (or the data-out register 272), then the
  // acknowledge 4 in register 32; the smallest result of the three steps.
  IoState RdCplxDataWithWait(IoPathToken token, void* handle, unsigned long reg,
                             unsigned long value, unsigned long& count, void* buffer,
                             unsigned long n, IoErrString& errors, ModeA24 mode,
                             unsigned long seconds, OtherStatHandling other);
  IoState RdSimpleDataWithWait(IoPathToken token, void* handle, unsigned long reg,
                               unsigned long value, void* data, unsigned long n,
                               IoErrString& errors, ModeA24 mode, unsigned long seconds,
                               OtherStatHandling other);

  // Writes 1 (on) or 0 into register 0 until the module reports done.
  IoState SetBusTermination(IoPathToken token, void* handle, unsigned long on, IoErrString& errors,
                            ModeA24 mode, unsigned long seconds);

private:
  FwIoMode ioMode_;
  unsigned long timeOutEnabled_;
};
