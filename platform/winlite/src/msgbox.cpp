// msgbox.cpp - message boxes as dialogs built for the text, or answered by a handler
#include <algorithm>
#include <mutex>
#include <vector>

#include "display/font.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/gdi.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace winlite {

namespace {

std::mutex handlerLock;
MessageBoxHandler handler;

struct ButtonSpec {
  int id;
  const char* text;
};

std::vector<ButtonSpec> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
  }
}

// The standard icon of the box's type, as an SS_ICON static names it.
const char* IconName(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return "#32513";
    case MB_ICONQUESTION: return "#32514";
    case MB_ICONWARNING: return "#32515";
    case MB_ICONINFORMATION: return "#32516";
    default: return nullptr;
  }
}

std::intptr_t BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return 0;
  const int id = LOWORD(wParam);
  // A box without a Cancel button ignores Esc, except a box with OK only.
  if (id == IDCANCEL && !GetDlgItem(hwnd, IDCANCEL) && !GetDlgItem(hwnd, IDOK)) return 1;
  EndDialog(hwnd, id == IDCANCEL && !GetDlgItem(hwnd, IDCANCEL) ? IDOK : id);
  return 1;
}

// The box's template in dialog units, sized for the text.
DialogTemplate BoxTemplate(const std::string& text, const std::string& caption, UINT type) {
  const display::Font* font = DialogFont();
  const BaseUnits base = font ? DialogBaseUnits(*font) : BaseUnits{6, 13};
  int textWidth = 0;
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    textWidth = std::max(textWidth, GetTextExtent(font, text.substr(start, end - start)).x);
    ++lines;
    start = end + 1;
  }
  const std::vector<ButtonSpec> buttons = ButtonsOf(type);
  const bool icon = IconName(type) != nullptr;
  const int textX = icon ? 41 : 7;
  const int textCx = std::min(textWidth * 4 / base.x + 4, 330);
  const int textCy = std::max(lines * 8 + 2, icon ? 20 : 8);
  const int buttonsCx = int(buttons.size()) * 57 - 7;
  // Wide enough for its caption too: the title bar draws it in a bold font (about half as wide
  // again) beside the window's icon and its three buttons.
  constexpr int kTitleBarRoom = 80;
  const int captionCx = std::min(GetTextExtent(font, caption).x * 6 / base.x + kTitleBarRoom, 400);
  DialogTemplate box;
  box.caption = caption;
  box.cx = std::max({textX + textCx + 7, buttonsCx + 14, captionCx});
  box.cy = 7 + textCy + 10 + 14 + 7;
  if (icon) box.items.push_back({WC_STATIC, IconName(type), -1, 7, 7, 20, 20, SS_ICON});
  box.items.push_back({WC_STATIC, text, 0xFFFF, textX, 7, textCx, textCy, SS_LEFT});
  int x = (box.cx - buttonsCx) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i, x += 57)
    box.items.push_back({WC_BUTTON, buttons[i].text, buttons[i].id, x, box.cy - 21, 50, 14,
                         DWORD(WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON))});
  return box;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler replacement) {
  std::lock_guard<std::mutex> hold(handlerLock);
  std::swap(handler, replacement);
  return replacement;
}

int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  // A box asked for without an owner goes over the window the user works in, as a program's
  // boxes come to the front: the top-level window that holds the thread's keyboard focus.
  if (owner == nullptr) owner = GetActiveWindow();
  MessageBoxHandler answer;
  {
    std::lock_guard<std::mutex> hold(handlerLock);
    answer = handler;
  }
  if (answer) return answer({owner, text, caption, type});
  MessageBeep();
  return int(DialogBoxIndirect(BoxTemplate(text, caption, type), owner, BoxProc, 0));
}

}  // namespace winlite
