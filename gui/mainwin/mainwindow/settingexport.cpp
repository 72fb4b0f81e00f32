// settingexport.cpp - the setting in force written to a file of the server's computer, with the
// file and cable-delay choice of the last export proposed
#include "basetypes/conditionlist.h"
#include "mainwin/exportsetting.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndmsw.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "panelcore/scpiquote.h"
#include "profiletext.h"

// Proposes the last path and cable-delay choice in a dialog, stores what was confirmed in the
// system profile, then has the server write the setting. The profile is written before the command
// goes out, so a failed profile write ends the export, while a failed export still leaves the new
// proposals stored. Cancelling stores and sends nothing.
int MainWinMainWindow::ExportSetting(ConditionList& conditions) {
  FWBlocker blocker("MainWinMainWindow::ExportSetting", conditions);
  if (int result = blocker.Block()) return result;
  ExportSettingTransferBuffer buffer;
  // Preset because a failed path read skips the second read, and the flags are still made from
  // this value.
  Dstring option = "YDEL";
  int read = ReadProfileText("EXPORTSETTING_PATH", "c:\\", buffer.mName, conditions);
  if (read == 0) read = ReadProfileText("EXPORTSETTING_CABLEDELAY", "YDEL", option, conditions);
  buffer.mFlags = CableDelayFlags::Of(option);
  NDMsw::SetWaitCursor(1);
  const bool chosen = MainWinExportSetting::LoadProcess(&buffer) != nullptr;
  NDMsw::SetWaitCursor(0);
  if (!chosen) return read;
  option = buffer.mFlags.Option();
  if (int result = VYRSystemProfile::SetValue("EXPORTSETTING_PATH", buffer.mName, conditions)) return result;
  if (int result = VYRSystemProfile::SetValue("EXPORTSETTING_CABLEDELAY", option, conditions)) return result;
  const Dstring command = "VYR:MMEM:SETT:EXP " + FrontdeskInst::GetAppHandle() + "," + ScpiQuoted(buffer.mName) + "," + option;
  NDMsw::SetWaitCursor(1);
  Dstring answer;
  const int result = FrontdeskInst::Call(command, answer, conditions);
  NDMsw::SetWaitCursor(0);
  return result;
}
