// memorymanager.cpp - best-fit blocks of the shared region, split but never merged
#include "lanlink/sharedmemory.h"

#include "memorymanager.h"
#include "processsweep.h"
#include "regionlayout.h"
#include "regionstate.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace lanlink {

namespace {

constexpr std::uint32_t kSplitMinimum = 32;  // a smaller excess stays with the block

// Holds the manager mutex for a walk of the chain.
class ManagerLock {
 public:
  ManagerLock() : held_(Region().manager.Lock(0) == namedsync::kOk) {}
  ~ManagerLock() {
    if (held_) Region().manager.Unlock();
  }
  bool Held() const { return held_; }

 private:
  bool held_;
};

// Calls visit(header, offset) for each block of the chain in address order. A next offset that
// does not lie behind its block inside the region ends the walk: the heap is never followed
// outside the region nor round in a loop.
template <class Visit>
void WalkChain(Visit visit) {
  std::uint32_t offset = kFirstBlock;
  while (BlockHeader* header = BlockAt(offset)) {
    if (header->magic != kMagic || !visit(header, offset)) return;
    if (header->next != 0 && header->next < offset + kHeaderSize + header->size) return;
    offset = header->next;
  }
}

// Marks the best-fitting free block of size r as the caller's, splitting off a large excess.
void* TakeBlock(std::uint32_t rounded) {
  const auto self = static_cast<std::uint32_t>(getpid());
  BlockHeader* best = nullptr;
  std::uint32_t bestOffset = 0;
  WalkChain([&](BlockHeader* header, std::uint32_t offset) {
    if (header->owner != 0 || header->size < rounded) return true;
    if (best == nullptr || header->size < best->size) {
      best = header;
      bestOffset = offset;
    }
    return header->size != rounded;  // an exact fit ends the search
  });
  if (best == nullptr) return nullptr;
  const std::uint32_t excess = best->size - rounded;
  if (excess >= kSplitMinimum) {
    const std::uint32_t restOffset = bestOffset + kHeaderSize + rounded;
    auto* rest = reinterpret_cast<BlockHeader*>(RegionBase() + restOffset);
    *rest = BlockHeader{excess - kHeaderSize, 0, best->next, kMagic};
    best->size = rounded;
    best->next = restOffset;
  }
  best->owner = self;
  best->magic = kMagic;
  return best + 1;
}

}  // namespace

bool ProcessEnded(std::uint32_t pid) { return pid != 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

std::uint32_t BlockOwner(const void* block) {
  const std::uint32_t offset = OffsetOf(block);
  const BlockHeader* header = offset >= kFirstBlock + kHeaderSize ? BlockAt(offset - kHeaderSize) : nullptr;
  return header != nullptr && header->magic == kMagic ? header->owner : 0;
}

int FreeEndedOwnersBlocks(const std::vector<std::uint32_t>& keep) {
  ManagerLock lock;
  if (!lock.Held()) return 0;
  int freed = 0;
  WalkChain([&](BlockHeader* header, std::uint32_t offset) {
    if (header->owner != 0 && ProcessEnded(header->owner) &&
        std::find(keep.begin(), keep.end(), offset + kHeaderSize) == keep.end()) {
      header->owner = 0;
      ++freed;
    }
    return true;
  });
  return freed;
}

}  // namespace lanlink

using namespace lanlink;

namespace {

void* TakeBlockLocked(std::uint32_t rounded, bool zeroed) {
  ManagerLock lock;
  void* block = lock.Held() ? TakeBlock(rounded) : nullptr;
  if (block != nullptr && zeroed) std::memset(block, 0, static_cast<BlockHeader*>(block)[-1].size);
  return block;
}

// Sizes round down to 16 and get 16 more; when no block is free, what processes that ended
// without closing left behind is taken back and the search runs once more.
void* Allocate(unsigned byteCount, bool zeroed) {
  const std::uint64_t rounded = (static_cast<std::uint64_t>(byteCount) & ~std::uint64_t{15}) + 16;
  if (RegionBase() == nullptr || rounded > kRegionSize) return nullptr;
  void* block = TakeBlockLocked(static_cast<std::uint32_t>(rounded), zeroed);
  if (block == nullptr && SweepForRoom() > 0) block = TakeBlockLocked(static_cast<std::uint32_t>(rounded), zeroed);
  return block;
}

}  // namespace

void* lanlink::AllocateUncleared(unsigned byteCount) { return Allocate(byteCount, false); }

void* inet_memalloc(unsigned byteCount) { return Allocate(byteCount, true); }

void inet_memfree(void* block) {
  unsigned char* base = RegionBase();
  auto* bytes = static_cast<unsigned char*>(block);
  if (base == nullptr || bytes < base + kFirstBlock + kHeaderSize || bytes > base + kRegionSize ||
      (bytes - base) % 16 != 0)
    return;
  ManagerLock lock;
  BlockHeader* header = BlockAt(static_cast<std::uint32_t>(bytes - base) - kHeaderSize);
  if (lock.Held() && header != nullptr && header->magic == kMagic && header->owner != 0) header->owner = 0;
}
