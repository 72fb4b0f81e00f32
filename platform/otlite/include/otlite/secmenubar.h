// secmenubar.h - the kit's menu bar: a row of popup titles along the top of a frame, each opening
// its popup; the chosen command reaches the frame as WM_COMMAND
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "otlite/secwnd.h"

namespace otlite {

// One item of a popup; id 0 is a separator.
struct MenuItemDef {
  UINT id = 0;
  std::string text;
};
struct PopupDef {
  std::string title;
  std::vector<MenuItemDef> items;
};
using MenuDef = std::vector<PopupDef>;

inline constexpr char kMenuBarClass[] = "SECMenuBar";

// The titles are drawn from the left; a click on one (or TrackPopup) shows its popup with each
// item in the state the frame's query answers (MFS_CHECKED, MFS_GRAYED), and the chosen item's
// id is sent to the frame.
//
//   SECMenuBar bar;
//   bar.Create(frame, 0xE810);
//   bar.SetMenu({{"&File", {{57665, "E&xit"}}}});
//   bar.SetStateQuery([](UINT id) { return id == 57665 ? 0u : MFS_GRAYED; });
class SECMenuBar : public SECWnd {
 public:
  static constexpr int kHeight = 20;

  // A child along the top of the frame; false when it cannot be made.
  bool Create(HWND frame, UINT id);
  void SetMenu(const MenuDef& menu);
  const MenuDef& GetMenu() const { return menu_; }
  void SetStateQuery(std::function<UINT(UINT id)> query) { stateQuery_ = std::move(query); }
  // The title's box in the bar's client pixels; empty for an unknown index.
  RECT GetTitleRect(int index) const;
  // The index of the title at the point, -1 when none is there.
  int PopupAt(POINT p) const;
  // Shows the popup under its title; the id chosen (already sent to the frame), 0 for none.
  UINT TrackPopup(int index);
  // Lays the bar along the top of its frame again.
  void RecalcLayout();

 private:
  bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Paint();

  MenuDef menu_;
  std::function<UINT(UINT)> stateQuery_;
};

}  // namespace otlite
