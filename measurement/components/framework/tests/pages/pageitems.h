// pageitems.h - what a page test does with the controls of its page window: finds them, reads
// their text, check mark, enabled and shown state and top edge, clicks them and types over an edit
// as a user does
//   class MyPageFixture : public WindowTest, public PageItems<MyPageFixture> {
//     winlite::HWND PageWindow() { ... }  winlite::HWND FocusElsewhere() { ... }
//   };
#pragma once

#include <string>

#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

// Fixture gives PageWindow() (the page's dialog) and FocusElsewhere() (a window that takes the
// focus when an edit is left).
template <class Fixture>
class PageItems {
 public:
  winlite::HWND Item(int id) { return winlite::GetDlgItem(Self().PageWindow(), id); }
  bool Checked(int id) { return winlite::SendMessage(Item(id), winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED; }
  bool Enabled(int id) { return winlite::IsWindowEnabled(Item(id)); }
  bool Visible(int id) { return (winlite::GetStyle(Item(id)) & winlite::WS_VISIBLE) != 0; }
  int Top(int id) { return winlite::GetWindowRect(Item(id)).top; }
  std::string Text(int id) { return winlite::GetWindowText(Item(id)); }
  void Click(int id) { winlite::SendMessage(Item(id), winlite::BM_CLICK, 0, 0); }
  // The user types over the edit's text and leaves it.
  void Retype(int id, const std::string& text) {
    winlite::SetFocus(Item(id));
    winlite::SendMessage(Item(id), winlite::EM_SETSEL, 0, -1);
    for (char c : text) winlite::SendMessage(Item(id), winlite::WM_CHAR, winlite::WPARAM(c), 0);
    winlite::SetFocus(Self().FocusElsewhere());
  }

 private:
  Fixture& Self() { return static_cast<Fixture&>(*this); }
};
