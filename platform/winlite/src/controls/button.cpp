// button.cpp - push, default, check box and group box buttons
#include "../core.h"
#include "winlite/controls.h"
#include "standardicon.h"
#include "winlite/controls/listbox.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/picture.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct ButtonState : WindowState {
  bool pressed = false;
  int check = BST_UNCHECKED;
};

DWORD Type(HWND hwnd) { return GetStyle(hwnd) & BS_TYPEMASK; }

void Click(HWND hwnd) {
  ButtonState* state = StateOf<ButtonState>(hwnd);
  if (Type(hwnd) == BS_AUTOCHECKBOX) state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  InvalidateRect(hwnd);
  SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), LPARAM(hwnd));
}

void PaintPush(HWND hwnd, HDC dc, const ButtonState& state) {
  RECT box = GetClientRect(hwnd);
  if (Type(hwnd) == BS_DEFPUSHBUTTON) {
    FrameRect(dc, box, GetSysColor(COLOR_3DDKSHADOW));
    box = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  }
  DrawEdge(dc, box, state.pressed ? EDGE_SUNKEN : EDGE_RAISED);
  RECT text = box;
  if (state.pressed) text = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
  DrawText(dc, GetWindowText(hwnd), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (GetFocus() == hwnd) DrawFocusRect(dc, {box.left + 3, box.top + 3, box.right - 3, box.bottom - 3});
}

void PaintCheck(HWND hwnd, HDC dc, const ButtonState& state) {
  const RECT client = GetClientRect(hwnd);
  const int top = (client.Height() - 13) / 2;
  const RECT square{0, top, 13, top + 13};
  FillRect(dc, square, GetSysColor(COLOR_WINDOW));
  DrawEdge(dc, square, EDGE_SUNKEN);
  if (state.check == BST_CHECKED) DrawCheckMark(dc, {3, top + 3}, GetSysColor(COLOR_WINDOWTEXT));
  DrawText(dc, GetWindowText(hwnd), {17, 0, client.right, client.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// The parent draws an owner-drawn button into the button's paint context.
void PaintOwnerDrawn(HWND hwnd, HDC dc, const ButtonState& state) {
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_BUTTON;
  item.CtlID = UINT(GetDlgCtrlID(hwnd));
  item.itemState = (state.pressed ? ODS_SELECTED : 0) | (GetFocus() == hwnd ? ODS_FOCUS : 0);
  item.hwndItem = hwnd;
  item.hDC = dc;
  item.rcItem = GetClientRect(hwnd);
  SendMessage(GetParent(hwnd), WM_DRAWITEM, WPARAM(item.CtlID), LPARAM(&item));
}

void PaintGroup(HWND hwnd, HDC dc) {
  const RECT client = GetClientRect(hwnd);
  const std::string text = GetWindowText(hwnd);
  const POINT extent = GetTextExtent(dc->Font(), text);
  const int line = extent.y / 2;
  DrawEdge(dc, {client.left, client.top + line, client.right, client.bottom}, EDGE_ETCHED);
  if (text.empty()) return;
  const RECT label{8, 0, 8 + extent.x + 4, extent.y};
  FillRect(dc, label, GetSysColor(COLOR_BTNFACE));
  DrawText(dc, text, {label.left + 2, 0, label.right, label.bottom}, DT_LEFT | DT_SINGLELINE);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ButtonState* state = StateOf<ButtonState>(hwnd);
  switch (message) {
    case WM_CREATE:
      SetWindowState(hwnd, new ButtonState);
      return 0;
    case core::WM_NCHITTEST:
      return Type(hwnd) == BS_GROUPBOX ? core::HTTRANSPARENT : 1;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      SetCapture(hwnd);
      state->pressed = true;
      InvalidateRect(hwnd);
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != hwnd) return 0;
      ReleaseCapture();
      state->pressed = false;
      InvalidateRect(hwnd);
      if (GetClientRect(hwnd).Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) Click(hwnd);
      return 0;
    }
    case WM_CHAR:
      if (wParam == ' ') Click(hwnd);
      return 0;
    case BM_CLICK:
      Click(hwnd);
      return 0;
    case BM_GETCHECK:
      return state->check;
    case BM_GETSTATE:
      return state->check | (state->pressed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETCHECK:
      state->check = int(wParam);
      InvalidateRect(hwnd);
      return 0;
    case BM_SETSTYLE:
      SetStyle(hwnd, (GetStyle(hwnd) & ~BS_TYPEMASK) | (DWORD(wParam) & BS_TYPEMASK));
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd);
      return 0;
    case WM_PAINT: {
      HDC dc = BeginPaint(hwnd);
      if (!IsWindowEnabled(hwnd)) dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
      const DWORD type = Type(hwnd);
      if (type == BS_OWNERDRAW)
        PaintOwnerDrawn(hwnd, dc, *state);
      else if (type == BS_GROUPBOX)
        PaintGroup(hwnd, dc);
      else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)
        PaintCheck(hwnd, dc, *state);
      else
        PaintPush(hwnd, dc, *state);
      EndPaint(hwnd);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

struct StaticState : WindowState {
  const Picture* picture = nullptr;
};

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetWindowState(hwnd, new StaticState);
      return 0;
    case core::WM_NCHITTEST:
      return core::HTTRANSPARENT;
    case STM_SETIMAGE: {
      StaticState* state = StateOf<StaticState>(hwnd);
      if (state) state->picture = reinterpret_cast<const Picture*>(lParam);
      InvalidateRect(hwnd);
      return 0;
    }
    case WM_PAINT: {
      HDC dc = BeginPaint(hwnd);
      const DWORD align = GetStyle(hwnd) & SS_TYPEMASK;
      const StaticState* state = StateOf<StaticState>(hwnd);
      if (align == SS_BITMAP) {
        if (state && state->picture) DrawPicture(dc, GetClientRect(hwnd), *state->picture);
      } else if (align == SS_ICON)
        core::PaintStandardIcon(dc, GetClientRect(hwnd), GetWindowText(hwnd));
      else
        DrawText(dc, GetWindowText(hwnd), GetClientRect(hwnd),
                 DT_WORDBREAK | (align == SS_CENTER ? DT_CENTER : align == SS_RIGHT ? DT_RIGHT : DT_LEFT));
      EndPaint(hwnd);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace core {

void RegisterControls() {
  RegisterClass({WC_BUTTON, ButtonProc, GetSysColor(COLOR_BTNFACE)});
  RegisterClass({WC_STATIC, StaticProc, GetSysColor(COLOR_BTNFACE)});
  RegisterEdit();
  RegisterListView();
  RegisterMenus();
  RegisterDialogs();
  RegisterComboBox();
  RegisterUpDown();
  RegisterListBox();
  RegisterToolTips();
}

}  // namespace core

}  // namespace winlite
