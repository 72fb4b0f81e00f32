// memorymanager.h - the heap's calls that lanlink runs besides the public allocation and release
#pragma once

#include <cstdint>
#include <vector>

namespace lanlink {

// Frees the blocks whose owning process has ended, but for those whose data offset is listed
// in keep; the number freed. Takes the manager mutex.
int FreeEndedOwnersBlocks(const std::vector<std::uint32_t>& keep);

// The process id that owns a block, from its header; 0 for a free block.
std::uint32_t BlockOwner(const void* block);

bool ProcessEnded(std::uint32_t pid);

// A block as inet_memalloc gives it, but with whatever bytes it held: for bulk blocks, which
// their writer fills at once and whose readers read no further than the length it wrote.
void* AllocateUncleared(unsigned byteCount);

}  // namespace lanlink
