// menudispatch.cpp - the main window's menu and tool-bar items run their commands: segment and
// setting commands, the configuration dump, run, stop, connection, sequence force, the reset of
// errors, the module events and the opening of tool windows under the item's firmware block;
// the switch of system and setting, the calibrations, the error window, the help, the
// arrangements of the tool windows and the end of the GUI without one
#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "mainwin/mainwindow.h"
#include "mainwin/mdichild.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmsw.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "panelcore/neighbours.h"
#include "panelcore/startupchoice.h"
#include "resultwindows.h"
#include "sequences/csequtils.h"
#include "sequences/cutils.h"
#include "sequences/moduleeventsdlg.h"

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
    case 405: return "paramedit.ParamEd*";
    case 406: return "measconf.MeasMode";
    case 409: return "dtecmd.CmdWin";
    default: return nullptr;
  }
}

constexpr char kSerialEditor[] = "smseqedit.Win";
constexpr char kLoopGridEditor[] = "LoopGridEdit.Win";

// The serial editor with its own checks and questions; by name when its library gave none.
void OpenSerialEditor() {
  if (const auto open = panelcore::GetNeighbours().serialEditorOpen)
    open();
  else
    OpenToolWindowByName(kSerialEditor);
}

// From the tool bar the sequence item opens the serial editor where it may: the standard editor
// was not the last one opened, the sequence has the serial editor's form and the loop grid
// editor is closed. Otherwise, and from the menu, the standard editor in its place.
void OpenSequenceEditor(bool fromToolBar) {
  const auto wasLast = panelcore::GetNeighbours().serialEditorWasLastEditor;
  if (fromToolBar && NDTools::GetWinInfoByName(kSerialEditor) != nullptr && (wasLast == nullptr || wasLast() == 0) &&
      CSeqUtils::CheckSequenceForm() == 0 && NDTools::GetWinByName(kLoopGridEditor, nullptr, nullptr) == nullptr) {
    OpenSerialEditor();
    return;
  }
  CUtils::NDOpenWinExclusive("seqedit.SeqEdWin", kSerialEditor);
}

// The loop grid editor, unless the serial editor, which excludes it, is open (the user is told).
void OpenLoopGridEditor() {
  const auto isOpen = panelcore::GetNeighbours().serialEditorIsOpenCheckConflict;
  if (isOpen != nullptr ? isOpen("Data/Sequence Editor") != 0
                        : NDTools::GetWinByName(kSerialEditor, nullptr, nullptr) != nullptr)
    return;
  OpenToolWindowByName(kLoopGridEditor);
}

// The help items, under the wait cursor; help on the window is on the active tool window, else on
// the frame.
void ShowHelp(unsigned short id, MDIParent* frame) {
  NDMsw::SetWaitCursor(1);
  switch (id) {
    case 901: NDHelp::HelpContents(); break;
    case 903: {
      NDWin* active = frame->GetCurActiveMDIChild();
      NDHelp::HelpOnWindow(active != nullptr ? active : frame);
      break;
    }
    case 904: NDHelp::HelpOnItem(); break;
    case 905: NDHelp::HelpOnHelp(); break;
    default: NDHelp::HelpAbout(); break;
  }
  NDMsw::SetWaitCursor(0);
}

}  // namespace

int MainWinMainWindow::NfyItemHit(unsigned short id) {
  if (mUserNfy == 0) return 1;
  switch (id) {
    case 180:
      // Exit closes the frame as its close box does: the questions, then the GUI ends.
      NDMsw::SetWaitCursor(1);
      Close();
      NDMsw::SetWaitCursor(0);
      return 1;
    case 170: SystemConfiguration(); return 1;
    case 171: case 172: case 173: case 174: RecallFromMRU(id - 170u); return 1;
    case 501: ArrangeToolWindows(GetMDIChildArea(), &NDMDIArea::Cascade); return 1;
    case 502: ArrangeToolWindows(GetMDIChildArea(), &NDMDIArea::Tile); return 1;
    case 503: ArrangeToolWindows(GetMDIChildArea(), &NDMDIArea::ArrangeIcons); return 1;
    case 607: CalibrateDelays(); return 1;
    case 608: CalibrateDarkLevels(); return 1;
    case 504:
      NDMsw::SetWaitCursor(1);
      OpenToolWindowByName("error.ErrorWin");
      NDMsw::SetWaitCursor(0);
      return 1;
    case 901: case 903: case 904: case 905: case 906: ShowHelp(id, this); return 1;
    case 101: case 102: case 106: case 140: case 141:
    case 120: case 121: case 122: case 123: case 124: case 142: case 143: case 605:
    case 244: case 310: case 313: case 314: case 315: case 316:
    case 401: case 402: case 403: case 404: case 405: case 406: case 407: case 408: case 409: case 410:
    case 411: case 413: case 606: case 601: case 602: case 603: case 604:
    case 701: case 702: case 703: case 704: case 705: break;
    default: return 0;
  }
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::NfyItemHit", conditions);
  const bool waits = id > 200 && id != 605;  // the items that show the wait cursor
  if (waits) NDMsw::SetWaitCursor(1);
  int result = blocker.Block();
  Dstring noName;
  if (result == 0) {
    switch (id) {
      case 101: result = NewSegment(conditions, noName, nullptr, 0, 0); break;
      case 102: result = OpenSegment(conditions, noName, 0, 0); break;
      case 106: result = DeleteSegment(conditions); break;
      case 140: ImportSegments(); break;
      case 141: ExportSegments(); break;
      case 120: result = NewSetting(conditions); break;
      case 121: result = LoadSetting(conditions); break;
      case 122: result = SaveSetting(conditions); break;
      case 123: result = SaveSettingAs(conditions); break;
      case 124: result = DeleteSetting(conditions); break;
      case 142: result = ImportSetting(conditions); break;
      case 143: result = ExportSetting(conditions); break;
      case 605: DumpConfiguration(); break;
      case 606: result = Dte::ResetEngine(conditions); break;
      case 244: EventWinModuleEventsDlg::LoadProcess(); break;
      case 310: case 313: case 314: case 315: case 316: case 407: case 408: case 410: OpenResultWindow(id); break;
      case 403: OpenSequenceEditor(IsToolbarHit() != 0); break;
      case 404:
        if (NDWin* editor = NDTools::GetWinByName("dataedit.SegmentEditWin", nullptr, nullptr)) {
          NDTools::ShowWin(editor);
        } else if (int opened = OpenSegment(conditions, noName, 0, 0);
                   opened != 0 && opened != panelcore::kLockedByOtherClient && opened != panelcore::kCancelledByUser) {
          FrontdeskInst::ShowErrorDlg(conditions, 1);  // this item's failures show in the plain form
        }
        break;
      case 411: OpenLoopGridEditor(); break;
      case 601: case 602: case 603: case 604:  // system, module, power-on and BIOS self tests
        if (panelcore::GetNeighbours().openSelfTest != nullptr) panelcore::GetNeighbours().openSelfTest(id - 601);
        break;
      case 413: OpenSerialEditor(); break;
      case 401: case 402: case 405: case 406: case 409: OpenToolWindowByName(ToolWindowOfItem(id)); break;
      case 701: result = Run(conditions); break;
      case 702: result = Stop(conditions); break;
      case 703: result = SequenceForce(conditions); break;
      case 704: result = Connect(conditions); break;
      default: result = Disconnect(conditions); break;
    }
  }
  if (waits) NDMsw::SetWaitCursor(0);
  ShowMenuFailure(conditions, result, id < 200);  // the segment and setting commands ask the user
  return 1;
}
