// largebuffer.cpp - memory for large buffers, on transparent huge pages where the kernel has them
#include "basetypes/largebuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
constexpr std::size_t kHalfHugePageBytes = kHugePageBytes / 2;
// Smaller blocks are not worth a share of a huge page.
constexpr std::size_t kSmallestSharedBytes = kHalfHugePageBytes / 2;

// Whole huge pages: a part beyond the last one would fault in 4 KiB at a time.
std::size_t MappedBytes(std::size_t bytes) {
  return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

// Maps bytes at a 2 MiB boundary: more is mapped and the ends beyond are given back.
char* MapHugeAligned(std::size_t bytes) {
  const std::size_t length = MappedBytes(bytes);
  if (length < bytes || length > static_cast<std::size_t>(-1) - kHugePageBytes) return nullptr;
  void* mapped = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  char* start = static_cast<char*>(mapped);
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  const std::size_t head = (kHugePageBytes - address % kHugePageBytes) % kHugePageBytes;
  if (head != 0) munmap(start, head);
  munmap(start + head + length, kHugePageBytes - head);
  // Without transparent huge pages the block still works, with small pages.
  madvise(start + head, length, MADV_HUGEPAGE);
  return start + head;
}

// Huge pages split into two halves. A page with one half in use waits in partial for the
// next half-sized block; a page with no half in use goes back to the kernel.
class HalfPages {
public:
  void* Allocate() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!partial_.empty()) {
      char* page = partial_.back();
      partial_.pop_back();
      unsigned& used = used_[page];
      const unsigned half = (used & 1u) != 0 ? 1u : 0u;
      used |= 1u << half;
      return page + half * kHalfHugePageBytes;
    }
    char* page = MapHugeAligned(kHugePageBytes);
    if (page == nullptr) return nullptr;
    try {
      used_[page] = 1u;
      // Every mapped page fits the list, so that Free never allocates.
      partial_.reserve(used_.size());
    } catch (const std::bad_alloc&) {
      used_.erase(page);
      munmap(page, kHugePageBytes);
      return nullptr;
    }
    partial_.push_back(page);
    return page;
  }

  void Free(void* block) {
    char* address = static_cast<char*>(block);
    char* page = address - reinterpret_cast<std::uintptr_t>(address) % kHugePageBytes;
    const unsigned half = address == page ? 0u : 1u;
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto entry = used_.find(page);
    unsigned& used = entry->second;
    used &= ~(1u << half);
    if (used == 0) {
      used_.erase(entry);
      partial_.erase(std::remove(partial_.begin(), partial_.end(), page), partial_.end());
      munmap(page, kHugePageBytes);
    } else {
      partial_.push_back(page);
    }
  }

private:
  std::mutex mutex_;
  std::unordered_map<char*, unsigned> used_;  // per page: bit h set while half h is in use
  std::vector<char*> partial_;
};

HalfPages& SharedHalfPages() {
  static HalfPages* pages = new HalfPages;  // outlives every static owner of a block
  return *pages;
}

}  // namespace

void* AllocateLargeBuffer(std::size_t bytes) noexcept {
  if (bytes < kSmallestSharedBytes) return ::operator new(bytes, std::nothrow);
  if (bytes <= kHalfHugePageBytes) return SharedHalfPages().Allocate();
  return MapHugeAligned(bytes);
}

void FreeLargeBuffer(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes < kSmallestSharedBytes) return ::operator delete(block);
  if (bytes <= kHalfHugePageBytes) return SharedHalfPages().Free(block);
  munmap(block, MappedBytes(bytes));
}
