// slotpool.h - pool of 50-slot blocks for small objects of one type
#pragma once

#include <cstddef>

#include "basetypes/mutex.h"

// Hands out raw storage for one T at a time from blocks of 50 slots. All free
// slots of all blocks form one doubly linked list; a block is freed as soon as
// none of its slots is in use. Allocation and release hold the pool's lock,
// so the pool may be used from any thread.
//   static SlotPool<Rep> pool;
//   Rep* r = new (pool.allocate()) Rep; ... r->~Rep(); pool.release(r);
template <class T>
class SlotPool {
public:
  static constexpr unsigned SlotsPerBlock = 50;

  SlotPool() = default;
  ~SlotPool() = default;  // blocks still in use outlive the pool by design
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  void* allocate() {
    lock_.Get();
    if (freeHead_ == nullptr) addBlock();
    Slot* slot = freeHead_;
    unlink(slot);
    ++slot->block->used;
    lock_.Release();
    return slot->storage;
  }

  void release(void* object) {
    if (object == nullptr) return;
    // The storage is the first member of a slot, so the addresses agree.
    Slot* slot = reinterpret_cast<Slot*>(object);
    lock_.Get();
    pushFront(slot);
    Block* block = slot->block;
    if (--block->used == 0) {
      for (Slot& s : block->slots) unlink(&s);
      delete block;
      --blockCount_;
    }
    lock_.Release();
  }

  // Number of blocks currently allocated (for tests and diagnostics).
  unsigned long blockCount() {
    lock_.Get();
    unsigned long n = blockCount_;
    lock_.Release();
    return n;
  }

private:
  struct Block;
  struct Slot {
    union {
      alignas(T) unsigned char storage[sizeof(T)];
      struct {
        Slot* prev;
        Slot* next;
      } links;
    };
    Block* block;
  };
  struct Block {
    unsigned long used = 0;
    Slot slots[SlotsPerBlock];
  };

  void addBlock() {
    Block* block = new Block;
    ++blockCount_;
    for (Slot& s : block->slots) {
      s.block = block;
      pushFront(&s);
    }
  }

  void pushFront(Slot* slot) {
    slot->links.prev = nullptr;
    slot->links.next = freeHead_;
    if (freeHead_ != nullptr) freeHead_->links.prev = slot;
    freeHead_ = slot;
  }

  void unlink(Slot* slot) {
    if (slot->links.prev != nullptr)
      slot->links.prev->links.next = slot->links.next;
    else
      freeHead_ = slot->links.next;
    if (slot->links.next != nullptr) slot->links.next->links.prev = slot->links.prev;
  }

  Mutex lock_;
  Slot* freeHead_ = nullptr;
  unsigned long blockCount_ = 0;
};
