// slotpool.h - pool of 50-slot blocks for small objects of one type
#pragma once

#include <cstddef>
#include <vector>

#include "shortlock.h"

// Spare blocks of the pools of single data items and of list cells: parcels
// keep their items in chunks of their own, so these pools serve items made with
// new and the lists of strings and conditions.
constexpr unsigned long ItemPoolSpareBlocks = 200;

// Hands out raw storage for one T at a time from blocks of 50 slots. All free
// slots of the blocks in use form one doubly linked list. A block none of whose
// slots is in use is kept as a spare for the next block the pool needs, up to
// the pool's bound of spare blocks, and freed beyond it (a bound of 0 frees it
// at once). Allocation and release hold the pool's lock, so the pool may be
// used from any thread; a block is created and freed outside the lock, so that
// other threads do not wait for the memory allocator.
//   static SlotPool<Rep> pool;
//   Rep* r = new (pool.allocate()) Rep; ... r->~Rep(); pool.release(r);
//
// A pool made with ThreadCaching::kOn lets each thread keep up to
// CachedSlots free slots of its own, taken and given back CachedSlots / 2 at
// a time under one hold of the lock, so that single allocations and releases
// mostly take no lock at all. Cached slots count as in use; a thread gives
// its slots back when it ends. Such a pool must outlive every thread that
// uses it, and only one pool per type caches (a second one of the same type
// goes without the cache).
enum class ThreadCaching { kOff, kOn };

template <class T>
class SlotPool {
public:
  static constexpr unsigned SlotsPerBlock = 50;
  static constexpr unsigned CachedSlots = 64;

  explicit SlotPool(unsigned long maxSpareBlocks = 0, ThreadCaching caching = ThreadCaching::kOff)
      : maxSpareBlocks_(maxSpareBlocks), caching_(caching == ThreadCaching::kOn) {}
  // Blocks still in use outlive the pool by design; the spares are freed.
  ~SlotPool() {
    for (Block* block : spares_) delete block;
  }
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  // The thread's cache is tried inline; the rest is a call of its own.
  void* allocate() {
    if (caching_) {
      ThreadCache& cache = cache_;
      if (cache.owner == this && cache.count > 0) return cache.slots[--cache.count];
    }
    return allocateMore();
  }

  // Storage for count objects, into slots[0] ... slots[count - 1], under one
  // hold of the lock. Whole blocks go out without passing the free list.
  void allocate(void** slots, unsigned long count) {
    lock_.lock();
    unsigned long k = 0;
    while (k < count) {
      if (freeHead_ != nullptr) {
        slots[k++] = takeFree();
      } else if (count - k >= SlotsPerBlock) {
        Block* block = takeBlock();
        block->used = SlotsPerBlock;
        for (Slot& s : block->slots) slots[k++] = s.storage;
      } else {
        chainBlock(nullptr);
      }
    }
    lock_.unlock();
  }

  void release(void* object) {
    if (caching_) {
      ThreadCache& cache = cache_;
      if (cache.owner == this && cache.count < CachedSlots && object != nullptr) {
        cache.slots[cache.count++] = object;
        return;
      }
    }
    releaseMore(object);
  }

  // Gives back objects[0] ... objects[count - 1] under one hold of the lock. A
  // whole block whose slots come in their order goes straight to the spares
  // (or is freed) without passing the free list, as runs allocate them.
  void release(void* const* objects, unsigned long count) {
    constexpr unsigned long kFreedAtOnce = 8;
    Block* freed[kFreedAtOnce];
    unsigned long freedCount = 0;
    lock_.lock();
    for (unsigned long k = 0; k < count;) {
      Slot* slot = reinterpret_cast<Slot*>(objects[k]);
      Block* block = slot->block;
      if (freedCount == kFreedAtOnce) {
        lock_.unlock();
        for (unsigned long f = 0; f < freedCount; ++f) delete freed[f];
        freedCount = 0;
        lock_.lock();
      }
      if (WholeBlockAt(objects + k, count - k, block)) {
        block->used = 0;
        if (Block* unkept = shelve(block)) freed[freedCount++] = unkept;
        k += SlotsPerBlock;
        continue;
      }
      pushFront(slot);
      if (--block->used == 0)
        if (Block* unkept = retire(block)) freed[freedCount++] = unkept;
      ++k;
    }
    lock_.unlock();
    for (unsigned long f = 0; f < freedCount; ++f) delete freed[f];
  }

  // Blocks with at least one slot in use (for tests and diagnostics).
  unsigned long blockCount() {
    lock_.lock();
    unsigned long n = blockCount_;
    lock_.unlock();
    return n;
  }

  // Empty blocks kept for reuse; never more than the bound.
  unsigned long spareBlockCount() {
    lock_.lock();
    unsigned long n = spares_.size();
    lock_.unlock();
    return n;
  }

private:
  // Allocation and release beyond what the thread's cache holds.
  __attribute__((noinline)) void* allocateMore() {
    if (caching_) {
      ThreadCache& cache = cache_;
      if (Adopt(cache)) {
        allocate(cache.slots, CachedSlots / 2);
        cache.count = CachedSlots / 2;
        return cache.slots[--cache.count];
      }
    }
    lock_.lock();
    Block* fresh = nullptr;
    if (freeHead_ == nullptr && spares_.empty()) {
      lock_.unlock();
      fresh = newBlock();
      lock_.lock();
    }
    if (freeHead_ == nullptr) {
      chainBlock(fresh);
      fresh = nullptr;
    }
    void* storage = takeFree();
    lock_.unlock();
    delete fresh;  // another thread released slots while the block was made
    return storage;
  }

  __attribute__((noinline)) void releaseMore(void* object) {
    if (object == nullptr) return;
    if (caching_) {
      ThreadCache& cache = cache_;
      if (Adopt(cache)) {
        if (cache.count == CachedSlots) GiveBack(cache, CachedSlots / 2);
        cache.slots[cache.count++] = object;
        return;
      }
    }
    // The storage is the first member of a slot, so the addresses agree.
    Slot* slot = reinterpret_cast<Slot*>(object);
    lock_.lock();
    pushFront(slot);
    Block* block = slot->block;
    Block* freed = --block->used == 0 ? retire(block) : nullptr;
    lock_.unlock();
    delete freed;
  }

  // A thread's own free slots of the caching pool owner; zero-initialised, so
  // that reaching it costs no initialisation check.
  struct ThreadCache {
    SlotPool* owner;
    bool closed;  // the thread is ending: no more caching
    unsigned count;
    void* slots[CachedSlots];
  };
  // Gives the thread's cached slots back when the thread ends.
  struct CacheReturn {
    ~CacheReturn() {
      ThreadCache& cache = cache_;
      if (cache.owner != nullptr) cache.owner->GiveBack(cache, cache.count);
      // Thread-local objects destroyed after this one release to the shared free list.
      cache.owner = nullptr;
      cache.closed = true;
    }
  };

  // True when this pool's cache serves the thread, taking the cache over on first use.
  bool Adopt(ThreadCache& cache) {
    if (cache.owner == this) return true;
    if (!caching_ || cache.owner != nullptr || cache.closed) return false;
    static thread_local CacheReturn giveBackAtExit;
    (void)giveBackAtExit;
    cache.owner = this;
    return true;
  }

  // Puts the oldest n cached slots back onto the free list under one hold of the lock.
  void GiveBack(ThreadCache& cache, unsigned n) {
    Block* freed[CachedSlots];
    unsigned freedCount = 0;
    lock_.lock();
    for (unsigned k = 0; k < n; ++k) {
      Slot* slot = reinterpret_cast<Slot*>(cache.slots[k]);
      pushFront(slot);
      Block* block = slot->block;
      if (--block->used == 0)
        if (Block* unkept = retire(block)) freed[freedCount++] = unkept;
    }
    lock_.unlock();
    for (unsigned k = n; k < cache.count; ++k) cache.slots[k - n] = cache.slots[k];
    cache.count -= n;
    for (unsigned k = 0; k < freedCount; ++k) delete freed[k];
  }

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

  // An empty block, fresh when given, else a spare when there is one; counted
  // as in use. The spares are listed outside the blocks, so taking one does not
  // wait for its memory.
  Block* takeBlock(Block* fresh = nullptr) {
    Block* block;
    if (fresh != nullptr) {
      block = fresh;
    } else if (!spares_.empty()) {
      block = spares_.back();
      spares_.pop_back();
    } else {
      block = newBlock();
    }
    ++blockCount_;
    return block;
  }

  static Block* newBlock() {
    Block* block = new Block;
    for (Slot& s : block->slots) s.block = block;
    return block;
  }

  // Puts all slots of an empty block (fresh when given) onto the free list,
  // the first slot at the head so that single allocations walk the block forward.
  void chainBlock(Block* fresh) {
    Block* block = takeBlock(fresh);
    for (unsigned k = SlotsPerBlock; k-- > 0;) pushFront(&block->slots[k]);
  }

  // Whether objects[0 ... SlotsPerBlock - 1] are all slots of the block in their
  // order, every one of them in use: then none of them is on the free list.
  static bool WholeBlockAt(void* const* objects, unsigned long left, const Block* block) {
    if (left < SlotsPerBlock || block->used != SlotsPerBlock) return false;
    for (unsigned k = 0; k < SlotsPerBlock; ++k)
      if (objects[k] != block->slots[k].storage) return false;
    return true;
  }

  // Takes a block whose last slot came back off the free list; keeps it as a
  // spare while there is room, else gives it back for the caller to free once
  // it no longer holds the lock.
  Block* retire(Block* block) {
    for (Slot& s : block->slots) unlink(&s);
    return shelve(block);
  }

  // The same for an empty block none of whose slots is on the free list.
  Block* shelve(Block* block) {
    --blockCount_;
    if (spares_.size() < maxSpareBlocks_) {
      spares_.push_back(block);
      return nullptr;
    }
    return block;
  }

  void* takeFree() {
    Slot* slot = freeHead_;
    unlink(slot);
    ++slot->block->used;
    return slot->storage;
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

  static inline thread_local ThreadCache cache_;

  ShortLock lock_;
  const unsigned long maxSpareBlocks_;
  const bool caching_;
  Slot* freeHead_ = nullptr;
  std::vector<Block*> spares_;
  unsigned long blockCount_ = 0;
};
