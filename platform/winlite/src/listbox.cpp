// listbox.cpp - the list box control; lines are kept so that adding at either end costs the same
// however many there are
#include <cstring>
#include <deque>
#include <string>

#include "core.h"
#include "display/font.h"
#include "winlite/gdi.h"
#include "winlite/listbox.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct ListBoxState : WindowState {
  std::deque<std::string> lines;
  int selected = -1;
  int top = 0;
  int extent = 0;
};

int BoxLineHeight(HWND hwnd) {
  const display::Font* font = GetWindowFont(hwnd);
  return (font ? font->Height() : 13) + 1;
}

void PaintLines(HWND hwnd, const ListBoxState& state) {
  HDC dc = BeginPaint(hwnd);
  const RECT box = GetClientRect(hwnd);
  FillRect(dc, box, GetSysColor(COLOR_WINDOW));
  const int line = BoxLineHeight(hwnd);
  for (std::size_t index = std::size_t(state.top); index < state.lines.size(); ++index) {
    const int y = 2 + int(index - std::size_t(state.top)) * line;
    if (y >= box.bottom) break;
    const bool selected = int(index) == state.selected;
    if (selected) FillRect(dc, {2, y, box.right - 2, y + line}, GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawText(dc, state.lines[index], {4, y, box.right - 2, y + line}, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  DrawEdge(dc, box, EDGE_SUNKEN);
  EndPaint(hwnd);
}

bool Valid(const ListBoxState& state, WPARAM index) { return index < state.lines.size(); }

LRESULT LineMessage(HWND hwnd, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto text = [lParam] { return std::string(lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""); };
  switch (message) {
    case LB_ADDSTRING:
      state.lines.push_back(text());
      return LRESULT(state.lines.size() - 1);
    case LB_INSERTSTRING: {
      const int index = int(wParam);
      if (index == -1 || std::size_t(index) == state.lines.size()) return LineMessage(hwnd, state, LB_ADDSTRING, 0, lParam);
      if (index < 0 || std::size_t(index) > state.lines.size()) return LB_ERR;
      if (index == 0) {
        state.lines.push_front(text());
      } else {
        state.lines.insert(state.lines.begin() + index, text());
      }
      if (state.selected >= index) ++state.selected;
      return index;
    }
    case LB_DELETESTRING: {
      if (!Valid(state, wParam)) return LB_ERR;
      const int index = int(wParam);
      if (std::size_t(index) + 1 == state.lines.size()) {
        state.lines.pop_back();
      } else if (index == 0) {
        state.lines.pop_front();
      } else {
        state.lines.erase(state.lines.begin() + index);
      }
      if (state.selected == index) state.selected = -1;
      else if (state.selected > index) --state.selected;
      if (state.top >= int(state.lines.size())) state.top = state.lines.empty() ? 0 : int(state.lines.size()) - 1;
      return LRESULT(state.lines.size());
    }
    case LB_RESETCONTENT:
      state.lines.clear();
      state.selected = -1;
      state.top = 0;
      return 0;
    case LB_SETCURSEL:
      if (GetStyle(hwnd) & LBS_NOSEL) return LB_ERR;
      state.selected = Valid(state, wParam) ? int(wParam) : -1;
      return state.selected == -1 && int(wParam) != -1 ? LB_ERR : state.selected;
    case LB_SETTOPINDEX:
      if (!Valid(state, wParam)) return LB_ERR;
      state.top = int(wParam);
      return 0;
    case LB_SETHORIZONTALEXTENT:
      state.extent = int(wParam);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new ListBoxState);
    return 0;
  }
  ListBoxState* state = StateOf<ListBoxState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case LB_GETCOUNT:
      return LRESULT(state->lines.size());
    case LB_GETCURSEL:
      return state->selected;
    case LB_GETTOPINDEX:
      return state->top;
    case LB_GETHORIZONTALEXTENT:
      return state->extent;
    case LB_GETTEXTLEN:
      return Valid(*state, wParam) ? LRESULT(state->lines[wParam].size()) : LB_ERR;
    case LB_GETTEXT: {
      if (!Valid(*state, wParam) || lParam == 0) return LB_ERR;
      const std::string& line = state->lines[wParam];
      std::memcpy(reinterpret_cast<char*>(lParam), line.c_str(), line.size() + 1);
      return LRESULT(line.size());
    }
    case WM_LBUTTONDOWN: {
      if (GetStyle(hwnd) & LBS_NOSEL) return 0;
      const int y = GET_Y_LPARAM(lParam);
      const int index = state->top + (y - 2) / BoxLineHeight(hwnd);
      if (y >= 2 && index < int(state->lines.size())) state->selected = index;
      InvalidateRect(hwnd);
      return 0;
    }
    case WM_PAINT:
      PaintLines(hwnd, *state);
      return 0;
    default: {
      const LRESULT result = LineMessage(hwnd, *state, message, wParam, lParam);
      if (message >= LB_ADDSTRING && message <= LB_SETTOPINDEX) InvalidateRect(hwnd);
      return result;
    }
  }
}

}  // namespace

namespace core {

void RegisterListBox() { RegisterClass({WC_LISTBOX, ListBoxProc, GetSysColor(COLOR_WINDOW)}); }

}  // namespace core

}  // namespace winlite
