// mainframekeys.cpp - the main frame's key table, asked for every key meant for one of its
// windows before it is dispatched
#include <iterator>

#include "framework/qzMainFrameBars.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/commandhelp.h"
#include "winlite/accelerator.h"
#include "winlite/controls.h"
#include "winlite/window.h"

namespace {

using winlite::FALT;
using winlite::FCONTROL;
using winlite::FSHIFT;
using winlite::FVIRTKEY;

constexpr int kF1 = winlite::VK_F1;

// Table 128.
constexpr winlite::ACCEL kMainKeys[] = {
    {FVIRTKEY | FCONTROL, 'C', mainframe::kCopy},
    {FVIRTKEY | FCONTROL, 'N', mainframe::kNewWorkspace},
    {FVIRTKEY | FCONTROL, 'O', mainframe::kOpenWorkspace},
    {FVIRTKEY | FCONTROL, 'P', mainframe::kPrint},
    {FVIRTKEY | FCONTROL, 'S', 57603},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', mainframe::kSaveWorkspace},
    {FVIRTKEY | FCONTROL, 'V', mainframe::kPaste},
    {FVIRTKEY | FALT, winlite::VK_BACK, 57643},
    {FVIRTKEY, winlite::VK_DELETE, mainframe::kDelete},
    {FVIRTKEY | FSHIFT, winlite::VK_DELETE, mainframe::kCut},
    {FVIRTKEY | FSHIFT, kF1, 57669},
    {FVIRTKEY, kF1 + 1, 32783},
    {FVIRTKEY | FCONTROL, kF1 + 3, 32816},
    {FVIRTKEY, kF1 + 4, mainframe::kRun},
    {FVIRTKEY | FCONTROL, kF1 + 4, mainframe::kPrepare},
    {FVIRTKEY | FSHIFT, kF1 + 4, mainframe::kStop},
    {FVIRTKEY, kF1 + 5, 57680},
    {FVIRTKEY | FSHIFT, kF1 + 5, 57681},
    {FVIRTKEY | FCONTROL, winlite::VK_INSERT, mainframe::kCopy},
    {FVIRTKEY | FSHIFT, winlite::VK_INSERT, mainframe::kPaste},
    {FVIRTKEY | FALT, winlite::VK_RETURN, mainframe::kProperties},
    {FVIRTKEY | FCONTROL, 'X', mainframe::kCut},
    {FVIRTKEY | FCONTROL, 'Z', 57643},
};

// F1 alone asks for help (the framework's help command).
constexpr winlite::ACCEL kHelpKey[] = {{FVIRTKEY, kF1, 57670}};

}  // namespace

bool CqzTavMainFrame::PreTranslateMessage(const winlite::MSG& msg) {
  if (msg.message != winlite::WM_KEYDOWN && msg.message != winlite::WM_SYSKEYDOWN) return false;
  // A dialog's keys are its own.
  if (!msg.hwnd || winlite::GetAncestor(msg.hwnd) != m_hWnd) return false;
  // The tree's own table comes first while it has the focus.
  if (workspaceBar_.m_hWnd && workspaceBar_.Tree().TranslateKey(msg)) return true;
  // F1: the window with the focus, or the first window around it that has help of its own (a
  // measurement's control), opens it; else the product's help opens.
  if (winlite::AcceleratorCommand(kHelpKey, 1, msg) != 0) {
    if (!mfclite::SendCommandHelp(msg.hwnd, m_hWnd)) OnDefaultHelp();
    return true;
  }
  // An edit keeps its editing keys (Delete, the clipboard's keys): the window layer's edits take
  // no clipboard messages. Function keys and Alt keys still reach the table.
  const bool functionKey = msg.wParam >= static_cast<winlite::WPARAM>(kF1) && msg.wParam < static_cast<winlite::WPARAM>(kF1 + 12);
  if (winlite::GetClassName(msg.hwnd) == winlite::WC_EDIT && !functionKey && msg.message != winlite::WM_SYSKEYDOWN)
    return false;
  return winlite::TranslateAccelerator(m_hWnd, kMainKeys, static_cast<int>(std::size(kMainKeys)), msg);
}
