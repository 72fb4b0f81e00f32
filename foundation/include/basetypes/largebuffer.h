// largebuffer.h - memory for large buffers, on transparent huge pages where the kernel has them
#pragma once

#include <cstddef>
#include <new>

// Blocks of half a huge page (1 MiB) and more come straight from the kernel, 2 MiB-aligned,
// whole huge pages long and marked for transparent huge pages, so that their first write maps
// 2 MiB at a time rather than 4 KiB: on a virtual machine each small page fault costs
// microseconds. Two blocks of up
// to half a huge page share one; smaller blocks come from operator new. A block is all zero
// bytes only when it came from the kernel, so callers must not rely on its contents.
//   void* rows = AllocateLargeBuffer(bytes);   // nullptr without memory
//   ...
//   FreeLargeBuffer(rows, bytes);
void* AllocateLargeBuffer(std::size_t bytes) noexcept;
// Releases a block of AllocateLargeBuffer; bytes is the size it was asked with.
void FreeLargeBuffer(void* block, std::size_t bytes) noexcept;

// Frees a block of the size it was asked with: std::unique_ptr<unsigned char[], LargeBufferDeleter>
// owns a block as (block, LargeBufferDeleter{bytes}).
struct LargeBufferDeleter {
  std::size_t bytes = 0;
  void operator()(void* block) const noexcept { FreeLargeBuffer(block, bytes); }
};

// The same memory for standard containers: std::vector<unsigned char, LargeBufferAllocator<unsigned char>>.
template <class T>
struct LargeBufferAllocator {
  using value_type = T;
  LargeBufferAllocator() = default;
  template <class U>
  LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}
  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    void* block = AllocateLargeBuffer(count * sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t count) noexcept { FreeLargeBuffer(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const LargeBufferAllocator<U>&) const noexcept {
    return true;
  }
};
