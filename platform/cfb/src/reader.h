// reader.h - a compound file's bytes made into its tree of storages and streams
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "com/comtypes.h"
#include "entry.h"

namespace cfb {

// True when the bytes start with the compound file signature.
bool HasSignature(const std::uint8_t* bytes, std::size_t size);

// Reads version 3 (and version 4) files. The image may be padded to whole sectors. Every sector
// number, chain, directory link, name and size is checked against the image: no allocation
// exceeds the image's size. STG_E_INVALIDHEADER when it is no compound file,
// STG_E_DOCFILECORRUPT for a broken one.
HRESULT ReadCompoundFile(std::vector<std::uint8_t>& image, std::shared_ptr<Entry>& root);

}  // namespace cfb
