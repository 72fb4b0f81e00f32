// statentry.h - the STATSTG of a storage or stream element
#pragma once

#include <string_view>

#include "cfb/storage.h"
#include "entry.h"

namespace cfb {

// The name is allocated with CoTaskMemAlloc unless STATFLAG_NONAME; E_OUTOFMEMORY when it
// cannot be.
HRESULT StatEntry(const Entry& entry, std::u16string_view name, DWORD mode, DWORD flags,
                  STATSTG& stat);

}  // namespace cfb
