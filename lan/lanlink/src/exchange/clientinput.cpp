// clientinput.cpp - a client's writes into the device's input: program bytes, triggers, clears
#include "clientinput.h"

#include "clientoperation.h"
#include "inputblocks.h"
#include "inputchannel.h"
#include "lanlink/linkrecords.h"
#include "linkside.h"
#include "linkstatus.h"
#include "messageexchange.h"
#include "outputring.h"
#include "sessions.h"

namespace lanlink {

namespace {

constexpr unsigned char kNewline = 0x0A;
constexpr std::uint8_t kAddressedListener = kInterfaceAddressed | kInterfaceListener;

// Before the first item and after every wait: settles a pending condition and tells the message
// exchange control that the client sends, again while its action reports a protocol error.
// Holds the mutex on 0; on anything else the wait let go of it.
int PrepareToSend(SessionRecord* session, long timeoutMs) {
  const LinkSide side{DeviceOf(session), session};
  int result = 0;
  do {
    const int settled = SettleCondition(session, timeoutMs);
    if (settled != kLinkOk) return settled;
    result = RaiseEvent(side, kEventClientSends);
  } while (result != 0);
  return kLinkOk;
}

// Whether the fill side takes the next put: one item, or a block reference with a block to spare.
bool HasRoom(const DeviceRecord* device, const InputDescriptor& fill, bool forBlock) {
  return forBlock ? InputBlockRoom(device, fill) : fill.freeItems > 0;
}

// Returns with room in the fill side: while it is full, tells the control, wakes the device side
// and waits for it. Holds the mutex on 0 only.
int WaitForInputRoom(SessionRecord* session, long timeoutMs, bool forBlock = false) {
  const LinkSide side{DeviceOf(session), session};
  for (;;) {
    InputDescriptor* fill = FillSide(side.device);
    if (fill == nullptr) {
      EndClientOperation(session);
      return kLinkSystem;
    }
    if (HasRoom(side.device, *fill, forBlock)) return kLinkOk;
    RaiseEvent(side, kEventInputFull);
    WakeInputReader(*fill, session->deviceWaitEvent);
    int status = WaitForDeviceSide(session, timeoutMs, kWaitInputRoom);
    if (status == kLinkOk) status = PrepareToSend(session, timeoutMs);
    if (status != kLinkOk) return status;
  }
}

// The items of one byte: a newline with END is one item; any other byte with END takes a
// second item, the buffer's spare one when the byte took the last free item.
void PutByte(InputDescriptor& fill, unsigned char byte, bool withEnd) {
  --fill.freeItems;
  if (withEnd && byte == kNewline) {
    PutItem(fill, kLexNewlineEnd);
    return;
  }
  PutItem(fill, byte);
  if (!withEnd) return;
  if (fill.freeItems > 0) --fill.freeItems;
  PutItem(fill, kLexEnd);
}

// Wakes a sleeping device side, ends the operation and unlocks: 0 or the wake's status.
int FinishInput(SessionRecord* session) {
  InputDescriptor* fill = FillSide(DeviceOf(session));
  const int woken = fill == nullptr ? kLinkOk : WakeInputReader(*fill, session->deviceWaitEvent);
  EndClientOperation(session);
  return woken;
}

}  // namespace

int WriteBytes(SessionRecord* session, long timeoutMs, unsigned flags, const unsigned char* data, int count,
               int* written) {
  *written = 0;
  if (count < 1) return kLinkOk;
  int status = BeginClientOperation(session, timeoutMs, kOperationWrite, kInterfaceListener);
  if (status == kLinkOk) status = PrepareToSend(session, timeoutMs);
  if (status != kLinkOk) return status;
  DeviceRecord* device = DeviceOf(session);
  InputDescriptor* fill = nullptr;
  for (int put = 0; put < count; ++put) {
    // The bytes before one that takes END go in runs, long ones in blocks.
    const int plain = count - put - ((flags & kWriteWithEnd) != 0 ? 1 : 0);
    const bool bulk = TakesInputBlock(device, plain);
    // The fill side stays the same until a wait lets the device side swap the buffers.
    if (fill == nullptr || !HasRoom(device, *fill, bulk)) {
      const int room = WaitForInputRoom(session, timeoutMs, bulk);
      if (room != kLinkOk) return room;
      fill = FillSide(device);
    }
    int run = bulk ? PutInputBlock(device, *fill, data + put, plain, session->deviceWaitEvent) : 0;
    if (run == 0 && plain > 0) run = PutDataItems(*fill, data + put, plain);
    if (run > 0) {
      put += run - 1;
    } else {
      const bool last = put == count - 1;
      PutByte(*fill, data[put], last && (flags & kWriteWithEnd) != 0);
    }
    *written = put + 1;
  }
  return FinishInput(session);
}

int Trigger(SessionRecord* session, long timeoutMs) {
  int status = BeginClientOperation(session, timeoutMs, kOperationTrigger, kAddressedListener);
  if (status == kLinkOk) status = PrepareToSend(session, timeoutMs);
  if (status == kLinkOk) status = WaitForInputRoom(session, timeoutMs);
  if (status != kLinkOk) return status;
  DeviceRecord* device = DeviceOf(session);
  InputDescriptor* fill = FillSide(device);
  --fill->freeItems;
  PutItem(*fill, kLexTrigger);
  Notify(LinkSide{device, session}, kTrigger);
  return FinishInput(session);
}

int Clear(SessionRecord* session, long timeoutMs) {
  const int begun = BeginClientOperation(session, timeoutMs, kOperationClear, kAddressedListener);
  if (begun != kLinkOk) return begun;
  const LinkSide side{DeviceOf(session), session};
  DeviceRecord* device = side.device;
  if (device->pendingCondition == kPendingUnterminated) Notify(side, kDeviceClear);
  const int settled = SettleCondition(session, timeoutMs);
  if (settled != kLinkOk) return settled;
  InjectToken(device, kLexDeviceClear, session);
  Notify(side, kDeviceClear);
  DiscardOutput(side);
  device->readerState = kReaderDiscard;
  device->recordKind = kKindBetween;
  device->pendingCondition = kPendingDeviceClear;
  EndClientOperation(session);
  return kLinkOk;
}

}  // namespace lanlink
