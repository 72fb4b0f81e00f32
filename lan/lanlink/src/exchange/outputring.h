// outputring.h - the device's output ring: bytes the device side writes and publishes, and the
// reader's walk over what is published
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct LinkSide;

// Record type bytes of the output stream.
enum OutputRecord : std::uint8_t {
  kRecordData = 1, kRecordByte = 2, kRecordEnd = 3, kRecordElsewhere = 4, kRecordMarker = 5, kRecordSync = 6,
};
// Reader states beyond the record types, and what is left of a partly read record.
enum ReaderState : std::uint16_t {
  kReaderInData = 7, kReaderInByte = 8, kReaderEndSeen = 9, kReaderInElsewhere = 10, kReaderIdle = 11,
  kReaderDiscard = 12,
};
enum RecordKind : std::uint16_t { kKindData = 1, kKindByte = 2, kKindEnd = 3, kKindElsewhere = 4, kKindBetween = 5 };

// Reader: published bytes readable in one piece from the read offset (wrapping it at the end).
int ContiguousReadable(DeviceRecord* device);
// The readable piece at the read offset, or null when none is or the ring lies outside the region.
const std::uint8_t* ReadPointer(DeviceRecord* device, int length);
void AdvanceRead(DeviceRecord* device, int length);
// The next published byte; false when there is none.
bool NextOutputByte(DeviceRecord* device, std::uint8_t* byte);
// A four-byte number, most significant byte first (0 for bytes that are missing).
std::uint32_t NextOutputWord(DeviceRecord* device);
void SkipOutput(DeviceRecord* device, std::uint32_t length);
// Whether published bytes wait for a reader.
bool OutputReadable(const DeviceRecord* device);

// Out-of-line data is a block of the region holding the bytes and, behind them, the block's own
// offset; the reader that finishes (or drops) its record frees it. Under the handle mutex: frees
// the block whose bytes end at end, when the trailer names one, and counts it off.
void FreeOutOfLine(DeviceRecord* device, std::uint32_t end);

// Drops what is published: MAV cleared, the record being read finished, every later record
// skipped; markers still post their calls and sync markers still wake the device side.
void DiscardOutput(const LinkSide& side);
// Frees the out-of-line blocks of what is published, on a device that goes away.
void FreeOutputBlocks(DeviceRecord* device);
// Posts the call of a marker record to the device's process.
void PostMarker(const LinkSide& side, std::uint32_t function, std::uint32_t argument);

}  // namespace lanlink
