// pagecommand.h - a control's notification sent to its page, as the control sends it
#pragma once
#include "mfclite/cwnd.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

inline void SendCommand(mfclite::CWnd& page, int id, int code = winlite::BN_CLICKED) {
  winlite::SendMessage(page.m_hWnd, winlite::WM_COMMAND, winlite::MAKEWPARAM(id, code),
                       winlite::LPARAM(page.GetDlgItem(id)));
}
