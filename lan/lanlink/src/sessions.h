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

}  // namespace lanlink
