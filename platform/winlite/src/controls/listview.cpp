// listview.cpp - the list view in report mode: header, rows of texts, the selected rows
#include <algorithm>
#include <vector>

#include "../core.h"
#include "listselection.h"
#include "winlite/controls.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

// Keeps a report list's columns, row texts and selection in memory and paints them, with a header
// above equally tall rows. ListViewProc sends control messages to ListMessage, which edits the
// state, and repaints after them; mouse presses go through RowAt to the selection and then to the
// parent as WM_NOTIFY. Painting, hit testing and item rectangles share one geometry: a 2 pixel
// border, the header, then the rows. Every row holds exactly one text per column, and each row
// inserted or deleted is also reported to the selection, whose flags run parallel to the rows.
struct ListState : WindowState {
  std::vector<LVCOLUMN> columns;
  std::vector<std::vector<std::string>> rows;  // one text per column
  core::ListSelection selection;
};

int LineHeight(HWND hwnd) { return core::LineHeight(hwnd) + 3; }
int HeaderHeight(HWND hwnd) { return LineHeight(hwnd) + 3; }

// Gives -1 for the header, for places left of the client area and for places below the last row; a
// place to the right of the columns still counts as its row. The check against the header must
// come first, since integer division rounds toward zero and would turn a place just above the
// first row into row 0. With lines of 16 pixels the header takes 19, rows start at 21, and y = 37
// gives (37 - 21) / 16 = 1.
int RowAt(HWND hwnd, const ListState& state, POINT p) {
  if (p.y < 2 + HeaderHeight(hwnd) || p.x < 0) return -1;
  const int row = (p.y - 2 - HeaderHeight(hwnd)) / LineHeight(hwnd);
  return row < int(state.rows.size()) ? row : -1;
}

UINT Align(int fmt) { return fmt == LVCFMT_RIGHT ? DT_RIGHT : fmt == LVCFMT_CENTER ? DT_CENTER : DT_LEFT; }

void Paint(HWND hwnd, const ListState& state) {
  HDC dc = BeginPaint(hwnd);
  const RECT box = GetClientRect(hwnd);
  FillRect(dc, box, GetSysColor(COLOR_WINDOW));
  const int header = HeaderHeight(hwnd);
  const int line = LineHeight(hwnd);
  int x = 2;
  for (const LVCOLUMN& column : state.columns) {
    const RECT cell{x, 2, x + column.cx, 2 + header};
    FillRect(dc, cell, GetSysColor(COLOR_BTNFACE));
    DrawEdge(dc, cell, EDGE_RAISED);
    DrawText(dc, column.text, {cell.left + 6, cell.top, cell.right - 6, cell.bottom},
             Align(column.fmt) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    x += column.cx;
  }
  // By now x is the right edge of the last column, so the highlight of a selected row ends with
  // the columns rather than at the window's edge.
  for (std::size_t r = 0; r < state.rows.size(); ++r) {
    const int top = 2 + header + int(r) * line;
    const bool selected = state.selection.IsSelected(int(r));
    if (selected) FillRect(dc, {2, top, std::max(x, 2), top + line}, GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int left = 2;
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
      // Indexing by column is valid only because inserting and deleting columns also changes every
      // row.
      DrawText(dc, state.rows[r][c], {left + 6, top, left + state.columns[c].cx - 6, top + line},
               Align(state.columns[c].fmt) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      left += state.columns[c].cx;
    }
  }
  // Drawn last, so that the edge covers cells that reach into the border.
  DrawEdge(dc, box, EDGE_SUNKEN);
  EndPaint(hwnd);
}

// The structure lives on the stack, so the parent may use the pointer only during the call. The
// row is -1 when the press hit none, and the place is in the list's client coordinates.
void Notify(HWND hwnd, int code, int row, POINT at) {
  NMITEMACTIVATE nm;
  nm.hdr = {hwnd, std::uintptr_t(GetDlgCtrlID(hwnd)), code};
  nm.iItem = row;
  nm.ptAction = at;
  SendMessage(GetParent(hwnd), WM_NOTIFY, WPARAM(GetDlgCtrlID(hwnd)), LPARAM(&nm));
}

LRESULT ListMessage(HWND hwnd, ListState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  const std::size_t index = std::size_t(wParam);
  switch (message) {
    case LVM_GETITEMCOUNT:
      return LRESULT(state.rows.size());
    case LVM_GETCOLUMNCOUNT:
      return LRESULT(state.columns.size());
    case LVM_INSERTCOLUMN: {
      // An index past the end appends: 9 with three columns becomes 3, and the index really used
      // is returned.
      const std::size_t at = std::min(index, state.columns.size());
      state.columns.insert(state.columns.begin() + std::ptrdiff_t(at), *reinterpret_cast<const LVCOLUMN*>(lParam));
      // Existing rows get an empty text at the same place, so their later texts stay under their
      // own columns.
      for (auto& row : state.rows) row.insert(row.begin() + std::ptrdiff_t(at), std::string());
      return LRESULT(at);
    }
    case LVM_DELETECOLUMN:
      if (index >= state.columns.size()) return 0;
      state.columns.erase(state.columns.begin() + std::ptrdiff_t(index));
      for (auto& row : state.rows) row.erase(row.begin() + std::ptrdiff_t(index));
      return 1;
    case LVM_GETCOLUMN:
      if (index >= state.columns.size()) return 0;
      *reinterpret_cast<LVCOLUMN*>(lParam) = state.columns[index];
      return 1;
    case LVM_INSERTITEM: {
      const auto* item = reinterpret_cast<const LVITEM*>(lParam);
      // A negative index inserts at the front and one past the end appends, so the insertion
      // cannot fail on its position.
      const std::size_t at = std::min(std::size_t(std::max(item->iItem, 0)), state.rows.size());
      state.rows.insert(state.rows.begin() + std::ptrdiff_t(at), std::vector<std::string>(state.columns.size()));
      // Without columns the row has no text to fill, and the item's text is dropped.
      if (!state.columns.empty()) state.rows[at][0] = item->text;
      // Flags and mark must shift along with the rows, or the selection would move to a
      // neighbouring row.
      state.selection.Inserted(int(at));
      return LRESULT(at);
    }
    case LVM_DELETEITEM:
      if (index >= state.rows.size()) return 0;
      state.rows.erase(state.rows.begin() + std::ptrdiff_t(index));
      state.selection.Deleted(int(index));
      return 1;
    case LVM_DELETEALLITEMS:
      state.rows.clear();
      state.selection.Clear();
      return 1;
    case LVM_SETITEMTEXT:
    case LVM_GETITEMTEXT: {
      auto* item = reinterpret_cast<LVITEM*>(lParam);
      // The sign is tested before the cast, as a negative column would become a huge unsigned
      // number.
      if (index >= state.rows.size() || item->iSubItem < 0 || std::size_t(item->iSubItem) >= state.columns.size())
        return 0;
      std::string& text = state.rows[index][std::size_t(item->iSubItem)];
      if (message == LVM_SETITEMTEXT) text = item->text;
      else item->text = text;
      return 1;
    }
    case LVM_HITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
      info->iItem = RowAt(hwnd, state, info->pt);
      return info->iItem;
    }
    case LVM_GETITEMRECT: {
      if (index >= state.rows.size()) return 0;
      const int top = 2 + HeaderHeight(hwnd) + int(index) * LineHeight(hwnd);
      *reinterpret_cast<RECT*>(lParam) = {2, top, GetClientRect(hwnd).right - 2, top + LineHeight(hwnd)};
      return 1;
    }
    case LVM_GETSELECTIONMARK:
      return state.selection.Mark();
    case LVM_SETSELECTIONMARK:
      // A mark outside the rows becomes -1, which clears the selection; a valid one also selects
      // its row alone.
      state.selection.SelectOnly(lParam >= 0 && std::size_t(lParam) < state.rows.size() ? int(lParam) : -1);
      return 1;
  }
  // What is left goes to the selection; the result stays 0 for a message it does not handle.
  LRESULT result = 0;
  state.selection.Handle(message, wParam, lParam, GetStyle(hwnd) & LVS_SINGLESEL, result);
  return result;
}

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ListState* state = StateOf<ListState>(hwnd);
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new ListState);
    return 0;
  }
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  // Messages in this range end here and do not reach DefWindowProc. The repaint follows queries as
  // well as changes.
  if (message >= LVM_FIRST && message < LVM_FIRST + 0x100) {
    const LRESULT result = ListMessage(hwnd, *state, message, wParam, lParam);
    InvalidateRect(hwnd);
    return result;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      SetFocus(hwnd);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const int row = RowAt(hwnd, *state, at);
      // The selection changes before the parent is notified, so a handler that asks for the
      // selected rows gets the state after the press.
      state->selection.Press(row, wParam, GetStyle(hwnd) & LVS_SINGLESEL, message == WM_RBUTTONDOWN);
      InvalidateRect(hwnd);
      Notify(hwnd, message == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK, row, at);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      // The second press of a double click chooses as a click does, then tells the parent.
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const int row = RowAt(hwnd, *state, at);
      state->selection.Press(row, wParam, GetStyle(hwnd) & LVS_SINGLESEL, false);
      InvalidateRect(hwnd);
      Notify(hwnd, NM_DBLCLK, row, at);
      return 0;
    }
    case WM_PAINT:
      Paint(hwnd, *state);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace core {

void RegisterListView() { RegisterClass({WC_LISTVIEW, ListViewProc, GetSysColor(COLOR_WINDOW)}); }

}  // namespace core

}  // namespace winlite
