// measportlist.cpp - the setup's port list read again after a change of measurement type
#include <cstdint>

#include "qzframework/qzMeasSetupBase.h"

std::int32_t CqzMeasSetupBase::RebuildPortList(MeasTypeEnums type) {
  std::int32_t status = 0;
  LockUpdates();
  try {
    ClearPortsAndTerminals();
    // Released with notification and taken again, so that observers see the empty list.
    UnlockUpdates();
    LockUpdates();
    status = FillPortList(type);
    if (status < 0) {
      ReportPlatformFailure();
    } else {
      UpdateAllUnitsReportingFailure();
      status = SyncInvolved(true);
    }
  } catch (...) {
    UnlockUpdates();
    throw;
  }
  UnlockUpdates();
  return status;
}
