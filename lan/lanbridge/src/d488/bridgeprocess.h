// bridgeprocess.h - what lanbridge keeps per process: the region and its table, the guard mutex
// over every lock and event queue, the process's allocator table and ids for local pointers
#pragma once

#include <cstdint>

struct ZarvMemOps;

namespace lanbridge {

struct D488Table;

// Maps lanlink's region and finds or makes the table, once per process; false when that failed.
bool AttachProcess();
D488Table* Table();
ZarvMemOps* ProcessAllocator();

// The named guard mutex, one for all processes; held only for short bookkeeping.
void LockGuard();
void UnlockGuard();

// Class code * 256 + thread level * 16 + 5 of the calling thread (581 for a normal thread).
std::int32_t ThreadPriorityNumber();

// 32-bit ids for pointers that only this process may use (0 is none).
std::uint32_t LocalId(void* pointer);
void* LocalPointer(std::uint32_t id);
void ForgetLocalId(std::uint32_t id);
template <class Type>
Type* Local(std::uint32_t id) {
  return static_cast<Type*>(LocalPointer(id));
}

// Whether the process of that id has ended.
bool ProcessGone(std::uint32_t pid);

}  // namespace lanbridge
