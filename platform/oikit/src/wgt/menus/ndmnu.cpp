// ndmnu.cpp - menus: items, extent, placement and the modal popup
#include <algorithm>
#include <cstdint>

#include "../../kitstate.h"
#include "display/font.h"
#include "mnemonic.h"
#include "mnuwin.h"

using namespace oikit_detail;

int NDMnu::InsertItem(int index, int id, const char* label, void* clientData) {
  const int at = index < 0 ? 0 : std::min(index, int(mItems.size()));
  Item item;
  item.id = id;
  item.label = label ? label : "";
  item.clientData = clientData;
  mItems.insert(mItems.begin() + at, item);
  return at;
}

int NDMnu::RemoveItem(int id) {
  for (size_t i = 0; i < mItems.size(); ++i)
    if (mItems[i].id == id && id != 0) {
      mItems.erase(mItems.begin() + long(i));
      return 1;
    }
  return ND_NOT_FOUND;
}

NDMnu::Item* NDMnu::FindItem(int id) {
  for (Item& item : mItems) {
    if (item.id == id && id != 0) return &item;
    if (Item* inner = item.submenu && item.submenu != this ? item.submenu->FindItem(id) : nullptr) return inner;
  }
  return nullptr;
}

NDPoint16 NDMnu::GetExtent() const {
  const display::Font& font = display::FontEngine::Instance().Default();
  int w = 60;
  int h = 2;
  for (const Item& item : mItems) {
    if (!item.visible) continue;
    const bool separator = item.id == 0 && item.label.empty();
    h += separator ? NDMnuWin::kSeparatorHeight : NDMnuWin::kItemHeight;
    if (!separator) w = std::max(w, MenuLabelWidth(font, ParseMenuLabel(item.label), 24) + 44);
  }
  return {std::int16_t(w), std::int16_t(h)};
}

int NDMnu::Popup() {
  SendNfyData(kNfyUpdate, this);
  if (mPosMode == kPosKeyboard) {
    SendNfyData(kNfySetOrigin, this);
  } else if (mPosMode == kPosMouse) {
    const NDEventRec* e = NDEvent::Current();
    if (e && e->win)
      mOrigin = {std::int16_t(e->win->GetBox().ori.x + e->loc.x), std::int16_t(e->win->GetBox().ori.y + e->loc.y)};
  }
  KitState& kit = Kit();
  NDWin* const seized = kit.seized;
  const int seizeMouse = kit.seizeMouse;
  const int seizeKeys = kit.seizeKeys;
  mCursor = ND_NOT_FOUND;
  mChosenData = nullptr;
  mLeftBy = 0;
  int id = 0;
  {
    NDMnuWin win(this);
    NDEvent::SeizeEvents(&win, 1, 1);
    id = int(reinterpret_cast<std::intptr_t>(win.Process()));
    win.Terminate();
  }
  // A sub-menu gives the seizing back to the menu that opened it.
  if (seized) NDEvent::SeizeEvents(seized, seizeMouse, seizeKeys);
  else NDEvent::UnseizeEvents();
  if (!id) return 0;
  NDMnuSelectInfo info;
  info.id = id;
  info.clientData = mChosenData;
  SendNfyData(kNfyItemSelected, &info);
  return id;
}
