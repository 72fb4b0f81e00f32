// heapreuse.cpp - the process's policy for heap memory that is freed and soon needed again
#include "basetypes/heapreuse.h"

#include <malloc.h>

#include <climits>

namespace {

// The largest threshold the C library itself would grow to for blocks it maps on their own.
constexpr int kOwnMappingBytes = 32 << 20;

}  // namespace

bool KeepFreedHeapForReuse(std::size_t bytes) noexcept {
  const int bound = bytes > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(bytes);
  // Setting the trim threshold freezes the allocator's adaptive threshold for mapping a block on
  // its own at 128 KiB, so that every larger block would be mapped, faulted in and unmapped on
  // each use. Fixing it at the ceiling the adaptive one would reach keeps such blocks in the heap.
  // Every thread then allocates from the one main heap: a thread's arena of its own gives its
  // free top back only beyond the trim threshold, and no trim reaches it, so a block below the
  // ceiling that a session thread once held would stay resident for as long as the process.
  return mallopt(M_ARENA_MAX, 1) == 1 && mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) == 1 &&
         mallopt(M_TRIM_THRESHOLD, bound) == 1;
}

void ReturnFreedHeap() noexcept { malloc_trim(0); }
