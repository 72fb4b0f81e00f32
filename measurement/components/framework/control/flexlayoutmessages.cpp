// flexlayoutmessages.cpp - the control's tooltip requests for the graph window and the grid's
// commands, routed to their windows
#include "mfclite/cwnd.h"
#include "qzframework/qzFlexLayout.h"
#include "winlite/messages.h"
#include "winlite/window.h"

bool CqzFlexLayoutPart::OnNotify(winlite::WPARAM wParam, winlite::LPARAM header, winlite::LRESULT& result) {
  const auto* notice = reinterpret_cast<const winlite::NMHDR*>(header);
  const winlite::HWND graph = winlite::GetDlgItem(dialog_, graphId_);
  if (!notice || !graph || (notice->code != kNeedTextA && notice->code != kNeedTextW)) return false;
  if (notice->idFrom != reinterpret_cast<std::uintptr_t>(graph)) return false;
  result = winlite::SendMessage(graph, winlite::WM_NOTIFY, wParam, header);
  return true;
}

bool CqzFlexLayoutPart::OnCommand(winlite::WPARAM wParam, winlite::LPARAM lParam, mfclite::CWnd* grid) {
  const winlite::HWND gridWindow = winlite::GetDlgItem(dialog_, gridId_);
  if (!grid || !gridWindow || reinterpret_cast<winlite::HWND>(lParam) != gridWindow) return false;
  winlite::LRESULT ignored = 0;
  return grid->OnWndMsg(kReflectedCommand, wParam, lParam, ignored) ||
         grid->OnWndMsg(winlite::WM_COMMAND, wParam, lParam, ignored);
}
