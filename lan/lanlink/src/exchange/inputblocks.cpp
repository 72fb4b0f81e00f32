// inputblocks.cpp - runs of program bytes that travel in blocks of the region, referenced by items
#include "inputblocks.h"

#include "inputchannel.h"
#include "lanlink/linkrecords.h"
#include "lanlink/sharedmemory.h"
#include "linkobjects.h"
#include "linkside.h"
#include "linkstatus.h"
#include "memorymanager.h"
#include "regionlayout.h"
#include "sessions.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace lanlink {

namespace {

constexpr std::uint8_t kBlocksAhead = 2;

// A block's head; its bytes follow. The length drops to 0 when pending input is dropped while
// the device side may be reading the block, so the device side reads it as read through.
struct InputBlock {
  std::uint32_t length;
  std::uint32_t taken;  // written by the device side only
};

std::uint32_t BlockLength(InputBlock* block) { return std::atomic_ref<std::uint32_t>(block->length).load(); }

bool ItemInRegion(std::uint32_t offset, std::uint16_t* item) {
  const auto* at = RecordAt<std::uint16_t>(offset);
  if (at != nullptr) std::memcpy(item, at, sizeof *item);
  return at != nullptr;
}

// The block that the reference at offset names, checked to lie inside the region; or null.
InputBlock* ReferencedBlock(std::uint32_t reference) {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  if (!ItemInRegion(reference + kInputItemSize, &low) || !ItemInRegion(reference + 2 * kInputItemSize, &high)) return nullptr;
  const std::uint32_t offset = low | (std::uint32_t{high} << 16);
  auto* block = RecordAt<InputBlock>(offset);
  if (block == nullptr || block->length > kRegionSize ||
      RecordAt<std::uint8_t>(offset + sizeof(InputBlock) + block->length) == nullptr)
    return nullptr;
  return block;
}

unsigned char* BlockBytes(InputBlock* block) { return reinterpret_cast<unsigned char*>(block + 1); }

void FreeInputBlock(DeviceRecord* device, InputBlock* block) {
  if (block != nullptr) inet_memfree(block);
  if (device->inputBlocks > 0) --device->inputBlocks;
}

// Calls visit(reference offset) for each block reference among count items from offset.
template <class Visit>
void ForEachReference(std::uint32_t offset, int count, Visit visit) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t at = offset + static_cast<std::uint32_t>(i) * kInputItemSize;
    std::uint16_t item = 0;
    if (!ItemInRegion(at, &item)) return;
    if (item != kLexBlock) continue;
    visit(at);
    i += kBlockReferenceItems - 1;
  }
}

// The items of a descriptor from offset to its write offset; none when offset lies outside them
// (a read offset left in the other buffer).
int ItemsFrom(const InputDescriptor& descriptor, std::uint32_t offset) {
  if (offset < descriptor.bufferStart || offset > descriptor.writeOffset) return 0;
  return static_cast<int>((descriptor.writeOffset - offset) / kInputItemSize);
}

// Calls visit for the references of the read side's items from offset (the device side's read
// offset) and those of the fill side. The read side's end is its write offset: the items left, which
// the device side counts down apart from the offset, could lag behind it.
template <class ReadVisit, class FillVisit>
void ForEachPendingReference(const DeviceRecord* device, std::uint32_t offset, ReadVisit readVisit,
                             FillVisit fillVisit) {
  if (const InputDescriptor* read = ReadSide(device)) ForEachReference(offset, ItemsFrom(*read, offset), readVisit);
  if (const InputDescriptor* fill = FillSide(device))
    ForEachReference(fill->bufferStart, ItemsFrom(*fill, fill->bufferStart), fillVisit);
}

}  // namespace

bool TakesInputBlock(const DeviceRecord* device, int plain) {
  return plain >= kInputBlockMinimum && device->inputCapacity >= kBlockReferenceItems;
}

bool InputBlockRoom(const DeviceRecord* device, const InputDescriptor& fill) {
  return fill.freeItems >= kBlockReferenceItems && device->inputBlocks < kBlocksAhead;
}

int PutInputBlock(DeviceRecord* device, InputDescriptor& fill, const unsigned char* data, int n,
                  std::uint32_t deviceWaitEvent) {
  const int length = std::min(n, static_cast<int>(kBulkBlockSize));
  auto* block = static_cast<InputBlock*>(AllocateUncleared(sizeof(InputBlock) + kBulkBlockSize));
  if (block == nullptr) return 0;
  const std::uint32_t offset = OffsetOf(block);
  // The device side frees it: a client that ends with its input pending leaves the block in use.
  if (BlockHeader* header = BlockAt(offset - kHeaderSize)) header->owner = device->serverPid;
  block->length = static_cast<std::uint32_t>(length);
  block->taken = 0;
  std::memcpy(BlockBytes(block), data, static_cast<std::size_t>(length));
  fill.freeItems = static_cast<std::int16_t>(fill.freeItems - kBlockReferenceItems);
  PutItem(fill, kLexBlock);
  PutItem(fill, static_cast<std::uint16_t>(offset & 0xFFFF));
  PutItem(fill, static_cast<std::uint16_t>(offset >> 16));
  ++device->inputBlocks;
  WakeInputReader(fill, deviceWaitEvent);
  return length;
}

bool AtInputBlock(const DeviceRecord* device) {
  std::uint16_t item = 0;
  return device->itemsLeft > 0 && ItemInRegion(device->inputReadOffset, &item) && item == kLexBlock;
}

int TakeBlockBytes(DeviceRecord* device, unsigned char* buffer, int n) {
  InputBlock* block = device->itemsLeft >= kBlockReferenceItems ? ReferencedBlock(device->inputReadOffset) : nullptr;
  if (block != nullptr && block->taken < BlockLength(block)) {
    const auto count = std::min<std::uint32_t>(static_cast<std::uint32_t>(n), BlockLength(block) - block->taken);
    std::memcpy(buffer, BlockBytes(block) + block->taken, count);
    block->taken += count;
    return static_cast<int>(count);
  }
  const int passed = std::min<int>(device->itemsLeft, kBlockReferenceItems);
  device->itemsLeft = static_cast<std::int16_t>(device->itemsLeft - passed);
  device->inputReadOffset += static_cast<std::uint32_t>(passed) * kInputItemSize;
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return 0;
  FreeInputBlock(device, block);
  WakeClients(LinkSide{device, nullptr}, kWaitInputRoom | kWaitTransaction);
  UnlockMutexId(device->handleMutex);
  return 0;
}

bool UntakeBlockByte(DeviceRecord* device) {
  InputBlock* block = AtInputBlock(device) ? ReferencedBlock(device->inputReadOffset) : nullptr;
  if (block == nullptr || block->taken == 0) return false;
  --block->taken;
  return true;
}

void FreePendingInputBlocks(DeviceRecord* device) {
  const auto freeBlock = [device](std::uint32_t reference) { FreeInputBlock(device, ReferencedBlock(reference)); };
  ForEachPendingReference(device, device->inputReadOffset, freeBlock, freeBlock);
}

void EndPendingInputBlocks(DeviceRecord* device, std::uint32_t from) {
  ForEachPendingReference(
      device, from,
      [](std::uint32_t reference) {
        if (InputBlock* block = ReferencedBlock(reference)) std::atomic_ref<std::uint32_t>(block->length).store(0);
      },
      [device](std::uint32_t reference) { FreeInputBlock(device, ReferencedBlock(reference)); });
}

int BlockItemsBeyondReferences(const DeviceRecord* device) {
  int beyond = 0;
  const auto count = [&beyond](std::uint32_t reference) {
    InputBlock* block = ReferencedBlock(reference);
    const std::uint32_t length = block == nullptr ? 0 : BlockLength(block);
    const std::uint32_t left = block == nullptr || block->taken > length ? 0 : length - block->taken;
    beyond += static_cast<int>(left) - kBlockReferenceItems;
  };
  ForEachPendingReference(device, device->inputReadOffset, count, count);
  return beyond;
}

}  // namespace lanlink
