// parameterspage.cpp - the bit-error-ratio Parameters page: single or repetitive runs, the
// single run's stops by time, errors and compared bits, the repetitive run's period, resync
// threshold and log file with its browse and format buttons, each group live only in its mode
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "com/bstr.h"
#include "com/unknown.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBer.h"
#include "qzframework/pages/qzMeasExportDestination.h"
#include "qzframework/pages/qzPageBindings.h"
#include "qzframework/pages/qzPageItems.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/pages/qzPageDialog.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

using Params = CqzBerPropPageParameters;

// The mode radios and the switches bound to their properties, and what each one enables; a mode
// radio's switches enable their own edits in turn.
const QzPageBindings kBerParameterBindings{
    .radios = {{{Params::kSingleId, Params::kRepetitiveId}, berid::kRunMode}},
    .checks = {{Params::kUseTimeId, berid::kUseSingleMaxTimeMode},
               {Params::kUseErrorsId, kDispidUseMaxError},
               {Params::kUseBitsId, berid::kUseMaxComparedBits},
               {Params::kUseResyncId, berid::kUseRepetitiveResyncMode},
               {Params::kUseLogId, berid::kUseLogFile}},
    .switches = {{Params::kSingleId, {Params::kUseTimeId, Params::kUseBitsId, Params::kUseErrorsId}},
                 {Params::kRepetitiveId,
                  {Params::kUseResyncId, Params::kUseLogId, Params::kPeriodId, Params::kBrowseId, Params::kLogFormatId}},
                 {Params::kUseErrorsId, {Params::kErrorsId}},
                 {Params::kUseTimeId, {Params::kTimeId}},
                 {Params::kUseBitsId, {Params::kBitsId}},
                 {Params::kUseResyncId, {Params::kResyncId}},
                 {Params::kUseLogId, {Params::kLogNameId}}}};

// The longest run or interval: 50 days 23:59:59.
constexpr QzDuration kLongestDuration{50, 23, 59, 59, 0};
constexpr const char* kDurationFormat = "%D:%H:%M:%S (dd:hh:mm:ss)";

}  // namespace

CqzBerPropPageParameters::CqzBerPropPageParameters() { BindControls(kBerParameterBindings); }

const DialogTemplate& CqzBerPropPageParameters::DialogResource() const {
  static const DialogTemplate dialog =
      QzPageDialog(260, 220,
                   {{WC_BUTTON, "Mode:", -1, 4, 2, 252, 24, BS_GROUPBOX},
                    {WC_RADIOBUTTON, "Single", kSingleId, 12, 12, 80, 10, WS_TABSTOP | WS_GROUP},
                    {WC_RADIOBUTTON, "Repetitive", kRepetitiveId, 100, 12, 80, 10, 0},
                    {WC_BUTTON, "Single Mode Stop Criteria:", -1, 4, 30, 252, 58, BS_GROUPBOX | WS_GROUP},
                    QzCheckBox("Time:", kUseTimeId, 12, 42, 100),
                    QzEditBox(kTimeId, 120, 40, 120),
                    QzCheckBox("Number of Errors:", kUseErrorsId, 12, 56, 100),
                    QzEditBox(kErrorsId, 120, 54, 80),
                    QzCheckBox("Number of Compared Bits:", kUseBitsId, 12, 70, 100),
                    QzEditBox(kBitsId, 120, 68, 80),
                    {WC_BUTTON, "Repetitive Mode Criteria:", -1, 4, 92, 252, 112, BS_GROUPBOX},
                    {WC_STATIC, "Measurement Period:", -1, 12, 106, 100, 10, 0},
                    QzEditBox(kPeriodId, 120, 104, 120),
                    QzCheckBox("Resync if BER >", kUseResyncId, 12, 122, 100),
                    QzEditBox(kResyncId, 120, 120, 80),
                    QzCheckBox("Log File:", kUseLogId, 12, 138, 100),
                    QzEditBox(kLogNameId, 120, 136, 130),
                    {WC_BUTTON, "Browse...", kBrowseId, 120, 152, 60, 14, WS_TABSTOP},
                    {WC_BUTTON, "Log File Format Options...", kLogFormatId, 120, 170, 110, 14, WS_TABSTOP}});
  return QzWithRadioButtons(dialog);
}

LRESULT CqzBerPropPageParameters::OnInitDialog() {
  RefreshPage(false);
  for (auto [edit, id, mode] : {std::tuple{&comparedBits_, kBitsId, 0}, std::tuple{&maxError_, kErrorsId, 0},
                                std::tuple{&resyncBer_, kResyncId, 2}}) {
    edit->SubclassDlgItem(id, m_hWnd);
    edit->SetInputMode(mode);
    AddEngEdit(*edit);
  }
  for (auto [edit, id] : {std::pair{&singleTime_, kTimeId}, std::pair{&period_, kPeriodId}}) {
    edit->SubclassDlgItem(id, m_hWnd);
    edit->SetMinimumDuration({});
    edit->SetMaximumDuration(kLongestDuration);
    edit->CreateSpin(true);
    edit->SetFormat(kDurationFormat);
  }
  UpdateControls(-1);
  EnableBoundSwitches();
  return 1;
}

bool CqzBerPropPageParameters::ProcessPageMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND) return false;
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == EN_CHANGE && id == kLogNameId) {
    OnLogFileNameChanged(id);
  } else if (code == BN_CLICKED && id == kBrowseId) {
    BrowseLogFile();
  } else if (code == BN_CLICKED && id == kLogFormatId) {
    ShowLogFormatOptions();
  } else {
    return false;
  }
  result = 0;
  return true;
}

void CqzBerPropPageParameters::GetPageDispIds(std::vector<DISPID>& dispids) {
  AddBoundDispids(dispids);
  dispids.insert(dispids.end(), {kDispidMaxComparedBits, kDispidMaxError, berid::kSingleMaxTime,
                                 berid::kRepetitiveMeasTime, berid::kRepetitiveResyncBER, berid::kLogFileName});
}

void CqzBerPropPageParameters::UpdateControls(DISPID dispid) {
  if (m_hWnd == nullptr) return;
  loading_ = true;
  CallOnMinusOne(dispid);
  const bool all = dispid == -1;
  LoadBoundControls(dispid);
  if (all || dispid == berid::kRunMode) {
    EnableDependents(kSingleId);
    EnableDependents(kRepetitiveId);
  }
  if (all || dispid == berid::kSingleMaxTime) LoadDurationEdit(kTimeId, berid::kSingleMaxTime);
  if (all || dispid == kDispidMaxError) LoadEngEdit(kErrorsId, kDispidMaxError);
  if (all || dispid == kDispidMaxComparedBits) LoadEngEdit(kBitsId, kDispidMaxComparedBits);
  if (all || dispid == berid::kRepetitiveMeasTime) LoadDurationEdit(kPeriodId, berid::kRepetitiveMeasTime);
  if (all || dispid == berid::kRepetitiveResyncBER) LoadEngEdit(kResyncId, berid::kRepetitiveResyncBER);
  if (all || dispid == berid::kLogFileName) LoadText(kLogNameId, berid::kLogFileName);
  loading_ = false;
}

void CqzBerPropPageParameters::OnLogFileNameChanged(int controlId) {
  if (loading_) return;
  SetDirty(true);
  ApplyEdit(controlId);
}

bool CqzBerPropPageParameters::LoadDurationEdit(int controlId, DISPID dispid) {
  try {
    CQZProperty* record = PageProperties().Find(dispid);
    if (m_hWnd == nullptr || record == nullptr) return false;
    MapControl(controlId, record);
    const VARIANT& value = record->Value();
    double seconds = 0;
    if (value.vt == VT_I2)
      seconds = value.iVal;
    else if (value.vt == VT_I4)
      seconds = value.lVal;
    else if (value.vt == VT_R4)
      seconds = value.fltVal;
    else if (value.vt == VT_R8)
      seconds = value.dblVal;
    else
      seconds = std::strtod(com::Utf8FromBstr(record->DisplayText()).c_str(), nullptr);
    auto* edit = dynamic_cast<CqzDurationTimeEdit*>(mfclite::CWnd::FromHandlePermanent(GetDlgItem(m_hWnd, controlId)));
    if (edit == nullptr) return false;
    // Whole seconds, the fraction dropped.
    edit->SetDuration(long(seconds));
    return true;
  } catch (...) {
    return false;
  }
}

void CqzBerPropPageParameters::BrowseLogFile() {
  std::string path = GetWindowText(GetDlgItem(m_hWnd, kLogNameId));
  if (!QzChooseTextFile(m_hWnd, path)) return;
  SetWindowText(GetDlgItem(m_hWnd, kLogNameId), path);
  // Taken as an edit of the name, whether or not the window layer reports the new text.
  OnLogFileNameChanged(kLogNameId);
}

void CqzBerPropPageParameters::ShowLogFormatOptions() {
  if (ObjectCount() == 0) return;
  com::ComPtr<IqzMeasureBer> control;
  if (FAILED(Objects()[0]->QueryInterface(IqzMeasureBer::Iid(), control.ReceiveVoid()))) return;
  VARIANT_BOOL kept = VARIANT_FALSE;
  if (FAILED(control->get_UseLogFile(&kept))) return;
  // The special value puts the control's sample into the log's layout while the dialog is open;
  // the kept value written back leaves that again, whatever the dialog did.
  control->put_UseLogFile(VARIANT_BOOL(berid::kLogFormatMode));
  control->ShowExportFormatOptions();
  control->put_UseLogFile(kept);
}
