// settingimport.cpp - a setting file of the server's computer, chosen in the file picker from the
// folder of the last import, becomes the setting in force
#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndmsw.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/profiles.h"
#include "panelcore/scpiquote.h"
#include "profiletext.h"
#include "mainwin/filepicking.h"

// Offers to save a touched setting, lets the user pick a file, then closes the tool windows and
// has the server load the file under the GUI's handle. A cancelled question or a failed save ends
// the import before the picker opens, while the setting in force is still there. The next import
// starts in the folder picked here.
int MainWinMainWindow::ImportSetting(ConditionList& conditions) {
  FWBlocker blocker("MainWinMainWindow::ImportSetting", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = SaveTouchedSetting(conditions)) return result;
  Dstring folder;
  if (int result = ReadProfileText("IMPORTSETTING_PATH", "c:\\", folder, conditions)) return result;
  FilePickData record;
  if (!PickFiles(record, folder, FP_IMPORT_SETTING, "(All Files)  *")) return 0;
  // The folder is kept even when no file name came back, which ends the import on the next line.
  if (int result = VYRSystemProfile::SetValue("IMPORTSETTING_PATH", record.GetInitialPath(), conditions)) return result;
  if (record.GetSaveFilename().length() == 0) return 0;
  const Dstring command = "VYR:MMEM:SETT:IMP " + FrontdeskInst::GetAppHandle() + "," + ScpiQuoted(record.GetSaveFilename());
  NDMsw::SetWaitCursor(1);
  if (CloseToolWindows()) ReopenConnectWin();
  Dstring answer;
  const int result = FrontdeskInst::Call(command, answer, conditions);
  NDMsw::SetWaitCursor(0);
  CoreSources::mDirtyFlagDs->ForceUpdate();
  return result;
}
