// csharedfile.h - a memory file whose block is handed on whole (to the clipboard) when detached
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "mfclite/cfile.h"

namespace mfclite {

// Grows its block in steps of the given size; the block's unused tail is zero. The bytes are
// kept in the text the clipboard takes, so that detaching them copies nothing.
class CSharedFile : public CFile {
 public:
  explicit CSharedFile(std::size_t growBytes = 4096) : growBytes_(growBytes) {}
  void Close() override {}
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::uint64_t Seek(std::int64_t offset, int from) override;
  std::uint64_t GetLength() override { return bytes_.size(); }
  void SetLength(std::uint64_t length) override;
  // The bytes written, ended by the block's zero tail, as the caller takes them over; the file
  // is empty afterwards.
  std::string Detach();
  std::size_t GetBlockSize() const { return blockSize_; }

 private:
  void GrowBlock();

  std::size_t growBytes_;
  std::size_t blockSize_ = 0;
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace mfclite
