// cspinbuttonctrl.cpp - the up-down control's wrapper
#include "mfclite/cspinbuttonctrl.h"

#include "winlite/messages.h"
#include "winlite/controls/updown.h"

namespace mfclite {

using namespace winlite;

void CSpinButtonCtrl::SetRange32(int low, int high) {
  winlite::SendMessage(m_hWnd, UDM_SETRANGE32, WPARAM(low), LPARAM(high));
}

void CSpinButtonCtrl::GetRange32(int& low, int& high) const {
  winlite::SendMessage(m_hWnd, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
}

int CSpinButtonCtrl::SetPos32(int position) { return int(winlite::SendMessage(m_hWnd, UDM_SETPOS32, 0, LPARAM(position))); }

int CSpinButtonCtrl::GetPos32(bool* failed) const {
  int error = 0;
  const int position = int(winlite::SendMessage(m_hWnd, UDM_GETPOS32, 0, LPARAM(&error)));
  if (failed) *failed = error != 0;
  return position;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  const auto previous = reinterpret_cast<HWND>(
      winlite::SendMessage(m_hWnd, UDM_SETBUDDY, WPARAM(buddy ? buddy->m_hWnd : nullptr), 0));
  return previous ? CWnd::FromHandlePermanent(previous) : nullptr;
}

HWND CSpinButtonCtrl::GetBuddy() const { return reinterpret_cast<HWND>(winlite::SendMessage(m_hWnd, UDM_GETBUDDY, 0, 0)); }

}  // namespace mfclite
