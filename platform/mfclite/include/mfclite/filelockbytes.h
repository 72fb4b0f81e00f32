// filelockbytes.h - lock bytes over a file from an offset, so that a compound file can be
// written straight into (and read from) the middle of another file
#pragma once

#include <cstdint>

#include "com/comtypes.h"

struct ILockBytes;

namespace mfclite {

class CFile;

// Offset 0 of the lock bytes is the file's byte at offset; their size is what the file holds
// after it. The file must outlive them. A failed file operation gives STG_E_READFAULT,
// STG_E_WRITEFAULT or STG_E_MEDIUMFULL.
HRESULT CreateILockBytesOnFile(CFile& file, std::uint64_t offset, ILockBytes** bytes);

}  // namespace mfclite
