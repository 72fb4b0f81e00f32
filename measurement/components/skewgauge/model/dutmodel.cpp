// dutmodel.cpp - the output timing model's parts, its step before their wiring and the check of
// absolute delays after a run
#include "skewgauge/qzDUTMeasModel.h"

#include "winlite/msgbox.h"

namespace {

constexpr CLSID kOutputTimingClass = {0xA6C230CA, 0xA36A, 0x11D4, {0x81, 0x36, 0x00, 0x50, 0x04, 0xD0, 0x54, 0x98}};

}  // namespace

CqzDUTMeasModel::CqzDUTMeasModel(const QzPlatformCalls& calls, const QzDutCalls& dut,
                                 const QzRecordMeasCalls& records)
    : CqzComponentModel_t("CqzDUTMeasModel", kDutHelpId), runObserver_(this, &CqzDUTMeasModel::OnRunStateChanged) {
  MakeParts(calls, dut, records);
}

CqzDUTMeasModel::~CqzDUTMeasModel() {
  // The observer goes first: its handler uses the attributes and the setup, and must not be called
  // while the parts are being released.
  runObserver_.DisconnectAll();
  ReleaseParts();
}

CLSID CqzDUTMeasModel::GetClassId() { return kOutputTimingClass; }

void CqzDUTMeasModel::OnInitalize() { runObserver_.Observe(&GetPlugNPlayState().Running()); }

void CqzDUTMeasModel::OnRunStateChanged() {
  if (!IsIdle()) return;
  const CqzDUTDataFormatter::ConversionContext& context = GetAttributes().GetContext();
  // Noted before the refresh, which overwrites the absolute flag of the setup's conversion context
  // with the instrument's answer. Read afterwards, the request could already be lost.
  const bool askedAbsolute = !context.relative && context.absolute;
  bool allowed = true;
  try {
    allowed = GetSetup().RefreshDisplayedAbs();
  } catch (std::int32_t) {
    // When the refresh throws, the kept flag stands in for the answer, so a failed read by itself
    // brings up no message.
    allowed = GetAttributes().GetContext().absolute;
  }
  if (allowed || !askedAbsolute) return;
  ShowMessage("Unable to display data in absolute time.\nDefaulting display to relative", "Absolute Display Check",
              winlite::MB_ICONQUESTION, 1);
}
