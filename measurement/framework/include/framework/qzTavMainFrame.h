// qzTavMainFrame.h - the workbench's main window: caption, status bar with its progress controls,
// the measurement windows' client area, help and workbook settings
#pragma once

#include <memory>
#include <string>

#include "framework/qzHelpFile.h"
#include "mfclite/cwnd.h"

class CqzLogger;
class CqzTavStatusBar;

// The one main frame of the program (GetMainFrame while it lives). Creation makes the status bar
// (0xE801, panes separator, 202, 200, 201) with the progress control and busy animation over
// pane 202, the client area the measurement windows live in, reads the workbook mode and finds
// the help file. The caption is "<workspace> - <title> - [<measurement> *]".
class CqzTavMainFrame : public mfclite::CWnd {
 public:
  static constexpr winlite::UINT kStatusBarId = 0xE801;
  static constexpr int kProgressPaneWidth = 480;
  static constexpr char kTitle[] = "Velmora 38605 Measurements";

  CqzTavMainFrame();
  ~CqzTavMainFrame() override;

  // The frame window at the box; false when it or its status bar cannot be made.
  bool LoadFrame(const winlite::RECT& box, const std::string& programPath);
  CqzTavStatusBar& StatusBar() { return *statusBar_; }
  // Where measurement windows are made.
  winlite::HWND ClientArea() const { return client_; }
  void SetWorkspaceTitle(const std::string& title);
  // The caption with the active measurement's title and changed flag.
  void UpdateFrameTitle(const std::string& measurementTitle, bool modified);
  bool IsWorkbookMode() const { return workbookMode_; }
  // The Use Tabs command: the other mode, kept under the Setup key.
  void OnUseTabs();
  const HelpSetup& Help() const { return help_; }
  // Lays the status bar and the client area out in the frame.
  void RecalcLayout();

 private:
  static winlite::LRESULT WindowProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                     winlite::LPARAM lParam);

  std::unique_ptr<CqzLogger> logger_;
  std::unique_ptr<CqzTavStatusBar> statusBar_;
  winlite::HWND client_ = nullptr;
  std::string applicationTitle_ = kTitle;
  std::string workspaceTitle_;
  std::string measurementTitle_;
  bool measurementModified_ = false;
  bool workbookMode_ = false;
  HelpSetup help_;
};
