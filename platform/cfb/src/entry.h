// entry.h - a storage or stream of a compound file held in memory
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bytebuffer.h"
#include "com/comtypes.h"

namespace cfb {

struct Entry {
  std::u16string name;
  bool storage = false;
  CLSID clsid = GUID_NULL;
  DWORD stateBits = 0;
  std::uint64_t created = 0;
  std::uint64_t modified = 0;
  ByteBuffer bytes;                               // a stream's content
  std::vector<std::shared_ptr<Entry>> children;  // a storage's elements, in no order
  int openObjects = 0;     // objects of this process open on it
  bool destroyed = false;  // removed from its storage while open

  std::shared_ptr<Entry> Find(std::u16string_view wanted) const;
  // Removes the element, marking it and everything below it destroyed.
  void Remove(const std::shared_ptr<Entry>& child);
};

// A copy of the entry and everything below it, closed and not destroyed: the working copy of a
// transacted storage.
std::shared_ptr<Entry> CopyTree(const Entry& entry);

// The order of the directory: shorter names first, then by the upper-case units.
int CompareNames(std::u16string_view left, std::u16string_view right);

// STG_E_INVALIDNAME unless 1 to 31 units without '/', '\\', ':' or '!'.
HRESULT CheckName(const OLECHAR* name, std::u16string& checked);

}  // namespace cfb
