// writer.h - a tree of storages and streams written as a compound file of version 3
#pragma once

#include <cstddef>
#include <cstdint>

#include "com/comtypes.h"
#include "entry.h"

namespace cfb {

// Where the file's bytes go, in order from offset 0.
class Sink {
 public:
  // Told the file's length before its first bytes, so that it can make room for them at once.
  virtual HRESULT Expect(std::uint64_t) { return S_OK; }
  virtual HRESULT Put(const void* bytes, std::size_t size) = 0;

 protected:
  ~Sink() = default;
};

// Streams below 4,096 bytes go to the mini stream; the directory's siblings form balanced
// red-black trees. The file's length in bytes is returned through written.
HRESULT WriteCompoundFile(const Entry& root, Sink& sink, std::uint64_t* written = nullptr);

}  // namespace cfb
