// sessionlist.h - walking the list of a device's sessions in the region
#pragma once

#include "lanlink/linkrecords.h"
#include "regionlayout.h"

namespace lanlink {

// More sessions than any device can hold: a longer walk means a damaged list.
constexpr int kMaxSessionWalk = 0x8000;

// Calls visit(session) for every session of the device until it returns false.
template <class Visit>
void ForEachSession(const DeviceRecord* device, Visit visit) {
  int walked = 0;
  for (SessionRecord* session = RecordAt<SessionRecord>(device->firstSession);
       session != nullptr && walked < kMaxSessionWalk; ++walked) {
    SessionRecord* next = RecordAt<SessionRecord>(session->nextSession);
    if (!visit(session)) return;
    session = next;
  }
}

// Takes a session out of its device's list and count; the caller holds the session list mutex.
void UnlinkSession(DeviceRecord* device, SessionRecord* session);

}  // namespace lanlink
