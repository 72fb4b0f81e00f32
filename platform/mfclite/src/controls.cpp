// controls.cpp - the control wrappers
#include "mfclite/controls.h"

#include "winlite/controls.h"
#include "winlite/menu.h"
#include "winlite/messages.h"

namespace mfclite {

using namespace winlite;

// Wraps buttons, edit fields, list views and popup menus. The control classes hold no state of
// their own here: each call becomes a message to m_hWnd, and the answer is converted to an int, a
// bool or a string. CMenu differs in that it owns its menu handle and destroys it.
int CButton::GetCheck() const { return int(winlite::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int check) { winlite::SendMessage(m_hWnd, BM_SETCHECK, WPARAM(check), 0); }

void CEdit::SetReadOnly(bool readOnly) { winlite::SendMessage(m_hWnd, EM_SETREADONLY, readOnly, 0); }
void CEdit::SetLimitText(int limit) { winlite::SendMessage(m_hWnd, EM_LIMITTEXT, WPARAM(limit), 0); }

int CListCtrl::InsertColumn(int column, const std::string& heading, int format, int width) {
  LVCOLUMN col;
  col.fmt = format;
  col.cx = width;
  col.text = heading;
  // The message carries the address of a local structure, which works because SendMessage returns
  // only after the message has been handled. The other calls that pass a structure rely on this
  // too.
  return int(winlite::SendMessage(m_hWnd, LVM_INSERTCOLUMN, WPARAM(column), LPARAM(&col)));
}

bool CListCtrl::DeleteColumn(int column) { return winlite::SendMessage(m_hWnd, LVM_DELETECOLUMN, WPARAM(column), 0) != 0; }

std::string CListCtrl::GetColumnHeading(int column) const {
  LVCOLUMN col;
  // An empty string can mean either a column with no heading or a failed request; the caller
  // cannot tell them apart.
  return winlite::SendMessage(m_hWnd, LVM_GETCOLUMN, WPARAM(column), LPARAM(&col)) ? col.text : std::string();
}

int CListCtrl::GetColumnCount() const { return int(winlite::SendMessage(m_hWnd, LVM_GETCOLUMNCOUNT, 0, 0)); }

int CListCtrl::InsertItem(int row, const std::string& text) {
  LVITEM item;
  // For an insertion the row travels in the structure alone and wParam is 0, whereas SetItemText
  // sends the row in both.
  item.iItem = row;
  item.text = text;
  return int(winlite::SendMessage(m_hWnd, LVM_INSERTITEM, 0, LPARAM(&item)));
}

bool CListCtrl::SetItemText(int row, int column, const std::string& text) {
  LVITEM item;
  item.iItem = row;
  item.iSubItem = column;
  item.text = text;
  return winlite::SendMessage(m_hWnd, LVM_SETITEMTEXT, WPARAM(row), LPARAM(&item)) != 0;
}

std::string CListCtrl::GetItemText(int row, int column) const {
  LVITEM item;
  item.iItem = row;
  item.iSubItem = column;
  return winlite::SendMessage(m_hWnd, LVM_GETITEMTEXT, WPARAM(row), LPARAM(&item)) ? item.text : std::string();
}

bool CListCtrl::DeleteItem(int row) { return winlite::SendMessage(m_hWnd, LVM_DELETEITEM, WPARAM(row), 0) != 0; }
int CListCtrl::GetItemCount() const { return int(winlite::SendMessage(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }

int CListCtrl::HitTest(POINT at) const {
  LVHITTESTINFO info;
  info.pt = at;
  // Only the point is filled in; the answer is taken from the message result, not from the
  // structure.
  return int(winlite::SendMessage(m_hWnd, LVM_HITTEST, 0, LPARAM(&info)));
}

RECT CListCtrl::GetItemRect(int row) const {
  RECT box;
  winlite::SendMessage(m_hWnd, LVM_GETITEMRECT, WPARAM(row), LPARAM(&box));
  return box;
}

CMenu::~CMenu() {
  if (m_hMenu) DestroyMenu(m_hMenu);
}

bool CMenu::CreatePopupMenu() {
  // A menu from an earlier call is destroyed together with its items, so the object never owns
  // two. If the creation then fails, m_hMenu is null.
  if (m_hMenu) DestroyMenu(m_hMenu);
  // The winlite qualifier is needed, since the plain name would find this member and call it
  // without end.
  m_hMenu = winlite::CreatePopupMenu();
  return m_hMenu != nullptr;
}

bool CMenu::AppendMenu(UINT flags, int id, const std::string& text) { return winlite::AppendMenu(m_hMenu, flags, id, text); }

int CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
  return winlite::TrackPopupMenu(m_hMenu, flags, x, y, owner ? owner->m_hWnd : nullptr);
}

}  // namespace mfclite
