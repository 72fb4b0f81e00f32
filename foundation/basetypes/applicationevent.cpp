// applicationevent.cpp - events of the instrument software in the application event log
#include "applicationevent.h"

#include "basetypes/vyrenvironment.h"

bool DescribeApplicationEvent(EventLogProduct product, EventLogTypes type,
                              EventLogCategory category, EventLogIdentifyer identifier,
                              ApplicationEvent& event) {
  // Event numbers 4 to 7 carry the severity bits of a warning (top bit) or an error (two
  // top bits).
  static const std::uint32_t kIds[] = {3u, 2147483652u, 3221225477u, 2147483654u, 3221225479u};
  static const eventlog::EventType kTypes[] = {
      eventlog::EventType::Error, eventlog::EventType::Warning, eventlog::EventType::Information};

  // Only the serial tester's source is used; other products write nothing.
  if (product != EventLogProductS275x) return false;
  if (type < 0 || type > 2 || category < 0 || category > 1 || identifier < 0 || identifier > 4)
    return false;
  event.source = "Velmora S275x Series";
  event.type = kTypes[type];
  event.category = static_cast<unsigned>(category) + 1;
  event.id = kIds[identifier];
  return true;
}

void LorvoDebug::PutEventIntoApplicationLog(EventLogProduct product, EventLogTypes type,
                                            EventLogCategory category,
                                            EventLogIdentifyer identifier) {
  ApplicationEvent event;
  if (!DescribeApplicationEvent(product, type, category, identifier, event)) return;
  // A log that cannot be opened is skipped silently, as an unregistered event source is.
  eventlog::ReportEvent(VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str(), event.source, event.type,
                        event.category, event.id);
}
