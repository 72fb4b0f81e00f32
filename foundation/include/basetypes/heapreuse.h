// heapreuse.h - the process's policy for heap memory that is freed and soon needed again
#pragma once

#include <cstddef>

// Keeps freed heap memory in the process for reuse, up to bytes of free space at the top of the
// heap, instead of returning it to the kernel after every large free. A server that builds and
// drops large working sets over and over (imports, saves) then reuses pages already mapped
// rather than faulting them in again, which costs microseconds a page on a virtual machine.
// Call once at program start; false when the allocator does not take the policy (for instance
// under a sanitizer, whose allocator replaces the C library's).
bool KeepFreedHeapForReuse(std::size_t bytes) noexcept;

// Gives free heap back to the kernel now, whatever the bound above: the free space at the top of
// the heap and the free blocks inside it, whichever thread freed them (with the policy above
// every thread allocates from the one heap). For a server after a burst of large requests has
// gone, when it would otherwise keep their memory while idle.
void ReturnFreedHeap() noexcept;
