// seccontrolbar.h - the kit's docking bar: a titled window docked on one side of its frame at a
// relative size, shown and hidden with the frame's layout, its docking kept in the profile
#pragma once

#include <string>

#include "otlite/secwnd.h"

namespace otlite {

// The frame's dock bars, one per side.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
// Sides a bar may dock on.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;

inline constexpr char kControlBarClass[] = "SECControlBar";

// A bar with its title drawn along its top; what it holds lives in GetInsideRect. Docked on a
// side, it takes its extent in pixels across that side (a left bar is that wide) and the
// relative share of the side's length. A right click on the bar (or WM_CONTEXTMENU sent to it, or
// passed up from a window inside that shows no menu of its own) shows the kit's menu with
// "&Hide"; OnExtendContextMenu lets a bar add its own items to it, whose choice reaches the frame
// as WM_COMMAND.
//
//   SECControlBar workspace;
//   workspace.Create(frame, "Workspace", WS_CHILD | WS_VISIBLE, 0xF11, 32781);
//   workspace.EnableDocking(CBRS_ALIGN_ANY);
//   workspace.DockControlBarEx(AFX_IDW_DOCKBAR_LEFT, 0.5f, 150);
class SECControlBar : public SECWnd {
 public:
  static constexpr int kCaptionHeight = 18;
  // The kit's own item of the bar's menu: hides the bar, the frame's layout following.
  static constexpr UINT kHideCommand = 0xE8F0;

  virtual bool Create(HWND frame, const std::string& title, DWORD style, DWORD extendedBarStyle, UINT id);
  void EnableDocking(DWORD sides) { dockingSides_ = sides; }
  DWORD GetDockingSides() const { return dockingSides_; }
  // False when the bar may not dock on that side.
  bool DockControlBarEx(UINT dockBarId, float relativeSize, int extent);
  UINT GetDockBarId() const { return dockBarId_; }
  float GetRelativeSize() const { return relativeSize_; }
  int GetExtent() const { return extent_; }
  DWORD GetExtendedBarStyle() const { return extendedBarStyle_; }
  // The bar's client below its title.
  RECT GetInsideRect() const;
  // The section "<name>-ControlBar<id>": "Visible", "DockBar" and "Extent".
  bool SaveState(const std::string& name) const;
  // Takes the saved docking back; a missing section keeps the bar as it is.
  void LoadState(const std::string& name);

 protected:
  bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // Called with the bar's menu just before it shows, its kit items already in it.
  virtual void OnExtendContextMenu(winlite::HMENU /*menu*/) {}

 private:
  void Paint();
  // The menu at the screen point; (-1, -1) (from the keyboard) shows it at the bar's corner.
  void ShowContextMenu(POINT screen);
  std::string Section(const std::string& name) const;

  DWORD dockingSides_ = 0;
  DWORD extendedBarStyle_ = 0;
  UINT dockBarId_ = 0;
  float relativeSize_ = 1.0f;
  int extent_ = 150;
};

}  // namespace otlite
