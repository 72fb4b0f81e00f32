// dutmodelpersist.cpp - the output timing model's persisted state and its clipboard: marked data
// as "DUT Data Internal Format", pasted as copied data sets
#include "qzframework/persist/qzCopiedData.h"
#include "qzframework/persist/qzModelParts.h"
#include "skewgauge/qzDUTMeasModel.h"

namespace {

// Tags name the classes as the records always have.
constexpr const char* kSetupTag = "CqzDUTMeasSetup";
constexpr const char* kAttributesTag = "CqzDUTMeasModelAttributes";

}  // namespace

NqzModelParts::Parts<CqzDUTDataMgr, CqzDUTMeasModelAttributes> CqzDUTMeasModel::StreamParts() {
  return {parts_.setup, kSetupTag, parts_.dataMgr, parts_.exportMgr, parts_.attributes, kAttributesTag, parts_.copied};
}

HRESULT CqzDUTMeasModel::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  return PersistSaveWithParts(stream, clearDirty, version,
                              [&] { return NqzModelParts::Save(stream, clearDirty, version, StreamParts()); });
}

HRESULT CqzDUTMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  return PersistLoadWithParts(
      stream, version, [&] { return NqzModelParts::Load(*this, stream, version, StreamParts()); },
      [&]() -> HRESULT {
        if (!parts_.runState.IsConnected()) return S_OK;
        const HRESULT result = parts_.setup.SyncInvolved(false);
        bool valid = false;
        parts_.plug.IsPortListValid(valid);
        return result;
      });
}

bool CqzDUTMeasModel::CanPasteData() { return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(kClipboardFormat)); }

// The clipboard is not emptied first, whatever the caller asks.
HRESULT CqzDUTMeasModel::CopyData(bool) {
  return NqzCopiedData::Copy(*this, parts_.dataMgr, parts_.copied, kClipboardFormat, false);
}

HRESULT CqzDUTMeasModel::CopyAllData() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzDUTDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzDUTMeasModel::ReadCopiedData(IStream* stream) { return NqzCopiedData::Read(*this, stream, parts_.copied); }

HRESULT CqzDUTMeasModel::PasteData() {
  const HRESULT result = NqzCopiedData::Paste(*this, parts_.copied, kClipboardFormat);
  return FAILED(result) ? E_FAIL : result;
}

HRESULT CqzDUTMeasModel::ClearCopiedData() { return NqzCopiedData::Clear(*this, parts_.copied); }
