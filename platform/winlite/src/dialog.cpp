// dialog.cpp - dialog windows from templates, the dialog procedure chain and the modal loop
#include <algorithm>

#include "core.h"
#include "display/font.h"
#include "display/services.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/placement.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct DialogState : WindowState {
  DLGPROC proc = nullptr;
  BaseUnits units;
  bool ended = false;
  std::intptr_t result = 0;
  DialogKeyFilter keyFilter;
};

DialogState* StateOfDialog(HWND dialog) { return StateOf<DialogState>(dialog); }

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = StateOfDialog(hwnd);
  if (state && state->proc && message != WM_CREATE) {
    const std::intptr_t handled = state->proc(hwnd, message, wParam, lParam);
    if (handled) return handled;
    // A child dialog (a page in its frame) is never activated: a procedure that answers FALSE to
    // WM_INITDIALOG leaves the focus where it was.
    if (message == WM_INITDIALOG && (GetStyle(hwnd) & WS_CHILD)) return 0;
  }
  switch (message) {
    case WM_CLOSE: {
      // The close box is the cancel button.
      HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      if (!cancel || IsWindowEnabled(cancel)) SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel));
      return 0;
    }
    case WM_INITDIALOG:
      return 1;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

bool IsTabStop(HWND hwnd) {
  // The control's own visibility: the dialog itself may still be hidden.
  const DWORD style = GetStyle(hwnd);
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

bool IsPushButton(HWND hwnd) {
  const DWORD type = GetStyle(hwnd) & BS_TYPEMASK;
  return GetClassName(hwnd) == WC_BUTTON && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

void ClickCommand(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (button && !IsWindowEnabled(button)) return;
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button));
}

}  // namespace

namespace core {

void RegisterDialogs() { RegisterClass({WC_DIALOG, DialogProc, GetSysColor(COLOR_BTNFACE)}); }

}  // namespace core

BaseUnits DialogBaseUnits(const display::Font& font) {
  const int width = font.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {(width / 26 + 1) / 2, font.Height()};
}

RECT MapDialogRect(HWND dialog, const RECT& units) {
  const DialogState* state = StateOfDialog(dialog);
  const BaseUnits base = state ? state->units : BaseUnits{6, 13};
  return {units.left * base.x / 4, units.top * base.y / 8, units.right * base.x / 4, units.bottom * base.y / 8};
}

namespace {

BaseUnits TemplateUnits(const display::Font* font) { return font ? DialogBaseUnits(*font) : BaseUnits{6, 13}; }

RECT ClientRect(const DialogTemplate& dialog, const BaseUnits& units) {
  return {0, 0, dialog.cx * units.x / 4, dialog.cy * units.y / 8};
}

}  // namespace

RECT DialogClientRect(const DialogTemplate& dialog) {
  return ClientRect(dialog, TemplateUnits(CreateFont(dialog.fontName, dialog.pointSize)));
}

HWND CreateDialogIndirect(const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param) {
  const display::Font* font = CreateFont(dialog.fontName, dialog.pointSize);
  const BaseUnits units = TemplateUnits(font);
  const RECT client = ClientRect(dialog, units);
  const int w = client.Width();
  const int h = client.Height();
  const RECT around = IsWindow(owner) ? GetWindowRect(GetAncestor(owner)) : GetFirstScreenRect({0, 0, w, h});
  const int left = around.left + (around.Width() - w) / 2;
  const int top = around.top + (around.Height() - h) / 2;
  const HWND hwnd = CreateWindow(WC_DIALOG, dialog.caption, dialog.style & ~WS_VISIBLE,
                                 {left, top, left + w, top + h}, owner, 0);
  if (!hwnd) return nullptr;
  auto* state = new DialogState;
  state->units = units;
  SetWindowState(hwnd, state);
  SetWindowFont(hwnd, font);
  for (const DialogItem& item : dialog.items) {
    const RECT box = MapDialogRect(hwnd, {item.x, item.y, item.x + item.cx, item.y + item.cy});
    CreateWindow(item.className, item.text, item.style | WS_CHILD | WS_VISIBLE, box, hwnd, item.id);
  }
  state->proc = proc;
  HWND first = GetNextTabItem(hwnd, nullptr, false);
  if (SendMessage(hwnd, WM_INITDIALOG, WPARAM(first), param) && IsWindow(hwnd)) {
    // The procedure may have hidden or disabled that control: the focus goes to the first tab
    // stop as the dialog now stands, never to a control the user cannot see.
    if (first && !IsTabStop(first)) first = GetNextTabItem(hwnd, nullptr, false);
    if (first) FocusDialogControl(first, CaretAt::kStart);
  }
  return hwnd;
}

std::intptr_t DialogBoxIndirect(const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param) {
  const HWND top = GetAncestor(owner);
  const bool ownerWasEnabled = top && IsWindowEnabled(top);
  // Taken before the dialog focuses a control of its own: the control the focus goes back to.
  const HWND focusBefore = GetFocus();
  const HWND hwnd = CreateDialogIndirect(dialog, owner, proc, param);
  if (!hwnd) return -1;
  DialogState* state = StateOfDialog(hwnd);
  if (ownerWasEnabled) EnableWindow(top, false);
  if (!state->ended) ShowWindow(hwnd, SW_SHOW);
  MSG msg;
  while (IsWindow(hwnd) && !StateOfDialog(hwnd)->ended) {
    if (!GetMessage(msg)) {
      PostQuitMessage(int(msg.wParam));
      break;
    }
    if (!IsDialogMessage(hwnd, msg)) DispatchMessage(msg);
  }
  const std::intptr_t result = IsWindow(hwnd) ? StateOfDialog(hwnd)->result : IDCANCEL;
  if (ownerWasEnabled) EnableWindow(top, true);
  DestroyWindow(hwnd);
  if (IsWindow(focusBefore)) SetFocus(focusBefore);
  return result;
}

bool EndDialog(HWND dialog, std::intptr_t result) {
  DialogState* state = StateOfDialog(dialog);
  if (!state) return false;
  state->ended = true;
  state->result = result;
  ShowWindow(dialog, SW_HIDE);
  // Wakes a modal loop that waits for input.
  PostMessage(dialog, WM_NULL, 0, 0);
  return true;
}

bool DialogEnded(HWND dialog) {
  DialogState* state = StateOfDialog(dialog);
  return state && state->ended;
}

int GetDefaultButtonId(HWND dialog) {
  for (HWND child : GetChildren(dialog))
    if (GetClassName(child) == WC_BUTTON && (GetStyle(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      return GetDlgCtrlID(child);
  return IDOK;
}

namespace {

// A shown child dialog (a page in its frame) is walked in place: its tab stops stand where it
// stands among its parent's children.
void CollectTabStops(HWND parent, HWND from, std::vector<HWND>& stops) {
  for (HWND child : GetChildren(parent)) {
    if (GetClassName(child) == WC_DIALOG) {
      if (GetStyle(child) & WS_VISIBLE) CollectTabStops(child, from, stops);
    } else if (IsTabStop(child) || child == from) {
      stops.push_back(child);
    }
  }
}

}  // namespace

void FocusDialogControl(HWND control, CaretAt caret) {
  SetFocus(control);
  if (!(SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) return;
  if (caret == CaretAt::kEnd)
    SendMessage(control, EM_SETSEL, 0, -1);
  else
    SendMessage(control, EM_SETSEL, WPARAM(GetWindowText(control).size()), 0);
}

HWND GetNextTabItem(HWND dialog, HWND from, bool previous) {
  std::vector<HWND> stops;
  CollectTabStops(dialog, from, stops);
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), from);
  std::size_t index = at == stops.end() ? (previous ? 0 : stops.size() - 1) : std::size_t(at - stops.begin());
  for (std::size_t step = 0; step < stops.size(); ++step) {
    index = previous ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
    if (IsTabStop(stops[index])) return stops[index];
  }
  return from;
}

void SetDialogKeyFilter(HWND dialog, DialogKeyFilter filter) {
  if (DialogState* state = StateOfDialog(dialog)) state->keyFilter = std::move(filter);
}

bool IsDialogMessage(HWND dialog, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !IsWindow(msg.hwnd) || GetAncestor(msg.hwnd) != dialog) return false;
  if (DialogState* state = StateOfDialog(dialog); state && state->keyFilter && !state->keyFilter(msg)) {
    DispatchMessage(msg);
    return true;
  }
  if (SendMessage(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) & DLGC_WANTALLKEYS) {
    DispatchMessage(msg);
    return true;
  }
  switch (msg.wParam) {
    case VK_TAB:
      if (HWND next = GetNextTabItem(dialog, GetFocus(), (msg.lParam & LPARAM(MK_SHIFT)) != 0)) FocusDialogControl(next);
      return true;
    case VK_RETURN: {
      const HWND focus = GetFocus();
      ClickCommand(dialog, focus && GetParent(focus) == dialog && IsPushButton(focus) ? GetDlgCtrlID(focus)
                                                                                      : GetDefaultButtonId(dialog));
      return true;
    }
    case VK_ESCAPE:
      ClickCommand(dialog, IDCANCEL);
      return true;
    case VK_F1:
      SendMessage(dialog, WM_HELP, 0, 0);
      return true;
    default:
      return false;
  }
}

bool TranslateDialogMessage(const MSG& msg) {
  const HWND top = GetAncestor(msg.hwnd);
  return top && GetClassName(top) == WC_DIALOG && IsDialogMessage(top, msg);
}

}  // namespace winlite
