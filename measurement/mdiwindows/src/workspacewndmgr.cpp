// workspacewndmgr.cpp - the docking workspace window: its tab window with the tree, laid out in
// the bar's inside, and the measurement items of the bar's menu
#include "mdiwindows/qzWorkspaceWndMgr.h"

#include <string>
#include <vector>

#include "framework/qzMainFrameBars.h"
#include "framework/qzTavGlobals.h"
#include "mfclite/cimagelist.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

// Puts the workspace tree into a tab window inside a docking bar and adds measurement commands to
// the bar's context menu. Create works from the outside in, bar, tabs, tree, as each window is the
// parent of the next, and returns false at the first that fails.
CqzWorkspaceWndMgr::CqzWorkspaceWndMgr() = default;
CqzWorkspaceWndMgr::~CqzWorkspaceWndMgr() = default;

bool CqzWorkspaceWndMgr::Create(winlite::HWND frame, const std::string& title, winlite::DWORD style,
                                winlite::DWORD extendedBarStyle, winlite::UINT id) {
  if (!SECControlBar::Create(frame, title, style, extendedBarStyle, id)) return false;
  if (!tabs_.Create(m_hWnd, winlite::WS_VISIBLE, kTabsId)) return false;
  if (!tree_.Create(winlite::WS_VISIBLE, {}, tabs_.m_hWnd, CqzWorkspaceTreeCtrl::kControlId)) return false;
  // Fills the tree, which needs its window, so it follows tree_.Create.
  tree_.Initialize();
  tabs_.AddTab(tree_.m_hWnd, "Measurement");
  tabImages_ = std::make_unique<mfclite::CImageList>();
  // A missing icon does not fail Create; the tab then shows its text alone.
  if (tabImages_->Create(kTabIcon, CqzWorkspaceTreeCtrl::kImageSize, 1, winlite::RGB(255, 0, 255))) {
    tabs_.SetImageList(tabImages_.get());
    tabs_.SetTabImage(0, 0);
  }
  tabs_.ActivateTab(0);
  tabs_.MoveWindow(GetInsideRect());
  return true;
}

bool CqzWorkspaceWndMgr::OnKitMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                                      winlite::LRESULT& result) {
  // A size message can arrive before Create has made the tab window, hence the test.
  if (message == winlite::WM_SIZE && tabs_.m_hWnd) tabs_.MoveWindow(GetInsideRect());
  return SECControlBar::OnKitMessage(message, wParam, lParam, result);
}

void CqzWorkspaceWndMgr::OnExtendContextMenu(winlite::HMENU menu) {
  std::vector<winlite::UINT> ids;
  // A new measurement is offered only when the workspace has a root storage.
  if (GetWorkspaceModel()->GetRootStorage()) ids.push_back(mainframe::kNewMeasurement);
  ids.push_back(mainframe::kOpenMeasurement);
  ids.push_back(0);
  if (tree_.CanPaste()) {
    ids.push_back(mainframe::kPaste);
    ids.push_back(0);
  }
  // Positions count from 0, so these entries go ahead of those already in the menu. With no
  // storage and nothing to paste they are Open and a separator.
  winlite::UINT position = 0;
  for (winlite::UINT id : ids) winlite::InsertMenuCommand(menu, position++, id, mainframe::MainMenuText(id));
}
