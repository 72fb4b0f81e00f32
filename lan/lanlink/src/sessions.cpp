// sessions.cpp - a client's sessions on a device: open by name, close
#include "sessions.h"

#include "callbackchannel.h"
#include "deviceregistry.h"
#include "dispatchers.h"
#include "drivertable.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "processsweep.h"
#include "regionlayout.h"
#include "sessionlist.h"

#include "memops/zarvmemops.h"

namespace lanlink {

namespace {

constexpr std::uint32_t kOperationSessionOpened = 2;
constexpr std::uint32_t kOperationSessionClosing = 3;

DeviceRecord* SessionDevice(const SessionRecord* session) { return ObjectOf<DeviceRecord>(session->device); }

// Opens the device's seven objects and the session's three; false when one cannot be made.
bool OpenClientObjects(SessionRecord* session, const DeviceRecord* device) {
  const auto number = static_cast<std::uint32_t>(device->deviceNumber);
  std::uint32_t ids[kDeviceObjectCount] = {};
  std::uint32_t own[kSessionObjectCount] = {};
  if (!OpenDeviceObjects(number, device->serverPid, ids)) return false;
  if (!OpenSessionObjects(number, OffsetOf(session), own)) {
    CloseDeviceObjects(ids);
    return false;
  }
  StoreDeviceObjects(*session, ids);
  session->sessionCallbackSemaphore = own[kSessionCallbackSemaphore];
  session->sessionCallbackMutex = own[kSessionCallbackMutex];
  session->sessionCallbackWaitEvent = own[kSessionCallbackWaitEvent];
  return true;
}

void CloseClientObjects(const SessionRecord* session) {
  CloseDeviceObjects({session->handleMutex, session->deviceWaitEvent, session->clientWaitEvent,
                      session->deviceCallbackSemaphore, session->deviceCallbackMutex, session->deviceCallbackWaitEvent,
                      session->sessionListMutex});
  CloseSessionObjects(
      {session->sessionCallbackSemaphore, session->sessionCallbackMutex, session->sessionCallbackWaitEvent});
}

// Tells the device's open/close notification the count, as the session in progress.
void NotifyOpenClose(DeviceRecord* device, SessionRecord* session, std::int32_t count, std::uint32_t operation) {
  const NotificationSlot& slot = device->notifications[kSessionOpenClose];
  if (slot.function == 0) return;
  const std::uint32_t savedSession = device->sessionInProgress;
  const std::uint32_t savedOperation = device->operation;
  device->sessionInProgress = IdOf(session);
  device->operation = operation;
  PostCallback(RecordAt<ChannelRecord>(device->callbackChannel), kCallbackSessionOpenClose, slot.function,
               static_cast<std::uint32_t>(count), slot.argument, session, false);
  device->sessionInProgress = savedSession;
  device->operation = savedOperation;
}

void FreeSession(SessionRecord* session) {
  CloseClientObjects(session);
  auto* allocator = ObjectOf<ZarvMemOps>(session->allocatorTable);
  allocator->release(allocator, session);
}

int OpenOnDevice(const FoundDevice& found, ZarvMemOps* allocator, OpenedSession* opened) {
  DeviceRecord* device = found.record;
  auto* session = static_cast<SessionRecord*>(allocator->alloc(allocator, sizeof(SessionRecord)));
  if (session == nullptr) return kLinkNoResources;
  session->device = IdOf(device);
  session->allocatorTable = IdOf(allocator);
  if (!OpenClientObjects(session, device)) {
    FreeSession(session);
    return kLinkNoResources;
  }
  int status = CreateChannel(device, session, DispatchSession, session);
  if (status == kLinkOk) status = LockMutexId(session->handleMutex, kLongWaitMs);
  if (status != kLinkOk) {
    FreeChannel(RecordAt<ChannelRecord>(session->callbackChannel));
    FreeSession(session);
    return status;
  }
  session->busRecord = device->busRecord;
  LockMutexId(session->sessionListMutex, 0);
  session->nextSession = device->firstSession;
  device->firstSession = OffsetOf(session);
  session->linked = 1;
  ++device->sessionCount;
  UnlockMutexId(session->sessionListMutex);
  NotifyOpenClose(device, session, device->sessionCount, kOperationSessionOpened);
  if (UnlockMutexId(session->handleMutex) != kLinkOk) {
    CloseSession(session);
    return kLinkSystem;
  }
  *opened = OpenedSession{found.number, found.busAddress, found.mode, session};
  return kLinkOk;
}

}  // namespace

int OpenSession(const char* name, int instrumentAddress, ZarvMemOps* allocator, OpenedSession* opened) {
  *opened = OpenedSession{};
  if (!LibraryStarted() || allocator == nullptr) return kLinkSystem;
  int status = LockMutexId(DriverTableMutexId(), kLongWaitMs);
  if (status != kLinkOk) return status;
  FoundDevice found;
  status = FindDevice(name, instrumentAddress, &found);
  if (status == kLinkNoResources && SweepEndedProcesses() > 0) status = FindDevice(name, instrumentAddress, &found);
  if (status == kLinkOk) {
    status = OpenOnDevice(found, allocator, opened);
    if (status == kLinkNoResources && SweepEndedProcesses() > 0) status = OpenOnDevice(found, allocator, opened);
  }
  UnlockMutexId(DriverTableMutexId());
  return status;
}

void CloseSession(SessionRecord* session) {
  if (session == nullptr) return;
  const bool tableHeld = LockMutexId(DriverTableMutexId(), kLongWaitMs) == kLinkOk;
  DeviceRecord* device = SessionDevice(session);
  const bool held = LockMutexId(session->handleMutex, kLongWaitMs) == kLinkOk;
  if (device != nullptr) {
    if (session->linked) NotifyOpenClose(device, session, 1 - device->sessionCount, kOperationSessionClosing);
    PostCallback(RecordAt<ChannelRecord>(device->callbackChannel), kCallbackSessionClosed, OffsetOf(session), 0, 0,
                 session, false);
    if (session->linked) {
      LockMutexId(session->sessionListMutex, 0);
      UnlinkSession(device, session);
      UnlockMutexId(session->sessionListMutex);
    }
  }
  FreeChannel(RecordAt<ChannelRecord>(session->callbackChannel));
  if (device != nullptr && device->sessionCount == 0 && device->state == kDeviceClosed) FreeDevice(device);
  if (held) UnlockMutexId(session->handleMutex);
  FreeSession(session);
  if (tableHeld) UnlockMutexId(DriverTableMutexId());
}

}  // namespace lanlink

namespace lanlink {

namespace {

void ClearWaitBit(DeviceRecord* device, unsigned waitBit) {
  device->clientWaitFlags = static_cast<std::uint8_t>(device->clientWaitFlags & ~waitBit);
}

}  // namespace

int WaitForDeviceSide(SessionRecord* session, long timeoutMs, unsigned waitBit) {
  DeviceRecord* device = SessionDevice(session);
  if (device == nullptr) return kLinkSystem;
  device->clientWaitFlags = static_cast<std::uint8_t>(device->clientWaitFlags | waitBit);
  const std::uint32_t savedSession = device->sessionInProgress;
  const std::uint32_t savedOperation = device->operation;
  if (device->state == kDeviceClosed) {
    ClearWaitBit(device, waitBit);
    UnlockMutexId(session->handleMutex);
    return kLinkClosed;
  }
  if (UnlockMutexId(session->handleMutex) != kLinkOk) {
    ClearWaitBit(device, waitBit);
    return kLinkSystem;
  }
  const int waited = WaitEventId(session->clientWaitEvent, timeoutMs);
  if (waited == kLinkOk) {
    const int relocked = LockMutexId(session->handleMutex, timeoutMs);
    if (relocked != kLinkOk) {
      ClearWaitBit(device, waitBit);
      return relocked;
    }
    ClearWaitBit(device, waitBit);
    if (device->state == kDeviceClosed) {
      UnlockMutexId(session->handleMutex);
      return kLinkClosed;
    }
    device->sessionInProgress = savedSession;
    device->operation = savedOperation;
    return kLinkOk;
  }
  // Timed out (or failed): the device side may have answered just now; take its signal along.
  if (LockMutexId(session->handleMutex, kLongWaitMs) != kLinkOk) {
    ClearWaitBit(device, waitBit);
    device->sessionInProgress = 0;
    return kLinkTimeout;
  }
  if ((device->clientWaitFlags & waitBit) == 0) WaitEventId(session->clientWaitEvent, kLongWaitMs);
  ClearWaitBit(device, waitBit);
  device->sessionInProgress = 0;
  device->operation = 0;
  UnlockMutexId(session->handleMutex);
  return kLinkTimeout;
}

}  // namespace lanlink
