// printpreview.cpp - the manager's window and message, and opening and ending the preview in
// the main window
#include <memory>

#include "mfclite/cdialogbar.h"
#include "mfclite/cexception.h"
#include "mfclite/cprintpreviewstate.h"
#include "printing/qzPrintCtrl.h"
#include "printing/qzPrintDlg.h"
#include "printing/qzPrintMgr.h"
#include "printing/qzPrintPreviewView.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

constexpr char kManagerClass[] = "QzPrintManagerWindow";
constexpr char kOpenFailed[] = "Unable to invoke print preview window";
// The status bar's text while nothing is going on.
constexpr char kIdleStatus[] = "Ready";

}  // namespace

CqzPrintMgr::CqzPrintMgr() = default;

CqzPrintMgr::~CqzPrintMgr() {
  // The preview goes first, since its destructor may still have to hand the frame back and it
  // knows this manager.
  preview_.reset();
  if (IsWindow(window_)) DestroyWindow(window_);
}

UINT CqzPrintMgr::NotifyMessage() {
  // Registered once at the first call; the poster and ManagerProc must compare the same number.
  static const UINT message = RegisterWindowMessage("Print manager notify message");
  return message;
}

bool CqzPrintMgr::EnsureWindow() {
  // The window is a child of the main window and can vanish with it, so its existence is checked
  // on each call and it is made again when needed. Without a main window there is none, and
  // nothing can be posted to the manager.
  if (IsWindow(window_)) return true;
  if (!IsWindow(mainWindow_)) return false;
  RegisterClass({kManagerClass, &CqzPrintMgr::ManagerProc});
  window_ = CreateWindow(kManagerClass, "Print Manager Window", WS_CHILD, {}, mainWindow_, kWindowId);
  // Messages that arrive during CreateWindow find no manager yet, and ManagerProc passes them to
  // DefWindowProc.
  if (window_) SetWindowData(window_, this);
  return window_ != nullptr;
}

LRESULT CqzPrintMgr::ManagerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* manager = static_cast<CqzPrintMgr*>(GetWindowData(hwnd));
  if (!manager || message != NotifyMessage()) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (static_cast<int>(wParam)) {
    case kPrintNormal: manager->Print(FALSE); break;
    case kPrintDirect: manager->Print(TRUE); break;
    case kOpenPreview: manager->PrintPreview(nullptr); break;
    case kEndPreview: manager->EndPreview(); break;
    case kPrintFromPreview: manager->PrintFromPreview(); break;
    default: break;
  }
  // The notify message counts as handled even for an unknown code.
  return 1;
}

int CqzPrintMgr::PrintPreview(IqzPrintCtrl* object) {
  EnsureWindow();
  // One preview at a time.
  if (preview_) return 0;
  // A listed object also becomes the current one, so printing from the preview prints what was
  // shown.
  if (object) SelectPrintable(object);
  IqzPrintCtrl* shown = object ? object : GetPrintable(static_cast<unsigned>(currentIndex_));
  if (!OpenPreview(shown)) {
    MessageBox(mainWindow_, kOpenFailed, mfclite::AfxGetAppName(), MB_OK);
    return 0;
  }
  return 1;
}

bool CqzPrintMgr::OpenPreview(IqzPrintCtrl* object) {
  const HWND frame = mainWindow_;
  if (!object || !IsWindow(frame)) return false;
  auto state = std::make_unique<mfclite::CPrintPreviewState>();
  // The reference stays good after the move below, because only the pointer changes hands. It ends
  // with ClosePreview, which destroys the state.
  mfclite::CPrintPreviewState& mode = *state;
  auto view = std::make_unique<CqzPrintPreviewView>(std::move(state));
  mfclite::EnterPreviewMode(frame, mode);
  // A view that fails here gives the frame back as it is destroyed.
  if (!view->CreateToolBar(frame) ||
      !view->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, {}, frame, CqzPrintPreviewView::kViewId))
    return false;
  preview_ = std::move(view);
  auto info = std::make_unique<SqzPrintInfo>();
  auto dialog = std::make_unique<CqzPrintDlg>(*this, nullptr);
  dialog->Request().nMinPage = dialog->Request().nMaxPage = 1;
  info->printDialogData = &dialog->Request();
  // Set before PreparePrinting, which skips the print dialog for a preview.
  info->preview = TRUE;
  if (!PreparePrinting(*dialog, *info)) {
    preview_->ClosePreview();
    // The view does not know its manager before SetPrintable, so its ClosePreview posts nothing
    // and the preview must be ended here. After a failed SetPrintable the manager is known, and
    // the posted kEndPreview does it.
    EndPreview();
    return false;
  }
  if (!preview_->SetPrintable(object, this, std::move(dialog), std::move(info))) {
    preview_->ClosePreview();
    return false;
  }
  mfclite::RecalcPreviewLayout(frame, mode, preview_->ToolBar()->m_hWnd, preview_->m_hWnd);
  return true;
}

void CqzPrintMgr::EndPreview() {
  if (!preview_) return;
  // Destroys the view, so this must not run inside one of the view's own handlers; ClosePreview
  // posts kEndPreview for that reason.
  preview_.reset();
  if (!IsWindow(mainWindow_)) return;
  // Replaces the page number the view left in the status bar.
  SendMessage(mainWindow_, mfclite::WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(kIdleStatus));
  InvalidateRect(mainWindow_);
}

void CqzPrintMgr::PrintFromPreview() {
  if (!preview_) return;
  preview_->ClosePreview();
  // ClosePreview has already posted kEndPreview to this window. Posted messages arrive in order,
  // so the preview is gone before the direct print begins.
  PostMessage(window_, NotifyMessage(), kPrintDirect, 0);
}
