// errorbuttons.cpp - the error buttons: "show errors" flashes while errors are pending, "reset
// errors" reads every parameter again and clears them
#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/errormgr.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "panelcore/startupchoice.h"

void MainWinMainWindow::RefreshErrorState() {
  const bool pending = CoreSources::mErrorMgr != nullptr && CoreSources::mErrorMgr->list().length() != 0;
  NDEvent::StopCBackAlarm(FlashErrorCallback);
  if (mShowErrors != nullptr) mShowErrors->SetBgColor(pending ? mErrorColor : mNormalColor);
  if (pending) {
    if (mResetErrors != nullptr) mResetErrors->Enable();
    NDEvent::StartCBackAlarm(FlashErrorCallback, this, kFlashPeriodMs);
  } else if (mResetErrors != nullptr) {
    mResetErrors->Disable();
  }
  if (mShowErrors == nullptr) return;
  if (pending || NDTools::GetWinByName("error.ErrorWin", nullptr, nullptr) != nullptr)
    mShowErrors->Enable();
  else
    mShowErrors->Disable();
}

void MainWinMainWindow::FlashErrorCallback(void* window) {
  auto* main = static_cast<MainWinMainWindow*>(window);
  if (main->mShowErrors != nullptr)
    main->mShowErrors->SetBgColor(main->mShowErrors->GetBgColor() == main->mNormalColor ? main->mErrorColor
                                                                                         : main->mNormalColor);
  NDEvent::StartCBackAlarm(FlashErrorCallback, window, kFlashPeriodMs);
}

void MainWinMainWindow::HitPButShowErrors() {
  if (mUserNfy == 0) return;
  if (NDWin* errors = NDTools::CreateWinByName("error.ErrorWin", nullptr, 1, nullptr)) NDTools::ShowWin(errors);
}

void MainWinMainWindow::HitPButResetErrors() {
  if (mUserNfy == 0) return;
  ConditionList conditions;
  const int result = Dte::ResetEngine(conditions);
  if (result != 0 && result != panelcore::kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, result);
}
