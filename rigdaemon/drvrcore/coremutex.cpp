// coremutex.cpp - the locks of a handle on the operating-system layer
#include "coreinternal.h"

#include "drvrcore/checkedos.h"

namespace {

// Every wait for a lock of a handle lasts at most an hour.
constexpr long kHandleLockWaitMs = 3600000;

}  // namespace

int CoreMutex::Create(CoreHandle* owner) {
  owner_ = owner;
  int status = DRV_OK;
  mutex_ = CoreCreateLock(nullptr, &status);
  return status;
}

void CoreMutex::Close() {
  if (mutex_ == nullptr) return;
  if (CoreLock(mutex_, kHandleLockWaitMs) == DRV_OK) CoreUnlock(mutex_);
  const int status = CoreCloseLock(mutex_);
  if (status != DRV_OK) CoreReportError(nullptr, status, core::opClose, 0, "MODULE_DESTROYLOCK");
  mutex_ = nullptr;
}

void CoreMutex::lock() {
  for (;;) {
    const int status = CoreLock(mutex_, kHandleLockWaitMs);
    if (status == DRV_OK) return;
    CoreReportError(owner_, status, core::opDriverRoutine, 0, "MODULE_LOCK_HANDLE");
    if (status != DRV_TIMEOUT) return;
  }
}

void CoreMutex::unlock() {
  const int status = CoreUnlock(mutex_);
  if (status != DRV_OK) CoreReportError(owner_, status, core::opDriverRoutine, 0, "MODULE_UNLOCK_HANDLE");
}
