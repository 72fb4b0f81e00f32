// messageexchange.cpp - the table-driven message exchange control that detects the protocol errors
#include "messageexchange.h"

#include "inputchannel.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkside.h"
#include "linkstatus.h"
#include "outputring.h"
#include "sessions.h"

namespace lanlink {

namespace {

enum class Action : std::uint8_t {
  kNothing, kTo, kUnterminated, kInterrupted, kInterruptedWithToken, kEndWithInputCheck, kReadRequest, kIdleCheck,
  kWriterBlockedCheck, kReaderBlockedCheck, kLeaveDeadlock, kKeep5, kKeep5To,
};

// The state counts only for actions that move to one; in the other cells its 0 is a filler, not
// state 0.
struct Cell {
  Action action;
  std::uint8_t state;
};

constexpr Cell kNo{Action::kNothing, 0};
constexpr Cell To(std::uint8_t state) { return {Action::kTo, state}; }
constexpr Cell kUnterm{Action::kUnterminated, 0};
constexpr Cell kIntTok{Action::kInterruptedWithToken, 0};
constexpr Cell EndCheck(std::uint8_t state) { return {Action::kEndWithInputCheck, state}; }
constexpr Cell ReadRequest(std::uint8_t state) { return {Action::kReadRequest, state}; }

constexpr std::uint16_t kStateCount = 10;

// Rows: states 0 to 9; columns: events 0 to 7.
constexpr Cell kTable[kStateCount][kEventCount] = {
    {To(1), kNo, kNo, kNo, kNo, kUnterm, kNo, kNo},
    {kNo, kNo, To(3), {Action::kIdleCheck, 0}, kNo, ReadRequest(2), kNo, kNo},
    {kUnterm, kUnterm, To(4), kNo, kNo, kNo, kNo, kNo},
    {kNo, kNo, kNo, EndCheck(6), {Action::kWriterBlockedCheck, 0}, ReadRequest(4), kNo,
     {Action::kReaderBlockedCheck, 0}},
    {kIntTok, kUnterm, kNo, EndCheck(6), kNo, kNo, To(5), kNo},
    {kIntTok, kUnterm, kNo, EndCheck(7), kNo, kNo, kNo, kNo},
    {kIntTok, kNo, kNo, kNo, kNo, kNo, To(7), kNo},
    {{Action::kKeep5To, 1}, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
    {kNo, kNo, kNo, {Action::kKeep5, 0}, kNo, kNo, {Action::kLeaveDeadlock, 0}, kNo},
    {kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
};

// The states that code outside the table sets by name; the table itself uses plain numbers.
constexpr std::uint8_t kStateUnterminated = 7;
constexpr std::uint8_t kStateDeadlock = 8;
constexpr std::uint8_t kStateReading = 1;

// The output is dropped and the reader discards until the device side takes it back.
void DropOutput(const LinkSide& side) {
  DiscardOutput(side);
  side.device->readerState = kReaderDiscard;
  side.device->recordKind = kKindBetween;
}

// Sets the condition and the state, drops the output and tells the instrument.
int EnterCondition(const LinkSide& side, std::uint8_t pending, std::uint16_t state, int slot, int result) {
  // The notification comes last, when the record already holds the new condition and state.
  side.device->pendingCondition = pending;
  side.device->exchangeState = state;
  DropOutput(side);
  Notify(side, slot);
  return result;
}

// The token replaces the pending input, so the device side meets it at its next read. The
// condition then stays until AcknowledgeCondition clears it.
int Unterminated(const LinkSide& side) {
  InjectToken(side.device, kLexUnterminated, side.session);
  return EnterCondition(side, kPendingUnterminated, kStateUnterminated, kUnterminated, kResultUnterminated);
}

// Shares kPendingUnterminated with Unterminated, so SettleCondition and AcknowledgeCondition treat
// both alike; only the state, the notification and the result tell them apart.
int Interrupted(const LinkSide& side) {
  side.device->keptEvent = kEventReadStarts;
  return EnterCondition(side, kPendingUnterminated, kStateReading, kInterrupted, kResultInterrupted);
}

// No token is put in: the pending input stays for the device side to read.
int Deadlock(const LinkSide& side) {
  return EnterCondition(side, kPendingDeadlock, kStateDeadlock, kDeadlock, kResultDeadlock);
}

// Pending input leads to state 1. Without any, a kept event leads to state 0 and no kept event to
// state 7. The deadlock result is returned although the condition is now over, so the caller still
// learns of it.
int LeaveDeadlock(DeviceRecord* device) {
  device->readerState = kReaderIdle;
  device->recordKind = kKindBetween;
  device->pendingCondition = kPendingNone;
  if (InputPending(device))
    device->exchangeState = kStateReading;
  else
    device->exchangeState = device->keptEvent != kNoKeptEvent ? 0 : kStateUnterminated;
  return kResultDeadlock;
}

int Run(const LinkSide& side, Cell cell) {
  DeviceRecord* device = side.device;
  // False while a condition is pending, because an injected token itself counts as pending input
  // and would otherwise look like a new message from a client.
  const bool inputWaiting = device->pendingCondition == kPendingNone && InputPending(device);
  switch (cell.action) {
    case Action::kTo:
      device->exchangeState = cell.state;
      return kLinkOk;
    case Action::kUnterminated:
      return Unterminated(side);
    case Action::kInterrupted:
      return Interrupted(side);
    case Action::kInterruptedWithToken:
      InjectToken(device, kLexInterrupted, side.session);
      return Interrupted(side);
    case Action::kEndWithInputCheck:
      if (inputWaiting) return Interrupted(side);
      device->exchangeState = cell.state;
      return kLinkOk;
    case Action::kReadRequest:
      // A device side asleep on empty input has nothing to answer, so the read request is reported
      // as unterminated instead of moving the state.
      if (DeviceWaitsForInput(device)) return Unterminated(side);
      device->exchangeState = cell.state;
      return kLinkOk;
    case Action::kIdleCheck:
      if (!inputWaiting) device->exchangeState = 0;
      return kLinkOk;
    case Action::kWriterBlockedCheck:
      // Each blocked check looks at the other side's wait: here a client that waits for input
      // room, below a device side that waits for output room. One blocked side alone is no
      // deadlock.
      return (device->clientWaitFlags & kWaitInputRoom) != 0 ? Deadlock(side) : kLinkOk;
    case Action::kReaderBlockedCheck:
      return device->deviceWaitsForOutputRoom != 0 ? Deadlock(side) : kLinkOk;
    case Action::kLeaveDeadlock:
      return LeaveDeadlock(device);
    case Action::kKeep5To:
      device->exchangeState = cell.state;
      // Falls through so that the move to the new state also keeps the event.
      [[fallthrough]];
    case Action::kKeep5:
      device->keptEvent = kEventReadStarts;
      return kLinkOk;
    case Action::kNothing:
      return kLinkOk;
  }
  return kLinkOk;
}

}  // namespace

// RefillReadSide raises both flags, but a client's WakeInputReader clears only the one of the
// buffer it filled. One cleared flag therefore means that input is on its way.
bool DeviceWaitsForInput(const DeviceRecord* device) {
  const InputDescriptor* read = ReadSide(device);
  const InputDescriptor* fill = FillSide(device);
  return read != nullptr && fill != nullptr && read->readerWaiting != 0 && fill->readerWaiting != 0;
}

// Looks at both buffers, as items the device side has not swapped in yet are pending too.
bool InputPending(const DeviceRecord* device) {
  const InputDescriptor* fill = FillSide(device);
  return device->itemsLeft > 0 || (fill != nullptr && fill->freeItems != device->inputCapacity);
}

// The caller holds the handle mutex. Example: event 3 in state 3 finds EndCheck(6), which reports
// an interruption if input waits and moves to state 6 otherwise. An event or state beyond the
// table does nothing and returns kLinkOk.
int RaiseEvent(const LinkSide& side, unsigned event) {
  const std::uint16_t state = side.device->exchangeState;
  if (event >= kEventCount || state >= kStateCount) return kLinkOk;
  return Run(side, kTable[state][event]);
}

// A failed lock's status and the event's result share the return value; in the first case the
// event was not raised.
int RaiseEventLocked(DeviceRecord* device, unsigned event) {
  const int locked = LockMutexId(device->handleMutex, 0);
  if (locked != kLinkOk) return locked;
  const int result = RaiseEvent(LinkSide{device, nullptr}, event);
  UnlockMutexId(device->handleMutex);
  return result;
}

// With a device clear or an unterminated condition pending, the clients stay asleep until it is
// acknowledged. Otherwise all wait bits are cleared at once; a deadlock drops the output first.
void WakeClientsAfterCondition(const LinkSide& side) {
  const std::uint8_t pending = side.device->pendingCondition;
  if (pending == kPendingDeadlock)
    DiscardOutput(side);
  else if (pending != kPendingNone)
    return;
  WakeClients(side, 0xFF);
}

// DiscardInput locks the same mutex again, so that lock nests inside this one.
void AcknowledgeCondition(DeviceRecord* device) {
  const LinkSide side{device, nullptr};
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return;
  switch (device->pendingCondition) {
    case kPendingDeviceClear:
      DiscardInput(device);
      DiscardOutput(side);
      device->readerState = kReaderIdle;
      // A device clear starts the exchange over in state 0, whatever state it was in.
      device->exchangeState = 0;
      device->keptEvent = kEventReadStarts;
      device->pendingCondition = kPendingNone;
      break;
    case kPendingUnterminated:
      // Drops the injected token along with the rest. exchangeState is left alone, since
      // EnterCondition already set it to 7 or 1.
      DiscardInput(device);
      device->readerState = kReaderIdle;
      device->pendingCondition = kPendingNone;
      break;
    default:
      break;
  }
  // Runs after the switch has reset the condition, as it wakes nobody while one of those two is
  // pending.
  WakeClientsAfterCondition(side);
  UnlockMutexId(device->handleMutex);
}

}  // namespace lanlink
