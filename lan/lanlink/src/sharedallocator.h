// sharedallocator.h - an allocator table whose blocks come from the shared region
#pragma once

struct ZarvMemOps;

// A table with the run-time library's layout that allocates zero-filled blocks of the region;
// the table itself is a block of the region. Null with status 9 when there is no room for it.
// Destroying the table frees its block.
extern "C" ZarvMemOps* inet_shMemOpsNew(int* status);
