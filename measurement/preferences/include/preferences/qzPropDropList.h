// qzPropDropList.h - the property grid's drop-down list: a pop-up with one list box that offers
// a value's predefined strings and fills the grid's edit with the one picked
#pragma once

#include "winlite/types.h"

class CQZPreferenceProperty;

// A top-level pop-up without an owner whose list box fills its client area. Picking an entry
// puts its text into the edit it fills and hides the pop-up; the value changes only when the
// edit is committed.
//   CQZPropDropList list;
//   list.Create(edit, font);
//   list.Show(cellOnScreen, value);
class CQZPropDropList {
 public:
  static constexpr int kListId = 1;
  // At most this many rows are shown; more scroll.
  static constexpr int kRows = 8;

  CQZPropDropList() = default;
  ~CQZPropDropList();
  CQZPropDropList(const CQZPropDropList&) = delete;
  CQZPropDropList& operator=(const CQZPropDropList&) = delete;

  // The hidden pop-up and its list box for the edit; false when a window cannot be made.
  bool Create(winlite::HWND edit);
  // The value's predefined strings, the first that begins with the edit's text selected, under
  // the screen rectangle (above it when the list would leave the screen), as wide as it.
  void Show(const winlite::RECT& screenBox, const CQZPreferenceProperty& value);
  void Hide();
  bool IsShown() const;
  // Selects the next (Down) or the previous entry, wrapping, and puts it into the edit with its
  // whole text selected.
  void Step(bool down);

  winlite::HWND GetSafeHwnd() const { return hwnd_; }
  winlite::HWND ListBox() const { return list_; }

 private:
  static winlite::LRESULT PopupProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                                    winlite::LPARAM lParam);
  void OnPick();

  winlite::HWND hwnd_ = nullptr;
  winlite::HWND list_ = nullptr;
  winlite::HWND edit_ = nullptr;
};
