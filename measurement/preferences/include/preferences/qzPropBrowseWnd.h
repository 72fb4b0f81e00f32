// qzPropBrowseWnd.h - the property grid: names on the left, values on the right, each value
// edited in place, picked from its drop-down list or browsed for
#pragma once

#include "preferences/qzPropDropList.h"
#include "winlite/controls/listbox.h"
#include "winlite/types.h"

class CQZPreferenceProperty;

// An owner-drawn list box of typed values whose parent forwards WM_DRAWITEM to DrawItem and
// its key messages to FilterKey. The grid does not own the values: empty or destroy it first.
//   CQZPropBrowseWnd grid;
//   grid.Create(dialog, {}, 110);
//   grid.AddItem(store.GetItem(0));
class CQZPropBrowseWnd {
 public:
  // Messages relative to WM_APP: to itself, then to the parent.
  static constexpr winlite::UINT kStartEdit = winlite::WM_APP + 12;
  static constexpr winlite::UINT kInvalidValue = winlite::WM_APP + 14;
  static constexpr winlite::UINT kOpenEditor = winlite::WM_APP + 15;
  static constexpr winlite::UINT kValueChanged = winlite::WM_APP + 16;
  static constexpr winlite::UINT kSelectionChanged = winlite::WM_APP + 17;
  // The drop-down list shows at most this many rows.
  static constexpr int kDropRows = CQZPropDropList::kRows;
  // The text colour of a changed value.
  static constexpr int kChangedRed = 192;

  CQZPropBrowseWnd();
  ~CQZPropBrowseWnd();
  CQZPropBrowseWnd(const CQZPropBrowseWnd&) = delete;
  CQZPropBrowseWnd& operator=(const CQZPropBrowseWnd&) = delete;

  // The grid with its hidden edit and drop-down list; false when a window cannot be made.
  bool Create(winlite::HWND parent, const winlite::RECT& box, int id);
  void AddItem(CQZPreferenceProperty* value);
  void DrawItem(const winlite::DRAWITEMSTRUCT& item);
  // FALSE: the key goes to its window without the dialog's own key handling.
  BOOL FilterKey(const winlite::MSG& msg);

  winlite::HWND GetSafeHwnd() const { return hwnd_; }
  winlite::HWND Edit() const { return edit_; }
  // The drop-down pop-up and its list box.
  winlite::HWND DropList() const { return dropList_.GetSafeHwnd(); }
  winlite::HWND DropListBox() const { return dropList_.ListBox(); }
  int NameColumnWidth() const { return nameColumnWidth_; }

 private:
  static winlite::LRESULT GridProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);
  static winlite::LRESULT EditProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);
  winlite::LRESULT OnGridMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);
  winlite::LRESULT OnEditMessage(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);
  // The list box's own handling of the message; a selection it moves is told to the parent.
  winlite::LRESULT ListBoxHandles(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);

  // The row under a client point, -1 when none; its box.
  int RowAt(int y, winlite::RECT& box) const;
  winlite::RECT ValueCell(const winlite::RECT& row, const CQZPreferenceProperty& value) const;
  void OnButtonDown(winlite::WPARAM wParam, winlite::LPARAM lParam);
  void OnDoubleClick(winlite::LPARAM lParam);
  void StartEdit();
  void OpenEditor(CQZPreferenceProperty* value);
  // The drop-down list under the cell (grid client coordinates).
  void ShowDropList(const winlite::RECT& cell, CQZPreferenceProperty& value);
  void CommitEdit(winlite::HWND newFocus);
  // The file chooser for a File value; true when it changed the value.
  bool BrowseFile(CQZPreferenceProperty& value);
  void DrawButton(winlite::HDC dc, const winlite::RECT& square, const CQZPreferenceProperty& value) const;
  void PostToParent(winlite::UINT message);

  winlite::HWND hwnd_ = nullptr;
  winlite::HWND edit_ = nullptr;
  CQZPropDropList dropList_;
  winlite::WNDPROC listProc_ = nullptr;
  winlite::WNDPROC editProc_ = nullptr;
  int nameColumnWidth_ = 0;
  CQZPreferenceProperty* currentItem_ = nullptr;
  winlite::RECT editRect_{};
  bool dropDownEdit_ = false;
};
