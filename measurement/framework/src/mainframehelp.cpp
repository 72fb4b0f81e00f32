// mainframehelp.cpp - the main frame's help requests, opened in the HTML help viewer
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/qzTavMainFrame.h"
#include "mfclite/cexception.h"
#include "qzcommon/qzLogger.h"
#include "winlite/cursor.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

// The class library's base of the help contexts of resources; the frame's resource is 128.
constexpr std::uintptr_t kFrameHelpContext = 0x20000 + 128;
constexpr char kHelpTrace[] = "HTML Help: File = '%s', dwData: 0x%08X, fuCommand: %d.\n";

std::string Missing(const std::string& file) { return "Couldn't find " + file + ".\nEnsure help system is installed"; }

// Menus, drags and mouse captures going on in the frame end before help opens.
void CancelModes(winlite::HWND frame) {
  std::vector<winlite::HWND> windows{frame};
  for (std::size_t at = 0; at < windows.size(); ++at)
    for (const winlite::HWND child : winlite::GetChildren(windows[at])) windows.push_back(child);
  for (const winlite::HWND window : windows) winlite::SendMessage(window, winlite::WM_CANCELMODE, 0, 0);
  const winlite::HWND capture = winlite::GetCapture();
  if (capture && std::find(windows.begin(), windows.end(), capture) == windows.end())
    winlite::SendMessage(capture, winlite::WM_CANCELMODE, 0, 0);
}

void Warn(const std::string& text) {
  winlite::MessageBox(nullptr, text, mfclite::AfxGetAppName(), winlite::MB_OK | winlite::MB_ICONWARNING);
}

}  // namespace

void CqzTavMainFrame::WinHelp(std::uintptr_t data, winlite::UINT command) {
  winlite::SetWindowCursor(m_hWnd, winlite::IDC_WAIT);
  CancelModes(m_hWnd);
  logger_->LogFormat(13, kHelpTrace, help_.file.c_str(), static_cast<unsigned>(data), static_cast<int>(command));
  if (winlite::FindHelpFile(help_.file).empty()) {
    Warn(Missing(help_.file));
  } else if (command != kHelpContext) {
    OnDefaultHelp();
  } else if (!winlite::HtmlHelp(m_hWnd, help_.Path(), winlite::HH_HELP_CONTEXT, data)) {
    Warn("Unable to invoke HTML help.\nPath = " + help_.Path() + "\nCommand = " + std::to_string(command) +
         "\nHelp Id = " + std::to_string(static_cast<long>(data)));
  }
  winlite::SetWindowCursor(m_hWnd, winlite::IDC_ARROW);
}

void CqzTavMainFrame::OnDefaultHelp() {
  if (winlite::FindHelpFile(help_.file).empty()) {
    logger_->LogFormat(13, "HTML Default Help: File = '%s', dwData: 0x%08X, Command: HH_HELP_CONTEXT.\n",
                       help_.file.c_str(), static_cast<unsigned>(kFrameHelpContext));
    Warn(Missing(help_.file));
    return;
  }
  logger_->LogFormat(13, kHelpTrace, help_.file.c_str(), static_cast<unsigned>(kFrameHelpContext),
                     static_cast<int>(winlite::HH_HELP_CONTEXT));
  if (!winlite::HtmlHelp(m_hWnd, help_.Path(), winlite::HH_HELP_CONTEXT, kFrameHelpContext))
    Warn("Unable to invoke HTML help.\nCheck for proper installation of Internet\nExplorer 4.0 or greater.");
}
