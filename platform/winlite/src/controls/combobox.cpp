// combobox.cpp - the combo box: a drop-down list, or with CBS_DROPDOWN an edit field over one;
// its list drops down as a popup menu of the texts
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "../core.h"
#include "editline.h"
#include "winlite/accelerator.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/gdi.h"
#include "winlite/menu.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

void TellParent(HWND hwnd, int code) {
  SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), LPARAM(hwnd));
}

// The button that drops the list: square, at the right of the box.
RECT ButtonBox(HWND hwnd) {
  const RECT box = GetClientRect(hwnd);
  return {box.right - box.Height(), box.top + 2, box.right - 2, box.bottom - 2};
}

// The texts and the choice; the edit field of a CBS_DROPDOWN box is the line left of the button.
struct ComboState : core::EditLine {
  std::vector<std::string> texts;
  std::vector<LPARAM> data;
  int selected = -1;

  RECT LineBox(HWND hwnd) const override {
    const RECT box = GetClientRect(hwnd);
    return {box.left + 3, box.top + 2, ButtonBox(hwnd).left - 2, box.bottom - 2};
  }
  // The combo's own styles are no edit styles.
  DWORD EditStyle(HWND) const override { return 0; }
  // Edited text is no longer a choice from the list.
  void Changed(HWND hwnd) override {
    selected = -1;
    TellParent(hwnd, CBN_EDITCHANGE);
  }
};

ComboState& Combo(HWND hwnd) { return *StateOf<ComboState>(hwnd); }

bool ValidIndex(const ComboState& state, WPARAM index) { return index < state.texts.size(); }

bool HasEditField(HWND hwnd) { return (GetStyle(hwnd) & CBS_DROPDOWNLIST) == CBS_DROPDOWN; }

// The selection, shown in the edit field of a box that has one, its text selected.
void Select(HWND hwnd, int index) {
  ComboState& state = Combo(hwnd);
  state.selected = index;
  if (index >= 0 && HasEditField(hwnd)) {
    SetWindowText(hwnd, state.texts[std::size_t(index)]);
    core::EditLineMessage(hwnd, EM_SETSEL, 0, -1);
  }
  InvalidateRect(hwnd);
}

// CB_SETEDITSEL's positions as the low and high words of lParam; -1 as either is as for EM_SETSEL.
void SetEditSelection(HWND hwnd, LPARAM positions) {
  const int first = static_cast<short>(LOWORD(positions)), end = static_cast<short>(HIWORD(positions));
  core::EditLineMessage(hwnd, EM_SETSEL, first < 0 ? WPARAM(-1) : WPARAM(first), end < 0 ? -1 : LPARAM(end));
}

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

LRESULT FindPrefix(const ComboState& state, WPARAM after, const char* prefix) {
  if (!prefix || state.texts.empty()) return CB_ERR;
  const std::size_t count = state.texts.size();
  const std::size_t start = after < count ? after + 1 : 0;
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t index = (start + step) % count;
    if (BeginsWith(state.texts[index], prefix)) return LRESULT(index);
  }
  return CB_ERR;
}

LRESULT Add(HWND hwnd, const char* text) {
  if (!text) return CB_ERR;
  ComboState& state = Combo(hwnd);
  auto at = state.texts.end();
  if (GetStyle(hwnd) & CBS_SORT) at = std::upper_bound(state.texts.begin(), state.texts.end(), std::string(text));
  const int index = int(at - state.texts.begin());
  state.texts.insert(at, text);
  state.data.insert(state.data.begin() + index, 0);
  if (state.selected >= index) ++state.selected;
  InvalidateRect(hwnd);
  return index;
}

void Notify(HWND hwnd) { TellParent(hwnd, CBN_SELCHANGE); }

// A box is as high as one line of its font; the height it was made or moved with is its list's,
// which drops down as a popup, so that a closed box covers nothing below it.
void KeepClosedHeight(HWND hwnd) {
  const int closed = core::LineHeight(hwnd) + 8;
  const RECT box = GetWindowRect(hwnd);
  if (box.Height() > closed) MoveWindow(hwnd, {box.left, box.top, box.right, box.top + closed});
}

// Drops the list down below the box; a choice selects the text and tells the parent.
void DropDown(HWND hwnd) {
  ComboState& state = Combo(hwnd);
  if (state.texts.empty()) return;
  const HMENU menu = CreatePopupMenu();
  for (std::size_t i = 0; i < state.texts.size(); ++i) AppendMenu(menu, MF_STRING, int(i) + 1, state.texts[i]);
  // As wide as the box at least, with the current choice highlighted.
  const POINT below = ClientToScreen(hwnd, {0, GetClientRect(hwnd).bottom});
  const int chosen =
      core::TrackMenu(menu, TPM_RETURNCMD, below, hwnd, GetWindowRect(hwnd).Width(), state.selected, false);
  DestroyMenu(menu);
  if (!IsWindow(hwnd) || chosen <= 0) return;
  Select(hwnd, chosen - 1);
  Notify(hwnd);
}

// The arrow keys move the selection by one, as a closed drop-down list does.
void Step(HWND hwnd, int by) {
  ComboState& state = Combo(hwnd);
  const int next = std::clamp(state.selected + by, 0, int(state.texts.size()) - 1);
  if (state.texts.empty() || next == state.selected) return;
  Select(hwnd, next);
  Notify(hwnd);
}

void Paint(HWND hwnd) {
  HDC dc = BeginPaint(hwnd);
  const RECT box = GetClientRect(hwnd);
  const bool enabled = IsWindowEnabled(hwnd);
  FillRect(dc, box, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  DrawEdge(dc, box, EDGE_SUNKEN);
  const RECT button = ButtonBox(hwnd);
  FillRect(dc, button, GetSysColor(COLOR_BTNFACE));
  DrawEdge(dc, button, EDGE_RAISED);
  const int cx = (button.left + button.right) / 2;
  const int cy = (button.top + button.bottom) / 2;
  for (int row = 0; row < 4; ++row)
    DrawLine(dc, {cx - 3 + row, cy - 2 + row}, {cx + 4 - row, cy - 2 + row}, GetSysColor(COLOR_WINDOWTEXT));
  const ComboState& state = Combo(hwnd);
  if (!enabled) dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  // An edit field shows its caret and selection; a list without one, its choice in a focus frame.
  if (HasEditField(hwnd)) {
    core::PaintEditLine(hwnd, dc);
  } else {
    if (state.selected >= 0)
      DrawText(dc, state.texts[std::size_t(state.selected)], {box.left + 3, box.top, button.left - 2, box.bottom},
               DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (GetFocus() == hwnd) DrawFocusRect(dc, {box.left + 2, box.top + 2, button.left - 1, box.bottom - 2});
  }
  EndPaint(hwnd);
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new ComboState);
    KeepClosedHeight(hwnd);
    return 0;
  }
  ComboState& state = Combo(hwnd);
  switch (message) {
    case CB_ADDSTRING:
      return Add(hwnd, reinterpret_cast<const char*>(lParam));
    case CB_DELETESTRING:
      if (!ValidIndex(state, wParam)) return CB_ERR;
      state.texts.erase(state.texts.begin() + std::ptrdiff_t(wParam));
      state.data.erase(state.data.begin() + std::ptrdiff_t(wParam));
      if (state.selected == int(wParam)) state.selected = -1;
      else if (state.selected > int(wParam)) --state.selected;
      InvalidateRect(hwnd);
      return LRESULT(state.texts.size());
    case CB_GETCOUNT:
      return LRESULT(state.texts.size());
    case CB_GETCURSEL:
      return state.selected;
    case CB_SETCURSEL:
      Select(hwnd, ValidIndex(state, wParam) ? int(wParam) : -1);
      return state.selected;
    case CB_FINDSTRING:
      return FindPrefix(state, wParam, reinterpret_cast<const char*>(lParam));
    case CB_GETITEMDATA:
      return ValidIndex(state, wParam) ? state.data[wParam] : CB_ERR;
    case CB_SETITEMDATA:
      if (!ValidIndex(state, wParam)) return CB_ERR;
      state.data[wParam] = lParam;
      return 0;
    case CB_GETLBTEXT:
      if (!ValidIndex(state, wParam) || !lParam) return CB_ERR;
      *reinterpret_cast<std::string*>(lParam) = state.texts[wParam];
      return LRESULT(state.texts[wParam].size());
    case CB_FINDSTRINGEXACT: {
      const auto found = std::find(state.texts.begin(), state.texts.end(), reinterpret_cast<const char*>(lParam));
      return found == state.texts.end() ? CB_ERR : LRESULT(found - state.texts.begin());
    }
    case CB_RESETCONTENT:
      state.texts.clear();
      state.data.clear();
      state.selected = -1;
      InvalidateRect(hwnd);
      return 0;
    case CB_GETEDITSEL:
      if (!HasEditField(hwnd)) return CB_ERR;
      return *core::EditLineMessage(hwnd, EM_GETSEL, wParam, lParam);
    case CB_SETEDITSEL:
      if (!HasEditField(hwnd)) return CB_ERR;
      SetEditSelection(hwnd, lParam);
      return TRUE;
    case WM_LBUTTONDOWN:
      // A click in the edit field places its caret; elsewhere it drops the list.
      if (HasEditField(hwnd) && GET_X_LPARAM(lParam) < ButtonBox(hwnd).left)
        return *core::EditLineMessage(hwnd, message, wParam, lParam);
      SetFocus(hwnd);
      DropDown(hwnd);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_F4) DropDown(hwnd);
      else if (wParam == VK_UP || wParam == VK_DOWN) Step(hwnd, wParam == VK_UP ? -1 : 1);
      else if (HasEditField(hwnd)) core::EditLineMessage(hwnd, message, wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+Down or Alt+Up drops the list, as F4 does.
      if (wParam == VK_UP || wParam == VK_DOWN) DropDown(hwnd);
      return 0;
    case WM_CHAR:
      if (HasEditField(hwnd)) core::EditLineMessage(hwnd, message, wParam, lParam);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(hwnd);
      if (HasEditField(hwnd)) TellParent(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_SETFOCUS:
    case WM_ENABLE:
      InvalidateRect(hwnd);
      return 0;
    case WM_SIZE:
      KeepClosedHeight(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    default:
      if (HasEditField(hwnd))
        if (const std::optional<LRESULT> answer = core::EditLineMessage(hwnd, message, wParam, lParam)) return *answer;
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace core {

void RegisterComboBox() { RegisterClass({WC_COMBOBOX, ComboProc, GetSysColor(COLOR_WINDOW)}); }

}  // namespace core

}  // namespace winlite
