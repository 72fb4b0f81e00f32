// memory.h - the task allocator, with failure injection for tests
#pragma once

#include <cstddef>

void* CoTaskMemAlloc(std::size_t size);
void* CoTaskMemRealloc(void* memory, std::size_t size);
void CoTaskMemFree(void* memory);

namespace com::testing {

// The allocations after the next `count` ones fail (answer null) until this is called with -1;
// counted for the whole process. BSTRs, variants, arrays and streams allocate through it.
void FailAllocationsAfter(long count);

}  // namespace com::testing
