// clientinput.cpp - a client's writes into the device's input: program bytes and triggers
#include "clientinput.h"

#include "callbackchannel.h"
#include "clientoperation.h"
#include "inputchannel.h"
#include "lanlink/linkrecords.h"
#include "linkstatus.h"
#include "regionlayout.h"
#include "sessions.h"

namespace lanlink {

namespace {

constexpr unsigned char kNewline = 0x0A;

// Waits until the fill side has a free item, settling a pending condition first and after
// every wait. Holds the mutex on 0; on anything else the wait let go of it.
int WaitForInputRoom(SessionRecord* session, DeviceRecord* device, long timeoutMs) {
  for (;;) {
    const int settled = SettleCondition(session, timeoutMs);
    if (settled != kLinkOk) return settled;
    InputDescriptor* fill = FillSide(device);
    if (fill == nullptr) {
      EndClientOperation(session);
      return kLinkSystem;
    }
    if (fill->freeItems > 0) return kLinkOk;
    WakeInputReader(*fill, session->deviceWaitEvent);
    const int waited = WaitForDeviceSide(session, timeoutMs, kWaitInputRoom);
    if (waited != kLinkOk) return waited;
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
int FinishInput(SessionRecord* session, DeviceRecord* device) {
  InputDescriptor* fill = FillSide(device);
  const int woken = fill == nullptr ? kLinkOk : WakeInputReader(*fill, session->deviceWaitEvent);
  EndClientOperation(session);
  return woken;
}

}  // namespace

int WriteBytes(SessionRecord* session, long timeoutMs, unsigned flags, const unsigned char* data, int count,
               int* written) {
  *written = 0;
  if (count < 1) return kLinkOk;
  const int status = BeginClientOperation(session, timeoutMs, kOperationWrite, kInterfaceListener);
  if (status != kLinkOk) return status;
  DeviceRecord* device = DeviceOf(session);
  for (int put = 0; put < count; ++put) {
    const int room = WaitForInputRoom(session, device, timeoutMs);
    if (room != kLinkOk) return room;
    const bool last = put == count - 1;
    PutByte(*FillSide(device), data[put], last && (flags & kWriteWithEnd) != 0);
    *written = put + 1;
  }
  return FinishInput(session, device);
}

int Trigger(SessionRecord* session, long timeoutMs) {
  const int status =
      BeginClientOperation(session, timeoutMs, kOperationTrigger, kInterfaceAddressed | kInterfaceListener);
  if (status != kLinkOk) return status;
  DeviceRecord* device = DeviceOf(session);
  const int room = WaitForInputRoom(session, device, timeoutMs);
  if (room != kLinkOk) return room;
  InputDescriptor* fill = FillSide(device);
  --fill->freeItems;
  PutItem(*fill, kLexTrigger);
  const NotificationSlot& slot = device->notifications[kTrigger];
  if (slot.function != 0)
    PostCallback(RecordAt<ChannelRecord>(device->callbackChannel), kCallbackTrigger, slot.function, slot.argument, 0,
                 session, false);
  return FinishInput(session, device);
}

}  // namespace lanlink
