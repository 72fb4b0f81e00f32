// eyemodelpersist.cpp - the eye model's persisted state: its parts as tagged items in one order,
// then the copied data managers
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/persist/qzCopiedData.h"
#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

// The setup and the export settings take no clear-dirty flag (the export settings no version
// either); these give them the item framing's form.
using SetupItem = CqzVersionedItem<CqzMeasSetupBase>;

using ExportItem = CqzFramedItem<CqzExportMgr>;

struct AttributesItem {
  CqzEYEMeasModelAttributes& attributes;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, long version) {
    return attributes.PersistSave(stream, clearDirty, version);
  }
  HRESULT PersistLoad(IStream* stream, long version) { return attributes.PersistLoad(stream, version); }
};

// Tags name the classes as the records always have.
constexpr const char* kSetupTag = "CqzEYEMeasSetup";
constexpr const char* kExportTag = "CqzExportMgr";
constexpr const char* kAttributesTag = "CqzEYEMeasModelAttributes";

}  // namespace

HRESULT CqzEYEMeasModel::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzMeasModelBase::PersistSave(stream, clearDirty, version);
    SetupItem setup{parts_.setup};
    ExportItem exportSettings{parts_.exportMgr};
    AttributesItem attributes{parts_.attributes};
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, setup, kSetupTag);
    if (SUCCEEDED(result))
      result = CqzPersistItem::Save(stream, clearDirty, version, parts_.dataMgr, CqzEYEDataMgr::kClassName);
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, exportSettings, kExportTag);
    if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, attributes, kAttributesTag);
    if (SUCCEEDED(result)) result = NqzCopiedData::SaveList(stream, clearDirty, version, parts_.copied);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzEYEMeasModel::LoadParts(IStream* stream, std::int32_t version) {
  SetupItem setup{parts_.setup};
  ExportItem exportSettings{parts_.exportMgr};
  AttributesItem attributes{parts_.attributes};
  HRESULT result = CqzPersistItem::Load(stream, version, setup, kSetupTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, parts_.dataMgr, CqzEYEDataMgr::kClassName);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, exportSettings, kExportTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, attributes, kAttributesTag);
  if (FAILED(result)) return result;
  return NqzCopiedData::LoadList(*this, stream, version, parts_.copied);
}

HRESULT CqzEYEMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  return PersistLoadWithParts(
      stream, version, [&] { return LoadParts(stream, version); },
      [&] { return parts_.runState.IsConnected() ? parts_.setup.SyncInvolved(false) : S_OK; });
}
