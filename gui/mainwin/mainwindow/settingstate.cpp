// settingstate.cpp - the setting in force as the main window sees it: its name, whether it was
// touched since it was stored, storing it, and its record in the recent list
#include <strings.h>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingtransfer.h"
#include "mainwin/settingmru.h"
#include "oikit/ndmsw.h"
#include "panelcore/apphandles.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "panelcore/scpiquote.h"
#include "panelcore/startupchoice.h"
#include "riglink/vyrinstrument.h"
#include "segments/filepickdata.h"
#include "segments/filepickdialog.h"

namespace {


// "<handle><tail>" sent; the answer dropped.
int SendSettingCommand(const Dstring& command, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(command, answer, conditions);
}

}  // namespace

// Compares the whole name without regard to case: "UNTITLED" and "default" match, "Untitled2" does
// not. SaveSetting then asks for a name, and SaveSettingAs proposes an empty one.
bool MainWinMainWindow::IsUntitledSetting(const Dstring& name) {
  return strcasecmp(name.c_str(), "Untitled") == 0 || strcasecmp(name.c_str(), "Default") == 0;
}

// Asks the server on each call instead of keeping the name, so a name changed by a save or load is
// seen. When the query fails, name keeps the caller's value.
int MainWinMainWindow::GetCurrentSetting(Dstring& name, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":MMEM:SETT:NAME?", answer, conditions))
    return result;
  return panelcore::FirstAnswerText(answer, name, conditions);
}

int MainWinMainWindow::IsSettingTouched(unsigned& touched, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(FrontdeskInst::GetAppHandle() + ":MMEM:SETT:TOUC?", answer, conditions))
    return result;
  // The || binds before the ?:, so either source is enough: an answer of FALSE with a dirty
  // setting profile still gives 1. On a failed query touched keeps the caller's value.
  touched = answer == "TRUE" || VYRSettingProfile::IsDirty() != 0 ? 1 : 0;
  return 0;
}

int MainWinMainWindow::SaveSetting(ConditionList& conditions) {
  FWBlocker blocker("MainWinMainWindow::SaveSetting", conditions);
  if (int result = blocker.Block()) return result;
  Dstring name;
  if (int result = GetCurrentSetting(name, conditions)) return result;
  // SaveSettingAs does its own writing and its own record in the recent list, so nothing more is
  // due here.
  if (IsUntitledSetting(name)) return SaveSettingAs(conditions);
  NDMsw::SetWaitCursor(1);
  // The profile is written first; when that fails, the server's SAVE is not sent and the error is
  // returned.
  int result = VYRSettingProfile::Write(conditions);
  if (result == 0) result = SendSettingCommand(FrontdeskInst::GetAppHandle() + ":MMEM:SETT:SAVE", conditions);
  NDMsw::SetWaitCursor(0);
  if (result != 0) return result;
  result = StoreAsMRUItem(panelcore::kSettingOpen, "YDEL", conditions);
  NfyUpdateTBar();
  return result;
}

int MainWinMainWindow::SaveSettingAs(ConditionList& conditions, const Dstring& proposed) {
  FWBlocker blocker("MainWinMainWindow::SaveSettingAs", conditions);
  if (int result = blocker.Block()) return result;
  Dstring name = proposed;
  if (name.length() == 0) {
    if (int result = GetCurrentSetting(name, conditions)) return result;
    if (IsUntitledSetting(name)) name = "";
  }
  FilePickData record;
  record.SetInitialPath("Settings");
  record.SetMode(FP_SAVE_SETTING);
  record.SetSaveFilename(name);
  // Here a non-zero result means that no file was chosen, unlike the dialogs that return null for
  // it.
  if (FilepickFilePick::LoadProcess(&record) != 0) return panelcore::kCancelledByUser;
  const Dstring chosen = record.GetSaveFilename();
  NDMsw::SetWaitCursor(1);
  int result = VYRSettingProfile::Write(conditions);
  if (result == 0) result = SendSettingCommand(FrontdeskInst::GetAppHandle() + ":MMEM:SETT:SAVE " + ScpiQuoted(chosen), conditions);
  NDMsw::SetWaitCursor(0);
  if (result != 0) return result;
  // LoadSetting reads this value as the name it proposes next time.
  result = VYRSystemProfile::SetValue("OPENSETTING_NAME", SettingWithoutFolder(chosen), conditions);
  // Runs even when the profile value could not be stored, since the server has saved by now; that
  // error is still returned.
  CoreSources::mDirtyFlagDs->ForceUpdate();
  if (result == 0) result = StoreAsMRUItem(panelcore::kSettingOpen, "YDEL", conditions);
  return result;
}

// Must follow the command that changes the setting, since the name is queried here and not passed
// in. Without an instrument it returns -1 and adds no condition. The list is read before the entry
// is added and written back after.
int MainWinMainWindow::StoreAsMRUItem(int option, const char* cableDelay, ConditionList& conditions) {
  riglink::VyrInstrument* instrument = FrontdeskInst::mInstrument;
  if (instrument == nullptr) return -1;
  if (int result = ReadSettingMRU(conditions)) return result;
  Dstring resource;
  if (int result = panelcore::GetCurrentResource(resource, conditions)) return result;
  Dstring setting;
  if (int result = GetCurrentSetting(setting, conditions)) return result;
  AddToSettingMRU(new SettingMRUItem(instrument->GetHost(), instrument->GetPort(), resource, option, setting,
                                     cableDelay));
  return WriteSettingMRU(conditions);
}
