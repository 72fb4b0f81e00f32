// passfailpage.cpp - the bit-error-ratio Pass/Fail page: the BER threshold switch enabling the
// threshold, shown with four significant digits
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBer.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"

using namespace winlite;

CqzBerPropPagePassFail::CqzBerPropPagePassFail() {
  SetPageInfo(u"Pass/Fail", u"Ber Pass/Fail property page", berpage::kHelpFile, 460256, 400, 300);
}

const DialogTemplate& CqzBerPropPagePassFail::DialogResource() const {
  static const DialogTemplate dialog = [] {
    DialogTemplate made;
    made.cx = 200;
    made.cy = 60;
    made.items = {{WC_BUTTON, "BER Pass/Fail:", -1, 4, 4, 190, 30, BS_GROUPBOX},
                  {WC_BUTTON, "BER Threshold", kUseThresholdId, 12, 16, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
                  {WC_EDIT, "", kThresholdId, 100, 14, 80, 12, WS_TABSTOP}};
    return made;
  }();
  return dialog;
}

LRESULT CqzBerPropPagePassFail::OnInitDialog() {
  RefreshPage(false);
  SetDependents(kUseThresholdId, {kThresholdId});
  threshold_.SubclassDlgItem(kThresholdId, m_hWnd);
  threshold_.SetInputMode(2);
  threshold_.SetRounding(true);
  threshold_.SetDefaultStep(1e-15);
  threshold_.SetDigits(4);
  AddEngEdit(threshold_);
  UpdateControls(-1);
  EnableDependents(kUseThresholdId);
  return 1;
}

bool CqzBerPropPagePassFail::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED || LOWORD(wParam) != kUseThresholdId) return false;
  SetDirty(true);
  EnableDependents(kUseThresholdId);
  ApplyCheckBox(kUseThresholdId);
  result = 0;
  return true;
}

void CqzBerPropPagePassFail::GetPageDispIds(std::vector<DISPID>& dispids) {
  dispids.insert(dispids.end(), {berid::kUseBERThreshold, berid::kBERThreshold});
}

void CqzBerPropPagePassFail::UpdateControls(DISPID dispid) {
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  if (all || dispid == berid::kUseBERThreshold) LoadCheckBox(kUseThresholdId, berid::kUseBERThreshold);
  if (all || dispid == berid::kBERThreshold) LoadEngEdit(kThresholdId, berid::kBERThreshold);
}
