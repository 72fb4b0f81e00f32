// outputring.cpp - the reader's walk over the published bytes of the device's output ring
#include "outputring.h"

#include "callbackchannel.h"
#include "lanlink/linkrecords.h"
#include "lanlink/sharedmemory.h"
#include "linkobjects.h"
#include "linkside.h"
#include "regionlayout.h"
#include "statusbyte.h"

#include <algorithm>
#include <cstring>

namespace lanlink {

int ContiguousReadable(DeviceRecord* device) {
  if (device->readerAllowance > 0) return device->readerAllowance;
  if (device->outputRead == device->outputPublished) return 0;
  if (device->outputRead >= device->outputEnd) device->outputRead = device->outputStart;
  const std::uint32_t read = device->outputRead;
  const std::uint32_t published = device->outputPublished;
  const std::uint32_t readable = read > published ? device->outputEnd - read : published - read;
  device->readerAllowance = static_cast<std::uint16_t>(std::min<std::uint32_t>(readable, 0x7FFF));
  return device->readerAllowance;
}

const std::uint8_t* ReadPointer(DeviceRecord* device, int length) {
  const std::uint32_t read = device->outputRead;
  if (length < 1 || read < device->outputStart || read + static_cast<std::uint32_t>(length) > device->outputEnd ||
      RecordAt<std::uint8_t>(read) == nullptr || RecordAt<std::uint8_t>(read + length - 1) == nullptr)
    return nullptr;
  return RecordAt<std::uint8_t>(read);
}

void AdvanceRead(DeviceRecord* device, int length) {
  device->outputRead += static_cast<std::uint32_t>(length);
  device->readerAllowance = static_cast<std::uint16_t>(device->readerAllowance - length);
}

bool NextOutputByte(DeviceRecord* device, std::uint8_t* byte) {
  if (ContiguousReadable(device) == 0) return false;
  const std::uint8_t* at = ReadPointer(device, 1);
  if (at == nullptr) return false;
  *byte = *at;
  AdvanceRead(device, 1);
  return true;
}

std::uint32_t NextOutputWord(DeviceRecord* device) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) {
    std::uint8_t byte = 0;
    NextOutputByte(device, &byte);
    word = (word << 8) | byte;
  }
  return word;
}

void SkipOutput(DeviceRecord* device, std::uint32_t length) {
  while (length > 0) {
    const int readable = ContiguousReadable(device);
    if (readable == 0 || ReadPointer(device, readable) == nullptr) return;
    const auto step = std::min<std::uint32_t>(length, static_cast<std::uint32_t>(readable));
    AdvanceRead(device, static_cast<int>(step));
    length -= step;
  }
}

bool OutputReadable(const DeviceRecord* device) { return device->outputRead != device->outputPublished; }

void PostMarker(const LinkSide& side, std::uint32_t function, std::uint32_t argument) {
  PostCallback(RecordAt<ChannelRecord>(side.device->callbackChannel), kCallbackMarker, function, argument, 0,
               side.session, side.session == nullptr);
}

void FreeOutOfLine(DeviceRecord* device, std::uint32_t end) {
  if (device->outputBlocks > 0) --device->outputBlocks;
  std::uint32_t block = 0;
  if (const auto* trailer = RecordAt<std::uint32_t>(end)) std::memcpy(&block, trailer, sizeof block);
  const BlockHeader* header = block >= kHeaderSize && block <= end ? BlockAt(block - kHeaderSize) : nullptr;
  if (header != nullptr && header->magic == kMagic && header->owner != 0 && header->size >= end + 4 - block)
    inet_memfree(RegionBase() + block);
}

namespace {

// Passes the records of the current read on (the one partly read first), freeing out-of-line
// blocks; with a side, markers post their calls and sync markers wake the device side.
void SkipRecords(DeviceRecord* device, const LinkSide* side) {
  if (device->recordKind == kKindData) SkipOutput(device, device->recordBytesLeft);
  if (device->recordKind == kKindByte) SkipOutput(device, 1);
  if (device->recordKind == kKindElsewhere) FreeOutOfLine(device, device->outOfLineData + device->recordBytesLeft);
  device->recordKind = kKindBetween;
  device->recordBytesLeft = 0;
  std::uint8_t type = 0;
  while (NextOutputByte(device, &type) && type <= kRecordSync) {
    switch (type) {
      case kRecordData: {
        std::uint8_t length = 0;
        NextOutputByte(device, &length);
        SkipOutput(device, length != 0 ? length : NextOutputWord(device));
        break;
      }
      case kRecordByte:
        SkipOutput(device, 1);
        break;
      case kRecordElsewhere: {
        const std::uint32_t data = NextOutputWord(device);
        FreeOutOfLine(device, data + NextOutputWord(device));
        break;
      }
      case kRecordMarker: {
        const std::uint32_t function = NextOutputWord(device);
        const std::uint32_t argument = NextOutputWord(device);
        if (side != nullptr) PostMarker(*side, function, argument);
        break;
      }
      case kRecordSync:
        SkipOutput(device, 4);
        if (side != nullptr) SetEventId(side->DeviceWaitEvent());
        break;
      default:
        break;
    }
  }
}

}  // namespace

void DiscardOutput(const LinkSide& side) {
  ClearStatusBits(side, kStatusMessageAvailable);
  WakeOutputWriter(side);
  SkipRecords(side.device, &side);
}

void FreeOutputBlocks(DeviceRecord* device) { SkipRecords(device, nullptr); }

}  // namespace lanlink
