// handles.cpp - the table of live handles, making a handle and completing its open
#include "coreinternal.h"

#include "memops/zarvmemops.h"

#include <new>
#include <unordered_set>

namespace {

// Every handle made and not yet freed; a pointer that is not here is never looked into.
std::mutex tableLock;
std::unordered_set<const DriverHandle*>& LiveHandles() {
  static std::unordered_set<const DriverHandle*> handles;
  return handles;
}

}  // namespace

bool CoreHandleIsLive(const DriverHandle* handle) {
  if (handle == nullptr) return false;
  std::lock_guard<std::mutex> hold(tableLock);
  return LiveHandles().count(handle) != 0;
}

CoreHandle* CoreHandleNew(ZarvMemOps* allocator, int connectionType, std::size_t bufferSize,
                          int& status) {
  void* memory = allocator != nullptr ? allocator->alloc(allocator, sizeof(CoreHandle)) : nullptr;
  if (memory == nullptr) {
    status = CoreReportError(nullptr, DRV_NO_RESOURCES, core::opOpen, 0, "telsock_open_connection::malloc");
    return nullptr;
  }
  CoreHandle* h = new (memory) CoreHandle;
  h->table = CoreEntryTable();
  h->getChar = h->table->getChar;
  h->allocator = allocator;
  h->connectionType = connectionType;
  bool made = h->lock.Create(h) == DRV_OK && h->ringLock.Create(h) == DRV_OK;
  try {
    h->output.resize(bufferSize + 1);
    h->ring.resize(bufferSize);
  } catch (const std::bad_alloc&) {
    made = false;
  }
  if (!made) {
    h->ringLock.Close();
    h->lock.Close();
    h->~CoreHandle();
    allocator->release(allocator, memory);
    status = CoreReportError(nullptr, DRV_NO_RESOURCES, core::opOpen, 0, "telsock_open_connection::malloc");
    return nullptr;
  }
  h->state = core::kOpening;
  h->openerThread = std::this_thread::get_id();
  {
    std::lock_guard<std::mutex> hold(tableLock);
    LiveHandles().insert(h);
  }
  status = 0;
  return h;
}

int CoreHandleOpenComplete(CoreHandle* h, ConnectionCallback callback, void* context) {
  int status = DRV_PARAMETER;
  if (callback != nullptr) {
    h->callback = callback;
    h->callbackContext = context;
    status = callback(h, 1, context);
  }
  if (status != 0) {
    status = CoreReportError(h, status, core::opOpen, 0, "MODULE_OPENCOMPLETE");
    CoreHandleOpened(h);
    core::CloseHandle(h);
  }
  return status;
}

void CoreHandleOpened(CoreHandle* h) {
  std::lock_guard<CoreMutex> hold(h->lock);
  h->state &= ~core::kOpening;
  h->changed.notify_all();
}

namespace core {

void ForgetHandle(CoreHandle* h) {
  std::lock_guard<std::mutex> hold(tableLock);
  LiveHandles().erase(h);
}

void FreeHandle(CoreHandle* h) {
  ZarvMemOps* allocator = h->allocator;
  h->state = kClosed;
  h->signature = 0;
  h->ringLock.Close();
  h->lock.Close();
  h->~CoreHandle();
  allocator->release(allocator, h);
}

}  // namespace core
