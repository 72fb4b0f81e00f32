// qzModelParts.h - a component model's parts in the control's stream, after the model's own
// byte: the setup, the data manager, the export settings and the attributes as tagged items, then
// the copied data managers with their count
#pragma once

#include <cstdint>
#include <list>

#include "qzframework/qzCopiedData.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzPersistItem.h"
#include "qzframework/qzStreamFields.h"

namespace NqzModelParts {

// The setup and the export settings take no clear-dirty flag (the export settings no version
// either); these give them the item framing's form.
struct SetupItem {
  CqzMeasSetupBase& setup;
  HRESULT PersistSave(IStream* stream, BOOL, long version) { return setup.PersistSave(stream, version); }
  HRESULT PersistLoad(IStream* stream, long version) { return setup.PersistLoad(stream, version); }
};

struct ExportItem {
  CqzExportMgr& settings;
  HRESULT PersistSave(IStream* stream, BOOL, long) { return settings.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return settings.PersistLoad(stream); }
};

// The parts and the class names their tags carry.
template <class Mgr, class Attributes>
struct Parts {
  CqzMeasSetupBase& setup;
  const char* setupTag;
  Mgr& data;
  CqzExportMgr& exportSettings;
  Attributes& attributes;
  const char* attributesTag;
  std::list<Mgr>& copied;
};

inline constexpr const char* kExportTag = "CqzExportMgr";

template <class Mgr, class Attributes>
HRESULT Save(IStream* stream, BOOL clearDirty, long version, const Parts<Mgr, Attributes>& parts) {
  SetupItem setup{parts.setup};
  ExportItem exportSettings{parts.exportSettings};
  HRESULT result = CqzPersistItem::Save(stream, clearDirty, version, setup, parts.setupTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, parts.data, Mgr::kClassName);
  if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, exportSettings, kExportTag);
  if (SUCCEEDED(result))
    result = CqzPersistItem::Save(stream, clearDirty, version, parts.attributes, parts.attributesTag);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(parts.copied.size()));
  for (Mgr& copied : parts.copied)
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, copied, Mgr::kClassName);
  return result;
}

// The copied managers are replaced by those of the stream; a count past the bytes left is refused.
template <class Model, class Mgr, class Attributes>
HRESULT Load(Model& model, IStream* stream, long version, const Parts<Mgr, Attributes>& parts) {
  SetupItem setup{parts.setup};
  ExportItem exportSettings{parts.exportSettings};
  HRESULT result = CqzPersistItem::Load(stream, version, setup, parts.setupTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, parts.data, Mgr::kClassName);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, exportSettings, kExportTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, parts.attributes, parts.attributesTag);
  if (FAILED(result)) return result;
  for (Mgr& copied : parts.copied) copied.Finalize();
  parts.copied.clear();
  std::int32_t count = 0;
  result = NqzPersist::Read(stream, count);
  if (SUCCEEDED(result) && count < 0) result = NqzPersist::kDocfileCorrupt;
  // Each manager is at least its two tags.
  if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), 2 * CqzPersistItem::kTagSize);
  for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k)
    result = CqzPersistItem::Load(stream, version, NqzCopiedData::Append(model, parts.copied), Mgr::kClassName);
  return result;
}

}  // namespace NqzModelParts
