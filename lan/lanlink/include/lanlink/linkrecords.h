// linkrecords.h - the fixed-layout records of the transport in the shared region
#pragma once

#include <cstdint>

// Fields that hold handles, pointers or function addresses keep their 32-bit width: they hold
// ids of the table of the process that stored them and mean nothing in another process.
// Fields named ...Offset or first... hold offsets of other records from the region's start.
namespace lanlink {

#pragma pack(push, 1)

struct DriverTable {
  std::uint32_t firstDevice;   // 0 when none
  std::uint32_t devicesInUse;  // bit n: device number n
};

struct NotificationSlot {
  std::uint32_t function;
  std::uint32_t argument;
};

// Notification slots of a device record, in their order there.
enum NotificationIndex {
  kMyAddressChange, kRemoteLocalChange, kDeviceClear, kTrigger, kServiceRequestChange,
  kUnterminated, kInterrupted, kDeadlock, kSessionOpenClose, kNotificationCount
};

struct InputDescriptor {
  std::uint32_t writeOffset;
  std::uint32_t bufferStart;
  std::int16_t freeItems;
  std::uint8_t readerWaiting;
  std::uint8_t unused;
};

enum DeviceState : std::uint16_t { kDeviceOpen = 0, kDeviceClosed = 1, kDeviceCreating = 0xFFFF };

struct DeviceRecord {
  char lanName[64];
  std::int32_t lanUnit;  // -1: none
  char gpibName[64];
  std::int32_t gpibUnit;  // -1: none
  std::uint8_t gpibEmulation;
  std::uint8_t unused137;
  std::uint32_t serverPid;
  std::int16_t maxSessions;
  std::int32_t deviceNumber;
  std::uint32_t zero148;
  std::uint32_t operation;
  std::uint16_t state;
  std::int32_t sessionCount;
  std::uint32_t firstSession;
  std::uint32_t busRecord;
  std::uint32_t interruptHandlers;
  std::uint32_t driverObject;
  std::uint32_t sessionInProgress;
  std::uint32_t driverTableMutex;  // this and the handles up to allocatorTable: the server's
  std::uint32_t deviceCallbackSemaphore;
  std::uint32_t deviceCallbackMutex;
  std::uint32_t deviceCallbackWaitEvent;
  std::uint32_t sessionListMutex;
  std::uint32_t handleMutex;
  std::uint32_t deviceWaitEvent;
  std::uint32_t clientWaitEvent;
  std::uint32_t allocatorTable;  // offset: the table is a block of the region
  std::uint32_t nextDevice;
  std::uint32_t callbackChannel;
  NotificationSlot notifications[kNotificationCount];
  std::uint8_t clientWaitFlags;
  std::uint8_t outputContinue;
  std::uint8_t interfaceState;
  std::uint8_t outputBlocks;  // out-of-line output blocks published and not yet freed by the reader
  std::uint16_t exchangeState;
  std::uint8_t pendingCondition;
  std::uint8_t inputBlocks;  // input blocks referenced by items and not yet read through
  std::uint16_t keptEvent;
  std::uint8_t serviceRequestEnable;
  std::uint8_t statusByte;
  std::uint8_t deviceWaitsForOutputRoom;
  std::uint8_t busAddress;
  std::uint32_t outputEnd;
  std::uint32_t outputStart;
  std::uint32_t outputWrite;
  std::uint32_t outputPublished;
  std::uint16_t readerState;
  std::uint32_t outOfLineData;
  std::uint32_t outputRead;
  std::uint32_t recordBytesLeft;
  std::uint16_t readerAllowance;
  std::uint16_t writerAllowance;
  std::uint16_t recordKind;
  std::uint32_t clientInput;  // offset of inputA or inputB
  std::uint16_t inputCapacity;
  std::int16_t itemsLeft;
  std::uint32_t deviceInput;
  std::uint32_t inputReadOffset;
  InputDescriptor inputA;
  InputDescriptor inputB;
};

// Handles of a session record are the client's unless named server...
struct SessionRecord {
  std::uint32_t device;
  std::uint32_t handleMutex;
  std::uint32_t deviceWaitEvent;
  std::uint32_t clientWaitEvent;
  std::uint32_t sessionListMutex;
  std::uint32_t deviceCallbackSemaphore;
  std::uint32_t deviceCallbackMutex;
  std::uint32_t deviceCallbackWaitEvent;
  std::uint8_t waitingForDeviceQueue;
  std::uint8_t unused33;
  std::uint32_t sessionCallbackSemaphore;
  std::uint32_t sessionCallbackMutex;
  std::uint32_t sessionCallbackWaitEvent;
  std::uint8_t waitingForSessionQueue;
  std::uint8_t unused47;
  std::uint32_t callbackChannel;
  std::uint32_t serverSessionCallbackSemaphore;
  std::uint32_t serverSessionCallbackMutex;
  std::uint32_t serverSessionCallbackWaitEvent;
  std::uint32_t serviceRequestHandler;
  std::uint32_t serviceRequestArgument;
  std::uint8_t serviceRequestEnabled;
  std::uint8_t unused73;
  std::uint32_t serviceRequestValue;
  std::uint32_t interruptHandler;
  std::uint32_t interruptArgument;
  std::uint32_t interruptValue;
  std::uint32_t interruptMask;
  std::uint32_t zero94;
  std::uint32_t allocatorTable;
  std::uint32_t busRecord;
  std::uint8_t linked;
  std::uint8_t unused107;
  std::uint32_t savedSessionInProgress;
  std::uint32_t savedOperation;
  std::uint32_t readFlags;
  std::uint32_t readWanted;
  std::uint8_t terminationCharacter;
  std::uint8_t unused125;
  std::uint32_t readDestination;
  std::uint32_t readReasonOut;
  std::uint32_t readCountOut;
  std::uint32_t nextSession;
};

struct ChannelRecord {
  std::uint32_t thread;
  std::uint8_t running;
  std::uint8_t stopping;
  std::uint32_t semaphore;
  std::uint32_t waitingClients;
  std::uint8_t serverWaiting;
  std::uint8_t unused15;
  std::uint32_t waitEvent;
  std::uint32_t queued;
  std::uint32_t firstRequest;
  std::uint32_t ownerContext;
  std::uint32_t dispatcher;
  std::uint32_t deviceOffset;
  std::uint32_t sessionOffset;  // 0 for a device channel
  std::uint8_t isDevice;
  std::uint8_t unused45;
};

struct CallbackRequest {
  std::uint32_t kind;
  std::uint32_t words[3];
  std::uint32_t next;
};

#pragma pack(pop)

static_assert(sizeof(DriverTable) == 8 && sizeof(InputDescriptor) == 12 && sizeof(CallbackRequest) == 20);
static_assert(sizeof(DeviceRecord) == 388 && sizeof(SessionRecord) == 142 && sizeof(ChannelRecord) == 46);
static_assert(__builtin_offsetof(DeviceRecord, serverPid) == 138 && __builtin_offsetof(DeviceRecord, state) == 156);
static_assert(__builtin_offsetof(DeviceRecord, driverTableMutex) == 182);
static_assert(__builtin_offsetof(DeviceRecord, nextDevice) == 218);
static_assert(__builtin_offsetof(DeviceRecord, notifications) == 226);
static_assert(__builtin_offsetof(DeviceRecord, clientWaitFlags) == 298);
static_assert(__builtin_offsetof(DeviceRecord, outputEnd) == 312);
static_assert(__builtin_offsetof(DeviceRecord, readerState) == 328);
static_assert(__builtin_offsetof(DeviceRecord, clientInput) == 348);
static_assert(__builtin_offsetof(DeviceRecord, inputA) == 364);
static_assert(__builtin_offsetof(SessionRecord, sessionCallbackSemaphore) == 34);
static_assert(__builtin_offsetof(SessionRecord, callbackChannel) == 48);
static_assert(__builtin_offsetof(SessionRecord, serviceRequestValue) == 74);
static_assert(__builtin_offsetof(SessionRecord, allocatorTable) == 98);
static_assert(__builtin_offsetof(SessionRecord, terminationCharacter) == 124);
static_assert(__builtin_offsetof(SessionRecord, nextSession) == 138);
static_assert(__builtin_offsetof(ChannelRecord, waitEvent) == 16 && __builtin_offsetof(ChannelRecord, isDevice) == 44);

}  // namespace lanlink
