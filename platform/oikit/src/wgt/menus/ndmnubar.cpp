// ndmnubar.cpp - the kit's menu bar: titles, sub-menus below them, key list
#include "oikit/ndmnubar.h"

#include <cstdint>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "mnemonic.h"
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwin.h"

using namespace oikit_detail;

NDPFld NDMnuBar::OiFields[] = {{"menu", ND_FIELD_OFFSET(NDMnuBar, mMenu), nd_field::kRef, 2, 0, 0},
                               {"keys", ND_FIELD_OFFSET(NDMnuBar, mKeys), nd_field::kRef, 2, 0, 0},
                               {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDMnuBar::OiNew(const NDResConstruct* c) { return new NDMnuBar(Class(), c); }

NDRClas* NDMnuBar::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDMnuBar", NDMnuBar::OiNew, NDResDelete, nullptr, NDWgt::Class(), OiFields);
  return klass;
}

NDMnuBar::NDMnuBar() : NDMnuBar(Class(), nullptr) {}
NDMnuBar::NDMnuBar(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDMnuBar::NDMnuBar(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

NDMnu* NDMnuBar::GetMenu() const { return dynamic_cast<NDMnu*>(mMenu); }
void NDMnuBar::SetMenu(NDMnu* menu) {
  mMenu = menu;
  Invalidate();
}
NDKyLst* NDMnuBar::GetKeyList() const { return dynamic_cast<NDKyLst*>(mKeys); }
void NDMnuBar::SetKeyList(NDKyLst* keys) { mKeys = keys; }

display::Rect NDMnuBar::TitleBox(int index) const {
  NDMnu* menu = GetMenu();
  if (!menu || index < 0 || index >= int(menu->Items().size())) return {};
  const display::Font& font = WgtFont(*this);
  auto width = [&](int i) { return MenuLabelWidth(font, ParseMenuLabel(menu->Items()[size_t(i)].label), 0) + 16; };
  int x = 2;
  for (int i = 0; i < index; ++i)
    if (menu->Items()[size_t(i)].visible) x += width(i);
  return {x, 1, width(index), GetBox().ext.y - 2};
}

void NDMnuBar::NfyRedraw(display::Canvas& canvas) {
  DrawBackground(canvas, false);
  NDMnu* menu = GetMenu();
  if (!menu) return;
  canvas.SetFont(&WgtFont(*this));
  for (int i = 0; i < int(menu->Items().size()); ++i) {
    const NDMnu::Item& item = menu->Items()[size_t(i)];
    if (!item.visible) continue;
    const display::Rect box = TitleBox(i);
    if (i == mOpen) DrawBevel(canvas, box, true);
    canvas.SetTextColor(TextColor(item.enabled && IsEnabled()));
    DrawMenuLabel(canvas, WgtFont(*this), box, ParseMenuLabel(item.label),
                  display::text_flag::kHCenter | display::text_flag::kVCenter);
  }
}

void NDMnuBar::Select(int id) {
  const NDMnu::Item* item = GetMenu() ? GetMenu()->FindItem(id) : nullptr;
  Select(id, item ? item->clientData : nullptr);
}

void NDMnuBar::Select(int id, void* clientData) {
  NDMnuSelectInfo info;
  info.id = id;
  info.clientData = clientData;
  SendNfyData(kNfySelect, &info);
}

int NDMnuBar::OpenTitle(int index) {
  NDMnu* menu = GetMenu();
  const display::Rect box = TitleBox(index);
  if (box.Empty()) return 0;
  const NDMnu::Item& item = menu->Items()[size_t(index)];
  if (!item.enabled || !item.visible) return 0;
  if (!item.submenu) {  // a title without a menu is chosen itself
    Select(item.id);
    return item.id;
  }
  NDMnu* sub = item.submenu;
  const NDRect16 at = GetWinBox();
  const NDRect16 win = GetWin() ? GetWin()->GetBox() : NDRect16{};
  const int mode = sub->GetPosMode();
  sub->SetPosMode(NDMnu::kPosOrigin);
  sub->SetOrigin({std::int16_t(win.ori.x + at.ori.x + box.x), std::int16_t(win.ori.y + at.ori.y + at.ext.y)});
  mOpen = index;
  Invalidate();
  sub->SetOpenedFromBar(true);
  const int id = sub->Popup();
  sub->SetOpenedFromBar(false);
  sub->SetPosMode(mode);
  mOpen = ND_NOT_FOUND;
  Invalidate();
  // The chosen item's own data: items of one id (the window list's) differ in it.
  if (id) Select(id, sub->GetChosenData());
  if (!id && sub->GetLeftBy() != 0) return OpenTitle(NeighbourTitle(index, sub->GetLeftBy()));
  return id;
}

int NDMnuBar::NeighbourTitle(int index, int side) const {
  const auto& titles = GetMenu()->Items();
  const int n = int(titles.size());
  for (int step = 1; step < n; ++step) {
    const int at = ((index + side * step) % n + n) % n;
    const NDMnu::Item& title = titles[size_t(at)];
    if (title.visible && title.enabled && title.submenu) return at;
  }
  return index;
}

void NDMnuBar::NfyMouseClick(NDEventRec* event) {
  if (!IsEnabled() || event->button != 1 || !GetMenu()) return;
  MouseHandled();
  NDPoint16 loc;
  QueryUserEventLoc(&loc);
  for (int i = 0; i < int(GetMenu()->Items().size()); ++i)
    if (GetMenu()->Items()[size_t(i)].visible && TitleBox(i).Contains({loc.x, loc.y})) {
      OpenTitle(i);
      return;
    }
}

bool NDMnuBar::OpenByMnemonic(NDWin* win, char32_t ch) {
  struct Search {
    char32_t ch;
    NDMnuBar* bar = nullptr;
    int title = ND_NOT_FOUND;
  } search{ch};
  win->Propagate([](NDWgt* w, void* data) {
    auto* s = static_cast<Search*>(data);
    auto* bar = dynamic_cast<NDMnuBar*>(w);
    if (s->bar || !bar || !bar->IsVisible() || !bar->IsEnabled() || !bar->GetMenu()) return;
    const auto& items = bar->GetMenu()->Items();
    for (size_t i = 0; i < items.size() && !s->bar; ++i)
      if (items[i].visible && items[i].enabled && MnemonicMatches(ParseMenuLabel(items[i].label), s->ch)) {
        s->bar = bar;
        s->title = int(i);
      }
  }, &search);
  if (!search.bar) return false;
  search.bar->OpenTitle(search.title);
  return true;
}

void NDMnuBar::NfyKeyAccel(NDEventRec* event) {
  NDKyLst* keys = GetKeyList();
  const int id = keys ? keys->MatchEvent(*event) : 0;
  if (!id) return;
  const NDMnu::Item* item = GetMenu() ? GetMenu()->FindItem(id) : nullptr;
  if (item && !item->enabled) return;
  KeyHandled();
  Select(id);
}
