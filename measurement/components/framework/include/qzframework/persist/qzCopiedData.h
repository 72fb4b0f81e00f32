// qzCopiedData.h - a component model's copied data managers moved to and from the clipboard: a
// stream of records, each the byte 1 and one tagged data manager, ended by the byte 0
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "com/comtypes.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"

struct IStream;
class CqzLogger;

namespace NqzCopiedData {

// A fresh memory stream (the caller releases it), null when none could be made.
IStream* NewStream();
void ReleaseStream(IStream* stream);
// The stream's bytes on the clipboard under the format; nothing when the clipboard cannot be
// opened, or emptied when asked. The stream is released.
HRESULT PlaceOnClipboard(IStream* stream, unsigned format, bool emptyFirst, CqzLogger& logger);
// A stream over the clipboard's block of the format (the caller releases it); E_FAIL without one.
HRESULT TakeFromClipboard(unsigned format, IStream** stream);
bool IsOnClipboard(unsigned format);
// The format's registered number, registered on first use.
unsigned Format(const char* name);

// A copied manager appended to the list, linked to the model and initialised.
template <class Mgr, class Model>
Mgr& Append(Model& model, std::list<Mgr>& copied) {
  Mgr& manager = copied.emplace_back();
  manager.SetModel(&model);
  manager.Initalize();
  return manager;
}

// One record per source with at least one marked terminal.
template <class Mgr, class Model>
HRESULT WriteMarked(Model& model, IStream* stream, Mgr& source) {
  Mgr marked;
  marked.SetModel(&model);
  if (!marked.CopyMarked(source)) return S_OK;
  HRESULT result = NqzPersist::WriteBool(stream, true);
  if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, FALSE, model.GetCurrentVersion(), marked, Mgr::kClassName);
  return result;
}

// The marked data of the live manager and of every copied one; nothing while the model cannot
// copy (a measurement runs).
template <class Mgr, class Model>
HRESULT Copy(Model& model, Mgr& live, std::list<Mgr>& copied, const char* format, bool emptyFirst) {
  if (!model.CanCopyData()) return S_OK;
  try {
    IStream* stream = NewStream();
    if (stream == nullptr) return E_FAIL;
    HRESULT result = WriteMarked(model, stream, live);
    for (Mgr& manager : copied)
      if (SUCCEEDED(result)) result = WriteMarked(model, stream, manager);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, false);
    if (FAILED(result)) {
      ReleaseStream(stream);
      return result;
    }
    return PlaceOnClipboard(stream, Format(format), emptyFirst, model.GetLogger());
  } catch (...) {
    return E_FAIL;
  }
}

// Records until the byte 0, each a new copied manager; one that fails to load is dropped again
// and ends the read with its code.
template <class Mgr, class Model>
HRESULT Read(Model& model, IStream* stream, std::list<Mgr>& copied) {
  typename Model::UpdateLock lock(model.GetGatekeeper());
  bool more = false;
  HRESULT result = NqzPersist::ReadBool(stream, more);
  while (SUCCEEDED(result) && more) {
    result = CqzPersistItem::Load(stream, model.GetCurrentVersion(), Append(model, copied), Mgr::kClassName);
    if (FAILED(result)) {
      copied.back().Finalize();
      copied.pop_back();
      break;
    }
    result = NqzPersist::ReadBool(stream, more);
  }
  return result;
}

// The model's notifications wait until the whole block is read. Without a block of the format
// on the clipboard nothing is locked or read: E_FAIL, or S_OK when nothingFails is false.
template <class Mgr, class Model>
HRESULT Paste(Model& model, std::list<Mgr>& copied, const char* format, bool nothingFails) {
  if (!IsOnClipboard(Format(format))) return nothingFails ? E_FAIL : S_OK;
  model.LockUpdates(true);
  IStream* stream = nullptr;
  HRESULT result = TakeFromClipboard(Format(format), &stream);
  if (SUCCEEDED(result)) {
    result = Read(model, stream, copied);
    ReleaseStream(stream);
  }
  model.LockUpdates(false);
  return result;
}

// The copied managers in a model's stored state: their count, then each as a tagged item.
template <class Mgr>
HRESULT SaveList(IStream* stream, BOOL clearDirty, long version, std::list<Mgr>& copied) {
  HRESULT result = NqzPersist::Write(stream, std::int32_t(copied.size()));
  for (Mgr& manager : copied)
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, manager, Mgr::kClassName);
  return result;
}

// The present managers go, then the stored ones come; a count that cannot fit is a corrupt
// document.
template <class Mgr, class Model>
HRESULT LoadList(Model& model, IStream* stream, long version, std::list<Mgr>& copied) {
  for (Mgr& manager : copied) manager.Finalize();
  copied.clear();
  std::int32_t count = 0;
  HRESULT result = NqzPersist::Read(stream, count);
  if (SUCCEEDED(result) && count < 0) result = NqzPersist::kDocfileCorrupt;
  if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), 2 * CqzPersistItem::kTagSize);
  for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k)
    result = CqzPersistItem::Load(stream, version, Append(model, copied), Mgr::kClassName);
  return result;
}

// One copied manager leaves the list (and is destroyed); the lists' observers hear of it once,
// after it went. False when it is not one of the list's.
template <class Mgr, class Model>
bool Remove(Model& model, std::list<Mgr>& copied, const Mgr& manager) {
  for (auto it = copied.begin(); it != copied.end(); ++it) {
    if (&*it != &manager) continue;
    typename Model::UpdateLock lock(model.GetGatekeeper());
    model.UpdateLists();
    it->Finalize();
    copied.erase(it);
    return true;
  }
  return false;
}

template <class Mgr, class Model>
HRESULT Clear(Model& model, std::list<Mgr>& copied) {
  for (Mgr& manager : copied) manager.Finalize();
  copied.clear();
  model.UpdateLists();
  return S_OK;
}

}  // namespace NqzCopiedData
