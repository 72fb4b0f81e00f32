// eyemodelpersist.cpp - the eye model's persisted state: its parts as tagged items in one order,
// then the copied data managers
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/persist/qzModelParts.h"

namespace {

// Tags name the classes as the records always have.
constexpr const char* kSetupTag = "CqzEYEMeasSetup";
constexpr const char* kAttributesTag = "CqzEYEMeasModelAttributes";

}  // namespace

NqzModelParts::Parts<CqzEYEDataMgr, CqzEYEMeasModelAttributes> CqzEYEMeasModel::StreamParts() {
  return {parts_.setup, kSetupTag, parts_.dataMgr, parts_.exportMgr, parts_.attributes, kAttributesTag, parts_.copied};
}

HRESULT CqzEYEMeasModel::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  return PersistSaveWithParts(stream, clearDirty, version,
                              [&] { return NqzModelParts::Save(stream, clearDirty, version, StreamParts()); });
}

HRESULT CqzEYEMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  return PersistLoadWithParts(
      stream, version, [&] { return NqzModelParts::Load(*this, stream, version, StreamParts()); },
      [&] { return parts_.runState.IsConnected() ? parts_.setup.SyncInvolved(false) : S_OK; });
}
