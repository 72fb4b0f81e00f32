// memory.cpp - the task allocator and its failure injection
#include "com/memory.h"

#include <atomic>
#include <cstdlib>

#include "zeroedmemory.h"

namespace {

// Allocations still allowed before they fail; negative means no limit.
std::atomic<long> allowedAllocations{-1};

bool MayAllocate() {
  long allowed = allowedAllocations.load(std::memory_order_relaxed);
  while (allowed >= 0) {
    if (allowed == 0) return false;
    if (allowedAllocations.compare_exchange_weak(allowed, allowed - 1)) return true;
  }
  return true;
}

}  // namespace

void* CoTaskMemAlloc(std::size_t size) {
  if (!MayAllocate()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void* CoTaskMemRealloc(void* memory, std::size_t size) {
  if (!MayAllocate()) return nullptr;
  return std::realloc(memory, size == 0 ? 1 : size);
}

void CoTaskMemFree(void* memory) { std::free(memory); }

void* com::detail::CoTaskMemAllocZeroed(std::size_t count, std::size_t size) {
  if (!MayAllocate()) return nullptr;
  return count == 0 || size == 0 ? std::calloc(1, 1) : std::calloc(count, size);
}

namespace com::testing {

void FailAllocationsAfter(long count) { allowedAllocations.store(count); }

}  // namespace com::testing
