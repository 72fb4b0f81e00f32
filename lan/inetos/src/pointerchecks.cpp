// pointerchecks.cpp - whether an address range is usable, without touching it
#include "inetos/inetos.h"

#include <cstdint>

namespace {

int IsBadRange(const void* address, std::size_t length) {
  if (length == 0) return 0;
  if (address == nullptr) return 1;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(address);
  return length - 1 > UINTPTR_MAX - start ? 1 : 0;
}

}  // namespace

int inet_isBadReadPtr(const void* address, std::size_t length) { return IsBadRange(address, length); }

int inet_isBadWritePtr(void* address, std::size_t length) { return IsBadRange(address, length); }
