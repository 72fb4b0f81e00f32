// dutmodel.cpp - the output timing model's parts, their wiring behind the gatekeeper and the
// check of absolute delays after a run
#include "skewgauge/qzDUTMeasModel.h"

#include "winlite/msgbox.h"

namespace {

constexpr CLSID kOutputTimingClass = {0xA6C230CA, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

}  // namespace

CqzDUTMeasModel::Parts::Parts(CqzDUTMeasModel& model, const QzPlatformCalls& calls, const QzDutCalls& dut,
                              const QzRecordMeasCalls& records)
    : plug(&model, calls, dut, records), measMgr(model, plug), setup(model) {}

CqzDUTMeasModel::CqzDUTMeasModel(const QzPlatformCalls& calls, const QzDutCalls& dut,
                                 const QzRecordMeasCalls& records)
    : CqzMeasModelBase("CqzDUTMeasModel"),
      runObserver_(this, &CqzDUTMeasModel::OnRunStateChanged),
      parts_(*this, calls, dut, records) {
  SetDefaultHelpId(kDutHelpId);
  parts_.dataMgr.SetModel(this);
}

CqzDUTMeasModel::~CqzDUTMeasModel() {
  runObserver_.DisconnectAll();
  // Ports and terminals first, while the attributes they observe still exist.
  parts_.copied.clear();
  parts_.dataMgr.RemoveAll();
}

CLSID CqzDUTMeasModel::GetClassId() { return kOutputTimingClass; }

void CqzDUTMeasModel::Initalize() {
  GateModelSubjects();
  parts_.dataMgr.Initalize();
  runObserver_.Observe(&parts_.runState.Running());
  LockUpdates(false);
}

void CqzDUTMeasModel::Finalize() {
  runObserver_.DisconnectAll();
  parts_.dataMgr.Finalize();
  for (CqzDUTDataMgr& copied : parts_.copied) copied.Finalize();
}

void CqzDUTMeasModel::OnRunStateChanged() {
  if (!IsIdle()) return;
  const CqzDUTDataFormatter::ConversionContext& context = parts_.attributes.GetContext();
  const bool askedAbsolute = !context.relative && context.absolute;
  bool allowed = true;
  try {
    allowed = parts_.setup.RefreshDisplayedAbs();
  } catch (std::int32_t) {
    allowed = parts_.attributes.GetContext().absolute;
  }
  if (allowed || !askedAbsolute) return;
  ShowMessage("Unable to display data in absolute time.\nDefaulting display to relative", "Absolute Display Check",
              winlite::MB_ICONQUESTION, 1);
}
