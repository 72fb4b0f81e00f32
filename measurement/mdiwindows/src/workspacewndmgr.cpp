// workspacewndmgr.cpp - the docking workspace window: its tab window with the tree, laid out in
// the bar's inside
#include "mdiwindows/qzWorkspaceWndMgr.h"

#include <string>

#include "winlite/messages.h"
#include "winlite/window.h"

bool CqzWorkspaceWndMgr::Create(winlite::HWND frame, const std::string& title, winlite::DWORD style,
                                winlite::DWORD extendedBarStyle, winlite::UINT id) {
  if (!SECControlBar::Create(frame, title, style, extendedBarStyle, id)) return false;
  if (!tabs_.Create(m_hWnd, winlite::WS_VISIBLE, kTabsId)) return false;
  if (!tree_.Create(winlite::WS_VISIBLE, {}, tabs_.m_hWnd, CqzWorkspaceTreeCtrl::kControlId)) return false;
  tree_.Initialize();
  tabs_.AddTab(tree_.m_hWnd, "Measurement");
  tabs_.ActivateTab(0);
  tabs_.MoveWindow(GetInsideRect());
  return true;
}

bool CqzWorkspaceWndMgr::OnKitMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                                      winlite::LRESULT& result) {
  if (message == winlite::WM_SIZE && tabs_.m_hWnd) tabs_.MoveWindow(GetInsideRect());
  return SECControlBar::OnKitMessage(message, wParam, lParam, result);
}
