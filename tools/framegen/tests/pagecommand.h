// pagecommand.h - a control's notification sent to its page, as the control sends it, and what a
// field shows
#pragma once
#include "mfclite/cwnd.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

inline void SendCommand(mfclite::CWnd& page, int id, int code = winlite::BN_CLICKED) {
  winlite::SendMessage(page.m_hWnd, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, code),
                       winlite::LPARAM(page.GetDlgItem(id)));
}

// A field whose text is wider than the field shows the text's last character, and its first
// character is scrolled out to the left.
inline bool ShowsItsEnd(winlite::HWND field) {
  const winlite::WPARAM end = winlite::GetWindowText(field).size();
  const winlite::RECT client = winlite::GetClientRect(field);
  const auto x = [field](winlite::WPARAM at) {
    return winlite::GET_X_LPARAM(winlite::SendMessage(field, winlite::EM_POSFROMCHAR, at, 0));
  };
  return x(0) < client.left && x(end) <= client.right;
}
