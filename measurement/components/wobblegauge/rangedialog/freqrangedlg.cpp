// freqrangedlg.cpp - the frequency range dialog: its template, the two value pairs kept in step,
// the radio groups, the checks on OK and the restore on Cancel
#include "wobblegauge/qzFreqRangeDlg.h"

#include <cstdio>
#include <string>

#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzEngEditTexts.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/window.h"
#include "wobblegauge/qzSPECJITEnums.h"

using namespace winlite;

namespace {

// OnOk uses the same text as the caption of its message box, and the tests find the open window by
// it.
constexpr const char* kCaption = "Frequency Range Definition";
constexpr int kValuePrecision = 5;
constexpr DWORD kTab = WS_TABSTOP;
using Dlg = CqzFreqRangeDlg;

// The value in the formatter's frequency form ("900 KHz", "1.1 MHz").
std::string FrequencyText(const CqzSPECJITDataFormatter& value) { return value.FormatSignificant(kValuePrecision, true); }

// BM_SETCHECK changes the one button it is sent to and leaves its neighbours alone, so callers set
// both buttons of a pair.
void SetChecked(HWND dialog, int id, bool checked) {
  SendMessage(GetDlgItem(dialog, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// A value that is negative or not a number.
bool Invalid(double value) { return !(value >= 0); }

}  // namespace

// The four values go in as mid, bandwidth, minimum, maximum, the order in which edits_ and the ids
// in OnInitDialog are indexed too. atOpening_ is copied from data_, so data_ has to be declared
// before it in the class.
CqzFreqRangeDlg::CqzFreqRangeDlg(HWND parent, const CqzSPECJITDataFormatter& mid,
                                 const CqzSPECJITDataFormatter& bandwidth, const CqzSPECJITDataFormatter& minimum,
                                 const CqzSPECJITDataFormatter& maximum, std::int32_t rangeType,
                                 std::int32_t powerType, double frequencyPrecision)
    : parent_(parent),
      data_{{mid, bandwidth, minimum, maximum}, rangeType, powerType, frequencyPrecision, false},
      atOpening_(data_) {}

// WS_GROUP on the first button of a pair opens its group, and WS_GROUP on the next control after
// the pair closes it: the "Mid Frequency" label for the range type, OK for the power type. Without
// those two the arrow keys would run on past the pair.
const DialogTemplate& CqzFreqRangeDlg::DialogResource() const {
  // The radio buttons of one choice follow each other, so that each pair is one group.
  static const DialogTemplate dialog{
      kCaption, WS_CAPTION | WS_SYSMENU, 280, 229, "MS Sans Serif", 8,
      {
          {WC_BUTTON, "Frequency Range", -1, 7, 7, 266, 120, BS_GROUPBOX},
          {WC_RADIOBUTTON, "Mid Frequency and Bandwidth", Dlg::kMidBandwidthRadio, 15, 20, 180, 10, WS_GROUP | kTab},
          {WC_RADIOBUTTON, "Min and Max Frequency", Dlg::kMinMaxRadio, 15, 70, 180, 10, 0},
          {WC_STATIC, "Mid Frequency", -1, 30, 36, 65, 8, SS_LEFT | WS_GROUP},
          {WC_EDIT, "", Dlg::kMidEdit, 100, 34, 90, 12, ES_AUTOHSCROLL | kTab},
          {WC_STATIC, "Bandwidth", -1, 30, 52, 65, 8, SS_LEFT},
          {WC_EDIT, "", Dlg::kBandwidthEdit, 100, 50, 90, 12, ES_AUTOHSCROLL | kTab},
          {WC_STATIC, "Min Frequency", -1, 30, 86, 65, 8, SS_LEFT},
          {WC_EDIT, "", Dlg::kMinEdit, 100, 84, 90, 12, ES_AUTOHSCROLL | kTab},
          {WC_STATIC, "Max Frequency", -1, 30, 102, 65, 8, SS_LEFT},
          {WC_EDIT, "", Dlg::kMaxEdit, 100, 100, 90, 12, ES_AUTOHSCROLL | kTab},
          {WC_BUTTON, "Power Calculation", -1, 7, 133, 266, 52, BS_GROUPBOX},
          {WC_RADIOBUTTON, "Peak Power (max value in range)", Dlg::kPeakPowerRadio, 15, 147, 230, 10, WS_GROUP | kTab},
          {WC_RADIOBUTTON, "Total Power (sum over all values in range)", Dlg::kTotalPowerRadio, 15, 165, 230, 10, 0},
          {WC_BUTTON, "OK", IDOK, 80, 204, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | kTab},
          {WC_BUTTON, "Cancel", IDCANCEL, 150, 204, 50, 14, BS_PUSHBUTTON | kTab},
      }};
  return dialog;
}

std::intptr_t CqzFreqRangeDlg::DoModal() {
  // The template names WC_RADIOBUTTON, so that class has to be registered before the dialog
  // creates its controls.
  RegisterRadioButton();
  return CqzDialogImpl::DoModal(parent_);
}

void CqzFreqRangeDlg::OnInitDialog() {
  const int ids[kValueCount] = {kMidEdit, kBandwidthEdit, kMinEdit, kMaxEdit};
  for (int i = 0; i < kValueCount; ++i) {
    CqzEngEdit& edit = edits_[std::size_t(i)];
    edit.SubclassDlgItem(ids[i], m_hWnd);
    edit.SetInputMode(3);
    // Both spellings of the unit take the same multipliers, and both K and k are listed, so "5kHz"
    // is accepted as 5000. "5 HHz" is refused because H is not among them.
    edit.AddUnit("Hz", 0, "TGMKk");
    edit.AddUnit("hz", 0, "TGMKk");
    // An entry without a unit is in Hz.
    edit.SetUnitText("Hz");
    const CqzSPECJITDataFormatter& value = data_.values[std::size_t(i)];
    edit.SetValue(value.GetValue(), FrequencyText(value));
  }
  ShowRangeType();
  SetChecked(m_hWnd, kPeakPowerRadio, data_.powerType == FRP_PeakPower);
  SetChecked(m_hWnd, kTotalPowerRadio, data_.powerType == FRP_TotalPower);
  // The snapshot holds what the caller passed, not what the edits show. With mid 1 MHz, bandwidth
  // 200 KHz and both edges 0, the next line shows 900 KHz and 1.1 MHz, yet Cancel gives the edges
  // back as 0.
  atOpening_ = data_;
  RecomputeDependentPair();
}

// Checks the radio of the current type and opens its pair for typing while the other pair is
// disabled. A type that is neither of the two, such as 7, leaves both radios unchecked.
void CqzFreqRangeDlg::ShowRangeType() {
  const bool midBandwidth = data_.rangeType == FRT_MidBandwidth;
  const bool minMax = data_.rangeType == FRT_MinMax;
  SetChecked(m_hWnd, kMidBandwidthRadio, midBandwidth);
  SetChecked(m_hWnd, kMinMaxRadio, minMax);
  // Another type leaves every edit as it is.
  if (!midBandwidth && !minMax) return;
  EnableWindow(GetDlgItem(m_hWnd, kMidEdit), midBandwidth);
  EnableWindow(GetDlgItem(m_hWnd, kBandwidthEdit), midBandwidth);
  EnableWindow(GetDlgItem(m_hWnd, kMinEdit), minMax);
  EnableWindow(GetDlgItem(m_hWnd, kMaxEdit), minMax);
}

// Writes to the edit and not to data_.values, which stay as they were until OnOk accepts
// everything.
void CqzFreqRangeDlg::ShowValue(Value which, double value) {
  edits_[which].SetValue(value, FrequencyText(CqzSPECJITDataFormatter(value, CqzSPECJITDataFormatter::Frequency)));
}

// Reads the pair the user may edit and writes the other one, so the direction depends on the range
// type. For 1000 and 5000 it shows mid 1000 + 4000 / 2 = 3000 and bandwidth 4000.
void CqzFreqRangeDlg::RecomputeDependentPair() {
  if (data_.rangeType == FRT_MinMax) {
    const double minimum = edits_[kMinimum].GetValue(), maximum = edits_[kMaximum].GetValue();
    // Written as a negation so that a value that is not a number stops here too. With 2000 and
    // 1000 the mid and bandwidth keep their last values, and OnOk reports the edges.
    if (!(maximum >= minimum)) return;
    ShowValue(kMid, minimum + (maximum - minimum) / 2);
    ShowValue(kBandwidth, maximum - minimum);
  } else if (data_.rangeType == FRT_MidBandwidth) {
    const double mid = edits_[kMid].GetValue(), bandwidth = edits_[kBandwidth].GetValue();
    // Fails for a negative bandwidth or one that is not a number: 1e6 with -1 would give 1000000.5
    // and 999999.5. A bandwidth wider than twice the mid passes: 100 with 300 shows a minimum of
    // -50, which OnOk then refuses.
    if (!(mid - bandwidth / 2 <= mid + bandwidth / 2)) return;
    ShowValue(kMinimum, mid - bandwidth / 2);
    ShowValue(kMaximum, mid + bandwidth / 2);
  }
}

void CqzFreqRangeDlg::OnCommand(int id) {
  switch (id) {
    case kMidBandwidthRadio:
    case kMinMaxRadio:
      // The choice alone recomputes nothing: the pair becomes editable as it is.
      data_.rangeType = id == kMidBandwidthRadio ? FRT_MidBandwidth : FRT_MinMax;
      ShowRangeType();
      data_.changed = true;
      break;
    case kPeakPowerRadio:
    case kTotalPowerRadio:
      data_.powerType = id == kPeakPowerRadio ? FRP_PeakPower : FRP_TotalPower;
      data_.changed = true;
      break;
    case IDOK:
      OnOk();
      break;
    case IDCANCEL:
      // The whole structure goes back, so the types and the changed flag are undone together with
      // the values.
      data_ = atOpening_;
      EndDialog(IDCANCEL);
      break;
    default:
      break;
  }
}

// Works in three passes: take every edit's text, check all four numbers, then store them. Since
// data_.values is written last, a refused OK leaves the stored values untouched.
void CqzFreqRangeDlg::OnOk() {
  double values[kValueCount];
  for (int i = 0; i < kValueCount; ++i) {
    // Enter can bring the user here with the caret still in an edit, so the text is taken again
    // instead of relying on the field having been left.
    CqzEngEdit& edit = edits_[std::size_t(i)];
    // An entry the edit cannot take shows its last accepted value again and keeps the dialog
    // open, rather than closing with a value the user did not see.
    if (!edit.SetValueText(edit.GetWindowText())) {
      edit.RestoreText(true);
      return;
    }
    values[i] = edit.CommittedValue();
  }
  char message[256] = "";
  // The chain keeps the first failure, in the order mid, bandwidth, minimum, maximum, edges, and
  // it covers the disabled pair as well. Equal edges pass.
  if (Invalid(values[kMid]))
    std::snprintf(message, sizeof message, "The Mid Frequency Value %1.3G Is Invalid", values[kMid]);
  else if (Invalid(values[kBandwidth]))
    std::snprintf(message, sizeof message, "The Bandwidth Value %1.3G Is Invalid", values[kBandwidth]);
  else if (Invalid(values[kMinimum]))
    std::snprintf(message, sizeof message, "The Min Frequency Value %1.3G Is Invalid", values[kMinimum]);
  else if (Invalid(values[kMaximum]))
    std::snprintf(message, sizeof message, "The Max Frequency Value %1.3G Is Invalid", values[kMaximum]);
  else if (values[kMaximum] < values[kMinimum])
    std::snprintf(message, sizeof message,
                  "The Max Frequency Value %1.3G Is Not Greater Than The Min Frequency Value %1.3G", values[kMaximum],
                  values[kMinimum]);
  if (message[0] != '\0') {
    MessageBox(m_hWnd, message, kCaption, MB_OK);
    return;
  }
  for (int i = 0; i < kValueCount; ++i)
    data_.values[std::size_t(i)].SetValueOfKind(values[i], CqzSPECJITDataFormatter::Frequency);
  EndDialog(IDOK);
}

bool CqzFreqRangeDlg::IsCancelling() const {
  // A negative key state means the key is down.
  if (GetKeyState(VK_ESCAPE) < 0) return true;
  const HWND cancel = GetDlgItem(m_hWnd, IDCANCEL);
  // Without the null test, a missing button and no focused window would compare equal and count as
  // cancelling.
  return cancel != nullptr && GetFocus() == cancel;
}

LRESULT CqzFreqRangeDlg::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const QzEditMessages& ids = QzEditMessageIds();
  auto* change = reinterpret_cast<SEngEditChange*>(lParam);
  if (message == ids.valueChange) {
    data_.changed = true;
    // While the user is typing, only the flag is set. Reformatting now would replace the text
    // under the caret.
    if (change->reason == CqzEngEdit::kReasonTyped) return 1;
    // Shown again in the edit's own form, then the other pair follows.
    std::string text;
    if (QzFormatEngEditValue(*change->edit, change->newValue, text)) change->edit->SetValueText(text);
    RecomputeDependentPair();
    return 1;
  }
  if (message == ids.validationFail) {
    // Showing the failure can take the focus from the edit, which may then ask for validation
    // again. With the flag off that request is answered 0 and no second report follows.
    validationEnabled_ = false;
    // An exception is swallowed here so that the flag is switched on again below.
    try {
      QzReportEngEditFailure(m_hWnd, int(wParam), *change);
    } catch (...) {
    }
    validationEnabled_ = true;
    return 1;
  }
  // The check before an entry is taken: skipped while the user leaves or a failure is shown.
  const LRESULT answer = validationEnabled_ && !IsCancelling() ? 1 : 0;
  // A skipped check uses up the flag, so the next request is checked again.
  validationEnabled_ = true;
  return answer;
}

// Exceptions from the handlers end here as an unhandled message instead of passing into the code
// that delivers window messages.
bool CqzFreqRangeDlg::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  try {
    const QzEditMessages& ids = QzEditMessageIds();
    if (message == WM_INITDIALOG) {
      OnInitDialog();
      result = 1;
      return true;
    }
    // BN_CLICKED is 0, the same high word that Enter and Escape carry when they arrive as IDOK and
    // IDCANCEL, so keys and clicks share this path.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      OnCommand(LOWORD(wParam));
      result = 0;
      return true;
    }
    // The ids come from a call at run time, so they are compared here and cannot be case labels.
    if (message == ids.valueChange || message == ids.validationFail || message == ids.performValidation) {
      result = OnEditMessage(message, wParam, lParam);
      return true;
    }
  } catch (...) {
    return false;
  }
  return CqzDialogImpl::ProcessWindowMessage(message, wParam, lParam, result);
}
