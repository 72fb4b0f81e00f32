// propdroplist.cpp - the property grid's drop-down list of predefined strings
#include "preferences/qzPropDropList.h"

#include <strings.h>

#include <algorithm>
#include <limits>
#include <string>

#include "com/bstr.h"
#include "preferences/qzPreferenceProperty.h"
#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/placement.h"
#include "winlite/subclass.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

constexpr char kPopupClass[] = "QZPropDropList";
// The edit's text compared with the strings: at most this many characters.
constexpr std::size_t kTypedCharacters = 127;
// The bottom of the first screen: where the list would leave it, it opens above the cell.
int ScreenBottom() {
  constexpr int kNone = std::numeric_limits<int>::max();
  return GetFirstScreenRect({0, 0, kNone, kNone}).bottom;
}

}  // namespace

CQZPropDropList::~CQZPropDropList() {
  // The handle can be null after a failed Create, and the popup may already be gone, so it is
  // checked before it is destroyed.
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool CQZPropDropList::Create(HWND edit) {
  edit_ = edit;
  RegisterClass({kPopupClass, &PopupProc, GetSysColor(COLOR_WINDOW)});
  hwnd_ = CreateWindow(kPopupClass, "", WS_POPUP | WS_BORDER, {0, 0, 10, 10}, nullptr, 0);
  if (!hwnd_) return false;
  // PopupProc finds its object through this pointer. Messages sent while CreateWindow is still
  // running arrive before it is set, so PopupProc sees null and leaves them to DefWindowProc.
  SetWindowData(hwnd_, this);
  list_ = CreateWindow(WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, {0, 0, 10, 10}, hwnd_, kListId);
  if (!list_) return false;
  SetWindowFont(list_, GetWindowFont(edit));
  return true;
}

void CQZPropDropList::Show(const RECT& screenBox, const CQZPreferenceProperty& value) {
  SendMessage(list_, LB_RESETCONTENT, 0, 0);
  const std::string typed = GetWindowText(edit_).substr(0, kTypedCharacters);
  int chosen = -1;
  const auto& strings = value.GetPredefinedStrings();
  for (std::size_t index = 0; index < strings.size(); ++index) {
    const std::string text = com::Utf8FromUtf16(strings[index]);
    SendMessage(list_, LB_ADDSTRING, 0, LPARAM(text.c_str()));
    // The first string that begins with the typed text wins, letter case aside: "n" against Yes
    // and No gives row 1. An empty text compares zero characters and so picks row 0.
    if (chosen < 0 && strncasecmp(text.c_str(), typed.c_str(), typed.size()) == 0) chosen = int(index);
  }
  if (chosen >= 0) SendMessage(list_, LB_SETCURSEL, WPARAM(chosen), 0);
  const int rows = std::min(int(strings.size()), kRows);
  // Past kRows the list scrolls instead of growing. The 2 extra pixels make room for the popup's
  // top and bottom border.
  const int height = rows * int(SendMessage(list_, LB_GETITEMHEIGHT, 0, 0)) + 2;
  // A cell from 580 to 600 with a list 34 high on a screen ending at 600 would reach 634, so the
  // list opens at 546 and ends where the cell begins.
  const int top = screenBox.bottom + height > ScreenBottom() ? screenBox.top - height : screenBox.bottom;
  const int left = std::max(0, screenBox.left);
  MoveWindow(hwnd_, {left, top, left + (screenBox.right - screenBox.left), top + height});
  ShowWindow(hwnd_, SW_SHOW);
  MoveWindow(list_, GetClientRect(hwnd_));
}

void CQZPropDropList::Hide() { ShowWindow(hwnd_, SW_HIDE); }

bool CQZPropDropList::IsShown() const { return IsWindowVisible(hwnd_); }

void CQZPropDropList::Step(bool down) {
  const int count = int(SendMessage(list_, LB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  const int current = int(SendMessage(list_, LB_GETCURSEL, 0, 0));
  // Both directions wrap: of two rows, down from row 1 gives 2 % 2 = 0 and up from row 0 gives 1.
  // With nothing selected, current is -1, so down starts at the first row and up at the last.
  const int next = down ? (current + 1) % count : (current <= 0 ? count - 1 : current - 1);
  SendMessage(list_, LB_SETCURSEL, WPARAM(next), 0);
  SetWindowText(edit_, GetListBoxText(list_, next));
  SendMessage(edit_, EM_SETSEL, 0, -1);
}

void CQZPropDropList::OnPick() {
  // With no row selected the answer is negative and the edit keeps its text; the popup is hidden
  // either way.
  const int row = int(SendMessage(list_, LB_GETCURSEL, 0, 0));
  if (row >= 0) SetWindowText(edit_, GetListBoxText(list_, row));
  Hide();
  // Editing goes on in the edit.
  if (IsWindowVisible(edit_)) SetFocus(edit_);
}

LRESULT CQZPropDropList::PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* list = static_cast<CQZPropDropList*>(GetWindowData(hwnd));
  if (list && message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) {
    list->OnPick();
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
