// lockbytesbacking.h - a compound file held by an ILockBytes
#pragma once

#include <memory>

#include "cfb/storage.h"
#include "document.h"

namespace cfb {

// Keeps a reference to the lock bytes; Store writes from offset 0, sets the size and flushes.
std::unique_ptr<Backing> MakeLockBytesBacking(ILockBytes* bytes);

}  // namespace cfb
