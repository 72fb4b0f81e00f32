// deviceregistry.cpp - devices in the driver table: create, find by name, remove
#include "deviceregistry.h"

#include "callbackchannel.h"
#include "drivertable.h"
#include "lanlink/linkrecords.h"
#include "lanlink/sharedmemory.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "processids.h"
#include "regionlayout.h"
#include "sessionlist.h"
#include "sharedallocator.h"

#include "memops/zarvmemops.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace lanlink {

namespace {

constexpr int kDeviceNumbers = 17;
constexpr int kMaxUnit = 10000;
constexpr int kMaxBusAddress = 30;
constexpr std::size_t kNameRoom = 63;
constexpr std::uint16_t kReaderWaitsForType = 11;
constexpr std::uint16_t kBetweenRecords = 5;
constexpr std::uint16_t kKeptEventNone = 5;

bool Given(const char* name) { return name != nullptr && *name != '\0'; }

bool UnitInRange(int unit) { return unit == -1 || (unit >= 0 && unit <= kMaxUnit); }

bool Clashes(const DeviceRecord& device, const DeviceSpec& spec) {
  if (device.state == kDeviceClosed) return false;  // kept only for its last sessions
  return (Given(spec.lanName) && std::strcmp(device.lanName, spec.lanName) == 0) ||
         (spec.lanUnit != -1 && device.lanUnit == spec.lanUnit) ||
         (Given(spec.gpibName) && std::strcmp(device.gpibName, spec.gpibName) == 0) ||
         (spec.gpibUnit != -1 && device.gpibUnit == spec.gpibUnit);
}

void EmptyInput(InputDescriptor& descriptor, std::uint32_t bufferStart, int capacity) {
  descriptor = InputDescriptor{bufferStart, bufferStart, static_cast<std::int16_t>(capacity), 0, 0};
}

// A name as a logical unit: a whole integer literal (decimal, 0x hexadecimal, 0 octal) of at least 0.
bool NameAsUnit(const char* name, long* unit) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(name, &end, 0);
  if (errno != 0 || end == name || *end != '\0' || value < 0 || value > kMaxUnit) return false;
  *unit = value;
  return true;
}

void UnlinkDevice(DeviceRecord* device, DriverTable* table) {
  const std::uint32_t offset = OffsetOf(device);
  if (table->firstDevice == offset) {
    table->firstDevice = device->nextDevice;
  } else {
    ForEachDevice([&](DeviceRecord* at) {
      if (at->nextDevice != offset) return true;
      at->nextDevice = device->nextDevice;
      return false;
    });
  }
  device->nextDevice = 0;
}

bool Listed(const DeviceRecord* device) {
  bool listed = false;
  ForEachDevice([&](DeviceRecord* at) { return !(listed = at == device); });
  return listed;
}

}  // namespace

DeviceRecord* FirstDevice() {
  DriverTable* table = Drivers();
  return table == nullptr ? nullptr : RecordAt<DeviceRecord>(table->firstDevice);
}

DeviceRecord* NextDevice(const DeviceRecord* device) {
  return RecordAt<DeviceRecord>(device->nextDevice);
}

int CreateDevice(const DeviceSpec& spec, int* number, std::uint32_t* serverPid, DeviceRecord** record) {
  *number = -1;
  *record = nullptr;
  DriverTable* table = Drivers();
  if (table == nullptr) return kLinkSystem;
  if (!UnitInRange(spec.lanUnit) || !UnitInRange(spec.gpibUnit)) return kLinkBadName;
  if ((Given(spec.lanName) && std::strlen(spec.lanName) > kNameRoom) ||
      (Given(spec.gpibName) && std::strlen(spec.gpibName) > kNameRoom))
    return kLinkBadName;
  if (spec.inputCapacity < 1 || spec.inputCapacity > 0x7FFF || spec.outputSize < 32 || spec.outputSize > 0x7FFF ||
      spec.maxSessions < 1 || spec.maxSessions > 0x7FFF)
    return kLinkRange;
  bool clash = false;
  ForEachDevice([&](DeviceRecord* device) { return !(clash = Clashes(*device, spec)); });
  if (clash) return kLinkExists;
  int free = 0;
  while (free < kDeviceNumbers && (table->devicesInUse & (1u << free)) != 0) ++free;
  if (free == kDeviceNumbers) return kLinkNoResources;
  const bool gpib = Given(spec.gpibName) || spec.gpibUnit != -1;
  if (gpib && (spec.busAddress < 0 || spec.busAddress > kMaxBusAddress)) return kLinkBadName;

  int status = kLinkOk;
  ZarvMemOps* allocator = inet_shMemOpsNew(&status);
  if (allocator == nullptr) return status;
  const unsigned inputBytes = 2 * static_cast<unsigned>(spec.inputCapacity) + 2;
  auto* device = static_cast<DeviceRecord*>(allocator->alloc(allocator, sizeof(DeviceRecord)));
  void* inputA = allocator->alloc(allocator, inputBytes);
  void* inputB = allocator->alloc(allocator, inputBytes);
  void* output = allocator->alloc(allocator, static_cast<unsigned>(spec.outputSize) + 2);
  if (device == nullptr || inputA == nullptr || inputB == nullptr || output == nullptr) {
    for (void* block : {static_cast<void*>(device), inputA, inputB, output}) allocator->release(allocator, block);
    allocator->destroy(allocator);
    return kLinkNoResources;
  }
  if (Given(spec.lanName)) std::strcpy(device->lanName, spec.lanName);
  if (Given(spec.gpibName)) std::strcpy(device->gpibName, spec.gpibName);
  device->lanUnit = spec.lanUnit;
  device->gpibUnit = spec.gpibUnit;
  device->gpibEmulation = gpib ? 1 : 0;
  device->serverPid = static_cast<std::uint32_t>(getpid());
  device->maxSessions = static_cast<std::int16_t>(spec.maxSessions);
  device->deviceNumber = free;
  device->state = kDeviceCreating;
  device->keptEvent = kKeptEventNone;
  device->busAddress = static_cast<std::uint8_t>(gpib ? spec.busAddress : 0);
  device->allocatorTable = OffsetOf(allocator);  // a block of the region: any process can free it
  const std::uint32_t outputStart = OffsetOf(output);
  device->outputStart = device->outputWrite = device->outputPublished = device->outputRead = outputStart;
  device->outputEnd = outputStart + static_cast<std::uint32_t>(spec.outputSize);
  device->readerState = kReaderWaitsForType;
  device->recordKind = kBetweenRecords;
  device->writerAllowance = static_cast<std::uint16_t>(spec.outputSize - 1);
  device->inputCapacity = static_cast<std::uint16_t>(spec.inputCapacity);
  EmptyInput(device->inputA, OffsetOf(inputA), spec.inputCapacity);
  EmptyInput(device->inputB, OffsetOf(inputB), spec.inputCapacity);
  device->clientInput = OffsetOf(&device->inputA);
  device->deviceInput = OffsetOf(&device->inputB);
  device->inputReadOffset = device->inputB.bufferStart;

  device->nextDevice = table->firstDevice;
  table->firstDevice = OffsetOf(device);
  table->devicesInUse |= 1u << free;
  *number = free;
  *serverPid = device->serverPid;
  *record = device;
  return kLinkOk;
}

int FindDevice(const char* name, int instrumentAddress, FoundDevice* found) {
  *found = FoundDevice{};
  if (!Given(name) || std::strlen(name) > kNameRoom) return kLinkBadName;
  long unit = -1;
  const bool numeric = NameAsUnit(name, &unit);
  DeviceRecord* match = nullptr;
  bool lan = false;
  ForEachDevice([&](DeviceRecord* device) {
    if (device->state != kDeviceOpen) return true;
    lan = numeric ? device->lanUnit == unit : std::strncmp(device->lanName, name, sizeof device->lanName) == 0;
    const bool gpib =
        !lan && (numeric ? device->gpibUnit == unit : std::strncmp(device->gpibName, name, sizeof device->gpibName) == 0);
    if (lan || gpib) match = device;
    return match == nullptr;
  });
  if (match == nullptr) return kLinkBadName;
  if (lan && (numeric ? instrumentAddress == -1 : instrumentAddress != -1)) return kLinkBadName;
  if (match->sessionCount >= match->maxSessions) return kLinkNoResources;
  found->number = match->deviceNumber;
  found->busAddress = match->busAddress;
  found->mode = lan ? kLanMode : instrumentAddress == -1 ? kGpibUnaddressed : kGpibAddressed;
  found->record = match;
  return kLinkOk;
}

int RemoveDevice(DeviceRecord* device, int mode) {
  DriverTable* table = Drivers();
  if (table == nullptr || !Listed(device)) return kLinkUnsupported;
  UnlinkDevice(device, table);
  device->state = kDeviceClosed;
  SetEventId(device->clientWaitEvent);
  if (mode != kRemoveProcessEnd) {
    StopChannel(RecordAt<ChannelRecord>(device->callbackChannel));
    // The sessions' closes can no longer reach the stopped channel to have these closed.
    ForEachSession(device, [](SessionRecord* session) {
      CloseServerSessionHandles(OffsetOf(session));
      return true;
    });
    CloseSemaphoreId(device->deviceCallbackSemaphore);
    CloseMutexId(device->deviceCallbackMutex);
    CloseEventId(device->deviceCallbackWaitEvent);
    CloseMutexId(device->sessionListMutex);
    CloseEventId(device->deviceWaitEvent);
    CloseEventId(device->clientWaitEvent);
    device->deviceCallbackSemaphore = device->deviceCallbackMutex = device->deviceCallbackWaitEvent = 0;
    device->sessionListMutex = device->deviceWaitEvent = device->clientWaitEvent = 0;
  }
  if (device->sessionCount == 0) FreeDevice(device);
  return kLinkOk;
}

void FreeDevice(DeviceRecord* device) {
  DriverTable* table = Drivers();
  if (table == nullptr) return;
  if (Listed(device)) UnlinkDevice(device, table);
  FreeChannel(RecordAt<ChannelRecord>(device->callbackChannel));
  for (std::uint32_t offset : {device->busRecord, device->inputA.bufferStart, device->inputB.bufferStart,
                               device->outputStart})
    if (offset != 0) inet_memfree(RegionBase() + offset);
  if (device->deviceNumber >= 0 && device->deviceNumber < kDeviceNumbers)
    table->devicesInUse &= ~(1u << device->deviceNumber);
  // The table's operations are the server's, so its block is freed directly.
  if (device->allocatorTable != 0) inet_memfree(RegionBase() + device->allocatorTable);
  inet_memfree(device);
}

}  // namespace lanlink
