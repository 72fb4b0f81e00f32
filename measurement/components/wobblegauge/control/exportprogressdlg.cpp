// exportprogressdlg.cpp - the spectrum export's modeless progress dialog, and the control model
// that shows it over the control's window
#include <memory>

#include "winlite/controls.h"
#include "winlite/controls/progressbar.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "wobblegauge/qzSJExportProgressDlg.h"
#include "wobblegauge/qzSPECJITControlModel.h"

namespace {

winlite::DialogTemplate ProgressTemplate() {
  winlite::DialogTemplate dialog;
  dialog.caption = "Data Export";
  dialog.style = winlite::WS_POPUP | winlite::WS_CAPTION;
  dialog.cx = 186;
  dialog.cy = 62;
  dialog.items = {
      {winlite::WC_STATIC, "", CqzSJExportProgressDlg::kStatus, 7, 7, 172, 8, winlite::SS_LEFT},
      {winlite::PROGRESS_CLASS, "", CqzSJExportProgressDlg::kProgressBar, 7, 20, 140, 10, 0},
      {winlite::WC_STATIC, " 0 %", CqzSJExportProgressDlg::kPercent, 152, 21, 27, 8, winlite::SS_LEFT},
      {winlite::WC_BUTTON, "Cancel", winlite::IDCANCEL, 68, 41, 50, 14, winlite::BS_PUSHBUTTON | winlite::WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CqzSJExportProgressDlg::CqzSJExportProgressDlg(winlite::HWND owner) : owner_(owner) {
  if (owner_ != nullptr && winlite::IsWindowEnabled(owner_)) {
    winlite::EnableWindow(owner_, false);
    ownerDisabled_ = true;
  }
  winlite::RegisterProgressBar();
  dialog_ = winlite::CreateDialogIndirect(ProgressTemplate(), owner_, &DialogProc, reinterpret_cast<winlite::LPARAM>(this));
  if (dialog_ == nullptr) {
    if (ownerDisabled_) winlite::EnableWindow(owner_, true);
    ownerDisabled_ = false;
    return;
  }
  const winlite::HWND bar = winlite::GetDlgItem(dialog_, kProgressBar);
  winlite::SendMessage(bar, winlite::PBM_SETRANGE32, kLower, kUpper);
  winlite::SendMessage(bar, winlite::PBM_SETSTEP, kStep, 0);
  winlite::SendMessage(bar, winlite::PBM_SETPOS, kLower, 0);
  winlite::ShowWindow(dialog_, winlite::SW_SHOW);
}

CqzSJExportProgressDlg::~CqzSJExportProgressDlg() {
  if (ownerDisabled_) winlite::EnableWindow(owner_, true);
  if (dialog_ != nullptr) winlite::DestroyWindow(dialog_);
}

bool CqzSJExportProgressDlg::Step(const std::string& text) {
  if (dialog_ == nullptr) return true;
  winlite::SetDlgItemText(dialog_, kStatus, text);
  PumpMessages();
  const winlite::HWND bar = winlite::GetDlgItem(dialog_, kProgressBar);
  winlite::SendMessage(bar, winlite::PBM_STEPIT, 0, 0);
  const std::string percent = PercentText(int(winlite::SendMessage(bar, winlite::PBM_GETPOS, 0, 0)));
  if (percent != percent_) winlite::SetDlgItemText(dialog_, kPercent, percent_ = percent);
  PumpMessages();
  const bool cancelled = cancelled_;
  cancelled_ = false;
  return !cancelled;
}

std::string CqzSJExportProgressDlg::PercentText(int position) {
  const int percent = (position - kLower) * 100 / (kUpper - kLower);
  return std::to_string(percent == 100 ? percent : percent % 100) + "%";
}

std::intptr_t CqzSJExportProgressDlg::DialogProc(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam,
                                                 winlite::LPARAM lParam) {
  if (message == winlite::WM_INITDIALOG) {
    winlite::SetWindowData(dialog, reinterpret_cast<void*>(lParam));
    return 1;
  }
  auto* progress = static_cast<CqzSJExportProgressDlg*>(winlite::GetWindowData(dialog));
  // Cancel only marks the request; the export asks for it after its row.
  if (progress != nullptr && message == winlite::WM_COMMAND && winlite::LOWORD(wParam) == winlite::IDCANCEL) {
    progress->cancelled_ = true;
    return 1;
  }
  return 0;
}

void CqzSJExportProgressDlg::PumpMessages() {
  winlite::MSG pending{};
  while (winlite::PeekMessage(pending, true))
    if (!winlite::IsDialogMessage(dialog_, pending)) winlite::DispatchMessage(pending);
}

std::unique_ptr<IqzSPECJITExportProgress> CqzSPECJITControlModel::NewExportProgress() {
  if (GetControlWindow() == nullptr) return nullptr;
  return std::make_unique<CqzSJExportProgressDlg>(GetControlWindow());
}
