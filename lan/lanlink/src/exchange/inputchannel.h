// inputchannel.h - the device's input: two buffers of 16-bit items, read by the device side
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct InputDescriptor;
struct SessionRecord;

constexpr std::uint32_t kInputItemSize = 2;  // bytes of an item

// Items: 0x00-0xFF a data byte, above it these tokens (any other value has no meaning).
enum LexItem : std::uint16_t {
  kLexEnd = 0x100,        // the byte before was the last of a program message
  kLexNewlineEnd = 0x101, // a newline sent with END
  kLexTrigger = 0x102,
  kLexDeviceClear = 0x103,
  kLexUnterminated = 0x104,
  kLexInterrupted = 0x105,
  kLexEndOfInput = 0x106,
  kLexBlock = 0x107,  // the next two items name a block of data bytes (inputblocks.h)
};

// The descriptor that clients fill and the one the device side reads; null when damaged.
InputDescriptor* FillSide(const DeviceRecord* device);
InputDescriptor* ReadSide(const DeviceRecord* device);

// Puts one item at the descriptor's write offset and advances it (the caller counted its room).
void PutItem(InputDescriptor& descriptor, std::uint16_t item);

// Puts data bytes as items into the descriptor's free items, as many as fit; how many it put
// (0 also when the buffer lies outside the region).
int PutDataItems(InputDescriptor& descriptor, const unsigned char* data, int n);

// Wakes the device side when it sleeps on the input: sets its wait event, then clears the flag
// (the event's id of the calling process).
int WakeInputReader(InputDescriptor& descriptor, std::uint32_t deviceWaitEvent);

// Device side: the next item, waiting without limit until there is one; the end of input when
// the buffers are damaged or the device's objects are gone. A block's bytes come as data items.
std::uint16_t ReadItem(DeviceRecord* device);
// Gives the last item read back.
void UnreadItem(DeviceRecord* device);
// Reads up to n data bytes, stopping at the first token, which is given back; how many were read.
int ReadBytes(DeviceRecord* device, unsigned char* buffer, int n);
// Items left in the read side plus the items the fill side holds, a block's bytes one item each.
int ItemsPending(const DeviceRecord* device);
// Drops all pending input.
void DiscardInput(DeviceRecord* device);

// Under the handle mutex: replaces all pending input by the token, which the device side then
// reads until new input comes. session null: called in the server's process.
void InjectToken(DeviceRecord* device, std::uint16_t token, SessionRecord* session);

}  // namespace lanlink
