// qzModelParts.h - a component model's parts in the control's stream, after the model's own
// byte: the setup, the data manager, the export settings and the attributes as tagged items, then
// the copied data managers with their count
#pragma once

#include <list>

#include "qzframework/persist/qzCopiedData.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/persist/qzPersistItem.h"

namespace NqzModelParts {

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
  CqzVersionedItem<CqzMeasSetupBase> setup{parts.setup};
  CqzFramedItem<CqzExportMgr> exportSettings{parts.exportSettings};
  HRESULT result = CqzPersistItem::Save(stream, clearDirty, version, setup, parts.setupTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, parts.data, Mgr::kClassName);
  if (SUCCEEDED(result)) result = CqzPersistItem::Save(stream, clearDirty, version, exportSettings, kExportTag);
  if (SUCCEEDED(result))
    result = CqzPersistItem::Save(stream, clearDirty, version, parts.attributes, parts.attributesTag);
  if (SUCCEEDED(result)) result = NqzCopiedData::SaveList(stream, clearDirty, version, parts.copied);
  return result;
}

// The copied managers are replaced by those of the stream (NqzCopiedData::LoadList).
template <class Model, class Mgr, class Attributes>
HRESULT Load(Model& model, IStream* stream, long version, const Parts<Mgr, Attributes>& parts) {
  CqzVersionedItem<CqzMeasSetupBase> setup{parts.setup};
  CqzFramedItem<CqzExportMgr> exportSettings{parts.exportSettings};
  HRESULT result = CqzPersistItem::Load(stream, version, setup, parts.setupTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, parts.data, Mgr::kClassName);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, exportSettings, kExportTag);
  if (SUCCEEDED(result)) result = CqzPersistItem::Load(stream, version, parts.attributes, parts.attributesTag);
  if (SUCCEEDED(result)) result = NqzCopiedData::LoadList(model, stream, version, parts.copied);
  return result;
}

// After a load while connected the instrument takes each terminal's own involvement and is asked
// whether its port list still holds; Model gives GetPlugNPlayState(), GetSetup() and
// GetPlugNPlay(). S_OK or the first failure.
template <class Model>
HRESULT SyncAfterLoad(Model& model) {
  if (!model.GetPlugNPlayState().IsConnected()) return S_OK;
  HRESULT result = model.GetSetup().SyncInvolved(false);
  bool valid = false;
  if (result >= 0) result = model.GetPlugNPlay().IsPortListValid(valid);
  return result < 0 ? result : S_OK;
}

// The same catch-up for a model whose load takes the involvement's own status: the port list is
// asked about whatever that status, and neither its answer nor its status is used.
template <class Model>
HRESULT SyncAfterLoadKeepingInvolvedStatus(Model& model) {
  if (!model.GetPlugNPlayState().IsConnected()) return S_OK;
  const HRESULT result = model.GetSetup().SyncInvolved(false);
  bool valid = false;
  model.GetPlugNPlay().IsPortListValid(valid);
  return result;
}

}  // namespace NqzModelParts
