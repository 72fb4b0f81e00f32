// timeeditwindow.cpp - the time edit's window side: its spin button, the keys and clicks that
// choose and change a field, and the owner told of a change
#include "qzframework/controls/qzEditMessages.h"
#include "qzframework/controls/qzSpinButton.h"
#include "qzframework/controls/qzTimeEdit.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

constexpr int kSpinId = 1;
constexpr int kSpinRest = 1000;

}  // namespace

bool CqzTimeEdit::SubclassDlgItem(int id, HWND parent) {
  id_ = id;
  if (!CEdit::SubclassDlgItem(id, parent)) return false;
  Display();
  return true;
}

void CqzTimeEdit::CreateSpin(bool spin) {
  if (spin && m_hWnd && !spin_) {
    spin_ = std::make_unique<CqzSpinButton>();
    if (spin_->Create(GetParent(m_hWnd), GetWindowRect(), kSpinId)) {
      spin_->SetBuddy(m_hWnd);
      spin_->SetOwner(m_hWnd);
      spin_->SetRange(0, 2 * kSpinRest);
      spin_->SetPosition(kSpinRest);
      // The edit may have been disabled before it got its button: the button starts as it stands.
      winlite::EnableWindow(spin_->m_hWnd, winlite::IsWindowEnabled(m_hWnd));
    }
  }
  Display();
  current_ = int(fields_.size()) - 1;
}

void CqzTimeEdit::SelectCurrentField() { SelectField(current_); }

void CqzTimeEdit::SelectField(int index) {
  if (fields_.empty() || m_hWnd == nullptr) return;
  const Field& field = fields_[index >= 0 && index < int(fields_.size()) ? std::size_t(index) : 0];
  winlite::SendMessage(m_hWnd, EM_SETSEL, WPARAM(field.position), LPARAM(field.position + field.length));
  if (spin_) spin_->SetPosition(kSpinRest);
}

// The field whose span, from the previous field's end to its own end, holds x; the last field
// takes every x beyond.
int CqzTimeEdit::FieldAt(int x) const {
  const int count = int(fields_.size());
  for (int k = 0; k + 1 < count; ++k) {
    const Field& field = fields_[std::size_t(k)];
    const LRESULT end = winlite::SendMessage(m_hWnd, EM_POSFROMCHAR, WPARAM(field.position + field.length), 0);
    if (x < GET_X_LPARAM(end)) return k;
  }
  return count - 1;
}

void CqzTimeEdit::Notify() {
  winlite::SendMessage(GetParent(m_hWnd), QzEditMessageIds().timeEditChange, WPARAM(id_), reinterpret_cast<LPARAM>(this));
}

LRESULT CqzTimeEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  static const UINT spinMessage = RegisterWindowMessage("BLN_UpDownSpin");
  if (message == spinMessage) {
    const auto* notify = reinterpret_cast<const CUpDownNotify*>(lParam);
    if (notify->reason != CqzSpinButton::kCancelled && Step(notify->delta > 0, true)) changedBySpin_ = true;
    SetFocus(m_hWnd);
    SelectCurrentField();
    return 1;
  }
  const int count = int(fields_.size());
  switch (message) {
    case WM_KEYDOWN: {
      bool changed = false;
      if (wParam == WPARAM(VK_TAB)) {
        // Tab walks the fields; past the last (Shift: before the first) the dialog takes it.
        const bool back = (WPARAM(lParam) & MK_SHIFT) != 0 || GetKeyState(VK_SHIFT) < 0;
        const int next = current_ + (back ? -1 : 1);
        if (next < 0 || next >= count) return winlite::SendMessage(GetParent(m_hWnd), message, wParam, lParam);
        current_ = next;
      } else if (wParam == WPARAM(VK_LEFT) || wParam == WPARAM(VK_RIGHT)) {
        current_ = count == 0 ? 0 : (current_ + (wParam == WPARAM(VK_RIGHT) ? 1 : count - 1)) % count;
      } else if (wParam == WPARAM(VK_UP) || wParam == WPARAM(VK_DOWN)) {
        const int repeats = std::max(1, int(lParam & 0xFFFF));
        for (int i = 0; i < repeats && Step(wParam == WPARAM(VK_UP), true); ++i) changed = true;
      } else {
        return winlite::SendMessage(GetParent(m_hWnd), message, wParam, lParam);
      }
      SelectCurrentField();
      // Keys come without their release here: the owner hears of the change at once.
      if (changed) Notify();
      return 0;
    }
    case WM_CHAR:
      // Digits go into the current field; other characters are swallowed.
      if (wParam >= '0' && wParam <= '9') {
        changed_ = false;
        EnterDigit(char(wParam));
        SelectCurrentField();
        if (changed_) Notify();
        changed_ = false;
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus(m_hWnd);
      current_ = FieldAt(GET_X_LPARAM(lParam));
      SelectCurrentField();
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return winlite::SendMessage(GetParent(m_hWnd), message, wParam, lParam);
    case WM_LBUTTONUP:
      if (changedBySpin_) Notify();
      changedBySpin_ = changed_ = false;
      break;
    case WM_SETFOCUS:
      SelectCurrentField();
      break;
    case WM_ENABLE:
      if (spin_ && spin_->m_hWnd) winlite::EnableWindow(spin_->m_hWnd, wParam != 0);
      break;
    default:
      break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}
