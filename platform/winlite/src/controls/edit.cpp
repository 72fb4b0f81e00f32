// edit.cpp - the single-line edit control: read-only, numbers only, a length limit, a selection
// that typing replaces
#include <algorithm>

#include "../core.h"
#include "display/font.h"
#include "winlite/controls.h"
#include "winlite/editfocus.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct EditState : WindowState {
  std::size_t limit = 30000;
  // The selected bytes [selStart, selEnd); typing replaces them. Empty: the caret at the end.
  std::size_t selStart = 0;
  std::size_t selEnd = 0;
};

// The text without its selection, which the selection state forgets; at: where typing goes in
// (the selection's place, else the end).
std::string WithoutSelection(HWND hwnd, std::string text, std::size_t& at) {
  EditState* state = StateOf<EditState>(hwnd);
  const std::size_t end = std::min(state->selEnd, text.size());
  const std::size_t start = std::min(state->selStart, end);
  state->selStart = state->selEnd = 0;
  at = start < end ? start : text.size();
  return text.erase(start, end - start);
}

void Changed(HWND hwnd, const std::string& text) {
  SetWindowText(hwnd, text);
  SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), EN_CHANGE), LPARAM(hwnd));
}

// Drops the last UTF-8 character.
std::string WithoutLast(std::string text) {
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
  return text;
}

void Type(HWND hwnd, char32_t c) {
  const DWORD style = GetStyle(hwnd);
  if (style & ES_READONLY) return;
  const std::string whole = GetWindowText(hwnd);
  std::size_t at = 0;
  std::string text = WithoutSelection(hwnd, whole, at);
  if (c == '\b') {
    if (text != whole)
      Changed(hwnd, text);
    else if (!text.empty())
      Changed(hwnd, WithoutLast(text));
    return;
  }
  if (c < 0x20 || text.size() >= StateOf<EditState>(hwnd)->limit || ((style & ES_NUMBER) && (c < '0' || c > '9'))) {
    MessageBeep();
    return;
  }
  Changed(hwnd, text.insert(at, display::EncodeUtf8(c)));
}

// The selected bytes in the highlight colours over the text drawn in the line.
void PaintSelection(HWND hwnd, HDC dc, const std::string& text, const RECT& line) {
  const EditState* state = StateOf<EditState>(hwnd);
  const std::size_t end = std::min(state->selEnd, text.size()), start = std::min(state->selStart, end);
  if (start == end) return;
  const int left = line.left + GetTextExtent(dc->Font(), text.substr(0, start)).x;
  const int right = line.left + GetTextExtent(dc->Font(), text.substr(0, end)).x;
  FillRect(dc, {left, line.top, std::min(right, int(line.right)), line.bottom}, GetSysColor(COLOR_HIGHLIGHT));
  dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
  DrawText(dc, text.substr(start, end - start), {left, line.top, line.right, line.bottom},
           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
}

// Where the text's line begins inside the client area.
constexpr int kTextLeft = 3;
constexpr int kTextTop = 2;

// CTRL+A's character selects the whole text, which typing then replaces.
constexpr WPARAM kSelectAll = 1;

void SelectAll(HWND hwnd) {
  EditState* state = StateOf<EditState>(hwnd);
  state->selStart = 0;
  state->selEnd = GetWindowText(hwnd).size();
  InvalidateRect(hwnd);
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetWindowState(hwnd, new EditState);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    case WM_CHAR:
      if (wParam == kSelectAll)
        SelectAll(hwnd);
      else
        Type(hwnd, char32_t(wParam));
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_BACK) Type(hwnd, '\b');
      return 0;
    case EM_LIMITTEXT:
      StateOf<EditState>(hwnd)->limit = wParam == 0 ? 30000 : wParam;
      return 0;
    case EM_SETSEL: {
      EditState* state = StateOf<EditState>(hwnd);
      const std::size_t length = GetWindowText(hwnd).size();
      const auto at = [length](LPARAM position) { return position < 0 ? length : std::min(std::size_t(position), length); };
      state->selStart = wParam == WPARAM(-1) ? 0 : at(LPARAM(wParam));
      state->selEnd = wParam == WPARAM(-1) ? 0 : at(lParam);
      if (state->selStart > state->selEnd) std::swap(state->selStart, state->selEnd);
      return 0;
    }
    case EM_GETSEL: {
      const EditState* state = StateOf<EditState>(hwnd);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(state->selStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(state->selEnd);
      return LRESULT(MAKEWPARAM(int(state->selStart), int(state->selEnd)));
    }
    case EM_SCROLLCARET:
      return 0;
    case EM_POSFROMCHAR: {
      const std::string text = GetWindowText(hwnd);
      const std::size_t before = std::min(std::size_t(wParam), text.size());
      const int x = kTextLeft + GetTextExtent(GetWindowFont(hwnd), text.substr(0, before)).x;
      return LRESULT(MAKELPARAM(x, kTextTop));
    }
    case EM_SETREADONLY:
      SetStyle(hwnd, wParam ? GetStyle(hwnd) | ES_READONLY : GetStyle(hwnd) & ~ES_READONLY);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd);
      if (message == WM_KILLFOCUS && (GetStyle(hwnd) & ES_NOTIFYKILLFOCUS))
        SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), EN_KILLFOCUS), LPARAM(hwnd));
      return 0;
    case WM_PAINT: {
      HDC dc = BeginPaint(hwnd);
      const RECT box = GetClientRect(hwnd);
      const bool readOnly = (GetStyle(hwnd) & ES_READONLY) || !IsWindowEnabled(hwnd);
      FillRect(dc, box, GetSysColor(readOnly ? COLOR_BTNFACE : COLOR_WINDOW));
      DrawEdge(dc, box, EDGE_SUNKEN);
      const std::string text = GetWindowText(hwnd);
      const RECT line{box.left + kTextLeft, box.top + kTextTop, box.right - 2, box.bottom - 2};
      DrawText(dc, text, line, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      PaintSelection(hwnd, dc, text, line);
      if (GetFocus() == hwnd && !readOnly) {
        const int x = box.left + kTextLeft + GetTextExtent(dc->Font(), text).x;
        DrawLine(dc, {x, box.top + 3}, {x, box.bottom - 4}, GetSysColor(COLOR_WINDOWTEXT));
      }
      EndPaint(hwnd);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace core {

void RegisterEdit() { RegisterClass({WC_EDIT, EditProc, GetSysColor(COLOR_WINDOW)}); }

}  // namespace core

}  // namespace winlite
