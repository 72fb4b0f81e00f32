// pagebuffer.cpp - bytes in pages of their own, grown in place and given back when emptied
#include "pagebuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace {

std::size_t WholePages(std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace

bool PageBuffer::Reserve(std::size_t capacity) {
  if (capacity <= mapped_) return true;
  const std::size_t size = WholePages(capacity);
  void* pages = mapped_ == 0 ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                             : mremap(data_, mapped_, size, MREMAP_MAYMOVE);
  if (pages == MAP_FAILED) return false;
  data_ = static_cast<char*>(pages);
  mapped_ = size;
  return true;
}

void PageBuffer::Append(const char* bytes, std::size_t count) {
  if (count == 0) return;
  std::memcpy(data_ + size_, bytes, count);
  size_ += count;
}

void PageBuffer::Release() {
  if (mapped_ != 0) munmap(data_, mapped_);
  data_ = nullptr;
  size_ = mapped_ = 0;
}
