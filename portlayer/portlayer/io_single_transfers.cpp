// io_single_transfers.cpp - Io operations that make exactly one transport call
#include "portlayer/io.h"

#include "io_internal.h"
#include "threaded_io.h"
#include "portlayer/io_err_string.h"

namespace {

IoState Checked(int result) {
  return result == 0 ? IoSuccess : IoFailed;
}

// Module status, frame and list operations fail only with the result 1.
IoState CheckedLenient(int result) {
  return result == 1 ? IoFailed : IoSuccess;
}

// A failure becomes FW_MOD_IO_WEXL_ERROR and 0; a message that came with success becomes
// the same condition and 1.
IoState Reported(int result, const char* message, IoErrString& errors) {
  if (result == 1) return ReportTransferFailure(errors, message);
  if (!message) return IoSuccess;
  ReportTransferFailure(errors, message);
  return IoDoneWithNote;
}

const char* ResourcePattern(SearchedInterfaces searched) {
  switch (searched) {
    case SearchDirectVxi:
      return "VXI[0-9]*::?*INSTR";
    case SearchGpibVxi:
      return "GPIB-VXI[0-9]*::?*INSTR";
    default:
      return "?*VXI[0-9]*::?*INSTR";
  }
}

}  // namespace

IoState Io::OpenHandle(IoPathToken token, void*& handle, const char* interface,
                       unsigned long logicalAddress, ModeA24& mode, const char** message) {
  const IoState state = Checked(Dispatch().Open(token, handle, interface, logicalAddress, mode, message));
  // A session that a failed open hands back belongs to no caller: it is closed here, and the
  // open's own message is kept.
  if (state != IoSuccess && handle) {
    const char* closeMessage = nullptr;
    Dispatch().Close(token, handle, &closeMessage);
    handle = nullptr;
  }
  return state;
}

IoState Io::CloseHandle(IoPathToken token, void*& handle, const char** message) {
  return Checked(Dispatch().Close(token, handle, message));
}

IoState Io::LockHandle(IoPathToken token, void* handle, const char** message) {
  int lockState = 1;
  if (Dispatch().Lock(token, handle, lockState, message) != 0) return IoFailed;
  return lockState == 2 ? IoBusy : IoSuccess;
}

IoState Io::UnlockHandle(IoPathToken token, void* handle, const char** message) {
  return Checked(Dispatch().Unlock(token, handle, message));
}

IoState Io::RdErrQueue(IoPathToken token, void* handle, char* text, unsigned long& status,
                       const char** message, ModeA24 mode) {
  status = ModStatDone;
  return Checked(Dispatch().ErrorQueue(token, handle, status, text, message, mode));
}

IoState Io::QueryExpStat(IoPathToken token, void* handle, unsigned long expected,
                         unsigned long& status, const char** message, ModeA24 mode) {
  status = ModStatDone;
  int result = Dispatch().ExpectedStatus(token, handle, expected, status, message, mode);
  if (status == ModStatBusy) return IoBusy;
  return Checked(result);
}

IoState Io::RdDataOutReg(IoPathToken token, void* handle, unsigned long reg, void* data,
                         unsigned long count, unsigned long& status, const char** message,
                         ModeA24 mode) {
  status = ModStatDone;
  int result = Dispatch().RegisterAccess(token, handle, 1, reg, data, count, status, message, mode);
  if (status == ModStatBusy) return IoBusy;
  return Checked(result);
}

IoState Io::WrDataInReg(IoPathToken token, void* handle, unsigned long reg, void* data,
                        unsigned long count, unsigned long& status, const char** message,
                        ModeA24 mode) {
  status = ModStatDone;
  return Checked(
      Dispatch().RegisterAccess(token, handle, 0, reg, data, count, status, message, mode));
}

IoState Io::RdBlkData(IoPathToken token, void* handle, unsigned long& count, void* buffer,
                      unsigned long size, unsigned long& status, const char** message,
                      ModeA24 mode) {
  status = ModStatDone;
  return Checked(Dispatch().BlockRead(token, handle, count, buffer, size, status, message, mode));
}

IoState Io::WrCplxData(IoPathToken token, void* handle, unsigned long reg, unsigned long firstWord,
                       unsigned long secondWord, void* data, unsigned long count,
                       unsigned long& status, const char** message, ModeA24 mode) {
  status = ModStatDone;
  return Checked(Dispatch().ComplexWrite(token, handle, reg, firstWord, secondWord, data, count,
                                         status, message, mode));
}

IoState Io::RdModStat(IoPathToken token, void* handle, unsigned long& status, const char** message,
                      ModeA24 mode) {
  status = ModStatDone;
  return CheckedLenient(Dispatch().ModuleStatus(token, handle, status, message, mode));
}

IoState Io::RdModStat(IoPathToken token, void* handle, unsigned long& status, IoErrString& errors,
                      ModeA24 mode) {
  const char* message = nullptr;
  if (RdModStat(token, handle, status, &message, mode) == IoFailed)
    return ReportTransferFailure(errors, message);
  return IoSuccess;
}

IoState Io::RdFrameInfo(IoPathToken token, const char* frame, _INSTR_IN_FRAME* list, int maximum,
                        const char** message) {
  *message = nullptr;
  return CheckedLenient(Dispatch().FrameInfo(token, frame, maximum, list, message));
}

IoState Io::RdFrameInfo(IoPathToken token, const char* frame, _INSTR_IN_FRAME* list, int maximum,
                        IoErrString& errors) {
  const char* message = nullptr;
  const int result = Dispatch().FrameInfo(token, frame, maximum, list, &message);
  return Reported(result, message, errors);
}

IoState Io::RdInstrList(IoPathToken token, const char* pattern, char (*names)[30], int maximum,
                        int& count, const char** message) {
  *message = nullptr;
  return CheckedLenient(Dispatch().InstrumentList(token, pattern, maximum, names, count, message));
}

IoState Io::RdInstrList(IoPathToken token, SearchedInterfaces searched, char (*names)[30],
                        int maximum, int& count, const char** message) {
  return RdInstrList(token, ResourcePattern(searched), names, maximum, count, message);
}

IoState Io::RdInstrList(IoPathToken token, const char* pattern, char (*names)[30], int maximum,
                        int& count, IoErrString& errors) {
  const char* message = nullptr;
  const int result = Dispatch().InstrumentList(token, pattern, maximum, names, count, &message);
  return Reported(result, message, errors);
}

IoState Io::RdInstrList(IoPathToken token, SearchedInterfaces searched, char (*names)[30],
                        int maximum, int& count, IoErrString& errors) {
  return RdInstrList(token, ResourcePattern(searched), names, maximum, count, errors);
}

IoState Io::RdModuleInfo(IoPathToken token, void* handle, unsigned long& firstWord,
                         unsigned long& secondWord, const char** message) {
  *message = nullptr;
  if (Dispatch().ModuleInfo(token, handle, firstWord, secondWord, message) == 1) return IoFailed;
  return *message ? IoDoneWithNote : IoSuccess;
}

IoState Io::Wr16(IoPathToken token, void* handle, unsigned long reg, unsigned short value,
                 const char** message) {
  return Checked(Dispatch().Access16(token, handle, 0, reg, value, message));
}

IoState Io::Rd16(IoPathToken token, void* handle, unsigned long reg, unsigned short& value,
                 const char** message) {
  return Checked(Dispatch().Access16(token, handle, 1, reg, value, message));
}

IoState Io::Wr24(IoPathToken token, void* handle, unsigned long address, unsigned long value,
                 const char** message, ModeA24 mode) {
  return Checked(Dispatch().A24Access(token, handle, 0, address, value, message, mode));
}

IoState Io::Rd24(IoPathToken token, void* handle, unsigned long address, unsigned long& value,
                 const char** message, ModeA24 mode) {
  return Checked(Dispatch().A24Access(token, handle, 1, address, value, message, mode));
}
