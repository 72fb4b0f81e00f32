// settingswitch.cpp - another setting in force: a new one, or a stored one named in the open
// dialog; a touched setting is offered for saving and the tool windows close first
#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "mainwin/opensetting.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "panelcore/profiles.h"
#include "panelcore/scpiquote.h"
#include "panelcore/startupchoice.h"
#include "profiletext.h"
#include "questions.h"

// Puts another setting in force after offering to save a touched one and closing the tool windows.
// SaveTouchedSetting and CloseToolWindows are the gates: NewSetting and LoadSetting send their
// command once both let them pass, so a cancelled question, a failed save or an abandoned close
// leaves the setting in force. Answering No goes on without saving. After the command the
// dirty-flag source is refreshed, and a setting put in force is recorded in the recent list.
int MainWinMainWindow::SaveTouchedSetting(ConditionList& conditions) {
  unsigned touched = 0;
  if (IsSettingTouched(touched, conditions) != 0) {
    conditions.length(0);  // a failed query skips the question
    return 0;
  }
  if (touched == 0) return 0;
  const int answer = AskYesNo(NDStrR::Load("mainwin", "StrRSettingModified"), true);
  if (answer == nd_answer::kYes) return SaveSetting(conditions);
  return answer == nd_answer::kCancel ? panelcore::kCancelledByUser : 0;
}

bool MainWinMainWindow::CloseToolWindows() {
  // Cleared first, since a value left by an earlier abandoned close would make this one look
  // abandoned too.
  NDTools::mAbandonCloseWindows = 0;
  NDTools::CloseChildWindows(this, 0);
  if (NDTools::mAbandonCloseWindows != 0) return false;
  // Events still pending after the closing are handled before the caller sends its command.
  NDEvent::ProcessPending();
  return true;
}

void MainWinMainWindow::ReopenConnectWin() {
  Dte::ReleaseAllFailed();
  if (NDWin* connection = NDTools::CreateWinByName("bconnect.ConnectWin", nullptr, 1, nullptr)) {
    NDTools::ShowWin(connection);
    // When the child area is of another type the cast gives null, and the window is shown without
    // being maximized.
    if (auto* area = dynamic_cast<NDMDIArea*>(mChildArea)) area->Maximize(connection);
  }
}

int MainWinMainWindow::NewSetting(ConditionList& conditions) {
  FWBlocker blocker("MainWinMainWindow::NewSetting", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = SaveTouchedSetting(conditions)) return result;
  NDMsw::SetWaitCursor(1);
  const bool closed = CloseToolWindows();
  NDMsw::SetWaitCursor(0);
  // An abandoned close ends the command with 0, not with an error.
  if (!closed) return 0;
  Dstring answer;
  if (int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":MMEM:SETT:NEW", answer, conditions))
    return result;
  CoreSources::mDirtyFlagDs->ForceUpdate();
  const int result = StoreAsMRUItem(panelcore::kSettingNew, "YDEL", conditions);
  ReopenConnectWin();
  return result;
}

int MainWinMainWindow::LoadSetting(ConditionList& conditions) {
  FWBlocker blocker("MainWinMainWindow::LoadSetting", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = SaveTouchedSetting(conditions)) return result;
  OpenSettingTransferBuffer buffer;
  Dstring option;
  if (int result = ReadProfileText("OPENSETTING_NAME", "", buffer.mName, conditions)) return result;
  if (int result = ReadProfileText("OPENSETTING_CABLEDELAY", "YDEL", option, conditions)) return result;
  buffer.mFlags = CableDelayFlags::Of(option);
  if (MainWinOpenSetting::LoadProcess(&buffer) == nullptr) return 0;
  option = buffer.mFlags.Option();
  // Stored before the load, so the next dialog proposes this choice even when the load fails or
  // the windows stay open.
  if (int result = VYRSystemProfile::SetValue("OPENSETTING_NAME", buffer.mName, conditions)) return result;
  if (int result = VYRSystemProfile::SetValue("OPENSETTING_CABLEDELAY", option, conditions)) return result;
  const Dstring command = FrontdeskInst::GetAppHandle() + ":MMEM:SETT:LOAD " + ScpiQuoted(buffer.mName) + "," + option;
  NDMsw::SetWaitCursor(1);
  const bool closed = CloseToolWindows();
  NDMsw::SetWaitCursor(0);
  if (!closed) return 0;
  ReopenConnectWin();
  Dstring answer;
  int result = FrontdeskInst::Call(command, answer, conditions);
  // The recent entry gets the cable-delay option chosen in the dialog, where NewSetting and the
  // saves record YDEL.
  if (result == 0) result = StoreAsMRUItem(panelcore::kSettingOpen, option.c_str(), conditions);
  CoreSources::mDirtyFlagDs->ForceUpdate();
  return result;
}
