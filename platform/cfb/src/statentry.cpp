// statentry.cpp - the STATSTG of a storage or stream element
#include "statentry.h"

#include <cstring>

#include "com/memory.h"

namespace cfb {
namespace {

// Fills a STATSTG with the element's own data from the entry and the name and mode from the
// caller; ToFileTime splits a 64-bit time into halves, so 0x100000002 gives low 2 and high 1.
FILETIME ToFileTime(std::uint64_t time) {
  return {static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
}

}  // namespace

HRESULT StatEntry(const Entry& entry, std::u16string_view name, DWORD mode, DWORD flags,
                  STATSTG& stat) {
  // Leaves pwcsName null when no name is wanted.
  std::memset(&stat, 0, sizeof stat);
  if (!(flags & STATFLAG_NONAME)) {
    // One unit more for the closing zero, which a string_view need not have.
    std::size_t size = (name.size() + 1) * sizeof(OLECHAR);
    stat.pwcsName = static_cast<LPOLESTR>(CoTaskMemAlloc(size));
    if (!stat.pwcsName) return E_OUTOFMEMORY;
    std::memcpy(stat.pwcsName, name.data(), name.size() * sizeof(OLECHAR));
    stat.pwcsName[name.size()] = 0;
  }
  stat.type = entry.storage ? STGTY_STORAGE : STGTY_STREAM;
  stat.cbSize.QuadPart = entry.bytes.size();
  stat.grfMode = mode;
  stat.mtime = ToFileTime(entry.modified);
  stat.ctime = ToFileTime(entry.created);
  stat.clsid = entry.clsid;
  stat.grfStateBits = entry.stateBits;
  return S_OK;
}

}  // namespace cfb
