// inputblocks.h - runs of program bytes that travel in blocks of the region, referenced by items
#pragma once

#include <cstdint>

namespace lanlink {

struct DeviceRecord;
struct InputDescriptor;

// Runs of plain bytes at least this long go in blocks while the region has room for one: one
// copy and one wake of the device side per block instead of an item per byte.
constexpr int kInputBlockMinimum = 8192;
// Items a block reference takes: the token and the two halves of the block's offset, low first.
constexpr int kBlockReferenceItems = 3;

// Whether a run of that many plain bytes goes in blocks: a long one, into buffers that have room
// for a block reference.
bool TakesInputBlock(const DeviceRecord* device, int plain);
// Client, under the handle mutex: whether the fill side takes a block reference now. At most two
// blocks wait for the device side, so that bulk input never takes the whole region.
bool InputBlockRoom(const DeviceRecord* device, const InputDescriptor& fill);
// Client, under the handle mutex and with InputBlockRoom: copies up to a block of the bytes into
// a new block of the region, references it from the fill side and wakes a sleeping device side
// (deviceWaitEvent: the event's id of the calling process). The bytes taken; 0 when the region
// has no room, and the bytes then go as items.
int PutInputBlock(DeviceRecord* device, InputDescriptor& fill, const unsigned char* data, int n,
                  std::uint32_t deviceWaitEvent);

// Device side: whether the next item is a block reference.
bool AtInputBlock(const DeviceRecord* device);
// Device side, at a block reference: copies up to n of the block's bytes not yet taken. 0 when the
// block was read through: it is then freed, its reference passed and waiting writers woken.
int TakeBlockBytes(DeviceRecord* device, unsigned char* buffer, int n);
// Device side: gives back the last byte taken from the block at the read offset; false when the
// next item is no block reference or nothing was taken from it.
bool UntakeBlockByte(DeviceRecord* device);

// The pending items that the blocks' bytes not yet taken add beyond their references' items.
int BlockItemsBeyondReferences(const DeviceRecord* device);

// Device side (or a device that goes away), under the handle mutex, before the pending items are
// dropped: frees the blocks they refer to.
void FreePendingInputBlocks(DeviceRecord* device);
// Client, under the handle mutex, before the pending items become a token: frees the blocks of the
// fill side and ends those the read side refers to from from (the read offset) on. The device side
// reads without the mutex and may be at any of them: they keep their references, and the device
// side passes and frees them, or drops them with its input.
void EndPendingInputBlocks(DeviceRecord* device, std::uint32_t from);

}  // namespace lanlink
