// handleopen.cpp - opening and closing a client handle on a device
#include "lanlink/l488.h"

#include "bus/busrecord.h"
#include "client/clienthandle.h"
#include "drivertable.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "regionlayout.h"
#include "sessions.h"
#include "sharedallocator.h"

#include "memops/zarvmemops.h"

#include <new>

namespace lanlink {

namespace {

constexpr std::uint8_t kNoInstrumentAddress = 255;

L488Handle* NewHandle(ZarvMemOps* allocator) {
  void* block = allocator->alloc(allocator, sizeof(L488Handle));
  if (block == nullptr) return nullptr;
  auto* handle = new (block) L488Handle{};
  handle->writeBytes = L488_writeBytes;
  handle->readBytes = L488_readBytes;
  handle->gotoStandby = L488_gotoStandby;
  handle->addressBus = L488_addressBus;
  handle->getStatusByte = L488_getStatusByte;
  handle->goToLocal = L488_goToLocal;
  handle->selectedDeviceClear = L488_selectedDeviceClear;
  handle->groupExecuteTrigger = L488_groupExecuteTrigger;
  handle->remote = L488_remote;
  handle->localLockout = L488_localLockout;
  handle->deviceClear = SendDeviceClear;
  handle->lineIFC = L488_lineIFC;
  handle->lineREN = L488_lineREN;
  handle->lineATN = L488_lineATN;
  handle->passControl = L488_passControl;
  handle->systemController = L488_systemController;
  handle->busStatus = L488_busStatus;
  handle->addressStatus = L488_addressStatus;
  handle->myAddressQuery = L488_myAddressQuery;
  handle->systemControllerQuery = L488_systemControllerQuery;
  handle->activeControllerQuery = L488_activeControllerQuery;
  handle->close = L488_close;
  handle->setServiceRequestHandler = SetServiceRequestHandler;
  handle->setInterruptHandler = SetInterruptHandler;
  handle->allocator = allocator;
  handle->instrumentAddress = kNoInstrumentAddress;
  handle->deviceNumber = -1;
  handle->deviceBusAddress = -1;
  handle->driverTableMutex = DriverTableMutexId();
  return handle;
}

// A GPIB-mode handle's addresses: the controller's and the instrument's differ and are bus
// addresses, and the controller's is not the device's.
bool GpibAddressesFit(int myAddress, int instrumentAddress, int deviceAddress) {
  return ValidAddress(myAddress) && (instrumentAddress == -1 || ValidAddress(instrumentAddress)) &&
         instrumentAddress != myAddress && myAddress != deviceAddress;
}

int OpenHandle(L488Handle* handle, const char* name, int myAddress, int instrumentAddress) {
  OpenedSession opened;
  int status = OpenSession(name, instrumentAddress, handle->allocator, &opened);
  if (status != kLinkOk) return status;
  handle->session = opened.session;
  handle->instrumentAddress = static_cast<std::uint8_t>(instrumentAddress);
  handle->deviceNumber = opened.number;
  handle->deviceBusAddress = opened.busAddress;
  handle->mode = opened.mode;
  if (!GpibMode(handle)) return kLinkOk;
  if (!GpibAddressesFit(myAddress, instrumentAddress, opened.busAddress)) return kLinkRange;
  status = AttachBusRecord(opened.session, myAddress, opened.busAddress);
  if (status == kLinkOk) handle->myAddress = static_cast<std::uint8_t>(myAddress);
  return status;
}

void FreeHandle(L488Handle* handle) {
  CloseSession(HandleSession(handle));
  ForgetId(IdOf(handle));
  ZarvMemOps* allocator = handle->allocator;
  handle->~L488Handle();
  allocator->release(allocator, handle);
  allocator->destroy(allocator);
}

}  // namespace

}  // namespace lanlink

extern "C" L488Handle* L488_open(const char* name, int myAddress, int instrumentAddress, ZarvMemOps** allocator,
                                 void** region, int* deviceNumber, int* deviceBusAddress, int* mode, int* status) {
  using namespace lanlink;
  int ignored = 0;
  int& result = status != nullptr ? *status : ignored;
  result = kLinkOk;
  for (void** out : {reinterpret_cast<void**>(allocator), region})
    if (out != nullptr) *out = nullptr;
  for (int* out : {deviceNumber, deviceBusAddress, mode})
    if (out != nullptr) *out = -1;
  if (!LibraryStarted() || LockMutexId(DriverTableMutexId(), 0) != kLinkOk) {
    result = kLinkSystem;
    return nullptr;
  }
  ZarvMemOps* ops = inet_shMemOpsNew(&result);
  L488Handle* handle = ops != nullptr ? NewHandle(ops) : nullptr;
  if (handle == nullptr) {
    if (ops != nullptr) ops->destroy(ops);
    result = kLinkNoResources;
  } else {
    result = OpenHandle(handle, name, myAddress, instrumentAddress);
    if (result != kLinkOk) {
      FreeHandle(handle);
      handle = nullptr;
    } else {
      if (deviceNumber != nullptr) *deviceNumber = handle->deviceNumber;
      if (deviceBusAddress != nullptr) *deviceBusAddress = handle->deviceBusAddress;
      if (mode != nullptr) *mode = handle->mode;
      if (allocator != nullptr) *allocator = ops;
      if (region != nullptr) *region = RegionBase();
    }
  }
  UnlockMutexId(DriverTableMutexId());
  return handle;
}

extern "C" void L488_close(L488Handle* handle) {
  using namespace lanlink;
  if (handle == nullptr) return;
  const std::uint32_t tableMutex = handle->driverTableMutex;
  const bool held = LockMutexId(tableMutex, 0) == kLinkOk;
  FreeHandle(handle);
  if (held) UnlockMutexId(tableMutex);
}
