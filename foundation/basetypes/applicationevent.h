// applicationevent.h - what one application event of the instrument software says
#pragma once

#include <cstdint>

#include "basetypes/lorvodebug.h"
#include "eventlog/eventlog.h"

// The event log entry of one PutEventIntoApplicationLog call.
struct ApplicationEvent {
  const char* source;
  eventlog::EventType type;
  unsigned category;
  std::uint32_t id;
};

// Translates the call's arguments into the entry; false when one of them has no entry, in
// which case nothing is written.
bool DescribeApplicationEvent(EventLogProduct product, EventLogTypes type,
                              EventLogCategory category, EventLogIdentifyer identifier,
                              ApplicationEvent& event);
