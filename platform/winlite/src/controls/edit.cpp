// edit.cpp - the single-line edit control: a sunken box around a line of editable text that tells
// its parent of changes and, when asked, of its lost focus
#include <optional>

#include "../core.h"
#include "editline.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/editfocus.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

void PaintBox(HWND hwnd) {
  HDC dc = BeginPaint(hwnd);
  const RECT box = GetClientRect(hwnd);
  const bool readOnly = (GetStyle(hwnd) & ES_READONLY) || !IsWindowEnabled(hwnd);
  FillRect(dc, box, GetSysColor(readOnly ? COLOR_BTNFACE : COLOR_WINDOW));
  DrawEdge(dc, box, EDGE_SUNKEN);
  core::PaintEditLine(hwnd, dc);
  EndPaint(hwnd);
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetWindowState(hwnd, new core::EditLine);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_HASSETSEL;
    case EM_SETREADONLY:
      SetStyle(hwnd, wParam ? GetStyle(hwnd) | ES_READONLY : GetStyle(hwnd) & ~ES_READONLY);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd);
      if (message == WM_KILLFOCUS && (GetStyle(hwnd) & ES_NOTIFYKILLFOCUS))
        SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), EN_KILLFOCUS), LPARAM(hwnd));
      return 0;
    case WM_PAINT:
      PaintBox(hwnd);
      return 0;
    default:
      if (const std::optional<LRESULT> answer = core::EditLineMessage(hwnd, message, wParam, lParam)) return *answer;
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace core {

void RegisterEdit() { RegisterClass({WC_EDIT, EditProc, GetSysColor(COLOR_WINDOW)}); }

}  // namespace core

}  // namespace winlite
