// popupmenu.cpp - menu items, their captions and states, and the menus that build, track and
// dispatch them
#include "qzPopupMenu.h"

#include <algorithm>
#include <cstring>

#include "winlite/menu.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace NqzTools {

namespace {

// Command ids of this module; window thread only.
winlite::UINT nextCommandId = 0;

constexpr winlite::UINT kBuildMask = winlite::MIIM_STATE | winlite::MIIM_ID | winlite::MIIM_SUBMENU |
                                     winlite::MIIM_CHECKMARKS | winlite::MIIM_TYPE | winlite::MIIM_DATA;

// Copies a caption, cut so that the buffer stays terminated.
void CopyCaption(char (&buffer)[CqzPopupMenuItemStateImpl::kCaptionSize], const char* text) {
  // Null text counts as an empty caption. The scan stops one byte short of the buffer, so with 128
  // bytes a text of 200 characters gives a length of 127 and the terminator lands in the last
  // byte.
  const std::size_t length = text ? strnlen(text, sizeof buffer - 1) : 0;
  if (length) std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}

void PointAtCaption(winlite::MENUITEMINFO& info, char* caption) {
  info.dwTypeData = caption;
  info.cch = CqzPopupMenuItemStateImpl::kCaptionSize;
}

}  // namespace

IqzPopupMenuItem::IqzPopupMenuItem() {
  // The counter is raised before use, so ids start at 1 and zero stays free for Track, which reads
  // it as nothing chosen.
  info_.wID = ++nextCommandId;
  info_.dwItemData = reinterpret_cast<std::uintptr_t>(this);
}

winlite::MENUITEMINFO* IqzPopupMenuItem::GetItemInfo(winlite::UINT mask) {
  info_.fMask = mask;
  return &info_;
}

CqzPopupMenuItemStateImpl::CqzPopupMenuItemStateImpl() { PointAtCaption(info_, caption_); }

CqzPopupMenuItemStateImpl::CqzPopupMenuItemStateImpl(const CqzPopupMenuItemStateImpl& other)
    : IqzPopupMenuItem(other) {
  std::memcpy(caption_, other.caption_, sizeof caption_);
  // A copied record can still carry the source's text pointer, so it is aimed at this object's own
  // buffer. Otherwise the copy would show the source's caption and depend on its lifetime.
  PointAtCaption(info_, caption_);
}

CqzPopupMenuItemStateImpl& CqzPopupMenuItemStateImpl::operator=(const CqzPopupMenuItemStateImpl& other) {
  IqzPopupMenuItem::operator=(other);
  std::memcpy(caption_, other.caption_, sizeof caption_);
  PointAtCaption(info_, caption_);
  return *this;
}

void CqzPopupMenuItemStateImpl::SetText(const char* text) { CopyCaption(caption_, text); }

bool CqzPopupMenuItemStateImpl::SetEnabled(bool enabled) {
  // Changes the record alone; BuildMenu hands the state to the menu the next time it inserts the
  // item.
  if (enabled) info_.fState &= ~winlite::MFS_GRAYED;
  else info_.fState |= winlite::MFS_GRAYED;
  return true;
}

bool CqzPopupMenuItemStateImpl::SetChecked(bool checked) {
  if (checked) info_.fState |= winlite::MFS_CHECKED;
  else info_.fState &= ~winlite::MFS_CHECKED;
  return true;
}

void CqzPopupMenuItemStateImpl::SetRadioCheck(bool radio) {
  // The radio mark is a type bit, not a state bit. It reaches the menu because kBuildMask asks for
  // both the type and the state.
  if (radio) info_.fType |= winlite::MFT_RADIOCHECK;
  else info_.fType &= ~winlite::MFT_RADIOCHECK;
}

bool CqzPopupMenuItemStateImpl::SetDefault() {
  info_.fState |= winlite::MFS_DEFAULT;
  return true;
}

CqzPopupMenuSeparator::CqzPopupMenuSeparator(winlite::UINT type) { info_.fType = type; }

// Frees the menu handle and forgets the items without deleting them; whoever added them keeps
// ownership.
CqzDynamicPopupMenu::~CqzDynamicPopupMenu() { RemoveAllItems(); }

bool CqzDynamicPopupMenu::Track(winlite::HWND hwnd, winlite::LPARAM point, bool clientCoordinates) {
  return Track(hwnd, winlite::POINT{winlite::GET_X_LPARAM(point), winlite::GET_Y_LPARAM(point)}, clientCoordinates);
}

bool CqzDynamicPopupMenu::Track(winlite::HWND hwnd, const winlite::POINT& point, bool clientCoordinates) {
  // Inserts into the handle kept from the last showing, so earlier entries stay unless
  // RemoveAllItems ran in between.
  BuildMenu();
  const winlite::POINT at = clientCoordinates ? winlite::ClientToScreen(hwnd, point) : point;
  // The items are asked from a copy: a command may refill this menu.
  const std::vector<IqzPopupMenuItem*> items(items_);
  // With TPM_RETURNCMD the chosen id comes back as the result, so the dispatch happens below.
  const int id = winlite::TrackPopupMenuEx(GetMenu(), winlite::TPM_RETURNCMD | winlite::TPM_RIGHTBUTTON,
                                           at.x, at.y, hwnd);
  // Sent before the dispatch, and also when nothing was chosen.
  winlite::SendMessage(hwnd, winlite::WM_CANCELMODE, 0, 0);
  if (id == 0) return false;
  // The first item that accepts the id ends the search, so an item listed twice runs its command
  // once.
  for (IqzPopupMenuItem* item : items)
    if (item->OnCommand(winlite::UINT(id))) return true;
  return false;
}

void CqzDynamicPopupMenu::RemoveAllItems() {
  if (menu_) winlite::DestroyMenu(menu_);
  // Cleared so that GetMenu creates a new, empty menu on its next call.
  menu_ = nullptr;
  items_.clear();
}

void CqzDynamicPopupMenu::AddItem(IqzPopupMenuItem* item) { items_.push_back(item); }

void CqzDynamicPopupMenu::RemoveItem(IqzPopupMenuItem* item) {
  // Takes out every occurrence of the item, not just the first.
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
}

void CqzDynamicPopupMenu::AddItems(const CqzDynamicPopupMenu& other) {
  // Copied first, because a menu added to itself would otherwise insert from the vector that is
  // growing.
  const std::vector<IqzPopupMenuItem*> items(other.items_);
  items_.insert(items_.end(), items.begin(), items.end());
}

void CqzDynamicPopupMenu::BuildMenu() {
  for (IqzPopupMenuItem* item : items_) {
    // For a nested menu this call builds the submenu too, so one BuildMenu at the top fills the
    // whole tree.
    const winlite::MENUITEMINFO* info = item->GetItemInfo(kBuildMask);
    // A failed insert leaves the item out of this showing.
    winlite::InsertMenuItem(GetMenu(), info->wID, false, info);
  }
}

bool CqzDynamicPopupMenu::OnCommand(winlite::UINT id) {
  for (IqzPopupMenuItem* item : items_)
    if (item->OnCommand(id)) return true;
  return false;
}

winlite::HMENU CqzDynamicPopupMenu::GetMenu() {
  if (!menu_) menu_ = winlite::CreatePopupMenu();
  return menu_;
}

CqzNestablePopupMenu::CqzNestablePopupMenu(const char* text) {
  PointAtCaption(info_, caption_);
  SetText(text);
}

void CqzNestablePopupMenu::SetText(const char* text) { CopyCaption(caption_, text); }

winlite::MENUITEMINFO* CqzNestablePopupMenu::GetItemInfo(winlite::UINT mask) {
  // The submenu is filled while its parent is being built, and the handle is read afresh each time
  // because RemoveAllItems may have dropped the old one.
  BuildMenu();
  info_.hSubMenu = GetMenu();
  info_.fMask = mask;
  return &info_;
}

}  // namespace NqzTools
