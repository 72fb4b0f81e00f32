// qzTavApp.h - the workbench's application object: registration switches, splash, start-up
// checks, the main frame and the first connection
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "qzSubjectBase.h"
#include "winlite/types.h"

namespace mfclite {
class COleDocument;
class CRecentFileList;
struct CCommandLineInfo;
}
namespace winlite {
struct DropTag;
}
class CSplashWnd;
class CqzMeasureMultiDocTemplate;
class CqzTavMainFrame;

// The program's start: the system state is initialised, "-r"/"-u" register or remove the program
// and end it, the splash shows, the profile goes under the product key of HKEY_CURRENT_USER
// with the recent workspaces and measurements (10 each, the measurements kept at exit), the
// measurement controls are looked for (none ends the program
// with "No Available Measurement Controls "), the main frame is made and shown, and the system
// state turns connected, which connects to the firmware server. Failures are shown and end the
// start; the splash is gone either way.
//
//   CqzTavApp app(module);
//   if (app.InitInstance(arguments, programPath)) ... message loop ...
class CqzTavApp {
 public:
  // The module whose resources hold the splash picture (135).
  explicit CqzTavApp(HINSTANCE module = nullptr);
  CqzTavApp(const CqzTavApp&) = delete;
  CqzTavApp& operator=(const CqzTavApp&) = delete;
  virtual ~CqzTavApp();

  // The splash shows when the command line allows it and starts a new or opens a file.
  static bool ShowsSplash(const mfclite::CCommandLineInfo& commandLine);
  // False when the program is to end (registration work done, or a failure shown).
  bool InitInstance(const std::vector<std::string>& arguments, const std::string& programPath);
  // COM for the program's thread, then the registration switches: 0 when they did their work
  // and the program ends, else 1. Throws 0xE0000007 when COM cannot be used.
  int InitComServer(const std::vector<std::string>& arguments);
  int ExitInstance();
  void KillSplash();
  // The start's document: the last workspace when "Load Last Workspace" is "Yes" (a failure
  // switches it to "No" and start-up goes on); else a new start posts New Workspace to the main
  // window and a start with a file opens it. False when that file could not be opened.
  bool OpenStartupDocument(const mfclite::CCommandLineInfo& commandLine);
  // A workspace or measurement file opened into the workspace and entered in its recent list;
  // null when it could not be opened.
  mfclite::COleDocument* OpenDocumentFile(const std::string& path);
  // The about box over the main frame, modal.
  void OnAbout();
  // A measurement file (".mcp", any case) goes into the measurement list, every other file into
  // the workspace list.
  void AddToRecentFileList(const std::string& path);
  // The measurement list of that many entries read from the profile; none for 0.
  void CreateMeasurementRecentList(int size);
  // The measurement list written to the profile.
  void SaveMeasurementRecentList();
  // The Measurement menu lists the recent measurements from item 30000 on, the File menu the
  // recent workspaces from item 57616 on; a list without entries leaves its item "Recent File"
  // grayed.
  void OnUpdateRecentMeasurement();
  // Opens the recent measurement or workspace at the index; an entry that gives no document
  // leaves its list.
  void OnOpenRecentMeasurement(int index);
  void OnOpenRecentWorkspace(int index);
  // Drops the workspace entries whose files are gone; the list is written when one went.
  void PruneWorkspaceRecentList();
  // The recent workspaces appended in list order.
  void GetRecentWorkspaces(std::vector<std::string>& paths) const;
  mfclite::CRecentFileList& RecentWorkspaces() { return *workspaces_; }
  mfclite::CRecentFileList& RecentMeasurements() { return *measurementFiles_; }

  CqzTavMainFrame* MainFrame() const { return mainFrame_.get(); }
  CqzMeasureMultiDocTemplate& Measurements() { return *measurements_; }
  bool HasSplash() const { return splash_ != nullptr; }

 private:
  // The frame's commands of the list's entries from the first id on, each opening its entry.
  void BindRecentCommands(unsigned firstId, const mfclite::CRecentFileList* list, void (CqzTavApp::*open)(int index));
  void OpenRecentEntry(mfclite::CRecentFileList* list, int index);
  // Each file of a drop on the main frame, opened in the order dropped.
  void OpenDroppedFiles(winlite::DropTag* drop);

  HINSTANCE module_;
  std::string programPath_;
  std::unique_ptr<mfclite::CRecentFileList> workspaces_;
  std::unique_ptr<mfclite::CRecentFileList> measurementFiles_;
  std::unique_ptr<CSplashWnd> splash_;
  int splashLine_ = -1;
  bool comServerInited_ = false;
  std::unique_ptr<CqzMeasureMultiDocTemplate> measurements_;
  std::unique_ptr<CqzTavMainFrame> mainFrame_;
  // The menu follows the active measurement.
  NqzTools::CqzObserverImpl<CqzTavApp> activeObserver_{this, &CqzTavApp::OnUpdateRecentMeasurement};
};
