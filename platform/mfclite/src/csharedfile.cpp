// csharedfile.cpp - the memory file detached as one block
#include "mfclite/csharedfile.h"

#include "memoryblock.h"

namespace mfclite {

std::size_t CSharedFile::Read(void* buffer, std::size_t count) { return ReadBlock(bytes_, position_, buffer, count); }

void CSharedFile::Write(const void* buffer, std::size_t count) {
  WriteBlock(bytes_, position_, buffer, count);
  GrowBlock();
}

std::uint64_t CSharedFile::Seek(std::int64_t offset, int from) {
  return SeekBlock(bytes_.size(), position_, offset, from);
}

void CSharedFile::SetLength(std::uint64_t length) {
  bytes_.resize(length);
  GrowBlock();
}

void CSharedFile::GrowBlock() {
  const std::size_t step = growBytes_ > 0 ? growBytes_ : 1;
  if (blockSize_ <= bytes_.size()) blockSize_ = (bytes_.size() / step + 1) * step;
}

std::string CSharedFile::Detach() {
  std::string taken;
  taken.swap(bytes_);
  position_ = 0;
  blockSize_ = 0;
  return taken;
}

}  // namespace mfclite
