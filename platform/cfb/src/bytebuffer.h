// bytebuffer.h - a growable block of bytes: small blocks kept with realloc, large ones mapped
// in huge pages where offered and grown by remapping, so that a large stream grows without its
// bytes being copied or zeroed first
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace cfb {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ByteBuffer(const ByteBuffer& other);
  ByteBuffer(ByteBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)), zeroFrom_(std::exchange(other.zeroFrom_, 0)),
        mapped_(std::exchange(other.mapped_, false)) {}
  ByteBuffer& operator=(const ByteBuffer& other) = delete;
  ~ByteBuffer();

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // False when the memory runs out; the buffer is then unchanged.
  bool Resize(std::size_t size);              // new bytes zero
  bool ResizeForOverwrite(std::size_t size);  // new bytes for the caller to fill
  bool Append(const void* bytes, std::size_t size);

 private:
  bool Reserve(std::size_t size);
  // The block as a mapping of at least the capacity; false when none could be made.
  bool Map(std::size_t capacity);

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t zeroFrom_ = 0;  // the block's bytes from here on were never touched: still zero
  bool mapped_ = false;  // mapped (munmap, mremap) rather than allocated (free, realloc)
};

}  // namespace cfb
