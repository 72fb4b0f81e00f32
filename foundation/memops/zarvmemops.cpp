// zarvmemops.cpp - the allocator table that forwards to the C run-time heap
#include "memops/zarvmemops.h"

#include <cstdlib>
#include <cstring>

namespace {

int MemOpsQuery(ZarvMemOps*) { return 0; }

void MemOpsDestroy(ZarvMemOps* self) { std::free(self); }

void* MemOpsAlloc(ZarvMemOps*, unsigned size) {
  void* block = std::malloc(size);
  if (block != nullptr && size > 0) std::memset(block, 0, size);
  return block;
}

void* MemOpsAllocArray(ZarvMemOps*, unsigned count, unsigned size) { return std::calloc(count, size); }

void* MemOpsResize(ZarvMemOps*, void* block, unsigned size) { return std::realloc(block, size); }

void MemOpsRelease(ZarvMemOps*, void* block) { std::free(block); }

void MemOpsFirstHook(ZarvMemOps*) {}
bool MemOpsSecondHook(ZarvMemOps*) { return false; }
int MemOpsThirdHook(ZarvMemOps*) { return 0; }

}  // namespace

ZarvMemOps* ZarvMemOpsNew(const char*, int, int, int) {
  auto* table = static_cast<ZarvMemOps*>(std::calloc(1, sizeof(ZarvMemOps)));
  if (table == nullptr) return nullptr;
  table->query = MemOpsQuery;
  table->destroy = MemOpsDestroy;
  table->alloc = MemOpsAlloc;
  table->allocArray = MemOpsAllocArray;
  table->resize = MemOpsResize;
  table->release = MemOpsRelease;
  table->firstHook = MemOpsFirstHook;
  table->secondHook = MemOpsSecondHook;
  table->thirdHook = MemOpsThirdHook;
  return table;
}
