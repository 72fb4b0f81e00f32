// bytebuffer.cpp - growing a block of bytes by doubling it with realloc
#include "bytebuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace cfb {

ByteBuffer::ByteBuffer(const ByteBuffer& other) {
  if (other.size_ && ResizeForOverwrite(other.size_)) std::memcpy(data_, other.data_, size_);
}

ByteBuffer::~ByteBuffer() { std::free(data_); }

bool ByteBuffer::Reserve(std::size_t size) {
  if (size <= capacity_) return true;
  std::size_t capacity = std::max(size, 2 * capacity_);
  auto* grown = static_cast<std::uint8_t*>(std::realloc(data_, capacity));
  if (!grown) return false;
  data_ = grown;
  capacity_ = capacity;
  // Large streams in huge pages where the system offers them: far fewer page faults.
  constexpr std::size_t kHugePage = 2u << 20;
  auto first = (reinterpret_cast<std::uintptr_t>(data_) + kHugePage - 1) & ~(kHugePage - 1);
  auto end = (reinterpret_cast<std::uintptr_t>(data_) + capacity_) & ~(kHugePage - 1);
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  return true;
}

bool ByteBuffer::ResizeForOverwrite(std::size_t size) {
  if (!Reserve(size)) return false;
  size_ = size;
  return true;
}

bool ByteBuffer::Resize(std::size_t size) {
  std::size_t old = size_;
  if (!ResizeForOverwrite(size)) return false;
  if (size > old) std::memset(data_ + old, 0, size - old);
  return true;
}

bool ByteBuffer::Append(const void* bytes, std::size_t size) {
  std::size_t old = size_;
  if (!ResizeForOverwrite(old + size)) return false;
  if (size) std::memcpy(data_ + old, bytes, size);
  return true;
}

}  // namespace cfb
