// controls.h - wrappers of the built-in controls: button, edit, report list and popup menu
#pragma once
#include <string>

#include "mfclite/cwnd.h"

namespace mfclite {

class CButton : public CWnd {
public:
  int GetCheck() const;
  void SetCheck(int check);
};

class CEdit : public CWnd {
public:
  void SetReadOnly(bool readOnly);
  void SetLimitText(int limit);
};

class CListCtrl : public CWnd {
public:
  int InsertColumn(int column, const std::string& heading, int format, int width);
  bool DeleteColumn(int column);
  std::string GetColumnHeading(int column) const;
  int GetColumnCount() const;
  int InsertItem(int row, const std::string& text);
  bool SetItemText(int row, int column, const std::string& text);
  std::string GetItemText(int row, int column) const;
  bool DeleteItem(int row);
  int GetItemCount() const;
  // The row under the point (client pixels), -1 when none is.
  int HitTest(POINT at) const;
  RECT GetItemRect(int row) const;
};

// A popup menu; destroyed with the object.
class CMenu {
public:
  CMenu() = default;
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  bool CreatePopupMenu();
  bool AppendMenu(UINT flags, int id, const std::string& text);
  // TrackPopupMenu of winlite/menu.h with the owner's window.
  int TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);
  winlite::HMENU m_hMenu = nullptr;
};

}  // namespace mfclite
