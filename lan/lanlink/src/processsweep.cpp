// processsweep.cpp - taking back what processes that ended without closing left in the region
#include "processsweep.h"

#include "callbackchannel.h"
#include "deviceregistry.h"
#include "drivertable.h"
#include "inetos/inetos.h"
#include "lanlink/linkrecords.h"
#include "lanlink/sharedmemory.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "memorymanager.h"
#include "regionlayout.h"
#include "sessionlist.h"

#include <unistd.h>
#include <vector>

namespace lanlink {

namespace {

// Under the device's session list mutex, opened by name as any process can.
void DropEndedSessions(DeviceRecord* device) {
  const bool server = device->serverPid == static_cast<std::uint32_t>(getpid());
  const std::uint32_t listMutex =
      OpenMutexId(LinkObjectName("inet_SrvListMutex", static_cast<std::uint32_t>(device->deviceNumber), device->serverPid));
  const bool held = LockMutexId(listMutex, kLongWaitMs) == kLinkOk;
  ForEachSession(device, [&](SessionRecord* session) {
    if (!ProcessEnded(BlockOwner(session))) return true;
    if (server) CloseServerSessionHandles(OffsetOf(session));
    ReleaseSessionObjects(static_cast<std::uint32_t>(device->deviceNumber), OffsetOf(session));
    UnlinkSession(device, session);
    DiscardOrphanChannel(RecordAt<ChannelRecord>(session->callbackChannel));
    inet_memfree(session);
    return true;
  });
  if (held) UnlockMutexId(listMutex);
  CloseMutexId(listMutex);
}

// Wakes clients that wait on an ended server's device: they find it closed.
void WakeClientsOf(const DeviceRecord* device) {
  int status = 0;
  InetEvent* event = inet_createEvent(
      LinkObjectName("inet_SrvWaitEvent", static_cast<std::uint32_t>(device->deviceNumber), device->serverPid).c_str(),
      &status);
  inet_setEvent(event);
  inet_closeEvent(event);
}

// The blocks that listed records still refer to, whoever allocated them.
std::vector<std::uint32_t> ListedBlocks() {
  std::vector<std::uint32_t> blocks;
  for (int slot = 0; slot < kSlotCount; ++slot) blocks.push_back(inet_shMemGetPtr(slot));
  ForEachDevice([&](DeviceRecord* device) {
    blocks.insert(blocks.end(), {OffsetOf(device), device->busRecord, device->inputA.bufferStart,
                                 device->inputB.bufferStart, device->outputStart, device->allocatorTable});
    AddChannelBlocks(RecordAt<ChannelRecord>(device->callbackChannel), blocks);
    ForEachSession(device, [&](SessionRecord* session) {
      blocks.push_back(OffsetOf(session));
      AddChannelBlocks(RecordAt<ChannelRecord>(session->callbackChannel), blocks);
      return true;
    });
    return true;
  });
  return blocks;
}

}  // namespace

int SweepEndedProcesses() {
  ForEachDevice([](DeviceRecord* device) {
    DropEndedSessions(device);
    if (ProcessEnded(device->serverPid)) {
      ReleaseDeviceObjects(static_cast<std::uint32_t>(device->deviceNumber), device->serverPid);
      DiscardOrphanChannel(RecordAt<ChannelRecord>(device->callbackChannel));
      device->callbackChannel = 0;
      device->state = kDeviceClosed;
      if (device->sessionCount == 0)
        FreeDevice(device);
      else
        WakeClientsOf(device);
    }
    return true;
  });
  return FreeEndedOwnersBlocks(ListedBlocks());
}

int SweepForRoom() {
  const std::uint32_t mutex = DriverTableMutexId();
  if (mutex == 0) return FreeEndedOwnersBlocks({});  // no devices without the library started
  if (LockMutexId(mutex, 1) != kLinkOk) return 0;
  const int freed = SweepEndedProcesses();
  UnlockMutexId(mutex);
  return freed;
}

}  // namespace lanlink
