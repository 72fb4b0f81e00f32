// memorymanager.h - the heap's walks that lanlink runs besides allocation and release
#pragma once

namespace lanlink {

// Frees the blocks whose owning process has ended; the number freed. Takes the manager mutex.
int SweepDeadOwners();

}  // namespace lanlink
