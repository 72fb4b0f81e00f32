// transaction.cpp - a client's write and read in one call, reading while the instrument answers
#include "client/clienthandle.h"

#include "exchange/clientinput.h"
#include "exchange/clientoperation.h"
#include "exchange/linkside.h"
#include "exchange/messageexchange.h"
#include "exchange/outputreader.h"
#include "exchange/outputring.h"
#include "exchange/statusbyte.h"
#include "lanlink/linkrecords.h"
#include "linkstatus.h"
#include "sessions.h"

namespace lanlink {

namespace {

enum TransactionBit : unsigned { kWaitsInMessage = 1, kDataRead = 2, kMoreMayCome = 4, kExchangeIsOff = 8 };
constexpr int kReturnAtFirstData = 1;

// Whether this pass reads: from the instrument's state, what is published and the flags;
// adjusts the status bits as the state tells.
bool PassReads(const DeviceRecord* device, bool readable, bool early, unsigned& bits) {
  const std::uint16_t state = device->exchangeState;
  if (!DeviceWaitsForInput(device)) {
    if (device->deviceWaitsForOutputRoom == 0) return readable && early;
    if (state == kExchangeOff) bits |= kExchangeIsOff;
    return readable;
  }
  switch (state) {
    case 1:
    case 3:
    case 8:
      bits |= kWaitsInMessage;
      return readable && early;
    case 0:
    case 6:
    case 7:
    case kExchangeOff:
      bits &= ~kMoreMayCome;
      if (state == kExchangeOff) bits |= kExchangeIsOff;
      return readable;
    default:
      return readable;
  }
}

// Reads what is published; a response read to its end clears MAV and is raised, a read start is
// dropped. True when the pass ends here: the read stopped for more than its count and nothing
// more is published.
bool ReadPass(const LinkSide& side, ReadTarget& target, unsigned& bits) {
  DeviceRecord* device = side.device;
  device->interfaceState = static_cast<std::uint8_t>((device->interfaceState & 0xC0) | kInterfaceTalker);
  target.reason = 0;
  const int before = target.got;
  RunReader(side, target);
  const std::uint16_t kept = device->keptEvent;
  device->keptEvent = kNoKeptEvent;
  if (kept == kEventResponseRead) {
    ClearStatusBits(side, kStatusMessageAvailable);
    RaiseEvent(side, kEventResponseRead);
  }
  if (target.got > before) bits |= kDataRead;
  return target.reason != 0 && target.reason != kReasonCount && !OutputReadable(device);
}

// Under the handle mutex: passes until the instrument has nothing more to say or the read is
// done; the status of a failed wait (the mutex then let go).
int ReadAnswer(SessionRecord* session, long timeoutMs, int flags, ReadTarget& target, unsigned& bits) {
  const LinkSide side{DeviceOf(session), session};
  const bool early = (flags & kReturnAtFirstData) != 0;
  side.device->outputContinue = 1;
  for (;;) {
    const int settled = SettleCondition(session, timeoutMs);
    if (settled != kLinkOk) return settled;
    bits |= kMoreMayCome;
    if (PassReads(side.device, OutputReadable(side.device), early, bits) && !ReadPass(side, target, bits))
      bits |= kMoreMayCome;
    if ((bits & kMoreMayCome) == 0 || (bits & kWaitsInMessage) != 0 || target.wanted == 0 ||
        ((bits & kDataRead) != 0 && early))
      return kLinkOk;
    const int waited = WaitForDeviceSide(session, timeoutMs, kWaitTransaction);
    if (waited != kLinkOk) return waited;
  }
}

}  // namespace

extern "C" int L488_instrTransaction(L488Handle* handle, long timeoutMs, L488Transaction* transaction, int) {
  if (handle == nullptr || transaction == nullptr) return kLinkSystem;
  L488Transaction& t = *transaction;
  t.written = t.readCount = t.reason = t.statusBits = 0;
  if (t.readMaximum < 1 || t.readBuffer == nullptr || t.writeCount < 0) return kLinkRange;
  SessionRecord* session = HandleSession(handle);
  if (t.writeCount > 0) {
    const int status = WriteBytes(session, timeoutMs, t.writeEnd != 0 ? kWriteWithEnd : 0,
                                  reinterpret_cast<const unsigned char*>(t.writeData), t.writeCount, &t.written);
    if (status != kLinkOk) return status;
  }
  const int begun = BeginClientOperation(session, timeoutMs, kOperationTransaction, kInterfaceTalker);
  if (begun != kLinkOk) return begun;
  ReadTarget target{reinterpret_cast<unsigned char*>(t.readBuffer), t.readMaximum, t.termination != -1,
                    static_cast<unsigned char>(t.termination), 0, 0};
  session->readFlags = static_cast<std::uint32_t>(t.flags);
  session->readWanted = static_cast<std::uint32_t>(t.readMaximum);
  session->terminationCharacter = target.termination;
  unsigned bits = 0;
  const int status = ReadAnswer(session, timeoutMs, t.flags, target, bits);
  t.readCount = target.got;
  t.reason = MapReadReason(target.reason);
  t.statusBits = static_cast<int>(bits);
  if (status == kLinkOk) EndClientOperation(session);
  return status;
}

}  // namespace lanlink
