// modelpersist.cpp - the spectral-jitter model's load: the shared parts in their order, each
// stage reported as progress
#include <cstdint>
#include <functional>
#include <string>

#include "qzframework/persist/qzCopiedData.h"
#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/qzMeasControl.h"
#include "qzframework/model/qzComponentModelImpl.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

namespace {

// One sixth, to the nearest 0.001.
constexpr double kLoadStep = 0.167;

}  // namespace

HRESULT CqzSPECJITMeasModel::LoadParts(IStream* stream, std::int32_t version) {
  CqzVersionedItem<CqzMeasSetupBase> setup{GetSetup()};
  CqzFramedItem<CqzExportMgr> exportSettings{GetExportMgr()};
  // The stream is read front to back, so the stages must keep the order in which the parts were
  // saved, and each text below belongs to the stage with the same index. The stages hold setup and
  // exportSettings by reference, which is why both wrappers are locals that outlive the loop.
  const std::function<HRESULT()> stages[] = {
      [&] { return CqzPersistItem::Load(stream, version, setup, kSetupTag); },
      [&] { return CqzPersistItem::Load(stream, version, GetDataMgr(), CqzSPECJITDataMgr::kClassName); },
      [&] { return CqzPersistItem::Load(stream, version, exportSettings, NqzModelParts::kExportTag); },
      [&] { return CqzPersistItem::Load(stream, version, GetAttributes(), CqzSPECJITMeasModelAttributes::kClassName); },
      [&] { return NqzCopiedData::LoadList(*this, stream, version, GetCopiedData()); }};
  const char* const texts[] = {"Loading Measurement Setup...", "Loading Data Manager...",
                               "Loading Export Manager...", "Loading Attributes...",
                               "Loading Copied Measurement Managers..."};
  double progress = kLoadStep;
  HRESULT result = S_OK;
  // The first failure ends the loop, since the next part's start in the stream is then unknown,
  // and its code is what the caller gets.
  for (std::size_t stage = 0; stage < std::size(stages) && SUCCEEDED(result); ++stage) {
    // Stepped before the report: the base model had 0.167, so the setup shows 0.334 and the data
    // manager 0.501.
    progress += kLoadStep;
    OnMeasurementProgress(MPT_StatusProgressBar, texts[stage], progress);
    result = stages[stage]();
  }
  return result;
}

HRESULT CqzSPECJITMeasModel::PersistLoad(IStream* stream, std::int32_t version) {
  // The instrument's catch-up and the Sync State set again belong to the load: the observers hear
  // of all of it once, when this hold goes.
  UpdateLock hold(GetGatekeeper());
  OnMeasurementProgress(MPT_StatusProgressBar, "Loading Base Model...", kLoadStep);
  return PersistLoadWithParts(
      stream, version, [&] { return LoadParts(stream, version); }, [&] { return NqzModelParts::SyncAfterLoad(*this); });
}

// Opens the bar at 0.0; EndLoadProgress closes it at 1.0.
HRESULT CqzSPECJITMeasModel::BeginLoadProgress() {
  OnMeasurementProgress(MPT_BeginProgressBar, "Loading Measurement Model...", 0.0);
  return S_OK;
}

HRESULT CqzSPECJITMeasModel::EndLoadProgress() {
  OnMeasurementProgress(MPT_EndProgress, "Measurement Model Loading Completed", 1.0);
  return S_OK;
}

// Emits the template's members for this model here, where their definitions are included, so that
// other sources can link to them with the declarations alone.
template class CqzComponentModel_t<CqzSPECJITMeasModel, CqzSPECJITModelTypes>;
