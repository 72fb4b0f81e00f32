// secmenubar.cpp - the kit's menu bar: popup titles along the top of a frame
#include "otlite/secmenubar.h"

#include <vector>

#include "winlite/gdi.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace otlite {

namespace {

using namespace winlite;

constexpr int kTitlePadding = 8;

RECT TopOf(HWND frame) {
  const RECT client = GetClientRect(frame);
  return {client.left, client.top, client.right, client.top + SECMenuBar::kHeight};
}

// The title as drawn: the mnemonic marks dropped.
std::string Shown(const std::string& title) {
  std::string shown;
  for (std::size_t at = 0; at < title.size(); ++at) {
    if (title[at] == '&' && at + 1 < title.size()) ++at;
    shown += title[at];
  }
  return shown;
}

}  // namespace

bool SECMenuBar::OnKitMessage(UINT message, WPARAM, LPARAM lParam, LRESULT&) {
  if (message == WM_PAINT) {
    Paint();
    return true;
  }
  if (message != WM_LBUTTONDOWN) return false;
  const int index = PopupAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  if (index >= 0) TrackPopup(index);
  return true;
}

bool SECMenuBar::Create(HWND frame, UINT id) {
  RegisterClass({kMenuBarClass, &SECWnd::KitProc, GetSysColor(COLOR_BTNFACE)});
  HWND hwnd = CreateWindow(kMenuBarClass, "", WS_CHILD | WS_VISIBLE, TopOf(frame), frame, static_cast<int>(id));
  return hwnd != nullptr && Attach(hwnd);
}

void SECMenuBar::SetMenu(const MenuDef& menu) {
  menu_ = menu;
  Invalidate();
}

RECT SECMenuBar::GetTitleRect(int index) const {
  if (index < 0 || index >= static_cast<int>(menu_.size())) return {};
  int left = 0;
  for (int at = 0;; ++at) {
    const int width = GetTextExtent(DialogFont(), Shown(menu_[at].title)).x + 2 * kTitlePadding;
    if (at == index) return {left, 0, left + width, kHeight};
    left += width;
  }
}

int SECMenuBar::PopupAt(POINT p) const {
  for (int index = 0; index < static_cast<int>(menu_.size()); ++index)
    if (GetTitleRect(index).Contains(p)) return index;
  return -1;
}

UINT SECMenuBar::TrackPopup(int index) {
  if (index < 0 || index >= static_cast<int>(menu_.size())) return 0;
  HMENU popup = CreatePopupMenu();
  for (const MenuItemDef& item : menu_[index].items) {
    MENUITEMINFO info;
    info.fMask = MIIM_ID | MIIM_TYPE | MIIM_STATE;
    info.fType = item.id == 0 ? MFT_SEPARATOR : MFT_STRING;
    info.wID = item.id;
    info.fState = item.id != 0 && stateQuery_ ? stateQuery_(item.id) : 0;
    std::string text = item.text;
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
    InsertMenuItem(popup, static_cast<UINT>(-1), true, &info);
  }
  const RECT title = GetTitleRect(index);
  const POINT at = ClientToScreen(m_hWnd, {title.left, title.bottom});
  // The pointer moved onto another title goes over to that title's menu.
  const int count = static_cast<int>(menu_.size());
  std::vector<RECT> titles;
  for (int other = 0; other < count; ++other) {
    const RECT box = other == index ? RECT{} : GetTitleRect(other);
    const POINT topLeft = ClientToScreen(m_hWnd, {box.left, box.top});
    titles.push_back({topLeft.x, topLeft.y, topLeft.x + box.Width(), topLeft.y + box.Height()});
  }
  winlite::SetMenuExits(std::move(titles));
  const UINT chosen = static_cast<UINT>(TrackPopupMenuEx(popup, TPM_RETURNCMD, at.x, at.y, m_hWnd));
  const int pointedAt = chosen == 0 ? winlite::MenuLeftFor() : -1;
  DestroyMenu(popup);
  if (chosen != 0) winlite::SendMessage(GetParent(m_hWnd), WM_COMMAND, chosen, 0);
  if (pointedAt >= 0) return TrackPopup(pointedAt);
  // Left and Right go over to the neighbouring title's menu, round the bar's ends.
  const int side = chosen == 0 ? winlite::MenuLeftBy() : 0;
  if (side != 0 && count > 1) return TrackPopup(((index + side) % count + count) % count);
  return chosen;
}

void SECMenuBar::RecalcLayout() {
  if (m_hWnd) MoveWindow(TopOf(GetParent(m_hWnd)));
}

void SECMenuBar::Paint() {
  HDC dc = BeginPaint(m_hWnd);
  FillRect(dc, GetClientRect(), GetSysColor(COLOR_BTNFACE));
  for (int index = 0; index < static_cast<int>(menu_.size()); ++index)
    DrawText(dc, menu_[index].title, GetTitleRect(index), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  EndPaint(m_hWnd);
}

}  // namespace otlite
