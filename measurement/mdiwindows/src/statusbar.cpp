// statusbar.cpp - the main frame's status bar with one item per pane
#include "mdiwindows/qzStatusBar.h"

#include "winlite/dib.h"
#include "winlite/memdc.h"

// Keeps a list of pane items in step with the kit's panes and a cache of icon images by resource
// id. An item holds only its bar and index and passes each change on to the bar. Cached images
// belong to the bar and are deleted here; a bitmap handed straight to SetIcon stays the caller's.
CqzStatusBar::~CqzStatusBar() {
  for (const auto& [id, icon] : icons_) winlite::DeleteObject(icon);
}

bool CqzStatusBar::SetPanes(const UINT* ids, int count) {
  const bool result = SECCustomStatusBar::SetPanes(ids, count);
  // References handed out by Item() before this point become invalid.
  items_.clear();
  for (int index = 0; index < count; ++index) items_.emplace_back(this, index);
  for (CqzStatusBarItem& item : items_) item.SetText("");
  return result;
}

winlite::HBITMAP CqzStatusBar::LoadIcon(UINT id) {
  const auto known = icons_.find(id);
  if (known != icons_.end()) return known->second;
  // Resource ids have 16 bits, so 65699 (0x100A3) loads image 163.
  winlite::HBITMAP icon = winlite::LoadImage(nullptr, winlite::MAKEINTRESOURCE(static_cast<int>(id & 0xFFFF)),
                                             winlite::IMAGE_BITMAP, 0, 0, 0);
  // A failed load is not remembered, so the next request for that id tries again.
  if (icon) icons_[id] = icon;
  return icon;
}

bool CqzStatusBar::CqzStatusBarItem::SetText(const std::string& text) {
  return owner_->SetPaneText(index_, text, true);
}

bool CqzStatusBar::CqzStatusBarItem::SetTipText(const std::string& text) {
  owner_->SendMessage(otlite::SB_SETTIPTEXT, static_cast<winlite::WPARAM>(index_),
                      reinterpret_cast<winlite::LPARAM>(text.c_str()));
  // The message's answer is not used, so the tip never stops Set before the icon.
  return true;
}

bool CqzStatusBar::CqzStatusBarItem::SetIcon(winlite::HBITMAP icon) {
  return owner_->SendMessage(otlite::SB_SETICON, static_cast<winlite::WPARAM>(index_),
                             reinterpret_cast<winlite::LPARAM>(icon)) != 0;
}

bool CqzStatusBar::CqzStatusBarItem::SetIconResource(UINT id) {
  // Zero must be caught before LoadIcon, where it would be looked up as an image.
  if (id == 0) return ClearIcon();
  winlite::HBITMAP icon = owner_->LoadIcon(id);
  return icon != nullptr && SetIcon(icon);
}

bool CqzStatusBar::CqzStatusBarItem::ClearIcon() { return SetIcon(nullptr); }

bool CqzStatusBar::CqzStatusBarItem::Set(const std::string& text, UINT iconId, const std::string& tip) {
  return SetText(text) && SetTipText(tip) && SetIconResource(iconId);
}

bool CqzStatusBar::CqzStatusBarItem::Set(const std::string& text, winlite::HBITMAP icon, const std::string& tip) {
  return SetText(text) && SetTipText(tip) && SetIcon(icon);
}
