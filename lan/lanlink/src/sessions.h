// sessions.h - a client's sessions on a device: open by name, close
#pragma once

struct ZarvMemOps;

namespace lanlink {

struct SessionRecord;

struct OpenedSession {
  int number = -1;
  int busAddress = 0;
  int mode = 0;
  SessionRecord* session = nullptr;
};

// Opens a session on the device of that name (or logical unit), with its named objects and its
// callback channel; the records come from the client's allocator table.
int OpenSession(const char* name, int instrumentAddress, ZarvMemOps* allocator, OpenedSession* opened);
// Unlinks the session, tells the device side, closes its objects and frees it.
void CloseSession(SessionRecord* session);

// Client wait flags of a device record.
enum ClientWaitBit : unsigned {
  kWaitInputRoom = 1u << 0,
  kWaitOutput = 1u << 1,
  kWaitDeviceClear = 1u << 2,
  kWaitAcknowledge = 1u << 4,
  kWaitTransaction = 1u << 5,
};
// Called with the session's handle mutex held: sets the wait bit, lets go of the mutex and waits
// for the device side's signal; holds the mutex again on 0. 3 when the device is (or gets)
// closed, 15 on time-out.
int WaitForDeviceSide(SessionRecord* session, long timeoutMs, unsigned waitBit);

}  // namespace lanlink
