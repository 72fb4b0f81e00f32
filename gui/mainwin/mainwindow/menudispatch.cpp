// menudispatch.cpp - the main window's menu and tool-bar items run their commands: setting
// commands, the configuration dump, run, stop, connection, sequence force, the reset of errors
// and the opening of tool windows under the item's firmware block; the delay calibration, the
// error window, the arrangements of the tool windows and the end of the GUI without one
#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmsw.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "panelcore/startupchoice.h"

namespace {

// A failure is shown unless another client holds the instrument or, where the command asks the
// user, the user cancelled.
void ShowMenuFailure(ConditionList& conditions, int result, bool asksUser) {
  if (result == 0 || result == panelcore::kLockedByOtherClient) return;
  if (asksUser && result == panelcore::kCancelledByUser) return;
  FrontdeskInst::ShowErrorDlg(conditions, result);
}

// The wait cursor while the arrangement of the tool windows changes.
void ArrangeToolWindows(NDMDIArea* area, void (NDMDIArea::*arrange)()) {
  NDMsw::SetWaitCursor(1);
  if (area != nullptr) (area->*arrange)();
  NDMsw::SetWaitCursor(0);
}

// The tool window of the kind, opened or brought up, where the user picks when several may show.
void OpenToolWindowByName(const char* name) {
  if (NDWin* window = NDTools::CreateWinByName(name, nullptr, 1, nullptr)) NDTools::ShowWin(window);
}

// The tool window an item opens under its block, null for other items.
const char* ToolWindowOfItem(unsigned short id) {
  switch (id) {
    case 401: return "deskew.DeskewWin";
    case 402: return "bconnect.ConnectWin";
    case 406: return "measconf.MeasMode";
    case 409: return "dtecmd.CmdWin";
    default: return nullptr;
  }
}

}  // namespace

int MainWinMainWindow::NfyItemHit(unsigned short id) {
  if (mUserNfy == 0) return 1;
  switch (id) {
    case 180:
      NDMsw::SetWaitCursor(1);
      Terminate();
      NDMsw::SetWaitCursor(0);
      return 1;
    case 501: ArrangeToolWindows(GetMDIChildArea(), &NDMDIArea::Cascade); return 1;
    case 502: ArrangeToolWindows(GetMDIChildArea(), &NDMDIArea::Tile); return 1;
    case 503: ArrangeToolWindows(GetMDIChildArea(), &NDMDIArea::ArrangeIcons); return 1;
    case 607: CalibrateDelays(); return 1;
    case 504:
      NDMsw::SetWaitCursor(1);
      OpenToolWindowByName("error.ErrorWin");
      NDMsw::SetWaitCursor(0);
      return 1;
    case 120: case 121: case 122: case 123: case 124: case 142: case 143: case 605:
    case 401: case 402: case 406: case 409: case 606:
    case 701: case 702: case 703: case 704: case 705: break;
    default: return 0;
  }
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::NfyItemHit", conditions);
  const bool waits = id > 400 && id != 605;  // the items that show the wait cursor
  if (waits) NDMsw::SetWaitCursor(1);
  int result = blocker.Block();
  if (result == 0) {
    switch (id) {
      case 120: result = NewSetting(conditions); break;
      case 121: result = LoadSetting(conditions); break;
      case 122: result = SaveSetting(conditions); break;
      case 123: result = SaveSettingAs(conditions); break;
      case 124: result = DeleteSetting(conditions); break;
      case 142: result = ImportSetting(conditions); break;
      case 143: result = ExportSetting(conditions); break;
      case 605: DumpConfiguration(); break;
      case 606: result = Dte::ResetEngine(conditions); break;
      case 401: case 402: case 406: case 409: OpenToolWindowByName(ToolWindowOfItem(id)); break;
      case 701: result = Run(conditions); break;
      case 702: result = Stop(conditions); break;
      case 703: result = SequenceForce(conditions); break;
      case 704: result = Connect(conditions); break;
      default: result = Disconnect(conditions); break;
    }
  }
  if (waits) NDMsw::SetWaitCursor(0);
  ShowMenuFailure(conditions, result, id < 200);  // the setting commands ask the user
  return 1;
}
