// pathfield.cpp - a path field scrolled to its end
#include "framegen/pathfield.h"

#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

void ShowPathEnd(winlite::HWND field) {
  const winlite::WPARAM end = winlite::GetWindowText(field).size();
  winlite::SendMessage(field, winlite::EM_SETSEL, end, winlite::LPARAM(end));
  winlite::SendMessage(field, winlite::EM_SCROLLCARET, 0, 0);
}
