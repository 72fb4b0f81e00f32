// thresholdpage.cpp - the framework's BER-threshold Pass/Fail page: the switch and its threshold
#include "qzframework/pages/qzMeasBasePropPageThreshold.h"
#include "qzframework/pages/qzPageDialog.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

using namespace winlite;

const DialogTemplate& CqzMeasBasePropPageThreshold::DialogResource() const {
  static const DialogTemplate dialog =
      QzPageDialog(200, 40,
                   {{WC_BUTTON, "BER Threshold", kUseThresholdId, 6, 8, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
                    {WC_EDIT, "", kThresholdId, 100, 6, 80, 12, WS_TABSTOP}});
  return dialog;
}

LRESULT CqzMeasBasePropPageThreshold::OnInitDialog() {
  RefreshPage(false);
  TakeBerEdit(threshold_, kThresholdId);
  SetDependents(kUseThresholdId, {kThresholdId});
  UpdateControls(-1);
  return 1;
}

bool CqzMeasBasePropPageThreshold::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED || LOWORD(wParam) != kUseThresholdId) return false;
  SetDirty(true);
  ApplyCheckBox(kUseThresholdId);
  EnableDependents(kUseThresholdId);
  result = 0;
  return true;
}

void CqzMeasBasePropPageThreshold::GetPageDispIds(std::vector<DISPID>& dispids) {
  dispids.insert(dispids.end(), {useDispid_, thresholdDispid_});
}

void CqzMeasBasePropPageThreshold::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  if (all || dispid == useDispid_) LoadCheckBox(kUseThresholdId, useDispid_);
  if (all || dispid == thresholdDispid_) LoadEngEdit(kThresholdId, thresholdDispid_);
  EnableDependents(kUseThresholdId);
}
