// moduleio.cpp - module access: handles, locks and the transfers with their answer handling
#include "hwengine/moduleio/moduleio.h"

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/conditionreport.h"
#include "basetypes/dataitem.h"
#include "hwengine/descriptions/instrument.h"
#include "core/objectmodel/registerword.h"
#include "portlayer/io.h"
#include "portlayer/io_err_string.h"

#include <cstdint>

namespace {

// Time-out the I/O layer uses for the bus termination writes.
constexpr unsigned long kBusTerminationSeconds = 5;
// Records of the frame table handed to the I/O layer.
constexpr int kFrameRecords = 100;

void ReportAccessError(ConditionList& conditions, const Instrument& instrument,
                       const char* message) {
  Report(conditions, 2, "FW_MOD_IO_WEXL_ERROR", instrument.GetName(), message ? message : "");
}

// Answer handling D: anything but success is an access error.
ExState SingleAnswer(bool failed, Instrument& instrument, const char* message,
                     ConditionList& conditions) {
  if (!failed) return 0;
  ReportAccessError(conditions, instrument, message);
  return 2;
}

}  // namespace

void ReportIoErrors(IoErrString& errors, ConditionList& conditions, const Instrument& instrument) {
  errors.StartExtraction();
  while (const char* token = errors.GetToken()) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken(token);
    loader.ConditionArgument(instrument.GetName());
    while (const char* argument = errors.GetNextArgument())
      loader.ConditionArgument(argument);
    loader.ConditionDone();
  }
}

ExState IoStateToExState(IoState state) {
  switch (state) {
    case IoSuccess:
    case IoBusy:
      return 0;
    case IoDoneWithNote:
      return 1;
    default:
      return 2;
  }
}

ModuleIo::ModuleIo() : io_(std::make_unique<Io>()) {
  libLoaded_ = io_->LibLoadSuccessful();
  if (libLoaded_) io_->SetIoMode(FwIoReturnAtOnce);
}

ModuleIo::~ModuleIo() = default;

void ModuleIo::SetIoMode(FwIoMode mode) {
  io_->SetIoMode(mode);
}

FwIoMode ModuleIo::GetIoMode() const {
  return io_->GetIoMode();
}

void ModuleIo::SetTimeOutEnabled(unsigned long enabled) {
  io_->SetTimeOutEnabled(enabled);
}

unsigned long ModuleIo::GetTimeOutEnabled() const {
  return io_->GetTimeOutEnabled();
}

ExState ModuleIo::Open(Instrument& instrument, ConditionList& conditions) {
  if (instrument.GetHandle()) return 0;
  void* handle = nullptr;
  ModeA24 mode = instrument.GetAccessMode();
  const char* message = nullptr;
  IoState state = io_->OpenHandle(instrument.GetIoPathToken(), handle,
                                  instrument.GetInterface().c_str(),
                                  static_cast<unsigned long>(instrument.GetLogicalAddress()), mode,
                                  &message);
  if (state != IoSuccess) return SingleAnswer(true, instrument, message, conditions);
  if (mode != instrument.GetAccessMode()) instrument.SetAccessMode(mode, 0);
  if (handle) instrument.SetHandle(handle);
  return 0;
}

ExState ModuleIo::Lock(Instrument& instrument, ConditionList& conditions,
                       unsigned long waitSeconds) {
  if (instrument.IsLocked()) return 0;
  const char* message = nullptr;
  IoState state = io_->LockHandle(instrument.GetIoPathToken(), instrument.GetHandle(), &message);
  if (state == IoBusy)
    state = io_->LockHandleWithWait(instrument.GetIoPathToken(), instrument.GetHandle(), &message,
                                    waitSeconds);
  if (state == IoFailed) return SingleAnswer(true, instrument, message, conditions);
  if (state == IoBusy) {
    ReportAccessError(conditions, instrument, "Locking failed / Module BUSY");
    return 1;
  }
  instrument.SetLocked(1);
  return 0;
}

ExState ModuleIo::OpenAndLock(Instrument& instrument, ConditionList& conditions,
                              unsigned long waitSeconds) {
  if (ExState result = Open(instrument, conditions)) return result;
  return Lock(instrument, conditions, waitSeconds);
}

ExState ModuleIo::Unlock(Instrument& instrument, ConditionList& conditions) {
  ExState result = 0;
  if (instrument.GetHandle() && instrument.IsLocked()) {
    const char* message = nullptr;
    if (io_->UnlockHandle(instrument.GetIoPathToken(), instrument.GetHandle(), &message) !=
        IoSuccess) {
      result = Report(conditions, 2, "FW_IO_WEXL_ERROR", message ? message : "");
    }
  }
  instrument.SetLocked(0);
  return result;
}

ExState ModuleIo::Close(Instrument& instrument, ConditionList& conditions) {
  if (!instrument.GetHandle()) return 0;
  ExState result = instrument.IsLocked() ? Unlock(instrument, conditions) : 0;
  void* handle = instrument.GetHandle();
  const char* message = nullptr;
  if (io_->CloseHandle(instrument.GetIoPathToken(), handle, &message) != IoSuccess)
    result = SingleAnswer(true, instrument, message, conditions);
  instrument.CloseHandle();
  return result;
}

void ModuleIo::CloseQuietly(Instrument& instrument) {
  ConditionList ignored;
  Close(instrument, ignored);
}

ExState ModuleIo::Prepare(Instrument& instrument, ConditionList& conditions) {
  return OpenAndLock(instrument, conditions, kLockWaitSeconds);
}

ExState ModuleIo::Answer(IoState state, Instrument& instrument, IoErrString& errors,
                         ConditionList& conditions) {
  if (state == IoSuccess) return 0;
  ReportIoErrors(errors, conditions, instrument);
  return IoStateToExState(state);
}

ExState ModuleIo::AnswerWithStatus(IoState state, Instrument& instrument, IoErrString& errors,
                                   ConditionList& conditions) {
  if (state == IoSuccess || state == IoBusy) return 0;
  ReportIoErrors(errors, conditions, instrument);
  return IoStateToExState(state);
}

// Opens and locks, then makes one transfer into a condition collector, transfer(errors),
// answered A, or B where busy is done.
template <class Transfer>
ExState ModuleIo::WithErrors(Instrument& instrument, ConditionList& conditions, bool busyIsDone,
                             Transfer transfer) {
  if (ExState result = Prepare(instrument, conditions)) return result;
  IoErrString errors(kErrorTextCapacity);
  const IoState state = transfer(errors);
  return busyIsDone ? AnswerWithStatus(state, instrument, errors, conditions)
                    : Answer(state, instrument, errors, conditions);
}

ExState ModuleIo::WrDataInRegWithWait(Instrument& instrument, unsigned long reg,
                                      const DataItem& value, unsigned long mode,
                                      ConditionList& conditions, unsigned long seconds) {
  std::uint32_t word = 0;
  if (ExState refused = RegisterWordOf(value, word, instrument, conditions)) return refused;
  return WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
    return io_->WrDataInRegWithWait(instrument.GetIoPathToken(), instrument.GetHandle(), reg,
                                    &word, mode, errors, instrument.GetAccessMode(), seconds,
                                    OtherStatIsError);
  });
}

ExState ModuleIo::RdDataOutRegWithWait(Instrument& instrument, unsigned long reg, DataItem& value,
                                       unsigned long mode, ConditionList& conditions,
                                       unsigned long seconds) {
  std::uint32_t word = 0;
  if (ExState result = WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
        return io_->RdDataOutRegWithWait(instrument.GetIoPathToken(), instrument.GetHandle(), reg,
                                         &word, mode, errors, instrument.GetAccessMode(), seconds);
      }))
    return result;
  return StoreRegisterWord(word, value, instrument, conditions);
}

ExState ModuleIo::RdSimpleDataWithWait(Instrument& instrument, unsigned long command,
                                       unsigned long reg, DataItem& value, unsigned long mode,
                                       ConditionList& conditions, unsigned long seconds) {
  std::uint32_t word = 0;
  if (ExState result = WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
        return io_->RdSimpleDataWithWait(instrument.GetIoPathToken(), instrument.GetHandle(),
                                         command, reg, &word, mode, errors,
                                         instrument.GetAccessMode(), seconds, OtherStatIsError);
      }))
    return result;
  return StoreRegisterWord(word, value, instrument, conditions);
}

ExState ModuleIo::WrCplxDataWithWait(Instrument& instrument, unsigned long command,
                                     unsigned long reg, unsigned long length, void* data,
                                     unsigned long mode, ConditionList& conditions,
                                     unsigned long seconds) {
  return WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
    return io_->WrCplxDataWithWait(instrument.GetIoPathToken(), instrument.GetHandle(), command,
                                   reg, length, data, mode, errors, instrument.GetAccessMode(),
                                   seconds, OtherStatIsError);
  });
}

ExState ModuleIo::RdCplxDataWithWait(Instrument& instrument, unsigned long command,
                                     unsigned long reg, unsigned long& length, void* buffer,
                                     unsigned long mode, ConditionList& conditions,
                                     unsigned long seconds) {
  return WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
    return io_->RdCplxDataWithWait(instrument.GetIoPathToken(), instrument.GetHandle(), command,
                                   reg, length, buffer, mode, errors, instrument.GetAccessMode(),
                                   seconds, OtherStatIsError);
  });
}

ExState ModuleIo::RdBlkDataWithWait(Instrument& instrument, unsigned long& length, void* buffer,
                                    unsigned long mode, ConditionList& conditions,
                                    unsigned long seconds) {
  return WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
    return io_->RdBlkDataWithWait(instrument.GetIoPathToken(), instrument.GetHandle(), length,
                                  buffer, mode, errors, instrument.GetAccessMode(), seconds,
                                  OtherStatIsError);
  });
}

ExState ModuleIo::WaitForExpStatWithWait(Instrument& instrument, unsigned long expected,
                                         unsigned long mode, ConditionList& conditions,
                                         unsigned long seconds) {
  return WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
    return io_->WaitForExpStatWithWait(instrument.GetIoPathToken(), instrument.GetHandle(),
                                       expected, errors, instrument.GetAccessMode(), seconds,
                                       static_cast<OtherStatHandling>(mode));
  });
}

ExState ModuleIo::WrDataInRegWithError(Instrument& instrument, unsigned long reg,
                                       const DataItem& value, unsigned long mode,
                                       unsigned long& status, OtherStatHandling handling,
                                       ConditionList& conditions) {
  std::uint32_t word = 0;
  if (ExState refused = RegisterWordOf(value, word, instrument, conditions)) return refused;
  return WithErrors(instrument, conditions, true, [&](IoErrString& errors) {
    return io_->WrDataInRegWithError(instrument.GetIoPathToken(), instrument.GetHandle(), reg,
                                     &word, mode, status, handling, errors,
                                     instrument.GetAccessMode());
  });
}

ExState ModuleIo::WrCplxDataWithError(Instrument& instrument, unsigned long command,
                                      unsigned long reg, unsigned long length, void* data,
                                      unsigned long mode, unsigned long& status,
                                      OtherStatHandling handling, ConditionList& conditions) {
  return WithErrors(instrument, conditions, true, [&](IoErrString& errors) {
    return io_->WrCplxDataWithError(instrument.GetIoPathToken(), instrument.GetHandle(), command,
                                    reg, length, data, mode, status, handling, errors,
                                    instrument.GetAccessMode());
  });
}

ExState ModuleIo::RdBlkDataWithError(Instrument& instrument, unsigned long& length, void* buffer,
                                     unsigned long mode, unsigned long& status,
                                     OtherStatHandling handling, ConditionList& conditions) {
  return WithErrors(instrument, conditions, true, [&](IoErrString& errors) {
    return io_->RdBlkDataWithError(instrument.GetIoPathToken(), instrument.GetHandle(), length,
                                   buffer, mode, status, handling, errors,
                                   instrument.GetAccessMode());
  });
}

ExState ModuleIo::WaitForExpStatWithError(Instrument& instrument, unsigned long expected,
                                          unsigned long& status, OtherStatHandling handling,
                                          ConditionList& conditions) {
  return WithErrors(instrument, conditions, true, [&](IoErrString& errors) {
    return io_->WaitForExpStatWithError(instrument.GetIoPathToken(), instrument.GetHandle(),
                                        expected, status, handling, errors,
                                        instrument.GetAccessMode());
  });
}

ExState ModuleIo::RdDataOutReg(Instrument& instrument, unsigned long reg, DataItem& value,
                               unsigned long mode, unsigned long& status,
                               ConditionList& conditions) {
  status = ModStatDone;
  if (ExState result = Prepare(instrument, conditions)) return result;
  std::uint32_t word = 0;
  const char* message = nullptr;
  IoState state = io_->RdDataOutReg(instrument.GetIoPathToken(), instrument.GetHandle(), reg,
                                    &word, mode, status, &message, instrument.GetAccessMode());
  if (state == IoFailed) return SingleAnswer(true, instrument, message, conditions);
  if (state == IoDoneWithNote) return 1;
  return StoreRegisterWord(word, value, instrument, conditions);
}

ExState ModuleIo::RdModStat(Instrument& instrument, unsigned long& status,
                            ConditionList& conditions) {
  if (ExState result = Prepare(instrument, conditions)) return result;
  const char* message = nullptr;
  IoState state = io_->RdModStat(instrument.GetIoPathToken(), instrument.GetHandle(), status,
                                 &message, instrument.GetAccessMode());
  return SingleAnswer(state == IoFailed, instrument, message, conditions);
}

ExState ModuleIo::RdErrQueue(Instrument& instrument, Dstring& text, ConditionList& conditions) {
  if (ExState result = Prepare(instrument, conditions)) return result;
  std::unique_ptr<char[]> buffer(new char[Io::kErrorQueueBytes]());
  unsigned long status = ModStatDone;
  const char* message = nullptr;
  IoState state = io_->RdErrQueue(instrument.GetIoPathToken(), instrument.GetHandle(),
                                  buffer.get(), status, &message, instrument.GetAccessMode());
  buffer[Io::kErrorQueueBytes - 1] = '\0';
  if (state != IoSuccess) return SingleAnswer(true, instrument, message, conditions);
  text = buffer.get();
  return 0;
}

// Opens and locks, then makes one transfer that answers a single message: anything but success
// is an access error.
template <class Transfer>
ExState ModuleIo::WithMessage(Instrument& instrument, ConditionList& conditions,
                              Transfer transfer) {
  if (ExState result = Prepare(instrument, conditions)) return result;
  const char* message = nullptr;
  const IoState state = transfer(&message);
  return SingleAnswer(state != IoSuccess, instrument, message, conditions);
}

ExState ModuleIo::Wr16(Instrument& instrument, unsigned long reg, unsigned short value,
                       ConditionList& conditions) {
  return WithMessage(instrument, conditions, [&](const char** message) {
    return io_->Wr16(instrument.GetIoPathToken(), instrument.GetHandle(), reg, value, message);
  });
}

ExState ModuleIo::Rd16(Instrument& instrument, unsigned long reg, unsigned short& value,
                       ConditionList& conditions) {
  return WithMessage(instrument, conditions, [&](const char** message) {
    return io_->Rd16(instrument.GetIoPathToken(), instrument.GetHandle(), reg, value, message);
  });
}

ExState ModuleIo::Rd24(Instrument& instrument, unsigned long address, unsigned long& value,
                       ConditionList& conditions) {
  return WithMessage(instrument, conditions, [&](const char** message) {
    return io_->Rd24(instrument.GetIoPathToken(), instrument.GetHandle(), address, value, message,
                     instrument.GetAccessMode());
  });
}

ExState ModuleIo::SetBusTermination(Instrument& instrument, unsigned long on,
                                    ConditionList& conditions) {
  return WithErrors(instrument, conditions, false, [&](IoErrString& errors) {
    return io_->SetBusTermination(instrument.GetIoPathToken(), instrument.GetHandle(), on, errors,
                                  instrument.GetAccessMode(), kBusTerminationSeconds);
  });
}

ExState ModuleIo::RdFrameInfo(Instrument& instrument, std::vector<_INSTR_IN_FRAME>& frame,
                              ConditionList& conditions) {
  frame.clear();
  std::vector<_INSTR_IN_FRAME> records(kFrameRecords, _INSTR_IN_FRAME{});
  IoErrString errors(kErrorTextCapacity);
  IoState state = io_->RdFrameInfo(instrument.GetIoPathToken(), instrument.GetInterface().c_str(),
                                   records.data(), kFrameRecords, errors);
  ExState result = Answer(state, instrument, errors, conditions);
  if (state == IoFailed) return result;
  for (const _INSTR_IN_FRAME& record : records)
    if (record.ModelCode != 0) frame.push_back(record);
  return result;
}

ExState ModuleIo::RdModuleInfo(Instrument& instrument, unsigned long& manufacturer,
                               unsigned long& model, ConditionList& conditions) {
  ExState result = Prepare(instrument, conditions);
  unsigned first = 0;
  unsigned second = 0;
  instrument.GetModuleInfo(first, second);
  if (result == 0 && first == Instrument::kModuleInfoUnread) {
    unsigned long readFirst = 0;
    unsigned long readSecond = 0;
    const char* message = nullptr;
    IoState state = io_->RdModuleInfo(instrument.GetIoPathToken(), instrument.GetHandle(),
                                      readFirst, readSecond, &message);
    if (state == IoFailed || state == IoDoneWithNote) {
      ReportAccessError(conditions, instrument, message);
      result = state == IoFailed ? 2 : 1;
    }
    if (state != IoFailed) {
      instrument.SetModuleInfo(static_cast<unsigned>(readFirst),
                               static_cast<unsigned>(readSecond));
      instrument.GetModuleInfo(first, second);
    }
  }
  manufacturer = first;
  model = second;
  return result;
}

ExState ModuleIo::CheckModule(Instrument& instrument, unsigned long expected,
                              ConditionList& conditions) {
  if (ExState result = Prepare(instrument, conditions)) return result;
  IoErrString errors(kErrorTextCapacity);
  unsigned long status = ModStatDone;
  IoState state = io_->WaitForExpStatWithWaitS(instrument.GetIoPathToken(),
                                               instrument.GetHandle(), expected, status, errors,
                                               instrument.GetAccessMode(), kLockWaitSeconds,
                                               OtherStatIsError);
  ExState result = 0;
  if (state == IoFailed) {
    return Report(conditions, 2, "FW_MOD_BOOT_ERROR", errors.text());
  }
  if (state == IoDoneWithNote) {
    result = Report(conditions, 2, "FW_MOD_BOOT_ERROR", "<Check Module> Module was in Error State");
  }
  if (status == ModStatBusy || status == ModStatOther) {
    result = Report(conditions, 2, "FW_MOD_BOOT_ERROR", "<Check Module> module in busy state");
  }
  return result;
}
