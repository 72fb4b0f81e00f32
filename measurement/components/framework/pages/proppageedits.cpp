// proppageedits.cpp - numbers of a property page in engineering edits (shown formatted by the
// edit's mode and unit, taken back into the bound record, refused entries explained) and
// durations in duration edits
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <strings.h>

#include "com/bstr.h"
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzEngEdit.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "qzframework/pages/qzProperty.h"
#include "qzframework/pages/qzTavMeasurePropPage.h"
#include "qzframework/qzExponentText.h"
#include "qzframework/qzUnits.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

// A number the record cannot give as one.
constexpr double kNotANumber = 4294967295.0;

bool UnitIs(const CqzEngEdit& edit, const char* unit) { return strcasecmp(edit.UnitText().c_str(), unit) == 0; }

// The whole printed text, however many digits the precision asks for.
template <class... Args>
std::string Printed(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return "";
  std::string text(std::size_t(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(std::size_t(length));
  return NqzUnits::WithExponentDigits(text, 3);
}

}  // namespace

void CqzTavMeasurePropPage::AddEngEdit(CqzEngEdit& edit) { editMap_[edit.m_hWnd] = &edit; }

CqzEngEdit* CqzTavMeasurePropPage::EngEditOf(int controlId) const {
  const auto found = editMap_.find(m_hWnd ? GetDlgItem(m_hWnd, controlId) : nullptr);
  return found == editMap_.end() ? nullptr : found->second;
}

bool CqzTavMeasurePropPage::IsUnitUI(const CqzEngEdit& edit) { return UnitIs(edit, "UI"); }
bool CqzTavMeasurePropPage::IsUnitDbm(const CqzEngEdit& edit) { return UnitIs(edit, "dBm"); }
bool CqzTavMeasurePropPage::IsUnitDb(const CqzEngEdit& edit) { return UnitIs(edit, "dB"); }

bool CqzTavMeasurePropPage::FormatEngValue(const CqzEngEdit& edit, double value, std::string& text) {
  const int precision = edit.Digits();
  switch (edit.InputMode()) {
    case 0:
      if (value > 1e9)
        text = Printed("%.0G", value);
      else
        text = std::to_string(std::int32_t(std::uint32_t(std::int64_t(value))));
      return true;
    case 1:
    case 2:
      text = Printed("%.*G", precision, value);
      return true;
    case 3: {
      const std::string& unit = edit.UnitText();
      // These units never take a multiplier letter.
      if (IsUnitUI(edit) || IsUnitDbm(edit) || IsUnitDb(edit)) {
        text = Printed("%.*G %s", precision, value, unit.c_str());
        return true;
      }
      double scaled = value;
      const char letter = GetEngineeringMultiplier(scaled);
      if (letter == ' ')
        text = unit.empty() ? Printed("%.*G", precision, scaled) : Printed("%.*G %s", precision, scaled, unit.c_str());
      else
        text = unit.empty() ? Printed("%.*G %c", precision, scaled, letter)
                            : Printed("%.*G %c%s", precision, scaled, letter, unit.c_str());
      return true;
    }
    default:
      return false;
  }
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
    const auto* change = reinterpret_cast<const SEngEditChange*>(lParam);
    const CqzEngEdit& edit = *change->edit;
    const char* name = change->entryName.c_str();
    char text[512] = "";
    switch (int(wParam)) {
      case CqzEngEdit::kErrorNoNumber:
        std::snprintf(text, sizeof text, "%s is an invalid value", name);
        break;
      case CqzEngEdit::kErrorImproperUnits:
        std::snprintf(text, sizeof text, "%s contains improper units.\nValid units are: %s", name,
                      edit.GetUnitsText().c_str());
        break;
      case CqzEngEdit::kErrorInvalidMultiplier: {
        const std::string letters = edit.LookupUnitText(edit.UnitText());
        if (letters.empty())
          std::snprintf(text, sizeof text, "Multipliers are not allowed for this entry %s\n", name);
        else
          std::snprintf(text, sizeof text, "Invalid multiplier detected in %s\nValid multipliers are: %s", name,
                        letters.c_str());
        break;
      }
      default:
        break;
    }
    handled = text[0] != '\0';
    if (handled) {
      MessageBox(m_hWnd, text, "Engineering Edit Error", MB_ICONWARNING);
      SetFocus(edit.m_hWnd);
      winlite::SendMessage(edit.m_hWnd, EM_SETSEL, 0, -1);
      winlite::SendMessage(edit.m_hWnd, EM_SCROLLCARET, 0, 0);
    }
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
