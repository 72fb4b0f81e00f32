// drivertable.cpp - the driver table in the region, and what loading and unloading lanlink does
#include "drivertable.h"

#include "deviceregistry.h"
#include "lanlink/linkrecords.h"
#include "lanlink/sharedmemory.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processsweep.h"
#include "regionlayout.h"

#include <atomic>
#include <unistd.h>

namespace lanlink {

namespace {

constexpr const char* kDriverTableMutexName = "inet_DrvTblMutex_for_Zarv_Network_Driver_1997";
constexpr int kDriverTableSlot = 1;
constexpr long kStartWaitMs = 600000;

std::uint32_t driverTableMutex = 0;
std::atomic<bool> started{false};

void CloseDriverTableMutex() {
  CloseMutexId(driverTableMutex);
  driverTableMutex = 0;
}

}  // namespace

DriverTable* Drivers() {
  return started ? RecordAt<DriverTable>(inet_shMemGetPtr(kDriverTableSlot)) : nullptr;
}

std::uint32_t DriverTableMutexId() { return driverTableMutex; }

bool LibraryStarted() { return started; }

bool StartLibrary() {
  int status = 0;
  if (started || inet_sharedMemInit(inet_sharedMemSize(), &status) == nullptr) return started;
  driverTableMutex = OpenMutexId(kDriverTableMutexName);
  if (driverTableMutex == 0) return false;
  if (LockMutexId(driverTableMutex, kStartWaitMs) != kLinkOk) {
    CloseDriverTableMutex();
    return false;
  }
  if (RecordAt<DriverTable>(inet_shMemGetPtr(kDriverTableSlot)) == nullptr) {
    void* table = inet_memalloc(sizeof(DriverTable));
    if (table != nullptr) inet_shMemSavePtr(kDriverTableSlot, OffsetOf(table));
  }
  started = RecordAt<DriverTable>(inet_shMemGetPtr(kDriverTableSlot)) != nullptr;
  if (started) SweepEndedProcesses();
  UnlockMutexId(driverTableMutex);
  if (!started) CloseDriverTableMutex();
  return started;
}

void EndLibrary() {
  if (started && LockMutexId(driverTableMutex, kStartWaitMs) == kLinkOk) {
    ForEachDevice([](DeviceRecord* device) {
      const std::uint32_t handleMutex = device->handleMutex;
      if (device->serverPid == static_cast<std::uint32_t>(getpid()) &&
          LockMutexId(handleMutex, kStartWaitMs) == kLinkOk) {
        RemoveDevice(device, kRemoveProcessEnd);
        UnlockMutexId(handleMutex);
      }
      return true;
    });
    UnlockMutexId(driverTableMutex);
  }
  started = false;
  CloseDriverTableMutex();
  inet_sharedMemClose();
}

}  // namespace lanlink
