// sessionopen.cpp - opening and closing sessions in the shared table; sessions of ended
// processes are freed when an instrument has no free slot left
#include "bridgeprocess.h"
#include "d488.h"
#include "d488records.h"
#include "errorreport.h"
#include "locks.h"
#include "wakeups.h"
#include "zarvosmutex.h"

#include "inetos/inetos.h"
#include "lanlink/l488.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace lanbridge {
namespace {

constexpr int kBufferSize = 1024;

std::string IndexedName(const char* format, int number) {
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

D488Device* NewDevice(int busAddress) {
  if (busAddress < 0 || busAddress >= 31) return nullptr;
  auto* device = NewRecord<D488Device>();
  auto* buffer = static_cast<char*>(NewBlock(kBufferSize));
  auto* lock = NewRecord<D488Lock>();
  if (device == nullptr || buffer == nullptr || lock == nullptr) {
    FreeRecord(device);
    FreeRecord(buffer);
    FreeRecord(lock);
    return nullptr;
  }
  device->busAddress = static_cast<std::uint8_t>(busAddress);
  device->bufferSize = kBufferSize;
  device->buffer = OffsetOf(buffer);
  device->interfaceLock = OffsetOf(lock);
  return device;
}

void FreeDevice(D488Table* table, int deviceNumber, D488Device* device) {
  FreeRecord(RecordAt<char>(device->buffer));
  FreeRecord(RecordAt<D488Lock>(device->interfaceLock));
  FreeRecord(device);
  table->devices[deviceNumber] = 0;
}

bool LockShared(const D488Device* device, const D488Session* session, std::int32_t lock) {
  for (int slot = 0; slot < kSessionSlots; ++slot) {
    const D488Session* other = RecordAt<D488Session>(device->sessions[slot]);
    if (other != nullptr && other != session && other->instrumentLock == lock) return true;
  }
  return false;
}

// Takes the session's waiter out of every queue and every hold, and frees its instrument lock
// when no other session uses it.
void ReleaseSessionLocks(D488Device* device, D488Session* session, bool standby) {
  D488Waiter* waiter = RecordAt<D488Waiter>(session->waiter);
  D488Lock* interfaceLock = RecordAt<D488Lock>(device->interfaceLock);
  D488Lock* instrument = RecordAt<D488Lock>(session->instrumentLock);
  LockGuard();
  Unqueue(interfaceLock, waiter);
  if (instrument != nullptr) Unqueue(instrument, waiter);
  UnlockGuard();
  if (QueryLock(interfaceLock, waiter) == 1) {
    if (standby) L488_gotoStandby(Local<L488Handle>(session->clientHandle));
    ReleaseAll(interfaceLock, waiter);
  }
  if (instrument != nullptr) {
    ReleaseAll(instrument, waiter);
    if (!LockShared(device, session, session->instrumentLock)) FreeRecord(instrument);
  }
}

// Frees the slot's session; the caller holds the device's open mutex. The owning process's
// local objects go only when it is this process; another's named objects lose their names.
void FreeSession(D488Table* table, int deviceNumber, int slot, bool ownProcess) {
  D488Device* device = RecordAt<D488Device>(table->devices[deviceNumber]);
  D488Session* session = RecordAt<D488Session>(device->sessions[slot]);
  ReleaseSessionLocks(device, session, ownProcess);
  device->sessions[slot] = 0;
  D488Waiter* waiter = RecordAt<D488Waiter>(session->waiter);
  if (ownProcess) {
    CloseSemaphore(waiter->semaphore);
    ZarvOsMutexClose(ProcessAllocator(), Local<ZarvOsMutex>(session->sessionMutex));
    ForgetLocalId(session->sessionMutex);
    CloseSemaphore(session->eventSemaphore);
  } else {
    ReleaseSemaphoreName(WaiterSemaphoreName(waiter), kWaiterMaximum);
    ReleaseSemaphoreName(EventSemaphoreName(session), kEventMaximum);
  }
  FreeRecord(waiter);
  FreeRecord(session);
  if (--device->sessionCount == 0) FreeDevice(table, deviceNumber, device);
}

// Frees the sessions whose process has ended; true when one was freed.
bool FreeEndedSessions(D488Table* table, int deviceNumber) {
  bool freed = false;
  for (int slot = 0; slot < kSessionSlots && table->devices[deviceNumber] > kCreating; ++slot) {
    D488Device* device = RecordAt<D488Device>(table->devices[deviceNumber]);
    const D488Session* session = RecordAt<D488Session>(device->sessions[slot]);
    if (session != nullptr && ProcessGone(session->pid)) {
      FreeSession(table, deviceNumber, slot, false);
      freed = true;
    }
  }
  return freed;
}

int FreeSlot(const D488Device* device) {
  for (int slot = 0; slot < kSessionSlots; ++slot) {
    if (device->sessions[slot] == 0) return slot;
  }
  return -1;
}

D488Session* NewSession(int slot, L488Handle* handle, ZarvMemOps* allocator, int address,
                        int instrumentBusAddress, std::uint32_t openMutex) {
  auto* session = NewRecord<D488Session>();
  auto* waiter = NewRecord<D488Waiter>();
  if (session == nullptr || waiter == nullptr) {
    FreeRecord(session);
    FreeRecord(waiter);
    return nullptr;
  }
  const auto pid = static_cast<std::uint32_t>(getpid());
  waiter->pid = pid;
  session->pid = pid;
  waiter->semaphore = OpenSemaphore(WaiterSemaphoreName(waiter), kWaiterMaximum);
  session->eventSemaphore = OpenSemaphore(EventSemaphoreName(session), kEventMaximum);
  session->sessionMutex =
      LocalId(ZarvOsMutexCreate(ProcessAllocator(), IndexedName("D488[%d].session_lock", slot).c_str()));
  if (waiter->semaphore == 0 || session->eventSemaphore == 0 || session->sessionMutex == 0) {
    CloseSemaphore(waiter->semaphore);
    CloseSemaphore(session->eventSemaphore);
    ZarvOsMutexClose(ProcessAllocator(), Local<ZarvOsMutex>(session->sessionMutex));
    ForgetLocalId(session->sessionMutex);
    FreeRecord(session);
    FreeRecord(waiter);
    return nullptr;
  }
  session->address = static_cast<std::int8_t>(address);
  session->secondary = -1;
  session->instrumentBusAddress = instrumentBusAddress;
  session->clientHandle = LocalId(handle);
  session->allocator = LocalId(allocator);
  session->openMutex = openMutex;
  session->waiter = OffsetOf(waiter);
  session->stopped = 1;
  return session;
}

// A device session shares the instrument lock of another session at the same bus address.
bool GiveInstrumentLock(D488Device* device, D488Session* session) {
  if (session->address == kInterfaceAddress) return true;
  for (int slot = 0; slot < kSessionSlots; ++slot) {
    const D488Session* other = RecordAt<D488Session>(device->sessions[slot]);
    if (other != nullptr && other->instrumentLock != 0 &&
        other->instrumentBusAddress == session->instrumentBusAddress) {
      session->instrumentLock = other->instrumentLock;
      return true;
    }
  }
  session->instrumentLock = OffsetOf(NewRecord<D488Lock>());
  return session->instrumentLock != 0;
}

int OpenFailure(const char* name, int status) {
  if (status == 9) {
    ReportError(9, ("Open(" + std::string(name) + ") error: Out of Resources").c_str());
    return 9;
  }
  if (status == 5) {
    ReportError(21, ("Open(" + std::string(name) + ") error: Parameter Error").c_str());
    return 21;
  }
  ReportError(20, ("Open(" + std::string(name) + ") internal error " + std::to_string(status)).c_str());
  return 20;
}

// Under the open mutex: the device record, a slot and the session; 0 or 9.
int AddSession(D488Table* table, int deviceNumber, int busAddress, L488Handle* handle, ZarvMemOps* allocator,
               int address, int instrumentBusAddress, std::uint32_t openMutex, int* slot) {
  if (table->devices[deviceNumber] == 0) {
    table->devices[deviceNumber] = kCreating;
    D488Device* device = NewDevice(busAddress);
    table->devices[deviceNumber] = OffsetOf(device);
    if (device == nullptr) return 9;
  }
  D488Device* device = RecordAt<D488Device>(table->devices[deviceNumber]);
  *slot = FreeSlot(device);
  if (*slot < 0 && FreeEndedSessions(table, deviceNumber)) {
    device = RecordAt<D488Device>(table->devices[deviceNumber]);
    if (device == nullptr) return AddSession(table, deviceNumber, busAddress, handle, allocator, address,
                                             instrumentBusAddress, openMutex, slot);
    *slot = FreeSlot(device);
  }
  if (*slot < 0) return 9;
  device->sessions[*slot] = kSessionCreating;
  D488Session* session = NewSession(*slot, handle, allocator, address, instrumentBusAddress, openMutex);
  if (session == nullptr) {
    device->sessions[*slot] = 0;
    if (device->sessionCount == 0) FreeDevice(table, deviceNumber, device);
    return 9;
  }
  device->sessions[*slot] = OffsetOf(session);
  ++device->sessionCount;
  if (!GiveInstrumentLock(device, session)) {
    FreeSession(table, deviceNumber, *slot, true);
    return 9;
  }
  return 0;
}

}  // namespace

D488Device* DeviceAt(int deviceNumber) {
  if (deviceNumber < 0 || deviceNumber >= kDeviceSlots || Table() == nullptr) return nullptr;
  const std::int32_t offset = Table()->devices[deviceNumber];
  return offset > kCreating ? RecordAt<D488Device>(offset) : nullptr;
}

D488Session* SessionAt(int deviceNumber, int slot) {
  D488Device* device = DeviceAt(deviceNumber);
  if (device == nullptr || slot < 0 || slot >= kSessionSlots) return nullptr;
  return RecordAt<D488Session>(device->sessions[slot]);
}

int D488_open(const char* name, int busAddress, int* address, int* deviceNumber, int* slot) {
  if (!AttachProcess()) return 9;
  ZarvMemOps* allocator = nullptr;
  void* region = nullptr;
  int instrumentBusAddress = 0;
  int mode = 0;
  int status = 0;
  L488Handle* handle = L488_open(name, busAddress, *address, &allocator, &region, deviceNumber,
                                 &instrumentBusAddress, &mode, &status);
  if (handle == nullptr || status != 0) return OpenFailure(name, status);
  if (mode == kL488Lan) *address = kLanAddress;
  if (*deviceNumber < 0 || *deviceNumber >= kDeviceSlots) {
    L488_close(handle);
    return 9;
  }
  auto* openMutex = ZarvOsMutexCreate(ProcessAllocator(), IndexedName("D488[%d].per_open_lock", *deviceNumber).c_str());
  if (openMutex == nullptr) {
    L488_close(handle);
    return 9;
  }
  const std::uint32_t openMutexId = LocalId(openMutex);
  ZarvOsMutexLock(openMutex);
  status = AddSession(Table(), *deviceNumber, busAddress, handle, allocator, *address, instrumentBusAddress,
                      openMutexId, slot);
  ZarvOsMutexUnlock(openMutex);
  if (status != 0) {
    ZarvOsMutexClose(ProcessAllocator(), openMutex);
    ForgetLocalId(openMutexId);
    L488_close(handle);
  }
  return status;
}

void D488_close(int deviceNumber, int slot) {
  D488Session* session = SessionAt(deviceNumber, slot);
  if (session == nullptr) return;
  const std::uint32_t openMutexId = session->openMutex;
  auto* openMutex = Local<ZarvOsMutex>(openMutexId);
  auto* handle = Local<L488Handle>(session->clientHandle);
  ForgetLocalId(session->clientHandle);
  ForgetLocalId(session->allocator);
  ZarvOsMutexLock(openMutex);
  FreeSession(Table(), deviceNumber, slot, true);
  ZarvOsMutexUnlock(openMutex);
  ZarvOsMutexClose(ProcessAllocator(), openMutex);
  ForgetLocalId(openMutexId);
  L488_close(handle);
}

}  // namespace lanbridge
