// processids.h - 32-bit ids for this process's pointers and functions kept in the shared region
#pragma once

#include <cstdint>

namespace lanlink {

// The region's 32-bit words cannot hold a pointer of this process, so they hold an id from this
// table instead. An id means something only in the process that made it; 0 is never an id. A
// function is looked up as a function only, so a word another process wrote can never make
// this process call an object, nor a function it did not register itself.
enum class IdKind { kObject, kFunction };

std::uint32_t IdOf(const void* pointer, IdKind kind = IdKind::kObject);
// The pointer of an id of that kind that this process made, or null.
void* PointerOf(std::uint32_t id, IdKind kind = IdKind::kObject);
// Drops an id; a later lookup gives null.
void ForgetId(std::uint32_t id);

template <class Type>
Type* ObjectOf(std::uint32_t id) {
  return static_cast<Type*>(PointerOf(id));
}

template <class Function>
std::uint32_t FunctionId(Function function) {
  return IdOf(reinterpret_cast<const void*>(function), IdKind::kFunction);
}

template <class Function>
Function FunctionOf(std::uint32_t id) {
  return reinterpret_cast<Function>(PointerOf(id, IdKind::kFunction));
}

}  // namespace lanlink
