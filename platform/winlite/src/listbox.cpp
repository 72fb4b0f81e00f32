// listbox.cpp - the list box control
#include "winlite/listbox.h"

#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <string>
#include <vector>

namespace winlite {

namespace {

struct ListBoxRow {
  std::string text;
  LPARAM data = 0;
  bool selected = false;
};

struct ListBoxState : WindowState {
  std::vector<ListBoxRow> rows;
  int top = 0;  // first row shown
  int rowHeight = 16;
};

bool MultipleSelection(HWND hwnd) {
  return (GetStyle(hwnd) & LBS_MULTIPLESEL) != 0;
}

bool ValidListBoxRow(const ListBoxState& state, WPARAM row) {
  return row < state.rows.size();
}

void PaintListBox(HWND hwnd, const ListBoxState& state) {
  HDC dc = BeginPaint(hwnd);
  const RECT client = GetClientRect(hwnd);
  FillRect(dc, client, GetSysColor(COLOR_WINDOW));
  for (std::size_t i = static_cast<std::size_t>(state.top); i < state.rows.size(); ++i) {
    const int y = 2 + (static_cast<int>(i) - state.top) * state.rowHeight;
    if (y >= client.bottom) break;
    const RECT box{2, y, client.right - 2, y + state.rowHeight};
    const ListBoxRow& row = state.rows[i];
    if (GetStyle(hwnd) & LBS_OWNERDRAWFIXED) {
      DRAWITEMSTRUCT item;
      item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
      item.itemID = static_cast<UINT>(i);
      item.itemState = (row.selected ? ODS_SELECTED : 0) | (GetFocus() == hwnd && row.selected ? ODS_FOCUS : 0);
      item.hwndItem = hwnd;
      item.hDC = dc;
      item.rcItem = box;
      item.itemData = row.data;
      SendMessage(GetParent(hwnd), WM_DRAWITEM, item.CtlID, LPARAM(&item));
      continue;
    }
    if (row.selected) FillRect(dc, box, GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(GetSysColor(row.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawText(dc, row.text, {box.left + 2, box.top, box.right, box.bottom},
             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  DrawEdge(dc, client, EDGE_SUNKEN);
  EndPaint(hwnd);
}

void ClickListBoxRow(HWND hwnd, ListBoxState& state, int y) {
  const int row = state.top + (y - 2) / state.rowHeight;
  if (y < 2 || row >= static_cast<int>(state.rows.size())) return;
  if (MultipleSelection(hwnd)) {
    state.rows[static_cast<std::size_t>(row)].selected = !state.rows[static_cast<std::size_t>(row)].selected;
  } else {
    for (std::size_t i = 0; i < state.rows.size(); ++i) state.rows[i].selected = static_cast<int>(i) == row;
  }
  InvalidateRect(hwnd);
  if (GetStyle(hwnd) & LBS_NOTIFY)
    SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), LBN_SELCHANGE), LPARAM(hwnd));
}

LRESULT ListBoxMessage(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT error = static_cast<LRESULT>(-1);
  switch (message) {
    case LB_ADDSTRING:
      state.rows.push_back({lParam ? reinterpret_cast<const char*>(lParam) : "", 0, false});
      return static_cast<LRESULT>(state.rows.size() - 1);
    case LB_RESETCONTENT:
      state.rows.clear();
      state.top = 0;
      return 0;
    case LB_SETSEL:
      if (!MultipleSelection(hwnd)) return error;
      if (static_cast<int>(lParam) == -1) {
        for (ListBoxRow& row : state.rows) row.selected = wParam != 0;
        return 0;
      }
      if (!ValidListBoxRow(state, static_cast<WPARAM>(lParam))) return error;
      state.rows[static_cast<std::size_t>(lParam)].selected = wParam != 0;
      return 0;
    case LB_SETCURSEL:
      if (MultipleSelection(hwnd)) return error;
      for (std::size_t i = 0; i < state.rows.size(); ++i) state.rows[i].selected = i == wParam;
      return ValidListBoxRow(state, wParam) ? static_cast<LRESULT>(wParam) : error;
    case LB_GETCURSEL:
      for (std::size_t i = 0; i < state.rows.size(); ++i)
        if (state.rows[i].selected) return static_cast<LRESULT>(i);
      return error;
    case LB_GETSEL:
      return ValidListBoxRow(state, wParam) ? (state.rows[wParam].selected ? 1 : 0) : error;
    case LB_GETTEXT:
      if (!ValidListBoxRow(state, wParam) || !lParam) return error;
      *reinterpret_cast<std::string*>(lParam) = state.rows[wParam].text;
      return static_cast<LRESULT>(state.rows[wParam].text.size());
    case LB_GETCOUNT:
      return static_cast<LRESULT>(state.rows.size());
    case LB_GETSELCOUNT: {
      LRESULT count = 0;
      for (const ListBoxRow& row : state.rows) count += row.selected ? 1 : 0;
      return count;
    }
    case LB_GETSELITEMS: {
      int* rows = reinterpret_cast<int*>(lParam);
      LRESULT written = 0;
      for (std::size_t i = 0; i < state.rows.size() && static_cast<WPARAM>(written) < wParam; ++i)
        if (state.rows[i].selected) rows[written++] = static_cast<int>(i);
      return written;
    }
    case LB_GETITEMDATA:
      return ValidListBoxRow(state, wParam) ? state.rows[wParam].data : error;
    case LB_SETITEMDATA:
      if (!ValidListBoxRow(state, wParam)) return error;
      state.rows[wParam].data = lParam;
      return 0;
    case LB_SETITEMHEIGHT:
      if (lParam <= 0) return error;
      state.rowHeight = static_cast<int>(lParam);
      return 0;
    case LB_GETITEMHEIGHT:
      return state.rowHeight;
    default:
      return error;
  }
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new ListBoxState);
    return 0;
  }
  ListBoxState* state = StateOf<ListBoxState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  if (message >= LB_ADDSTRING && message <= LB_GETITEMHEIGHT) {
    const LRESULT result = ListBoxMessage(hwnd, *state, message, wParam, lParam);
    InvalidateRect(hwnd);
    return result;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      ClickListBoxRow(hwnd, *state, GET_Y_LPARAM(lParam));
      return 0;
    case WM_PAINT:
      PaintListBox(hwnd, *state);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterListBox() {
  RegisterClass({WC_LISTBOX, ListBoxProc, GetSysColor(COLOR_WINDOW)});
}

}  // namespace winlite
