// cdialogbar.cpp - dialog bars: a child dialog at the top of the frame
#include "mfclite/cdialogbar.h"

#include "winlite/messages.h"
#include "winlite/window.h"

namespace mfclite {

winlite::DialogTemplate CDialogBar::ChildTemplate(winlite::DialogTemplate dialog) {
  dialog.style = winlite::WS_CHILD;
  dialog.caption.clear();
  return dialog;
}

CDialogBar::CDialogBar(const winlite::DialogTemplate& dialog) : CDialog(ChildTemplate(dialog)) {
  SetParentWnd(&frame_);
}

bool CDialogBar::Create(HWND frame) {
  if (!winlite::IsWindow(frame)) return false;
  frame_.m_hWnd = frame;
  if (!CDialog::Create()) return false;
  const RECT client = winlite::GetClientRect(frame);
  const RECT box = winlite::MapDialogRect(m_hWnd, {0, 0, 0, Template().cy});
  winlite::MoveWindow(m_hWnd, {0, 0, client.Width(), box.Height()});
  winlite::SetStyle(m_hWnd, winlite::GetStyle(m_hWnd) | winlite::WS_CHILD | winlite::WS_VISIBLE);
  return true;
}

int CDialogBar::Height() const { return m_hWnd ? winlite::GetWindowRect(m_hWnd).Height() : 0; }

bool CDialogBar::HasFocusWithin() const {
  for (HWND focus = winlite::GetFocus(); focus; focus = winlite::GetParent(focus))
    if (focus == m_hWnd) return true;
  return false;
}

bool CDialogBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == winlite::WM_COMMAND && winlite::LOWORD(wParam) != winlite::IDOK &&
      winlite::LOWORD(wParam) != winlite::IDCANCEL) {
    result = winlite::SendMessage(owner_ ? owner_->m_hWnd : frame_.m_hWnd, message, wParam, lParam);
    return true;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}

}  // namespace mfclite
