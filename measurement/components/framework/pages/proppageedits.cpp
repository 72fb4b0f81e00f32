// proppageedits.cpp - numbers of a property page in engineering edits (shown formatted by the
// edit's mode and unit, taken back into the bound record, refused entries explained) and
// durations in duration edits
#include <cstdlib>
#include <functional>
#include <string>

#include "com/bstr.h"
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/controls/qzEngEditTexts.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

// A number the record cannot give as one.
constexpr double kNotANumber = 4294967295.0;

}  // namespace

void CqzTavMeasurePropPage::AddEngEdit(CqzEngEdit& edit) { editMap_[edit.m_hWnd] = &edit; }

void CqzTavMeasurePropPage::TakeBerEdit(CqzEngEdit& edit, int controlId) {
  edit.SubclassDlgItem(controlId, m_hWnd);
  edit.SetInputMode(2);
  edit.SetDigits(4);
  edit.SetDefaultStep(1e-15);
  AddEngEdit(edit);
}

CqzEngEdit* CqzTavMeasurePropPage::EngEditOf(int controlId) const {
  const auto found = editMap_.find(m_hWnd ? GetDlgItem(m_hWnd, controlId) : nullptr);
  return found == editMap_.end() ? nullptr : found->second;
}

bool CqzTavMeasurePropPage::IsUnitUI(const CqzEngEdit& edit) { return QzEngEditUnitIs(edit, "UI"); }
bool CqzTavMeasurePropPage::IsUnitDbm(const CqzEngEdit& edit) { return QzEngEditUnitIs(edit, "dBm"); }
bool CqzTavMeasurePropPage::IsUnitDb(const CqzEngEdit& edit) { return QzEngEditUnitIs(edit, "dB"); }

bool CqzTavMeasurePropPage::FormatEngValue(const CqzEngEdit& edit, double value, std::string& text) {
  return QzFormatEngEditValue(edit, value, text);
}

bool CqzTavMeasurePropPage::LoadEngEdit(int controlId, DISPID dispid) {
  try {
    CQZProperty* record = PageProperties().Find(dispid);
    if (m_hWnd == nullptr || record == nullptr) return false;
    MapControl(controlId, record);
    const VARIANT& value = record->Value();
    double number = kNotANumber;
    switch (value.vt) {
      case VT_I2: number = value.iVal; break;
      case VT_I4: number = value.lVal; break;
      case VT_R4: number = value.fltVal; break;
      case VT_R8: number = value.dblVal; break;
      default: break;
    }
    if (number == kNotANumber) number = std::atof(com::Utf8FromBstr(record->DisplayText()).c_str());
    CqzEngEdit* edit = EngEditOf(controlId);
    if (edit == nullptr) return true;
    std::string text;
    if (FormatEngValue(*edit, number, text)) edit->SetValue(number, text);
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzTavMeasurePropPage::StoreEntered(int controlId, const VARIANT& value, const std::function<void()>& reformat,
                                         bool setDirty) {
  try {
    if (m_hWnd == nullptr) return false;
    CQZProperty* record = BoundRecord(controlId);
    if (record && record->SetNewValue(value) == 0) return false;
    if (reformat) reformat();
    if (record) record->SetModified(true);
    if (setDirty) SetDirty(true);
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzTavMeasurePropPage::ApplyEngEditValue(int controlId, const SEngEditChange& change, bool reformat,
                                              bool setDirty) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R8;
  value.dblVal = change.newValue;
  return StoreEntered(
      controlId, value,
      [&] {
        CqzEngEdit* edit = EngEditOf(controlId);
        std::string text;
        if (reformat && edit && FormatEngValue(*edit, change.newValue, text)) edit->SetValueText(text);
      },
      setDirty);
}

bool CqzTavMeasurePropPage::ApplyDurationValue(int controlId, long seconds, bool reformat, bool setDirty) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = LONG(seconds);
  return StoreEntered(
      controlId, value,
      [&] {
        auto* edit = dynamic_cast<CqzDurationTimeEdit*>(mfclite::CWnd::FromHandlePermanent(
            m_hWnd ? GetDlgItem(m_hWnd, controlId) : nullptr));
        if (reformat && edit) edit->SetDuration(seconds);
      },
      setDirty);
}

bool CqzTavMeasurePropPage::IsCancelling() const {
  if (GetKeyState(VK_ESCAPE) < 0) return true;
  // The frame that holds the page: its Cancel button having the focus means the user leaves.
  const HWND frame = m_hWnd ? GetAncestor(m_hWnd) : nullptr;
  const HWND cancel = frame ? GetDlgItem(frame, IDCANCEL) : nullptr;
  return cancel != nullptr && GetFocus() == cancel;
}

bool CqzTavMeasurePropPage::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const QzEditMessages& ids = QzEditMessageIds();
  bool handled = false;
  if (message == ids.valueChange)
    result = OnEEEditValueChange(wParam, lParam, handled);
  else if (message == ids.validationFail)
    result = OnEEEditValidationFail(wParam, lParam, handled);
  else if (message == ids.performValidation)
    result = OnEEEditPerformValidation(handled);
  else if (message == ids.timeEditChange)
    result = OnTimeEditChange(wParam, lParam, handled);
  else
    return false;
  return true;
}

LRESULT CqzTavMeasurePropPage::OnEEEditValueChange(WPARAM wParam, LPARAM lParam, bool& handled) {
  const bool visible = IsWindowVisible(m_hWnd);
  const auto* change = reinterpret_cast<const SEngEditChange*>(lParam);
  if (change->reason == CqzEngEdit::kReasonTyped) {
    // Typing makes the page dirty; the record changes only when the entry is checked.
    SetDirty(true);
    handled = true;
  } else if (RefuseEngEditValue(int(wParam), *change)) {
    handled = true;
    return 0;
  } else {
    handled = ApplyEngEditValue(int(wParam), *change, true, visible);
  }
  return 1;
}

LRESULT CqzTavMeasurePropPage::OnTimeEditChange(WPARAM wParam, LPARAM lParam, bool& handled) {
  const auto* edit = reinterpret_cast<const CqzDurationTimeEdit*>(lParam);
  handled = ApplyDurationValue(int(wParam), edit->GetDuration(), false, IsWindowVisible(m_hWnd));
  return 1;
}

LRESULT CqzTavMeasurePropPage::OnEEEditValidationFail(WPARAM wParam, LPARAM lParam, bool& handled) {
  validationEnabled_ = false;
  try {
    handled = QzReportEngEditFailure(m_hWnd, int(wParam), *reinterpret_cast<const SEngEditChange*>(lParam));
  } catch (...) {
  }
  validationEnabled_ = true;
  return 1;
}

LRESULT CqzTavMeasurePropPage::OnEEEditPerformValidation(bool& handled) {
  const LRESULT answer = validationEnabled_ && !IsCancelling() ? 1 : 0;
  validationEnabled_ = true;
  handled = true;
  return answer;
}
