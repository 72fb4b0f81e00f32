// entrytable.cpp - the entry table of socket links: open, close and the service request entries
#include "coreinternal.h"

namespace core {

namespace {

// Handles are made only by the transport.
DriverHandle* Open() {
  CoreReportError(nullptr, DRV_NOT_SUPPORTED, opOpen, 0, "MODULE_OPEN");
  return nullptr;
}

int Close(DriverHandle* link) { return CloseHandle(static_cast<CoreHandle*>(link)); }

// Runs body under the control lock; nothing when the driver cannot be entered.
template <typename Body>
void UnderControlLock(DriverHandle* link, int op, Body body) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  Held held;
  if (int status = Enter(h, kControlLock, op, held); status != 0) {
    CoreReportError(CoreHandleIsLive(h) ? h : nullptr, status, op, 0, "spoll");
    return;
  }
  body(h, held);
  Exit(h, kControlLock, op, held);
}

void SpollSet(DriverHandle* link, int bits) {
  UnderControlLock(link, opSpollSet, [bits](CoreHandle* h, Held& held) { InternalSpollSet(h, bits, held); });
}

void SpollClear(DriverHandle* link, int bits) {
  UnderControlLock(link, opSpollClear, [bits](CoreHandle* h, Held&) { InternalSpollClear(h, bits); });
}

int SpollRead(DriverHandle* link) {
  int status = 0;
  UnderControlLock(link, opSpollRead, [&status](CoreHandle* h, Held&) { status = StatusWithSummary(h); });
  return status;
}

void SpollEnSet(DriverHandle* link, int mask) {
  UnderControlLock(link, opSpollEnSet, [mask](CoreHandle* h, Held& held) { SetEnableMask(h, mask, held); });
}

int SpollEnRead(DriverHandle* link) {
  int mask = 0;
  UnderControlLock(link, opSpollEnRead, [&mask](CoreHandle* h, Held&) { mask = h->srqEnable; });
  return mask;
}

const DriverEntryTable kTable = {
    Open,    Close,   GetChar,  UngetChar,  GetBlock,  PutChar,    PutBlock,    PutBlockUnbuff, PutCall,
    PutWait, Control, Status,   SpollSet,   SpollClear, SpollRead, SpollEnSet, SpollEnRead,
};

}  // namespace
}  // namespace core

const DriverEntryTable* CoreEntryTable() { return &core::kTable; }

int CoreReportDeviceClear(CoreHandle* h) {
  if (!CoreHandleIsLive(h)) return DRV_INVALID_HANDLE;
  core::Held held(h->lock);
  return core::DeviceClearReport(h, held);
}

int CoreDisconnect(CoreHandle* h) {
  if (!CoreHandleIsLive(h)) return DRV_INVALID_HANDLE;
  core::Held held(h->lock);
  return core::DisconnectDriver(h, false, held);
}
