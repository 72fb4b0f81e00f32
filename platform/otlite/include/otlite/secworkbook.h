// secworkbook.h - the kit's workbook frame: a main window with a menu bar, docked toolbars, docking
// bars, a status bar and the client area of its worksheets, shown side by side or as tabs
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "otlite/secmenubar.h"
#include "otlite/sectoolbar.h"

namespace otlite {

class SECControlBar;
class SECCustomStatusBar;

// A posted request to lay the frame out again (a delayed show or hide of a bar).
constexpr UINT WM_SEC_DELAYED_LAYOUT = winlite::WM_USER + 0x2F0;
// Sent to a worksheet that has become the workbook's active one.
constexpr UINT WM_SEC_WORKSHEET_ACTIVATED = winlite::WM_USER + 0x2F1;

// The frame lays out, from the edges inwards: the menu bar and the toolbars along the top, the
// status bar along the bottom, the docking bars on their sides, and the client area (0xE900) in
// what is left. In workbook mode a row of tabs (0xE901), one per worksheet, runs along the
// client area's bottom; the active worksheet fills the client area and the others are hidden.
// Commands (WM_COMMAND, from the menu bar, the toolbars or anyone) reach OnCmdMsg.
//
//   class MainFrame : public otlite::SECWorkbook { bool OnCmdMsg(UINT id) override; };
//   frame.CreateFrame("MainFrame", "Title", WS_CAPTION, {0, 0, 800, 600}, 128);
//   frame.SetWorkbookMode(true);
class SECWorkbook : public SECWnd {
 public:
  static constexpr UINT kClientId = 0xE900;
  static constexpr UINT kTabsId = 0xE901;
  static constexpr UINT kMenuBarId = 0xE810;
  static constexpr int kTabHeight = 20;

  SECWorkbook();
  ~SECWorkbook() override;

  // The workbook whose client area holds the window (a worksheet or any window in one); null
  // for none.
  static SECWorkbook* Of(HWND window);

  // The top-level window of the class (registered here) with its menu bar and client area.
  bool CreateFrame(const std::string& className, const std::string& title, DWORD style, const RECT& box, UINT id);
  SECMenuBar& GetMenuBar() { return menuBar_; }
  SECToolBarManager& GetToolBarManager() { return toolBars_; }
  HWND GetMDIClient() const { return client_; }
  void SetStatusBar(SECCustomStatusBar* bar) { statusBar_ = bar; }
  void AddControlBar(SECControlBar* bar) { controlBars_.push_back(bar); }
  // Shows or hides the bar; with delay the layout follows from a posted request.
  void ShowControlBar(SECControlBar* bar, bool show, bool delay);

  void SetWorkbookMode(bool workbook);
  bool GetWorkbookMode() const { return workbook_; }
  // The worksheets: the client area's windows, oldest first (the tabs' order, whichever lies on top).
  std::vector<HWND> GetWorksheets() const;
  HWND GetActiveWorksheet() const;
  // Makes the worksheet the active one: shown above the others, its tab the highlighted one, and
  // told with WM_SEC_WORKSHEET_ACTIVATED. Nothing for a window that is no worksheet of this frame.
  void ActivateWorksheet(HWND sheet);
  // The tab of the worksheet at the index in the tab row's client pixels.
  RECT GetTabRect(int index) const;

  virtual void RecalcLayout();

 protected:
  // A command of the frame; false when nothing took it.
  virtual bool OnCmdMsg(UINT id);
  // The close request; the default destroys the frame.
  virtual void OnClose();

 private:
  bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  static LRESULT TabsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void PaintTabs();

  SECMenuBar menuBar_;
  SECToolBarManager toolBars_;
  SECCustomStatusBar* statusBar_ = nullptr;
  std::vector<SECControlBar*> controlBars_;
  HWND client_ = nullptr;
  HWND tabs_ = nullptr;
  HWND active_ = nullptr;
  // The worksheets in the order they came, kept up to date by GetWorksheets.
  mutable std::vector<HWND> arrived_;
  bool workbook_ = false;
};

}  // namespace otlite
