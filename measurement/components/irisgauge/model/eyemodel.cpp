// eyemodel.cpp - the eye model's parts, their wiring behind the gatekeeper and the check of
// absolute delays after a run
#include "irisgauge/qzEYEMeasModel.h"

#include "winlite/msgbox.h"

namespace {

constexpr CLSID kEyeOpeningClass = {0x3371F789, 0xEAEF, 0x11D4, {0x81, 0x4A, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

}  // namespace

CqzEYEMeasModel::CqzEYEMeasModelParts::CqzEYEMeasModelParts(CqzEYEMeasModel& model, const QzPlatformCalls& calls, const QzEyeCalls& eye)
    : plug(&model, calls, eye), measMgr(model, plug), setup(model) {}

CqzEYEMeasModel::CqzEYEMeasModel(const QzPlatformCalls& calls, const QzEyeCalls& eye)
    : CqzMeasModelBase("CqzEYEMeasModel"), runObserver_(this, &CqzEYEMeasModel::CheckAbsoluteDisplay),
      parts_(*this, calls, eye) {
  SetDefaultHelpId(kEyeHelpId);
  parts_.dataMgr.SetModel(this);
}

CqzEYEMeasModel::~CqzEYEMeasModel() {
  runObserver_.DisconnectAll();
  // Ports and terminals first, while the attributes they observe still exist.
  parts_.copied.clear();
  parts_.dataMgr.RemoveAll();
}

CLSID CqzEYEMeasModel::GetClassId() { return kEyeOpeningClass; }

HRESULT CqzEYEMeasModel::Initalize() {
  GateModelSubjects();
  runObserver_.Observe(&parts_.runState.Running());
  parts_.dataMgr.Initalize();
  LockUpdates(false);
  return S_OK;
}

void CqzEYEMeasModel::Finalize() {
  runObserver_.DisconnectAll();
  parts_.dataMgr.Finalize();
  for (CqzEYEDataMgr& copied : parts_.copied) copied.Finalize();
}

void CqzEYEMeasModel::SetThresholdLimits(double value, ThresholdUnitEnums unit) {
  NqzTools::CqzClassSubjectLock<CqzEYEMeasModelAttributes::LimitsSubject> lock(parts_.attributes.GetPassFailAnalysis());
  const CqzValueFormat limit(value, 0, std::int32_t(unit) + 2);
  lock.GetObject().minThresholdEyeOpening = limit;
  lock.GetObject().minSampleThreshold = limit;
  lock.GetObject().maxSampleThreshold = limit;
  // A new measurement type starts its limits again; their observers are not told.
  lock.Unlock(false);
}

void CqzEYEMeasModel::CheckAbsoluteDisplay() {
  if (!IsIdle()) return;
  const bool relative = parts_.attributes.IsRelativeDelay();
  bool available = true;
  try {
    available = parts_.setup.GetDisplayedAbs();
  } catch (...) {
    available = parts_.attributes.GetConversionContext().Value().absolute != 0;
  }
  if (!relative && !available)
    ShowMessage("Unable to display data in absolute time.\nDefaulting display to relative", "Absolute Display Check",
                winlite::MB_ICONQUESTION, 1);
}
