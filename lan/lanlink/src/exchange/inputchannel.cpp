// inputchannel.cpp - the device's input: two buffers of 16-bit items, read by the device side
#include "inputchannel.h"

#include "inputblocks.h"

#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkside.h"
#include "linkstatus.h"
#include "messageexchange.h"
#include "regionlayout.h"
#include "sessions.h"

#include <algorithm>
#include <cstring>

namespace lanlink {

namespace {

// The item at an offset, checked to lie inside the region.
std::uint16_t* ItemAt(std::uint32_t offset) { return RecordAt<std::uint16_t>(offset); }

// Only the bookkeeping is reset; the old items stay in the buffer until they are overwritten. The
// caller holds the handle mutex and has dealt with block references, since the write offset that
// finds them is lost here.
void Recycle(InputDescriptor& descriptor, const DeviceRecord* device) {
  descriptor.writeOffset = descriptor.bufferStart;
  descriptor.freeItems = static_cast<std::int16_t>(device->inputCapacity);
  descriptor.readerWaiting = 0;
}

int HeldItems(const InputDescriptor& descriptor) {
  return static_cast<int>((descriptor.writeOffset - descriptor.bufferStart) / kInputItemSize);
}

// A buffer's last item must lie inside the region before the buffer is used.
bool BufferFits(const InputDescriptor& descriptor, const DeviceRecord* device) {
  // The index is inputCapacity, one past the items that freeItems counts, because InjectToken
  // writes that extra item too. With a capacity of 4 the item at bufferStart + 8 must still lie in
  // the region.
  return ItemAt(descriptor.bufferStart + kInputItemSize * device->inputCapacity) != nullptr;
}

// Swaps the buffers until the read side holds items; false when the input is unusable.
bool RefillReadSide(DeviceRecord* device) {
  // Clients that wait for room or for a transaction step are told that the device side moved on.
  constexpr unsigned kWritingClients = kWaitInputRoom | kWaitTransaction;
  const LinkSide side{device, nullptr};
  for (;;) {
    if (LockMutexId(device->handleMutex, 0) != kLinkOk) return false;
    InputDescriptor* read = ReadSide(device);
    InputDescriptor* fill = FillSide(device);
    if (read == nullptr || fill == nullptr || !BufferFits(*read, device) || !BufferFits(*fill, device)) {
      UnlockMutexId(device->handleMutex);
      return false;
    }
    // The read side is drained when this runs, so clients get an empty buffer from the swap. The
    // local names keep their descriptors: after the swap, fill is the one the device side reads
    // and read is the one clients fill.
    Recycle(*read, device);
    std::swap(device->clientInput, device->deviceInput);
    const int held = HeldItems(*fill);
    if (held > 0) {
      fill->readerWaiting = 0;
      device->inputReadOffset = fill->bufferStart;
      device->itemsLeft = static_cast<std::int16_t>(held);
      WakeClients(side, kWritingClients);
      UnlockMutexId(device->handleMutex);
      return true;
    }
    // Both flags go up, and DeviceWaitsForInput needs both. They are set before the mutex is let
    // go, so a client that writes ahead of the wait below already sees the flag and sets the
    // event.
    read->readerWaiting = fill->readerWaiting = 1;
    RaiseEvent(side, kEventInputExhausted);
    WakeClients(side, kWritingClients);
    UnlockMutexId(device->handleMutex);
    // Waiting with the mutex held would keep out the very clients that must fill the buffer. After
    // the wake the loop swaps again, which brings the newly filled buffer to the read side.
    if (WaitEventId(device->deviceWaitEvent, 0) != kLinkOk) return false;
  }
}

}  // namespace

InputDescriptor* FillSide(const DeviceRecord* device) { return RecordAt<InputDescriptor>(device->clientInput); }
InputDescriptor* ReadSide(const DeviceRecord* device) { return RecordAt<InputDescriptor>(device->deviceInput); }

// freeItems is left alone, so the caller must lower it. An offset outside the region drops the
// item without moving the offset.
void PutItem(InputDescriptor& descriptor, std::uint16_t item) {
  std::uint16_t* at = ItemAt(descriptor.writeOffset);
  if (at == nullptr) return;
  std::memcpy(at, &item, sizeof item);
  descriptor.writeOffset += kInputItemSize;
}

int WakeInputReader(InputDescriptor& descriptor, std::uint32_t deviceWaitEvent) {
  if (descriptor.readerWaiting == 0) return kLinkOk;
  const int status = SetEventId(deviceWaitEvent);  // before the flag clears, as in the other wakers
  descriptor.readerWaiting = 0;
  return status;
}

// Loops because a block that was read through yields no byte: TakeBlockBytes then passes its
// reference, and the next round looks at the item after it.
std::uint16_t ReadItem(DeviceRecord* device) {
  for (;;) {
    if (device->itemsLeft <= 0 && !RefillReadSide(device)) return kLexEndOfInput;
    const std::uint16_t* at = ItemAt(device->inputReadOffset);
    if (at == nullptr) return kLexEndOfInput;
    std::uint16_t item = 0;
    std::memcpy(&item, at, sizeof item);
    if (item != kLexBlock) {
      --device->itemsLeft;
      device->inputReadOffset += kInputItemSize;
      return item;
    }
    unsigned char byte = 0;
    // A block's byte leaves itemsLeft and the read offset unchanged; both stay at the reference
    // until the block is read through.
    if (TakeBlockBytes(device, &byte, 1) == 1) return byte;
  }
}

// The block is tried first. Even after its last byte was taken, its reference is still at the read
// offset, so the byte can be given back there. Otherwise the offset steps back one item, which is
// valid only directly after that item was read.
void UnreadItem(DeviceRecord* device) {
  if (UntakeBlockByte(device)) return;
  ++device->itemsLeft;
  device->inputReadOffset -= kInputItemSize;
}

// With n = 10 and the held items 'a', 'b', kLexEnd, 'c', the run is 4, two bytes are copied,
// itemsLeft drops to 2 and the loop ends with kLexEnd next. Fewer than n bytes are returned only
// when a token comes next; running out of items waits for more instead.
int ReadBytes(DeviceRecord* device, unsigned char* buffer, int n) {
  int read = 0;
  while (read < n) {
    if (AtInputBlock(device)) {
      // A result of 0 still makes progress, as the reference has then been passed.
      read += TakeBlockBytes(device, buffer + read, n - read);
      continue;
    }
    // The items held now are taken in one run; ReadItem refills (and waits) when none are left.
    const int run = std::min(n - read, static_cast<int>(device->itemsLeft));
    const std::uint8_t* items = run > 0 ? RecordAt<std::uint8_t>(device->inputReadOffset) : nullptr;
    // Checks the last byte of the run, so the copy loop needs no check per item.
    if (items != nullptr && RecordAt<std::uint8_t>(device->inputReadOffset + run * kInputItemSize - 1) != nullptr) {
      int taken = 0;
      for (std::uint16_t item = 0; taken < run; ++taken) {
        std::memcpy(&item, items + taken * kInputItemSize, sizeof item);
        // Tokens and block references both stop the run before they are counted as taken, so
        // nothing has to be given back.
        if (item > 0xFF) break;
        buffer[read + taken] = static_cast<unsigned char>(item);
      }
      device->itemsLeft = static_cast<std::int16_t>(device->itemsLeft - taken);
      device->inputReadOffset += static_cast<std::uint32_t>(taken) * kInputItemSize;
      read += taken;
      if (taken < run && !AtInputBlock(device)) break;  // a token is next
      continue;
    }
    const std::uint16_t item = ReadItem(device);
    if (item > 0xFF) {
      UnreadItem(device);
      break;
    }
    buffer[read++] = static_cast<unsigned char>(item);
  }
  return read;
}

// With 3 free items and n = 5 it puts 3 and returns 3; the caller keeps the rest for later. The
// reader is not woken here, that takes WakeInputReader.
int PutDataItems(InputDescriptor& descriptor, const unsigned char* data, int n) {
  const int run = std::min(n, static_cast<int>(descriptor.freeItems));
  std::uint8_t* items = run > 0 ? RecordAt<std::uint8_t>(descriptor.writeOffset) : nullptr;
  if (items == nullptr || RecordAt<std::uint8_t>(descriptor.writeOffset + run * kInputItemSize - 1) == nullptr) return 0;
  for (int i = 0; i < run; ++i) {
    const std::uint16_t item = data[i];
    std::memcpy(items + i * kInputItemSize, &item, sizeof item);
  }
  descriptor.writeOffset += static_cast<std::uint32_t>(run) * kInputItemSize;
  descriptor.freeItems = static_cast<std::int16_t>(descriptor.freeItems - run);
  return run;
}

// With itemsLeft 2, a capacity of 100 and 90 free items, 12 items are pending. If one reference
// among them names a block with 500 bytes left, it adds 500 - 3, giving 509.
int ItemsPending(const DeviceRecord* device) {
  const InputDescriptor* fill = FillSide(device);
  const int filled = fill == nullptr ? 0 : device->inputCapacity - fill->freeItems;
  return device->itemsLeft + filled + BlockItemsBeyondReferences(device);
}

void DiscardInput(DeviceRecord* device) {
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return;
  InputDescriptor* read = ReadSide(device);
  InputDescriptor* fill = FillSide(device);
  if (read != nullptr && fill != nullptr) {
    // Must come before Recycle, because the references are found through the offsets that Recycle
    // resets.
    FreePendingInputBlocks(device);
    Recycle(*read, device);
    std::swap(device->clientInput, device->deviceInput);
    Recycle(*fill, device);
  }
  // Makes the next ReadItem refill, which also sets a new read offset.
  device->itemsLeft = 0;
  UnlockMutexId(device->handleMutex);
}

// itemsLeft is not written, since the device side counts it down without the mutex. Whatever it
// still counts in the read side now reads as the token, and the fill side holds the token once
// more.
void InjectToken(DeviceRecord* device, std::uint16_t token, SessionRecord* session) {
  InputDescriptor* read = ReadSide(device);
  InputDescriptor* fill = FillSide(device);
  if (read == nullptr || fill == nullptr || !BufferFits(*read, device) || !BufferFits(*fill, device)) return;
  // The device side reads on without the mutex: the blocks it may still reach keep their
  // references, ended, for it to pass and free; every other item becomes the token.
  const std::uint32_t from = device->inputReadOffset;
  // Runs while the fill side's write offset still shows which blocks it refers to.
  EndPendingInputBlocks(device, from);
  // Runs to inputCapacity inclusive, the extra item that BufferFits has checked.
  for (std::uint32_t i = 0; i <= device->inputCapacity; ++i) {
    const std::uint32_t at = read->bufferStart + kInputItemSize * i;
    std::uint16_t item = 0;
    std::memcpy(&item, ItemAt(at), sizeof item);
    // Skips all three items of a reference: a token written over the offset halves would make the
    // reference name a wrong block.
    if (at >= from && at < read->writeOffset && item == kLexBlock)
      i += kBlockReferenceItems - 1;
    else
      std::memcpy(ItemAt(at), &token, sizeof token);
  }
  fill->writeOffset = fill->bufferStart;
  PutItem(*fill, token);
  // One item is in use, so InputPending reports the token as input.
  fill->freeItems = static_cast<std::int16_t>(device->inputCapacity - 1);
  WakeInputReader(*fill, LinkSide{device, session}.DeviceWaitEvent());
}

}  // namespace lanlink
