// engedit.cpp - the engineering edit's window side: the keys it lets through, the check on focus
// loss and the conversation with its parent dialog
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzEngEdit.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messagebeep.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

constexpr int kVkF4 = VK_F1 + 3;
// The key data of a posted F4 minus: one repeat, the scan code of the key.
constexpr LPARAM kMinusKeyData = 0x000C0001;

}  // namespace

CqzEngEdit::CqzEngEdit() { change_.edit = this; }

bool CqzEngEdit::SubclassDlgItem(int id, HWND parent) { return SubclassWindow(winlite::GetDlgItem(parent, id)); }

bool CqzEngEdit::SubclassWindow(HWND edit) {
  if (!CWnd::SubclassWindow(edit)) return false;
  id_ = winlite::GetDlgCtrlID(edit);
  change_.notifyWindow = winlite::GetParent(edit);
  return true;
}

CqzEngEdit& CqzEngEdit::SetInputMode(int mode) {
  mode_ = mode;
  return *this;
}

void CqzEngEdit::SetValue(double value, const std::string& text) {
  value_ = value;
  change_.newValue = value;
  committedText_ = text;
  if (m_hWnd) SetWindowText(text);
}

bool CqzEngEdit::SetValueText(const std::string& text) {
  SetWindowText(text);
  if (Parse(text)) {
    value_ = change_.newValue;
    committedText_ = GetWindowText();
    return true;
  }
  SetWindowText(committedText_);
  change_.error = 0;
  return false;
}

void CqzEngEdit::TakeFocusSelected() {
  SetFocus(m_hWnd);
  SendMessage(EM_SETSEL, 0, -1);
}

void CqzEngEdit::RestoreText(bool focus) {
  SetWindowText(committedText_);
  if (focus) TakeFocusSelected();
}

void CqzEngEdit::Reset() {
  value_ = kNoValue;
  change_.error = 0;
  defaultLetters_.clear();
  ClearUnits();
}

bool CqzEngEdit::AcceptChange(SEngEditChange&) { return true; }

bool CqzEngEdit::Validate(int reason) {
  if (change_.notifyWindow == nullptr || !IsWindow(change_.notifyWindow)) change_.notifyWindow = GetParent(m_hWnd);
  const QzEditMessages& ids = QzEditMessageIds();
  HWND parent = change_.notifyWindow;
  if (winlite::SendMessage(parent, ids.performValidation, WPARAM(id_), 0) == 0) return true;
  if (!Parse("")) {
    if (reason != kReasonTyped && restoreOnRefusal_) SetWindowText(committedText_);
    winlite::PostMessage(parent, ids.validationFail, WPARAM(change_.error), reinterpret_cast<LPARAM>(&change_));
    change_.error = 0;
    TakeFocusSelected();
    return false;
  }
  const std::string text = GetWindowText();
  bool stands = true;
  if (text != committedText_ || change_.newValue != value_) {
    change_.reason = reason;
    const bool accepted = AcceptChange(change_) &&
                          winlite::SendMessage(parent, ids.valueChange, WPARAM(id_), reinterpret_cast<LPARAM>(&change_)) != 0;
    if (accepted) {
      if (reason != kReasonTyped) value_ = change_.newValue;
    } else {
      if (reason != kReasonTyped && restoreOnRefusal_) SetWindowText(committedText_);
      winlite::PostMessage(parent, ids.valueChangeFailure, 0, reinterpret_cast<LPARAM>(&change_));
      stands = false;
    }
  }
  committedText_ = GetWindowText();
  return stands;
}

bool CqzEngEdit::Accepts(char c, const std::string& after) const {
  const bool point = c == '.', exponent = c == 'E' || c == 'e';
  if (point && after.find('.') != std::string::npos) return false;
  if (exponent && after.find_first_of("Ee") != std::string::npos) return false;
  const bool digit = c >= '0' && c <= '9';
  if (digit || point || exponent || c == '+' || c == '\b') return true;
  if (mode_ == 0) return c == '%' || c == '\'';
  return c == '-' || c == ' ' || unitsText_.find(c) != std::string::npos || letterUnion_.find(c) != std::string::npos;
}

LRESULT CqzEngEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR: {
      // CTRL+A, C, X and V's characters are the edit's own: select all, copy, cut, paste. What a
      // paste brings is checked as the focus leaves, as every value is.
      if (wParam < 0x20 && wParam != '\b') break;
      DWORD start = 0, end = 0;
      SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      const std::string after = GetWindowText().erase(start, end - start);
      if (!Accepts(char(wParam), after)) {
        MessageBeep(UINT(-1));
        return 0;
      }
      const LRESULT typed = DefWindowProc(message, wParam, lParam);
      change_.reason = kReasonTyped;
      winlite::SendMessage(change_.notifyWindow, QzEditMessageIds().valueChange, WPARAM(id_),
                           reinterpret_cast<LPARAM>(&change_));
      return typed;
    }
    case WM_GETDLGCODE:
      if (keepsEnter_ && wParam == WPARAM(VK_RETURN))
        return CEdit::WindowProc(message, wParam, lParam) | winlite::DLGC_WANTALLKEYS;
      break;
    case WM_KEYDOWN:
      if (wParam == WPARAM(kVkF4)) {
        PostMessage(WM_CHAR, '-', kMinusKeyData);
        return 0;
      }
      if (wParam == WPARAM(VK_ESCAPE)) return winlite::SendMessage(change_.notifyWindow, message, wParam, lParam);
      if (wParam == WPARAM(VK_RETURN)) {
        DefWindowProc(message, wParam, lParam);
        winlite::SendMessage(change_.notifyWindow, WM_SETFOCUS, reinterpret_cast<WPARAM>(m_hWnd), 0);
        return 0;
      }
      break;
    case WM_KILLFOCUS:
      // A focus change inside the check must not check again.
      if (!busy_) {
        busy_ = true;
        Validate(kReasonFocusLoss);
        busy_ = false;
      }
      break;
    default:
      break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}
