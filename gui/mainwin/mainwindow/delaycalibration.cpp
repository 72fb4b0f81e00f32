// delaycalibration.cpp - the delay auto-calibration item: offered while the instrument is
// programmed and the server says it can calibrate itself; run after the user's Yes
#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/startupchoice.h"

bool MainWinMainWindow::CanCalibrateDelays() {
  ConditionList conditions;
  Dstring answer;
  return FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CAL:SELF:AVA?", answer, conditions) == 0 &&
         answer == "TRUE";
}

void MainWinMainWindow::CalibrateDelays() {
  if (NDAlrtW::ShowQuestion(NDStrR::Load("MainWin", "StrRDelayAutoCalMsg").c_str()) != nd_answer::kYes) return;
  ConditionList conditions;
  Dstring answer;
  NDMsw::SetWaitCursor(1);
  const int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CAL:SELF DEL", answer, conditions);
  NDMsw::SetWaitCursor(0);
  if (result != 0 && result != panelcore::kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, result);
}
