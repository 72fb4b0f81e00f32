// reader.h - a compound file's bytes made into its tree of storages and streams
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "com/comtypes.h"
#include "entry.h"

namespace cfb {

// True when the bytes start with the compound file signature.
bool HasSignature(const std::uint8_t* bytes, std::size_t size);

// Where a compound file's bytes are read from.
class ByteSource {
 public:
  virtual std::uint64_t Size() = 0;
  // Bytes read at the offset: fewer only at the end or on a failure.
  virtual std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) = 0;

 protected:
  ~ByteSource() = default;
};

// Reads version 3 (and version 4) files; a last sector cut short reads as zeros. Every sector
// number, chain, directory link, name and size is checked against the source's size: no
// allocation exceeds it. The streams' bytes are read straight into their elements.
// STG_E_INVALIDHEADER when it is no compound file, STG_E_DOCFILECORRUPT for a broken one.
HRESULT ReadCompoundFile(ByteSource& source, std::shared_ptr<Entry>& root);

}  // namespace cfb
