// winstate.cpp - a frame window's title, its close and its activation in the workbook
#include "mdiwindows/qzWindowState.h"

#include "otlite/secworkbook.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace NqzTools {

// Wraps a frame window's handle, which it does not own, and turns the window list's requests into
// messages and workbook calls.
std::string CqzWinState::GetTitle() const { return winlite::GetWindowText(frame_); }

bool CqzWinState::IsActive() const {
  if (!winlite::IsWindow(frame_)) return false;
  const otlite::SECWorkbook* workbook = otlite::SECWorkbook::Of(frame_);
  return workbook != nullptr && workbook->GetActiveWorksheet() == frame_;
}

// The close message is sent, not posted, so the answer is known on return. A window that still
// exists refused to close, and the caller must keep its entry.
bool CqzWinState::Close() {
  winlite::SendMessage(frame_, winlite::WM_CLOSE, 0, 0);
  return !winlite::IsWindow(frame_);
}

void CqzWinState::SendToBack() {
  if (winlite::IsWindow(frame_)) winlite::SendWindowToBottom(frame_);
}

void CqzWinState::BringToTop() {
  if (!winlite::IsWindow(frame_)) return;
  if (otlite::SECWorkbook* workbook = otlite::SECWorkbook::Of(frame_)) workbook->ActivateWorksheet(frame_);
  winlite::ShowWindow(frame_, winlite::SW_SHOW);
}

}  // namespace NqzTools
