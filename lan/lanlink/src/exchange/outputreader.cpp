// outputreader.cpp - a client's read of the device's response from the published records
#include "outputreader.h"

#include "clientoperation.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkside.h"
#include "linkstatus.h"
#include "messageexchange.h"
#include "outputring.h"
#include "regionlayout.h"
#include "sessions.h"
#include "statusbyte.h"

#include <algorithm>
#include <cstring>

namespace lanlink {

namespace {

constexpr unsigned char kResponseEndByte = 0x0A;

// Copies what the read still wants of a piece; how many bytes it took. The device's continue
// flag becomes true while the read wants more.
int Deliver(DeviceRecord* device, ReadTarget& target, const std::uint8_t* piece, int length, bool end) {
  const int n = std::min(length, target.wanted);
  int taken = n;
  if (target.stopAtTermination) {
    const auto* found = static_cast<const std::uint8_t*>(std::memchr(piece, target.termination, n));
    if (found != nullptr) {
      taken = static_cast<int>(found - piece) + 1;
      target.reason |= kReasonTermination;
    }
  }
  std::memcpy(target.destination, piece, static_cast<std::size_t>(taken));
  target.destination += taken;
  target.got += taken;
  target.wanted -= taken;
  if (taken == length && end) target.reason |= kReasonEnd;
  if (target.wanted == 0) target.reason |= kReasonCount;
  device->outputContinue = target.reason == 0 ? 1 : 0;
  return taken;
}

bool RecordDone(const LinkSide& side) {
  side.device->readerState = kReaderIdle;
  side.device->recordKind = kKindBetween;
  WakeOutputWriter(side);
  return true;
}

// After a piece of a record: the record done, or wait for more with the writer woken.
bool AfterPiece(const LinkSide& side) {
  if (side.device->recordBytesLeft == 0) return RecordDone(side);
  WakeOutputWriter(side);
  return false;
}

bool EnterRecord(DeviceRecord* device, std::uint16_t state, std::uint16_t kind) {
  device->readerState = state;
  device->recordKind = kind;
  return device->outputContinue != 0;
}

bool ReadInData(const LinkSide& side, ReadTarget& target) {
  DeviceRecord* device = side.device;
  while (device->recordBytesLeft > 0 && device->outputContinue != 0) {
    const std::uint32_t left = device->recordBytesLeft;
    const auto readable = static_cast<int>(std::min<std::uint32_t>(ContiguousReadable(device), left));
    const std::uint8_t* piece = ReadPointer(device, readable);
    if (piece == nullptr) break;
    const int taken = Deliver(device, target, piece, readable, false);
    AdvanceRead(device, taken);
    device->recordBytesLeft -= static_cast<std::uint32_t>(taken);
  }
  return AfterPiece(side);
}

bool ReadElsewhere(const LinkSide& side, ReadTarget& target) {
  DeviceRecord* device = side.device;
  const std::uint32_t left = device->recordBytesLeft;
  const auto* piece = left == 0 ? nullptr : RecordAt<std::uint8_t>(device->outOfLineData);
  if (piece == nullptr || RecordAt<std::uint8_t>(device->outOfLineData + left - 1) == nullptr) {
    FreeOutOfLine(device, device->outOfLineData + left);
    return RecordDone(side);  // nothing there, or outside the region: the record is dropped
  }
  const int taken = Deliver(device, target, piece, static_cast<int>(std::min<std::uint32_t>(left, 0x7FFFFFFF)), false);
  device->outOfLineData += static_cast<std::uint32_t>(taken);
  device->recordBytesLeft -= static_cast<std::uint32_t>(taken);
  if (device->recordBytesLeft == 0) FreeOutOfLine(device, device->outOfLineData);
  return AfterPiece(side);
}

// One step of the reader's state machine: true to run the next at once.
bool ReaderStep(const LinkSide& side, ReadTarget& target) {
  DeviceRecord* device = side.device;
  std::uint8_t byte = 0;
  switch (device->readerState) {
    case kReaderIdle:
      if (!NextOutputByte(device, &byte) || byte == 0) return false;
      if (byte <= kRecordSync) device->readerState = byte;
      return true;
    case kRecordData:
      NextOutputByte(device, &byte);
      device->recordBytesLeft = byte != 0 ? byte : NextOutputWord(device);
      return EnterRecord(device, kReaderInData, kKindData);
    case kReaderInData:
      return ReadInData(side, target);
    case kRecordByte:
      return EnterRecord(device, kReaderInByte, kKindByte);
    case kReaderInByte:
      if (NextOutputByte(device, &byte)) Deliver(device, target, &byte, 1, false);
      return RecordDone(side);
    case kRecordEnd:
      return EnterRecord(device, kReaderEndSeen, kKindEnd);
    case kReaderEndSeen:
      Deliver(device, target, &kResponseEndByte, 1, true);
      device->keptEvent = kEventResponseRead;
      device->readerState = kReaderIdle;
      device->recordKind = kKindBetween;
      return false;
    case kRecordElsewhere:
      device->outOfLineData = NextOutputWord(device);
      device->recordBytesLeft = NextOutputWord(device);
      return EnterRecord(device, kReaderInElsewhere, kKindElsewhere);
    case kReaderInElsewhere:
      return ReadElsewhere(side, target);
    case kRecordMarker: {
      const std::uint32_t function = NextOutputWord(device);
      PostMarker(side, function, NextOutputWord(device));
      return RecordDone(side);
    }
    case kRecordSync:
      SkipOutput(device, 4);
      SetEventId(side.DeviceWaitEvent());
      return RecordDone(side);
    case kReaderDiscard:
      DiscardOutput(side);
      return false;
    default:  // a damaged state: start again between records
      device->readerState = kReaderIdle;
      device->recordKind = kKindBetween;
      return false;
  }
}

// Takes the event kept for the reader and raises it; false when none was kept.
bool RaiseKeptEvent(const LinkSide& side) {
  DeviceRecord* device = side.device;
  const std::uint16_t kept = device->keptEvent;
  if (kept == kNoKeptEvent) return false;
  device->keptEvent = kNoKeptEvent;
  if (kept == kEventResponseRead) ClearStatusBits(side, kStatusMessageAvailable);
  RaiseEvent(side, kept);
  return true;
}

}  // namespace

void RunReader(const LinkSide& side, ReadTarget& target) {
  while (ReaderStep(side, target)) {
  }
}

int ReadResponse(SessionRecord* session, long timeoutMs, unsigned flags, int count, unsigned char termination,
                 unsigned char* buffer, unsigned* reason, int* got) {
  *reason = 0;
  *got = 0;
  if (count < 1) {
    *reason = kReasonCount;
    return kLinkOk;
  }
  const int begun = BeginClientOperation(session, timeoutMs, kOperationRead, kInterfaceTalker);
  if (begun != kLinkOk) return begun;
  const LinkSide side{DeviceOf(session), session};
  session->readFlags = flags;
  session->readWanted = static_cast<std::uint32_t>(count);
  session->terminationCharacter = termination;
  side.device->outputContinue = 1;
  ReadTarget target{buffer, count, (flags & kReadStopAtTermination) != 0, termination, 0, 0};
  int status = kLinkOk;
  for (;;) {
    status = SettleCondition(session, timeoutMs);
    if (status != kLinkOk) break;
    if (RaiseKeptEvent(side) && target.reason != 0) break;
    RunReader(side, target);
    if (side.device->keptEvent != kNoKeptEvent) continue;
    if (target.reason != 0) break;
    status = WaitForDeviceSide(session, timeoutMs, kWaitOutput);
    if (status != kLinkOk) break;
  }
  *reason = target.reason;
  *got = target.got;
  if (status == kLinkOk) EndClientOperation(session);
  return status;
}

}  // namespace lanlink
