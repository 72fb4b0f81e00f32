// sessionlist.cpp - taking a session out of its device's list
#include "sessionlist.h"

namespace lanlink {

void UnlinkSession(DeviceRecord* device, SessionRecord* session) {
  const std::uint32_t offset = OffsetOf(session);
  if (device->firstSession == offset) {
    device->firstSession = session->nextSession;
  } else {
    ForEachSession(device, [&](SessionRecord* at) {
      if (at->nextSession != offset) return true;
      at->nextSession = session->nextSession;
      return false;
    });
  }
  session->nextSession = 0;
  session->linked = 0;
  --device->sessionCount;
  if (session->interruptHandler != 0 && device->interruptHandlers > 0) --device->interruptHandlers;
}

}  // namespace lanlink
