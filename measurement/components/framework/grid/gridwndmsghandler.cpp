// gridwndmsghandler.cpp - the hook on the grid's panes: the top edge as the drag handle of the bar
// above the grid, and mouse activation that keeps the focus inside the grid
#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "winlite/window.h"

bool CGridWndMsgHandler::HookWindow(winlite::HWND window, CqzGridWndBase* grid) {
  grid_ = grid;
  return CqzMsgHook::HookWindow(window);
}

// Whether a point of the pane lies in the band from the grid's top edge to 6 pixels below it.
bool CGridWndMsgHandler::InTopBand(winlite::LPARAM paneClientPoint) const {
  const winlite::POINT onScreen = winlite::ClientToScreen(
      GetHookedWindow(), {winlite::GET_X_LPARAM(paneClientPoint), winlite::GET_Y_LPARAM(paneClientPoint)});
  const int top = winlite::ClientToScreen(grid_->m_hWnd, {0, 0}).y;
  return onScreen.y >= top && onScreen.y < top + kBandHeight;
}

winlite::LRESULT CGridWndMsgHandler::WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (!grid_) return CqzMsgHook::WindowProc(message, wParam, lParam);
  // The window layer sends no cursor query: the pointer's moves set the resize cursor instead.
  if (message == winlite::WM_MOUSEMOVE && grid_->IsTopEdgeResize() && InTopBand(lParam)) {
    winlite::SetCursor(grid_->GetResizeCursor());
    return 0;
  }
  if (message == winlite::WM_MOUSEACTIVATE) {
    const winlite::HWND focus = winlite::GetFocus();
    if (focus && (focus == grid_->GetLeftPane() || focus == grid_->GetRightPane() || focus == grid_->m_hWnd))
      return winlite::MA_ACTIVATE;
    return winlite::DefWindowProc(GetHookedWindow(), message, wParam, lParam);
  }
  if (message == winlite::WM_LBUTTONDOWN && grid_->IsTopEdgeResize() && InTopBand(lParam)) {
    if (const winlite::HWND parent = winlite::GetParent(grid_->m_hWnd)) {
      winlite::PostMessage(parent, kStartDrag, wParam, lParam);
      return 0;
    }
  }
  return CqzMsgHook::WindowProc(message, wParam, lParam);
}
