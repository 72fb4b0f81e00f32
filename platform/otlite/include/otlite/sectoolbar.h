// sectoolbar.h - the kit's toolbars: rows of command buttons, their 16/32-pixel image pairs, and
// the manager that docks them along the frame's top and keeps their state in the profile
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mfclite/cdialog.h"
#include "otlite/secwnd.h"

namespace otlite {

inline constexpr char kToolBarClass[] = "SECCustomToolBar";

// A toolbar button: its command (0: a gap) and the tip shown while the pointer rests over it
// (none when empty).
struct ToolButton {
  ToolButton(UINT commandId = 0, std::string tipText = {}) : command(commandId), tip(std::move(tipText)) {}
  UINT command;
  std::string tip;
};

// A row of buttons (id 0: a gap); a click sends the button's command to the frame as WM_COMMAND.
// A button's picture is the next 16-pixel cell of the toolbar's image strip when the program
// holds one, else a raised box. The bar's tooltip control shows a button's tip while the pointer
// rests over it.
class SECCustomToolBar : public SECWnd {
 public:
  static constexpr int kButtonSize = 23;
  static constexpr int kGapWidth = 8;
  static constexpr int kHeight = kButtonSize + 4;

  bool Create(HWND frame, UINT id, const std::string& title, const std::vector<ToolButton>& buttons, int imageId);
  const std::string& GetTitle() const { return title_; }
  const std::vector<UINT>& GetButtons() const { return buttons_; }
  // The bar's tooltip control.
  HWND GetToolTip() const { return tip_; }
  int GetWidth() const;
  RECT GetButtonRect(int index) const;
  // The command of the button at the point, 0 when none is there.
  UINT CommandAt(POINT p) const;

 private:
  bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Paint();
  void AddTips(const std::vector<ToolButton>& buttons);

  std::string title_;
  std::vector<UINT> buttons_;
  int imageId_ = 0;
  HWND tip_ = nullptr;
};

// Holds the frame's toolbars: the image pairs come first (small and large resource ids), then one
// definition per toolbar; CreateToolBars makes them docked side by side along the frame's top.
// The state (shown or hidden, per bar) is saved and loaded in the profile under a name.
//
//   SECToolBarManager toolbars;
//   toolbars.AddBitmapPair(128, 144);
//   toolbars.DefineToolBar(0xE800, "File", {{32808, "New Workspace"}, {32807, "Open Workspace"}, 0, 57635}, 128);
//   toolbars.CreateToolBars(frame);
//   toolbars.LoadState("Toolbar");
class SECToolBarManager {
 public:
  struct BitmapPair {
    int small = 0;
    int large = 0;
  };

  SECToolBarManager();
  ~SECToolBarManager();
  SECToolBarManager(const SECToolBarManager&) = delete;
  SECToolBarManager& operator=(const SECToolBarManager&) = delete;

  void AddBitmapPair(int smallId, int largeId) { pairs_.push_back({smallId, largeId}); }
  const std::vector<BitmapPair>& GetBitmapPairs() const { return pairs_; }
  void DefineToolBar(UINT id, const std::string& title, std::vector<ToolButton> buttons, int imageId);
  // The defined toolbars as windows of the frame; false when one cannot be made.
  bool CreateToolBars(HWND frame);
  // The toolbar with the id, null when none has it.
  SECCustomToolBar* GetToolBar(UINT id) const;
  std::vector<SECCustomToolBar*> GetToolBars() const;
  void ShowToolBar(UINT id, bool show);
  // The height the docked toolbars take along the top, 0 when none is shown.
  int GetDockedHeight() const;
  // Places the shown toolbars from the left at the top offset; the height they take.
  int DockAt(int top, int width);
  // Per toolbar in the order defined, the section "<name>-Bar<n>" with "BarID" and "Visible".
  bool SaveState(const std::string& name) const;
  // Shows and hides the toolbars as saved; a missing section keeps the toolbar as it is.
  void LoadState(const std::string& name);

 private:
  struct Definition;
  std::vector<BitmapPair> pairs_;
  std::vector<Definition> definitions_;
  std::vector<std::unique_ptr<SECCustomToolBar>> bars_;
};

// The manager's customisation sheet: one check box per toolbar, checked while it shows; OK shows
// and hides the toolbars as checked (the frame lays itself out again after the sheet).
//   SECToolBarSheet sheet(manager, frame);
//   if (sheet.DoModal() == IDOK) frame->RecalcLayout();
class SECToolBarSheet : public mfclite::CDialog {
 public:
  static constexpr int kFirstCheck = 1000;

  SECToolBarSheet(SECToolBarManager& manager, mfclite::CWnd* parent);
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  SECToolBarManager& manager_;
};

}  // namespace otlite
