// qzTavMainFrame.h - the workbench's main window: menu, toolbars, docking workspace bar, status
// bar with its progress controls, the measurement windows' client area, caption, help and
// workbook settings
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/qzHelpFile.h"
#include "framework/qzWindowPlacement.h"
#include "mdiwindows/qzWorkspaceWndMgr.h"
#include "otlite/secworkbook.h"

class CqzLogger;
class CqzTavStatusBar;
struct IStorage;
namespace mfclite {
class CArchive;
}

// The one main frame of the program (GetMainFrame while it lives), a workbook frame. Creation
// makes menu 128, the File, Control and View toolbars along the top, the status bar (0xE801,
// panes separator, 202, 200, 201) with the progress control and busy animation over pane 202,
// the docking workspace bar (32781) on the left, takes back the bars' state saved under
// "Toolbar", reads the workbook mode and finds the help file. The caption is
// "<workspace> - <title> - [<measurement> *]". Commands without a handler show grayed in the
// menu. While a print preview lasts the frame does not close.
class CqzTavMainFrame : public otlite::SECWorkbook {
 public:
  static constexpr winlite::UINT kStatusBarId = 0xE801;
  static constexpr winlite::UINT kWorkspaceBarId = 32781;
  static constexpr int kProgressPaneWidth = 480;
  static constexpr int kWorkspaceWidth = 150;
  static constexpr char kTitle[] = "Velmora 38605 Measurements";
  static constexpr char kBarStateName[] = "Toolbar";

  CqzTavMainFrame();
  // Keeps the frame's placement for the next start.
  ~CqzTavMainFrame() override;

  // The frame window at the box; false when it or its status bar cannot be made.
  bool LoadFrame(const winlite::RECT& box, const std::string& programPath);
  CqzTavStatusBar& StatusBar() { return *statusBar_; }
  CqzWorkspaceWndMgr& WorkspaceBar() { return workspaceBar_; }
  // Where measurement windows are made.
  winlite::HWND ClientArea() const { return GetMDIClient(); }
  void SetWorkspaceTitle(const std::string& title);
  // The caption with the active measurement's title and changed flag.
  void UpdateFrameTitle(const std::string& measurementTitle, bool modified);
  bool IsWorkbookMode() const { return GetWorkbookMode(); }
  // The Use Tabs command: the other mode, kept under the Setup key.
  void OnUseTabs();
  // Shows or hides the workspace bar, the layout following later.
  void ShowWorkspace(bool show);
  // The Workspace command: the bar's visibility turned over at once.
  void OnToggleWorkspace();
  // The state a menu shows for the command: checked for the shown bars and tabs and for Run
  // while the system runs; Run grayed without an active measurement or while the system runs,
  // Prepare unless one is active on a connected system that does not run, Properties and Export
  // Result Data while the active measurement is busy; grayed when nothing handles it. A grayed
  // command does nothing, from the menu, a toolbar or a key alike.
  winlite::UINT CommandState(winlite::UINT id) const;
  const HelpSetup& Help() const { return help_; }
  // The help file with its window, "<file>><window>", as the help viewer takes it.
  std::string GetHelpPath() const { return help_.Path(); }
  // Every help request of the program: the context command (kHelpContext) opens the help file at
  // the context, any other the product's help. A missing help file, or a help that does not
  // open, is told in a warning box.
  static constexpr winlite::UINT kHelpContext = 1;
  void WinHelp(std::uintptr_t data, winlite::UINT command);
  // The product's help (57671): the frame's own context, 0x20080.
  void OnDefaultHelp();
  // A key meant for one of the frame's windows, before it is dispatched: the workspace tree's own
  // keys while it has the focus, else the frame's key table (Alt+Enter, Ctrl+X, F5, ...) turns it
  // into a command of the frame. True when the key became a command and is not to be dispatched.
  bool PreTranslateMessage(const winlite::MSG& msg);
  // The placement kept under "Mainframe Placement"; the frame shows with it.
  bool RestorePlacement(bool minimisedAllowed);
  // The frame's settings (the workspace tree's) in the archive: the "QZ MainFrame" stream.
  void Serialize(mfclite::CArchive& archive) { workspaceBar_.Serialize(archive); }
  // Writes the settings into the workspace's "QZ MainFrame" stream, committed only if current;
  // the class library's file and archive exceptions on failure.
  void SaveFrameState(IStorage* root);
  // Reads them back from the stream when it is not empty (it is made when missing).
  void LoadFrameState(IStorage* root);
  // The session's end asks about unsaved measurements and the workspace (false when refused) and
  // then closes them all.
  bool OnQueryEndSession();
  // Measurements...: the list of the workspace's open measurement windows; nothing shows when one
  // of them is no longer a window.
  void OnMeasurementWindows();
  // Tool Bars...: the toolbar sheet, modal.
  void OnToolBars();
  // The frame's dialog bar (child 0xE805), when there is one, brings its controls' states up to
  // date and repaints at once.
  void UpdateDialogBar();
  // The popup that would take the list of MDI windows: the last one holding one of the class
  // library's window-arrangement commands (57648..57663); null when none does, as in this
  // program's menus, whose window list is the Measurements... dialog.
  static const otlite::PopupDef* GetWindowMenuPopup(const otlite::MenuDef& menu);

 protected:
  // Asks first while the system runs, then about unsaved measurements and the workspace (a Cancel
  // keeps the frame); saves the bars' state and closes.
  void OnClose() override;
  // The frame's own commands, then the workspace window's.
  bool OnCmdMsg(winlite::UINT id) override;

 private:
  bool CreateBars();
  // The docking workspace bar on the left; the frame goes on without it when it cannot be made.
  void CreateWorkspaceBar();
  // The help file: the registry's, else from the environment, else beside the program.
  void InitHelpFile(const std::string& programPath);
  // The workspace model goes with the frame.
  static void DestroyWorkspaceModel();

  std::unique_ptr<CqzLogger> logger_;
  std::unique_ptr<CqzTavStatusBar> statusBar_;
  CqzWorkspaceWndMgr workspaceBar_;
  std::string applicationTitle_ = kTitle;
  std::string workspaceTitle_;
  std::string measurementTitle_;
  bool measurementModified_ = false;
  HelpSetup help_;
  CqzWindowPlacement placement_;
};
