// bytebuffer.cpp - growing a block of bytes by doubling it: with realloc while small, by
// remapping once large
#include "bytebuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace cfb {

ByteBuffer::ByteBuffer(const ByteBuffer& other) {
  if (other.size_ && ResizeForOverwrite(other.size_)) std::memcpy(data_, other.data_, size_);
}

ByteBuffer::~ByteBuffer() {
  if (mapped_)
    munmap(data_, capacity_);
  else
    std::free(data_);
}

namespace {

// Blocks from here on are mapped: whole huge pages where the system offers them, far fewer page
// faults, and a growth that moves the pages instead of copying them.
constexpr std::size_t kHugePage = 2u << 20;

}  // namespace

bool ByteBuffer::Map(std::size_t capacity) {
  capacity = (capacity + kHugePage - 1) & ~(kHugePage - 1);
  void* block = mapped_ ? mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                        : mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return false;
  madvise(block, capacity, MADV_HUGEPAGE);
  if (!mapped_) {
    if (size_) std::memcpy(block, data_, size_);
    std::free(data_);
    zeroFrom_ = size_;
  }
  data_ = static_cast<std::uint8_t*>(block);
  capacity_ = capacity;
  mapped_ = true;
  return true;
}

bool ByteBuffer::Reserve(std::size_t size) {
  if (size <= capacity_) return true;
  std::size_t capacity = std::max(size, 2 * capacity_);
  if (capacity >= kHugePage) return Map(capacity);
  auto* grown = static_cast<std::uint8_t*>(std::realloc(data_, capacity));
  if (!grown) return false;
  data_ = grown;
  capacity_ = capacity;
  zeroFrom_ = capacity;
  return true;
}

bool ByteBuffer::ResizeForOverwrite(std::size_t size) {
  if (!Reserve(size)) return false;
  size_ = size;
  zeroFrom_ = std::max(zeroFrom_, size);
  return true;
}

bool ByteBuffer::Resize(std::size_t size) {
  const std::size_t old = size_;
  if (!Reserve(size)) return false;
  // Only bytes touched before need zeros: fresh pages of a mapped block are zero already.
  const std::size_t touchedEnd = std::min(size, zeroFrom_);
  if (touchedEnd > old) std::memset(data_ + old, 0, touchedEnd - old);
  return ResizeForOverwrite(size);
}

bool ByteBuffer::Append(const void* bytes, std::size_t size) {
  std::size_t old = size_;
  if (!ResizeForOverwrite(old + size)) return false;
  if (size) std::memcpy(data_ + old, bytes, size);
  return true;
}

}  // namespace cfb
