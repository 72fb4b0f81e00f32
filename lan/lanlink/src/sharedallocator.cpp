// sharedallocator.cpp - the allocator table over the shared region's heap
#include "sharedallocator.h"

#include "lanlink/sharedmemory.h"

#include "memops/zarvmemops.h"

#include <cstdint>
#include <new>

namespace {

// The table and the reserved last slot of the layout; the function words are valid only in the
// process that built the table.
struct SharedOpsBlock {
  ZarvMemOps ops;
  void* reserved;
};

int SharedOpsQuery(ZarvMemOps*) { return 0; }
void SharedOpsDestroy(ZarvMemOps* self) { inet_memfree(self); }
void* SharedOpsAlloc(ZarvMemOps*, unsigned size) { return inet_memalloc(size); }
void* SharedOpsAllocArray(ZarvMemOps*, unsigned count, unsigned size) {
  const std::uint64_t total = static_cast<std::uint64_t>(count) * size;
  return total > UINT32_MAX ? nullptr : inet_memalloc(static_cast<unsigned>(total));
}
void* SharedOpsResize(ZarvMemOps*, void*, unsigned) { return nullptr; }
void SharedOpsRelease(ZarvMemOps*, void* block) { inet_memfree(block); }
void SharedOpsFirstHook(ZarvMemOps*) {}
bool SharedOpsSecondHook(ZarvMemOps*) { return false; }
int SharedOpsThirdHook(ZarvMemOps*) { return 0; }

}  // namespace

ZarvMemOps* inet_shMemOpsNew(int* status) {
  void* block = inet_memalloc(sizeof(SharedOpsBlock));
  if (block == nullptr) {
    if (status != nullptr) *status = 9;
    return nullptr;
  }
  auto* table = new (block) SharedOpsBlock{{SharedOpsQuery, SharedOpsDestroy, SharedOpsAlloc, SharedOpsAllocArray,
                                            SharedOpsResize, SharedOpsRelease, SharedOpsFirstHook,
                                            SharedOpsSecondHook, SharedOpsThirdHook},
                                           nullptr};
  return &table->ops;
}
