// csharedfile.h - a memory file whose block is handed on whole (to the clipboard) when detached
#pragma once

#include <cstddef>
#include <string>

#include "mfclite/cfile.h"

namespace mfclite {

// Grows its block in steps of the given size; the block's unused tail is zero.
class CSharedFile : public CMemFile {
 public:
  explicit CSharedFile(std::size_t growBytes = 4096) : growBytes_(growBytes) {}
  void Write(const void* buffer, std::size_t count) override;
  // The bytes written, ended by the block's zero tail, as the caller takes them over; the file
  // is empty afterwards.
  std::string Detach();
  std::size_t GetBlockSize() const { return blockSize_; }

 private:
  std::size_t growBytes_;
  std::size_t blockSize_ = 0;
};

}  // namespace mfclite
