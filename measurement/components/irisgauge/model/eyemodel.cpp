// eyemodel.cpp - the eye model's parts, its steps around their wiring and load, and the check
// of absolute delays after a run
#include "irisgauge/qzEYEMeasModel.h"

#include "qzframework/model/qzComponentModelImpl.h"
#include "winlite/msgbox.h"

namespace {

constexpr CLSID kEyeOpeningClass = {0x3371F789, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

}  // namespace

CqzEYEMeasModel::CqzEYEMeasModel(const QzPlatformCalls& calls, const QzEyeCalls& eye)
    : CqzComponentModel_t("CqzEYEMeasModel", kEyeHelpId), runObserver_(this, &CqzEYEMeasModel::CheckAbsoluteDisplay) {
  MakeParts(calls, eye);
}

CqzEYEMeasModel::~CqzEYEMeasModel() {
  runObserver_.DisconnectAll();
  ReleaseParts();
}

CLSID CqzEYEMeasModel::GetClassId() { return kEyeOpeningClass; }

void CqzEYEMeasModel::OnInitalize() { runObserver_.Observe(&GetRunState().Running()); }

HRESULT CqzEYEMeasModel::AfterLoad() { return NqzModelParts::SyncAfterLoadKeepingInvolvedStatus(*this); }

void CqzEYEMeasModel::SetThresholdLimits(double value, ThresholdUnitEnums unit) {
  NqzTools::CqzClassSubjectLock<CqzEYEMeasModelAttributes::LimitsSubject> lock(GetAttributes().GetPassFailAnalysis());
  const CqzValueFormat limit(value, 0, std::int32_t(unit) + 2);
  lock.GetObject().minThresholdEyeOpening = limit;
  lock.GetObject().minSampleThreshold = limit;
  lock.GetObject().maxSampleThreshold = limit;
  // A new measurement type starts its limits again; their observers are not told.
  lock.Unlock(false);
}

void CqzEYEMeasModel::CheckAbsoluteDisplay() {
  if (!IsIdle()) return;
  const bool relative = GetAttributes().IsRelativeDelay();
  bool available = true;
  try {
    available = GetSetup().GetDisplayedAbs();
  } catch (...) {
    available = GetAttributes().GetConversionContext().Value().absolute != 0;
  }
  if (!relative && !available)
    ShowMessage("Unable to display data in absolute time.\nDefaulting display to relative", "Absolute Display Check",
                winlite::MB_ICONQUESTION, 1);
}

template class CqzComponentModel_t<CqzEYEMeasModel, CqzEYEModelTypes>;
