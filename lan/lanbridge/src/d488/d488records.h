// d488records.h - lanbridge's records in lanlink's shared region; they refer to each other by
// offsets from the region's start (0: none)
#pragma once

#include <cstdint>

namespace lanbridge {

constexpr int kDeviceSlots = 16;
constexpr int kSessionSlots = 32;
constexpr std::int32_t kCreating = 1;          // a device slot while its device is made
constexpr std::int32_t kSessionCreating = -1;  // a session slot while its session is made
constexpr std::int8_t kInterfaceAddress = -1;
constexpr std::int8_t kLanAddress = 32;

#pragma pack(push, 1)
struct D488Table {
  std::int32_t attaches;
  std::int32_t threads;
  std::int32_t devices[kDeviceSlots];
  std::int32_t sessionsPerDevice;
};

struct D488Request {
  std::int32_t timeoutOrStatus;
  std::int32_t flagsOrReason;
  std::uint8_t value;
  std::uint8_t unused;
  std::uint32_t transaction;  // a local id of the transaction record (request 119)
  std::int32_t word;
};

struct D488Device {
  std::int32_t sessionCount;
  std::uint8_t busAddress;
  std::uint8_t unused;
  std::int32_t sessions[kSessionSlots];
  std::int32_t interfaceLock;
  D488Request transfer;
  std::int32_t bufferSize;
  std::int32_t buffer;
};

struct D488Session {
  std::int8_t address;
  std::int8_t secondary;
  std::int32_t instrumentBusAddress;
  std::uint32_t clientHandle;  // local ids, valid in the owning process only
  std::uint32_t allocator;
  std::int32_t waiter;
  std::int32_t instrumentLock;
  std::uint32_t sessionMutex;
  std::uint32_t eventSemaphore;
  std::uint32_t pid;
  std::int32_t queued;
  std::uint32_t waitMarker;
  std::uint8_t inTransfer;  // 1 from a transfer lock taken until it is given back; the owner's only
  std::uint8_t unused;
  std::uint8_t events[8];
  std::uint8_t mask;
  std::uint8_t stopped;
  std::uint32_t openMutex;
};

struct D488Lock {
  std::int32_t holds;
  std::int32_t owner;
  std::int32_t first;
  std::uint8_t mode;
  std::uint8_t unused;
};

struct D488Waiter {
  std::int32_t next;
  std::int32_t priority;
  std::uint32_t semaphore;
  std::uint32_t pid;
  std::uint8_t mode;
  std::uint8_t unused;
};
#pragma pack(pop)

static_assert(sizeof(D488Table) == 76 && sizeof(D488Device) == 164 && sizeof(D488Session) == 58);
static_assert(sizeof(D488Lock) == 14 && sizeof(D488Waiter) == 18 && sizeof(D488Request) == 18);

// The region's address in this process, and records by offset.
char* RegionBase();
template <class Record>
Record* RecordAt(std::int32_t offset) {
  return offset <= 0 ? nullptr : reinterpret_cast<Record*>(RegionBase() + offset);
}
std::int32_t OffsetOf(const void* record);

// Blocks of the region's heap, zero-filled; null when there is no room.
void* NewBlock(unsigned size);
void FreeRecord(const void* record);
template <class Record>
Record* NewRecord() {
  return static_cast<Record*>(NewBlock(sizeof(Record)));
}

}  // namespace lanbridge
