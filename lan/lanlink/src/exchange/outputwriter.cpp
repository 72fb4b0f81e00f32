// outputwriter.cpp - the device side's records into the output ring, published after each
#include "outputwriter.h"

#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkside.h"
#include "linkstatus.h"
#include "memorymanager.h"
#include "messageexchange.h"
#include "outputring.h"
#include "regionlayout.h"
#include "server/serverobject.h"
#include "sessions.h"
#include "statusbyte.h"

#include <algorithm>
#include <cstring>

namespace lanlink {

namespace {

constexpr std::uint32_t kRecordRoomMargin = 20;
constexpr std::uint32_t kShortLengthLimit = 256;
// Data of at least this many bytes goes out of line in bulk blocks: one copy and one wake of the
// reader per block instead of one per ring's worth.
constexpr std::uint32_t kOutOfLineMinimum = 16 * 1024;
constexpr std::uint8_t kOutOfLineAhead = 2;

// Sleeps until the reader made room, unless it did already; a deadlock that breaks the wait
// discards the output so that the writer can go on, and the server's reporter is told. False
// when a deadlock or a mutex or event that cannot be had ended it.
template <class Room>
bool WaitForRoom(DeviceRecord* device, Room room) {
  const LinkSide side{device, nullptr};
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return false;
  if (room(device)) {
    UnlockMutexId(device->handleMutex);
    return true;
  }
  if (RaiseEvent(side, kEventOutputFull) == kResultDeadlock) {
    UnlockMutexId(device->handleMutex);
    ReportDeadlock(device);
    return false;
  }
  device->deviceWaitsForOutputRoom = 1;
  WakeClients(side, kWaitTransaction);
  UnlockMutexId(device->handleMutex);
  const bool woken = WaitEventId(device->deviceWaitEvent, 0) == kLinkOk;
  if (device->pendingCondition != kPendingDeadlock) return woken;
  ReportDeadlock(device);
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return false;
  if (device->pendingCondition == kPendingDeadlock) {
    DiscardOutput(side);
    WakeClients(side, 0xFF);
  }
  UnlockMutexId(device->handleMutex);
  return false;
}

// Sleeps until the reader has moved from r.
void WaitForReader(DeviceRecord* device, std::uint32_t r) {
  WaitForRoom(device, [r](const DeviceRecord* d) { return d->outputRead != r; });
}

// Finds room for the next bytes, waiting for the reader while the ring is full.
void MakeRoom(DeviceRecord* device) {
  for (;;) {
    const std::uint32_t r = device->outputRead;
    const std::uint32_t start = device->outputStart;
    const std::uint32_t write = device->outputWrite;
    if (write >= device->outputEnd) {
      if (r <= start + 1) {
        WaitForReader(device, r);
        continue;
      }
      device->outputWrite = start;
      device->writerAllowance = static_cast<std::uint16_t>(r - start - 1);
      return;
    }
    if (write < r) {
      if (r - write <= 1) {
        WaitForReader(device, r);
        continue;
      }
      device->writerAllowance = static_cast<std::uint16_t>(r - write - 1);
      return;
    }
    device->writerAllowance = static_cast<std::uint16_t>(device->outputEnd - write);
    return;
  }
}

void PutOutputByte(DeviceRecord* device, std::uint8_t byte) {
  if (device->writerAllowance == 0) MakeRoom(device);
  if (std::uint8_t* at = RecordAt<std::uint8_t>(device->outputWrite)) *at = byte;
  ++device->outputWrite;
  --device->writerAllowance;
}

// Copies the bytes in pieces as large as the room ahead of the writer.
void PutOutputBytes(DeviceRecord* device, const unsigned char* data, std::uint32_t n) {
  while (n > 0) {
    if (device->writerAllowance == 0) MakeRoom(device);
    const std::uint32_t piece = std::min<std::uint32_t>(n, device->writerAllowance);
    std::uint8_t* at = RecordAt<std::uint8_t>(device->outputWrite);
    if (at != nullptr && RecordAt<std::uint8_t>(device->outputWrite + piece - 1) != nullptr) std::memcpy(at, data, piece);
    device->outputWrite += piece;
    device->writerAllowance = static_cast<std::uint16_t>(device->writerAllowance - piece);
    data += piece;
    n -= piece;
  }
}

void PutOutputWord(DeviceRecord* device, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) PutOutputByte(device, static_cast<std::uint8_t>(word >> shift));
}

// Hands what is written to the readers, with the out-of-line blocks it names; a response made
// while a condition is pending is lost.
void Publish(DeviceRecord* device, std::uint8_t outOfLineBlocks = 0) {
  const LinkSide side{device, nullptr};
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return;
  device->outputPublished = device->outputWrite;
  device->outputBlocks = static_cast<std::uint8_t>(device->outputBlocks + outOfLineBlocks);
  if (device->pendingCondition != kPendingNone) {
    DiscardOutput(side);
  } else {
    if ((device->statusByte & kStatusMessageAvailable) == 0) SetStatusBits(side, kStatusMessageAvailable);
    WakeClients(side, kWaitOutput | kWaitTransaction);
  }
  UnlockMutexId(device->handleMutex);
}

void PutDataRecord(DeviceRecord* device, const unsigned char* data, std::uint32_t n) {
  PutOutputByte(device, kRecordData);
  if (n < kShortLengthLimit) {
    PutOutputByte(device, static_cast<std::uint8_t>(n));
  } else {
    PutOutputByte(device, 0);
    PutOutputWord(device, n);
  }
  PutOutputBytes(device, data, n);
  Publish(device);
}

// Up to a block of the bytes out of line: copied into a block of the region that an elsewhere
// record names, with the block's offset behind the bytes. At most two blocks wait for readers,
// so that bulk output never takes the whole region. The bytes put; 0 when the region has no room.
std::uint32_t PutOutOfLineRecord(DeviceRecord* device, const unsigned char* data, std::uint32_t n) {
  const auto room = [](const DeviceRecord* d) { return d->outputBlocks < kOutOfLineAhead; };
  // A wait that a deadlock ends without room sends the bytes through the ring.
  while (!room(device))
    if (!WaitForRoom(device, room) && !room(device)) return 0;
  const std::uint32_t length = std::min(n, kBulkBlockSize);
  auto* block = static_cast<unsigned char*>(AllocateUncleared(kBulkBlockSize + sizeof(std::uint32_t)));
  if (block == nullptr) return 0;
  const std::uint32_t offset = OffsetOf(block);
  std::memcpy(block, data, length);
  std::memcpy(block + length, &offset, sizeof offset);
  PutOutputByte(device, kRecordElsewhere);
  PutOutputWord(device, offset);
  PutOutputWord(device, length);
  Publish(device, 1);
  return length;
}

}  // namespace

void PutData(DeviceRecord* device, const unsigned char* data, std::uint32_t n) {
  const std::uint32_t most = device->outputEnd - device->outputStart - kRecordRoomMargin;
  while (n > 0) {
    std::uint32_t piece = n >= kOutOfLineMinimum ? PutOutOfLineRecord(device, data, n) : 0;
    if (piece == 0) {
      piece = std::min(n, most);
      PutDataRecord(device, data, piece);
    }
    data += piece;
    n -= piece;
  }
}

void PutToken(DeviceRecord* device, unsigned value) {
  if (value > 0xFF) {
    PutOutputByte(device, kRecordEnd);
  } else {
    PutOutputByte(device, kRecordByte);
    PutOutputByte(device, static_cast<std::uint8_t>(value));
  }
  Publish(device);
}

void PutMarker(DeviceRecord* device, std::uint32_t function, std::uint32_t argument) {
  PutOutputByte(device, kRecordMarker);
  PutOutputWord(device, function);
  PutOutputWord(device, argument);
  Publish(device);
}

void PutSyncMarker(DeviceRecord* device) {
  PutOutputByte(device, kRecordSync);
  PutOutputWord(device, 0);
  Publish(device);
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return;
  WakeClientsAfterCondition(LinkSide{device, nullptr});
  UnlockMutexId(device->handleMutex);
  WaitEventId(device->deviceWaitEvent, 0);
}

}  // namespace lanlink
