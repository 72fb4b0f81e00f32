// exportprogressdlg.cpp - the spectrum export's modeless progress dialog, and the control model
// that shows it over the control's window
#include <memory>

#include "winlite/controls.h"
#include "winlite/controls/progressbar.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "wobblegauge/qzProgressDlg.h"
#include "wobblegauge/qzSPECJITControlModel.h"

namespace {

winlite::DialogTemplate ProgressTemplate() {
  winlite::DialogTemplate dialog;
  dialog.caption = "Data Export";
  dialog.style = winlite::WS_POPUP | winlite::WS_CAPTION;
  dialog.cx = 186;
  dialog.cy = 62;
  dialog.items = {
      {winlite::WC_STATIC, "", CProgressDlg::kStatus, 7, 7, 172, 8, winlite::SS_LEFT},
      {winlite::PROGRESS_CLASS, "", CProgressDlg::kProgressBar, 7, 20, 140, 10, 0},
      {winlite::WC_STATIC, " 0 %", CProgressDlg::kPercent, 152, 21, 27, 8, winlite::SS_LEFT},
      {winlite::WC_BUTTON, "Cancel", winlite::IDCANCEL, 68, 41, 50, 14, winlite::BS_PUSHBUTTON | winlite::WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

bool CProgressDlg::ShowModeless(winlite::HWND owner) {
  owner_ = owner;
  if (owner_ != nullptr && winlite::IsWindowEnabled(owner_)) {
    winlite::EnableWindow(owner_, false);
    ownerDisabled_ = true;
  }
  winlite::RegisterProgressBar();
  dialog_ = winlite::CreateDialogIndirect(ProgressTemplate(), owner_, &DialogProc, reinterpret_cast<winlite::LPARAM>(this));
  if (dialog_ == nullptr) {
    if (ownerDisabled_) winlite::EnableWindow(owner_, true);
    ownerDisabled_ = false;
    return false;
  }
  SetProgressRange(lower_, upper_);
  SetProgressStep(step_);
  SetProgressPos(lower_);
  winlite::ShowWindow(dialog_, winlite::SW_SHOW);
  return true;
}

CProgressDlg::~CProgressDlg() {
  if (ownerDisabled_) winlite::EnableWindow(owner_, true);
  if (dialog_ != nullptr) winlite::DestroyWindow(dialog_);
}

winlite::HWND CProgressDlg::Bar() const { return winlite::GetDlgItem(dialog_, kProgressBar); }

void CProgressDlg::SetProgressRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  if (dialog_ != nullptr) winlite::SendMessage(Bar(), winlite::PBM_SETRANGE32, lower, upper);
}

void CProgressDlg::SetProgressStep(int step) {
  step_ = step;
  if (dialog_ != nullptr) winlite::SendMessage(Bar(), winlite::PBM_SETSTEP, step, 0);
}

void CProgressDlg::SetProgressPos(int position) {
  if (dialog_ != nullptr) winlite::SendMessage(Bar(), winlite::PBM_SETPOS, position, 0);
}

void CProgressDlg::StepProgress() {
  if (dialog_ == nullptr) return;
  PumpMessages();
  winlite::SendMessage(Bar(), winlite::PBM_STEPIT, 0, 0);
  const std::string percent = PercentText(int(winlite::SendMessage(Bar(), winlite::PBM_GETPOS, 0, 0)), lower_, upper_);
  if (percent != percent_) winlite::SetDlgItemText(dialog_, kPercent, percent_ = percent);
}

void CProgressDlg::SetStatusText(const std::string& text) {
  if (dialog_ != nullptr) winlite::SetDlgItemText(dialog_, kStatus, text);
}

bool CProgressDlg::TakeCancelRequest() {
  if (dialog_ != nullptr) PumpMessages();
  const bool cancelled = cancelled_;
  cancelled_ = false;
  return cancelled;
}

bool CProgressDlg::Step(const std::string& text) {
  SetStatusText(text);
  StepProgress();
  return !TakeCancelRequest();
}

std::string CProgressDlg::PercentText(int position, int lower, int upper) {
  const int percent = (position - lower) * 100 / (upper - lower);
  return std::to_string(percent == 100 ? percent : percent % 100) + "%";
}

std::intptr_t CProgressDlg::DialogProc(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam,
                                                 winlite::LPARAM lParam) {
  if (message == winlite::WM_INITDIALOG) {
    winlite::SetWindowData(dialog, reinterpret_cast<void*>(lParam));
    return 1;
  }
  auto* progress = static_cast<CProgressDlg*>(winlite::GetWindowData(dialog));
  // Cancel only marks the request; the export asks for it after its row.
  if (progress != nullptr && message == winlite::WM_COMMAND && winlite::LOWORD(wParam) == winlite::IDCANCEL) {
    progress->cancelled_ = true;
    return 1;
  }
  return 0;
}

void CProgressDlg::PumpMessages() {
  winlite::MSG pending{};
  while (winlite::PeekMessage(pending, true))
    if (!winlite::IsDialogMessage(dialog_, pending)) winlite::DispatchMessage(pending);
}

std::unique_ptr<IqzSPECJITExportProgress> CqzSPECJITControlModel::NewExportProgress() {
  if (GetControlWindow() == nullptr) return nullptr;
  // A hundred steps of one, the bar moving once per hundredth of the rows.
  auto progress = std::make_unique<CProgressDlg>();
  progress->SetProgressRange(0, 100);
  progress->SetProgressStep(1);
  progress->ShowModeless(GetControlWindow());
  return progress;
}
