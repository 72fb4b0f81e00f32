// zeroedmemory.h - task memory handed out already zeroed, for arrays whose elements start empty
#pragma once

#include <cstddef>

namespace com::detail {

// count x size zero bytes, freed with CoTaskMemFree; null as CoTaskMemAlloc fails (including
// an injected failure) or when the product overflows. Large blocks come zeroed from the system,
// so that they are not written twice.
void* CoTaskMemAllocZeroed(std::size_t count, std::size_t size);

}  // namespace com::detail
