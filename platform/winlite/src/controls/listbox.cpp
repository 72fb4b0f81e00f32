// listbox.cpp - the list box control; rows are kept so that adding at either end costs the same
// however many there are
#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <string>

#include "../core.h"
#include "winlite/gdi.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct ListBoxRow {
  std::string text;
  LPARAM data = 0;
  bool selected = false;
};

struct ListBoxState : WindowState {
  std::deque<ListBoxRow> rows;
  int top = 0;        // first row shown
  int extent = 0;     // the horizontal extent, kept for the caller
  int rowHeight = 0;  // 0: the font's line height
};

bool ManyRows(HWND hwnd) { return (GetStyle(hwnd) & LBS_MULTIPLESEL) != 0; }
bool NoRows(HWND hwnd) { return (GetStyle(hwnd) & LBS_NOSEL) != 0; }
bool ValidRow(const ListBoxState& state, WPARAM row) { return row < state.rows.size(); }

int RowHeight(HWND hwnd, const ListBoxState& state) {
  if (state.rowHeight > 0) return state.rowHeight;
  return core::LineHeight(hwnd) + 1;
}

void PaintRows(HWND hwnd, const ListBoxState& state) {
  HDC dc = BeginPaint(hwnd);
  const RECT client = GetClientRect(hwnd);
  FillRect(dc, client, GetSysColor(COLOR_WINDOW));
  const int height = RowHeight(hwnd, state);
  for (std::size_t i = std::size_t(state.top); i < state.rows.size(); ++i) {
    const int y = 2 + (int(i) - state.top) * height;
    if (y >= client.bottom) break;
    const RECT box{2, y, client.right - 2, y + height};
    const ListBoxRow& row = state.rows[i];
    if (GetStyle(hwnd) & LBS_OWNERDRAWFIXED) {
      DRAWITEMSTRUCT item;
      item.CtlID = UINT(GetDlgCtrlID(hwnd));
      item.itemID = UINT(i);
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
    DrawText(dc, row.text, {box.left + 2, box.top, box.right, box.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  DrawEdge(dc, client, EDGE_SUNKEN);
  EndPaint(hwnd);
}

void Notify(HWND hwnd, int code) {
  if (GetStyle(hwnd) & LBS_NOTIFY) SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), LPARAM(hwnd));
}

// The row at y of the client area, -1 below the last one or above the first.
int RowAt(HWND hwnd, const ListBoxState& state, int y) {
  const int row = state.top + (y - 2) / RowHeight(hwnd, state);
  return y < 2 || row >= int(state.rows.size()) ? -1 : row;
}

void ClickRow(HWND hwnd, ListBoxState& state, int y) {
  const int row = RowAt(hwnd, state, y);
  if (NoRows(hwnd) || row < 0) return;
  if (ManyRows(hwnd)) {
    state.rows[std::size_t(row)].selected = !state.rows[std::size_t(row)].selected;
  } else {
    for (std::size_t i = 0; i < state.rows.size(); ++i) state.rows[i].selected = int(i) == row;
  }
  InvalidateRect(hwnd);
  Notify(hwnd, LBN_SELCHANGE);
}

bool SortsBefore(const std::string& left, const std::string& right) {
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) < std::tolower(static_cast<unsigned char>(b));
  });
}

// Where LB_ADDSTRING puts a row: the end, or in a sorted box after every row not sorting after it.
int AddPosition(HWND hwnd, const ListBoxState& state, const char* text) {
  if (!(GetStyle(hwnd) & LBS_SORT)) return -1;
  const std::string added = text ? text : "";
  const auto after = std::upper_bound(state.rows.begin(), state.rows.end(), added,
                                      [](const std::string& value, const ListBoxRow& row) { return SortsBefore(value, row.text); });
  return int(after - state.rows.begin());
}

LRESULT InsertRow(ListBoxState& state, int index, const char* text) {
  if (index == -1) index = int(state.rows.size());
  if (index < 0 || std::size_t(index) > state.rows.size()) return LB_ERR;
  ListBoxRow row{text ? text : "", 0, false};
  if (std::size_t(index) == state.rows.size()) {
    state.rows.push_back(std::move(row));
  } else if (index == 0) {
    state.rows.push_front(std::move(row));
  } else {
    state.rows.insert(state.rows.begin() + index, std::move(row));
  }
  return index;
}

LRESULT DeleteRow(ListBoxState& state, WPARAM index) {
  if (!ValidRow(state, index)) return LB_ERR;
  if (index + 1 == state.rows.size()) {
    state.rows.pop_back();
  } else if (index == 0) {
    state.rows.pop_front();
  } else {
    state.rows.erase(state.rows.begin() + std::ptrdiff_t(index));
  }
  if (state.top >= int(state.rows.size())) state.top = state.rows.empty() ? 0 : int(state.rows.size()) - 1;
  return LRESULT(state.rows.size());
}

LRESULT SelectionMessage(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_SETSEL:
      if (!ManyRows(hwnd)) return LB_ERR;
      if (int(lParam) == -1) {
        for (ListBoxRow& row : state.rows) row.selected = wParam != 0;
        return 0;
      }
      if (!ValidRow(state, WPARAM(lParam))) return LB_ERR;
      state.rows[std::size_t(lParam)].selected = wParam != 0;
      return 0;
    case LB_SETCURSEL:
      if (ManyRows(hwnd) || NoRows(hwnd)) return LB_ERR;
      for (std::size_t i = 0; i < state.rows.size(); ++i) state.rows[i].selected = i == wParam;
      return ValidRow(state, wParam) ? LRESULT(wParam) : LB_ERR;
    case LB_GETSEL:
      return ValidRow(state, wParam) ? (state.rows[wParam].selected ? 1 : 0) : LB_ERR;
    case LB_GETCURSEL:
      for (std::size_t i = 0; i < state.rows.size(); ++i)
        if (state.rows[i].selected) return LRESULT(i);
      return LB_ERR;
    case LB_GETSELCOUNT: {
      LRESULT count = 0;
      for (const ListBoxRow& row : state.rows) count += row.selected ? 1 : 0;
      return count;
    }
    case LB_GETSELITEMS: {
      int* rows = reinterpret_cast<int*>(lParam);
      LRESULT written = 0;
      for (std::size_t i = 0; i < state.rows.size() && WPARAM(written) < wParam; ++i)
        if (state.rows[i].selected) rows[written++] = int(i);
      return written;
    }
    default:
      return LB_ERR;
  }
}

LRESULT RowMessage(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_ADDSTRING:
      return InsertRow(state, AddPosition(hwnd, state, reinterpret_cast<const char*>(lParam)),
                       reinterpret_cast<const char*>(lParam));
    case LB_INSERTSTRING:
      return InsertRow(state, int(wParam), reinterpret_cast<const char*>(lParam));
    case LB_DELETESTRING:
      return DeleteRow(state, wParam);
    case LB_RESETCONTENT:
      state.rows.clear();
      state.top = 0;
      return 0;
    case LB_GETTEXTLEN:
      return ValidRow(state, wParam) ? LRESULT(state.rows[wParam].text.size()) : LB_ERR;
    case LB_GETTEXT: {
      if (!ValidRow(state, wParam) || lParam == 0) return LB_ERR;
      const std::string& text = state.rows[wParam].text;
      std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
      return LRESULT(text.size());
    }
    case LB_GETCOUNT:
      return LRESULT(state.rows.size());
    case LB_GETTOPINDEX:
      return state.top;
    case LB_SETTOPINDEX:
      if (!ValidRow(state, wParam)) return LB_ERR;
      state.top = int(wParam);
      return 0;
    case LB_GETHORIZONTALEXTENT:
      return state.extent;
    case LB_SETHORIZONTALEXTENT:
      state.extent = int(wParam);
      return 0;
    case LB_GETITEMDATA:
      return ValidRow(state, wParam) ? state.rows[wParam].data : LB_ERR;
    case LB_SETITEMDATA:
      if (!ValidRow(state, wParam)) return LB_ERR;
      state.rows[wParam].data = lParam;
      return 0;
    case LB_SETITEMHEIGHT:
      if (lParam <= 0) return LB_ERR;
      state.rowHeight = int(lParam);
      return 0;
    case LB_GETITEMHEIGHT:
      return RowHeight(hwnd, state);
    default:
      return SelectionMessage(hwnd, state, message, wParam, lParam);
  }
}

bool ChangesRows(UINT message) {
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case LB_SETSEL:
    case LB_SETCURSEL:
    case LB_SETTOPINDEX:
    case LB_SETHORIZONTALEXTENT:
    case LB_SETITEMDATA:
    case LB_SETITEMHEIGHT:
      return true;
    default:
      return false;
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
    const LRESULT result = RowMessage(hwnd, *state, message, wParam, lParam);
    // Only a change repaints: rows drawn by the parent read their texts while the list paints.
    if (ChangesRows(message)) InvalidateRect(hwnd);
    return result;
  }
  switch (message) {
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      ClickRow(hwnd, *state, GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
      ClickRow(hwnd, *state, GET_Y_LPARAM(lParam));
      if (RowAt(hwnd, *state, GET_Y_LPARAM(lParam)) >= 0) Notify(hwnd, LBN_DBLCLK);
      return 0;
    case WM_PAINT:
      PaintRows(hwnd, *state);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

std::string GetListBoxText(HWND box, int row) {
  const LRESULT length = SendMessage(box, LB_GETTEXTLEN, WPARAM(row), 0);
  if (length < 0) return {};
  std::string text(std::size_t(length) + 1, '\0');
  SendMessage(box, LB_GETTEXT, WPARAM(row), LPARAM(text.data()));
  text.pop_back();
  return text;
}

namespace core {

void RegisterListBox() { RegisterClass({WC_LISTBOX, ListBoxProc, GetSysColor(COLOR_WINDOW)}); }

}  // namespace core

}  // namespace winlite
