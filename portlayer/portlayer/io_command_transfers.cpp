// io_command_transfers.cpp - data-out reads, command-answer-acknowledge, bus termination
#include "portlayer/io.h"

#include "retry_rules.h"
#include "threaded_io.h"

#include <cstdint>

namespace {

// Registers of a command exchange: the answer word and the acknowledge.
constexpr unsigned long kDataOutRegister = 272;
// Written by the last step of CommandAnswerAcknowledge, after the answer has been fetched.
constexpr unsigned long kAcknowledgeRegister = 32;
constexpr std::uint32_t kAcknowledge = 4;
constexpr unsigned long kBusTerminationRegister = 0;

// The command `value` into `reg`, then `answer()`, then the acknowledge; the smallest result,
// stopping at the first failure.
template <typename Answer>
IoState CommandAnswerAcknowledge(Io& io, IoPathToken token, void* handle, unsigned long reg,
                                 unsigned long value, unsigned long n, IoErrString& errors,
                                 ModeA24 mode, unsigned long seconds, OtherStatHandling other,
                                 Answer answer) {
  // The write takes an address, so the command needs a variable of its own. It is 32 bits wide;
  // where unsigned long has 64 bits, the upper half of value is dropped.
  std::uint32_t command = static_cast<std::uint32_t>(value);
  IoState result =
      io.WrDataInRegWithWait(token, handle, reg, &command, n, errors, mode, seconds, other);
  // Without a written command there is no answer to fetch, so neither the answer step nor the
  // acknowledge follows.
  if (result == IoFailed) return IoFailed;
  IoState step = answer();
  // A failed answer is not acknowledged.
  if (step == IoFailed) return IoFailed;
  // Keeps a note from an earlier step: if the command ends in IoDoneWithNote and the later steps
  // succeed, the note is still the result.
  result = Worse(result, step);
  std::uint32_t acknowledge = kAcknowledge;
  step = io.WrDataInRegWithWait(token, handle, kAcknowledgeRegister, &acknowledge, 1, errors, mode,
                                seconds, other);
  return Worse(result, step);
}

}  // namespace

// Calls the transport directly instead of going through an EW method, and so judges the status
// itself: done and busy are left to RepeatUntilDone, other fails, and error leads to a read of the
// error queue.
IoState Io::RdDataOutRegWithWait(IoPathToken token, void* handle, unsigned long reg, void* data,
                                 unsigned long count, IoErrString& errors, ModeA24 mode,
                                 unsigned long seconds) {
  // Declared outside the lambda so that a note from the error queue in one run is not lost when a
  // later run succeeds.
  IoState worst = IoSuccess;
  return RepeatUntilDone(*this, errors, seconds, false, [&](unsigned long& status) {
    // Set anew in each run, so that a status from the run before is not taken for the present one.
    status = ModStatDone;
    const char* message = nullptr;
    // The transport's result is tested before status, because a refused call need not have set
    // status at all.
    if (Dispatch().RegisterAccess(token, handle, 1, reg, data, count, status, &message, mode) != 0)
      return ReportTransferFailure(errors, message);
    if (status == ModStatOther) return ReportUnexpectedStatus(*this, errors, status);
    if (status == ModStatError) {
      IoState queue = RdErrQueue(token, handle, errors, mode);
      worst = Worse(worst, queue);
      // If the queue could be read, the run ends with worst while status still holds ModStatError,
      // so RepeatUntilDone gets both.
      if (queue == IoFailed) return ReportUnexpectedStatus(*this, errors, status);
    }
    return worst;
  });
}

IoState Io::RdCplxDataWithWait(IoPathToken token, void* handle, unsigned long reg,
                               unsigned long value, unsigned long& count, void* buffer,
                               unsigned long n, IoErrString& errors, ModeA24 mode,
                               unsigned long seconds, OtherStatHandling other) {
  return CommandAnswerAcknowledge(
      *this, token, handle, reg, value, n, errors, mode, seconds, other, [&] {
        return RdBlkDataWithWait(token, handle, count, buffer, 1, errors, mode, seconds, other);
      });
}

IoState Io::RdSimpleDataWithWait(IoPathToken token, void* handle, unsigned long reg,
                                 unsigned long value, void* data, unsigned long n,
                                 IoErrString& errors, ModeA24 mode, unsigned long seconds,
                                 OtherStatHandling other) {
  return CommandAnswerAcknowledge(*this, token, handle, reg, value, n, errors, mode, seconds, other,
                                  [&] {
                                    // The read takes no OtherStatHandling, so the caller's choice
                                    // governs the command and the acknowledge but not this step.
                                    return RdDataOutRegWithWait(token, handle, kDataOutRegister,
                                                                data, 1, errors, mode, seconds);
                                  });
}

IoState Io::SetBusTermination(IoPathToken token, void* handle, unsigned long on,
                              IoErrString& errors, ModeA24 mode, unsigned long seconds) {
  // Any nonzero on is written as 1.
  std::uint32_t word = on ? 1 : 0;
  return RepeatUntilDone(*this, errors, seconds, false, [&](unsigned long& status) {
    IoState result = WrDataInRegEW(token, handle, kBusTerminationRegister, &word, 0, status, errors,
                                   mode, OtherStatIsError);
    // Busy is left to RepeatUntilDone. A status other than done or busy fails the call even when
    // the write itself did not.
    if (result != IoFailed && status != ModStatDone && status != ModStatBusy)
      return ReportUnexpectedStatus(*this, errors, status);
    return result;
  });
}
