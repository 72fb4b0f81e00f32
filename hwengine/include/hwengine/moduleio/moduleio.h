// moduleio.h - the firmware core's one way to a module: open, lock and transfer through Io
#pragma once

#include "basetypes/exstate.h"
#include "portlayer/io_types.h"

#include <memory>
#include <vector>

class ConditionList;
class DataItem;
class Dstring;
class Instrument;
class Io;
class IoErrString;

// Wraps every register, block and status transfer of the I/O layer. Before a transfer it
// opens the instrument's handle and locks the module (waiting up to 90 s while another
// client holds it); the I/O layer's condition lines become conditions whose first argument
// is the instrument name; the IoState becomes an ExState (0 done, 1 done with a remark,
// 2 failed). Locks stay until Unlock (the end of a transaction); handles stay open.
//
//   ModuleIo& io = *driver.GetModuleIo();
//   unsigned long status = 0;
//   ExState r = io.WrDataInRegWithError(instrument, 127, DataItem(3ul), 0, status,
//                                       OtherStatAccepted, conditions);
//
// The `mode` argument of the transfers is the access word handed to the I/O layer (the
// count of register and complex transfers, the size word of block reads, the status
// handling of WaitForExpStatWithWait). Buffers of block reads must hold kBlockBytes.
// A value item written to a register must hold an int, uint or float (the float's bit
// pattern is written); read words go into int, uint or float items the same way.
class ModuleIo {
public:
  static constexpr unsigned long kLockWaitSeconds = 90;
  // The largest block a module answers or takes in one transfer.
  static constexpr unsigned long kBlockBytes = 61440;
  static constexpr int kErrorTextCapacity = 0x10000;

  ModuleIo();
  ~ModuleIo();
  ModuleIo(const ModuleIo&) = delete;
  ModuleIo& operator=(const ModuleIo&) = delete;

  // The transport's load state when the Io was made (3 ready, 4 offline stub, 0 none).
  int GetLibLoaded() const { return libLoaded_; }
  void SetIoMode(FwIoMode mode);
  FwIoMode GetIoMode() const;
  void SetTimeOutEnabled(unsigned long enabled);
  unsigned long GetTimeOutEnabled() const;

  // Handles and locks.
  ExState Open(Instrument& instrument, ConditionList& conditions);
  // 1 when the module stayed busy for the whole wait (it is then not locked).
  ExState Lock(Instrument& instrument, ConditionList& conditions, unsigned long waitSeconds);
  ExState OpenAndLock(Instrument& instrument, ConditionList& conditions,
                      unsigned long waitSeconds);
  ExState Unlock(Instrument& instrument, ConditionList& conditions);
  ExState Close(Instrument& instrument, ConditionList& conditions);
  void CloseQuietly(Instrument& instrument);

  // Transfers that wait while the module is busy.
  ExState WrDataInRegWithWait(Instrument& instrument, unsigned long reg, const DataItem& value,
                              unsigned long mode, ConditionList& conditions,
                              unsigned long seconds);
  ExState RdDataOutRegWithWait(Instrument& instrument, unsigned long reg, DataItem& value,
                               unsigned long mode, ConditionList& conditions,
                               unsigned long seconds);
  ExState RdSimpleDataWithWait(Instrument& instrument, unsigned long command, unsigned long reg,
                               DataItem& value, unsigned long mode, ConditionList& conditions,
                               unsigned long seconds);
  ExState WrCplxDataWithWait(Instrument& instrument, unsigned long command, unsigned long reg,
                             unsigned long length, void* data, unsigned long mode,
                             ConditionList& conditions, unsigned long seconds);
  ExState RdCplxDataWithWait(Instrument& instrument, unsigned long command, unsigned long reg,
                             unsigned long& length, void* buffer, unsigned long mode,
                             ConditionList& conditions, unsigned long seconds);
  ExState RdBlkDataWithWait(Instrument& instrument, unsigned long& length, void* buffer,
                            unsigned long mode, ConditionList& conditions,
                            unsigned long seconds);
  ExState WaitForExpStatWithWait(Instrument& instrument, unsigned long expected,
                                 unsigned long mode, ConditionList& conditions,
                                 unsigned long seconds);

  // Transfers that report the module status (1: ready); a busy answer gives 0 without a
  // condition, so that the caller can ask again.
  ExState WrDataInRegWithError(Instrument& instrument, unsigned long reg, const DataItem& value,
                               unsigned long mode, unsigned long& status,
                               OtherStatHandling handling, ConditionList& conditions);
  ExState WrCplxDataWithError(Instrument& instrument, unsigned long command, unsigned long reg,
                              unsigned long length, void* data, unsigned long mode,
                              unsigned long& status, OtherStatHandling handling,
                              ConditionList& conditions);
  ExState RdBlkDataWithError(Instrument& instrument, unsigned long& length, void* buffer,
                             unsigned long mode, unsigned long& status,
                             OtherStatHandling handling, ConditionList& conditions);
  ExState WaitForExpStatWithError(Instrument& instrument, unsigned long expected,
                                  unsigned long& status, OtherStatHandling handling,
                                  ConditionList& conditions);

  // Single transfers.
  ExState RdDataOutReg(Instrument& instrument, unsigned long reg, DataItem& value,
                       unsigned long mode, unsigned long& status, ConditionList& conditions);
  ExState RdModStat(Instrument& instrument, unsigned long& status, ConditionList& conditions);
  ExState RdErrQueue(Instrument& instrument, Dstring& text, ConditionList& conditions);
  ExState Wr16(Instrument& instrument, unsigned long reg, unsigned short value,
               ConditionList& conditions);
  ExState Rd16(Instrument& instrument, unsigned long reg, unsigned short& value,
               ConditionList& conditions);
  ExState Rd24(Instrument& instrument, unsigned long address, unsigned long& value,
               ConditionList& conditions);
  ExState SetBusTermination(Instrument& instrument, unsigned long on, ConditionList& conditions);

  // The instruments of the instrument's frame (records with a model code), read without
  // opening or locking anything.
  ExState RdFrameInfo(Instrument& instrument, std::vector<_INSTR_IN_FRAME>& frame,
                      ConditionList& conditions);
  // Manufacturer and model code, read from the module only while the record still holds the
  // manufacturer 4095.
  ExState RdModuleInfo(Instrument& instrument, unsigned long& manufacturer,
                       unsigned long& model, ConditionList& conditions);
  // Waits for the expected status after a module reset; a module in error or busy fails.
  ExState CheckModule(Instrument& instrument, unsigned long expected, ConditionList& conditions);

private:
  // Opens and locks with the usual wait; the transfer's condition collector.
  ExState Prepare(Instrument& instrument, ConditionList& conditions);
  // Answer handling A: conditions from the collected lines, the state mapped.
  ExState Answer(IoState state, Instrument& instrument, IoErrString& errors,
                 ConditionList& conditions);
  // Opens and locks, then answers transfer(errors) by handling A, or B with `busyIsDone`.
  template <class Transfer>
  ExState WithErrors(Instrument& instrument, ConditionList& conditions, bool busyIsDone,
                     Transfer transfer);
  // Opens and locks, then answers the single message of transfer(&message) (handling D).
  template <class Transfer>
  ExState WithMessage(Instrument& instrument, ConditionList& conditions, Transfer transfer);
  // Answer handling B: busy is not an error.
  ExState AnswerWithStatus(IoState state, Instrument& instrument, IoErrString& errors,
                           ConditionList& conditions);

  int libLoaded_;
  std::unique_ptr<Io> io_;
};

// The I/O layer's condition lines as conditions: each line's token, the instrument name,
// then the line's arguments.
void ReportIoErrors(IoErrString& errors, ConditionList& conditions, const Instrument& instrument);
// 3 and 2 give 0, 1 gives 1, anything else 2.
ExState IoStateToExState(IoState state);
