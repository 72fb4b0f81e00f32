// csharedfile.cpp - the memory file detached as one block
#include "mfclite/csharedfile.h"

namespace mfclite {

void CSharedFile::Write(const void* buffer, std::size_t count) {
  CMemFile::Write(buffer, count);
  while (blockSize_ <= GetLength()) blockSize_ += growBytes_ > 0 ? growBytes_ : 1;
}

std::string CSharedFile::Detach() {
  const std::vector<std::uint8_t> bytes = TakeBytes();
  std::string text(bytes.begin(), bytes.end());
  blockSize_ = 0;
  return text;
}

}  // namespace mfclite
