// elementcopy.cpp - copying a frozen view of elements, so that copying a storage into itself
// or below itself ends
#include "elementcopy.h"

#include <vector>

#include "com/unknown.h"

namespace cfb {
namespace {

// Copying runs in two passes: Freeze duplicates the entries recursively, then CopyFrozenElements
// and CopyFrozen call each other to write the duplicate through the target's IStorage. The source
// entries are not read again once writing starts, so the target may lie inside the source.
constexpr DWORD kElementMode = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

// The elements as they are before the copy writes anything.
struct Frozen {
  bool storage;
  CLSID clsid;
  DWORD stateBits;
  std::u16string name;
  // A copy of the stream's bytes, so the whole source is held in memory a second time while
  // copying.
  ByteBuffer bytes;
  std::vector<Frozen> children;
};

Frozen Freeze(const Entry& entry, std::u16string name) {
  Frozen frozen{entry.storage, entry.clsid, entry.stateBits, std::move(name), entry.bytes, {}};
  for (const auto& child : entry.children) frozen.children.push_back(Freeze(*child, child->name));
  return frozen;
}

// A match in either list is enough. A null name list excludes nothing by name.
bool Excluded(const Frozen& element, const CopyExclusions& exclusions) {
  const IID& kind = element.storage ? IStorage::Iid() : IStream::Iid();
  for (DWORD i = 0; i < exclusions.iidCount; ++i)
    if (exclusions.iids[i] == kind) return true;
  for (SNB name = exclusions.names; name && *name; ++name)
    if (CompareNames(*name, element.name) == 0) return true;
  return false;
}

HRESULT CopyFrozenElements(const Frozen& source, const CopyExclusions& exclusions,
                           IStorage& target);

HRESULT CopyFrozen(const Frozen& element, const OLECHAR* name, IStorage& target) {
  if (!element.storage) {
    IStream* stream = nullptr;
    HRESULT result = target.CreateStream(name, kElementMode | STGM_CREATE, 0, 0, &stream);
    if (FAILED(result)) return result;
    ULONG written = 0;
    result = stream->Write(element.bytes.data(), static_cast<ULONG>(element.bytes.size()), &written);
    stream->Release();
    return result;
  }
  IStorage* storage = nullptr;
  // Opening comes first so that an existing storage keeps its other elements. Only a missing one
  // is created; any other failure is returned.
  HRESULT result = target.OpenStorage(name, nullptr, kElementMode, nullptr, 0, &storage);
  if (result == STG_E_FILENOTFOUND) result = target.CreateStorage(name, kElementMode, 0, 0, &storage);
  if (FAILED(result)) return result;
  // The exclusions apply to the top level alone: a name left out there is still copied when it
  // occurs in a nested storage.
  result = CopyFrozenElements(element, {}, *storage);
  storage->Release();
  return result;
}

HRESULT CopyFrozenElements(const Frozen& source, const CopyExclusions& exclusions,
                           IStorage& target) {
  HRESULT result = target.SetClass(source.clsid);
  // The full mask replaces all the target's state bits, clearing those the source does not have.
  if (SUCCEEDED(result)) result = target.SetStateBits(source.stateBits, ~DWORD{0});
  for (const Frozen& child : source.children) {
    // The first failure ends the copy, and what was written before it stays in the target.
    if (FAILED(result)) break;
    if (!Excluded(child, exclusions)) result = CopyFrozen(child, child.name.c_str(), target);
  }
  return result;
}

}  // namespace

HRESULT CopyElements(const Entry& source, const CopyExclusions& exclusions, IStorage& target) {
  return CopyFrozenElements(Freeze(source, source.name), exclusions, target);
}

// The given name replaces the element's own at the top only; elements below it keep theirs.
HRESULT CopyElement(const Entry& element, const OLECHAR* name, IStorage& target) {
  return CopyFrozen(Freeze(element, element.name), name, target);
}

}  // namespace cfb
