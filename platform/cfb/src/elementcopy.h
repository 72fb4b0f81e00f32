// elementcopy.h - copying elements into another storage through its IStorage
#pragma once

#include "cfb/storage.h"
#include "entry.h"

namespace cfb {

struct CopyExclusions {
  DWORD iidCount = 0;
  const IID* iids = nullptr;  // IID_IStorage leaves storages out, IID_IStream streams
  SNB names = nullptr;        // null-terminated list of element names left out
};

// The storage's class id and state bits and its elements, merged into the target: streams
// replace streams of the same name, storages are merged into storages of the same name.
HRESULT CopyElements(const Entry& source, const CopyExclusions& exclusions, IStorage& target);
// One element, under the name given.
HRESULT CopyElement(const Entry& element, const OLECHAR* name, IStorage& target);

}  // namespace cfb
