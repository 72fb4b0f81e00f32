// mnuwin.cpp - the window of an open menu: drawing, mouse and keys
#include "mnuwin.h"

#include <cstdint>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "mnemonic.h"
#include "display/backend.h"
#include "display/canvas.h"
#include "display/keycodes.h"

using namespace oikit_detail;

namespace {
bool Selectable(const NDMnu::Item& item) { return item.visible && item.enabled && item.id != 0; }
int Height(const NDMnu::Item& item) {
  return item.id == 0 && item.label.empty() ? NDMnuWin::kSeparatorHeight : NDMnuWin::kItemHeight;
}
}  // namespace

NDMnuWin::NDMnuWin(NDMnu* menu) : mMenu(menu) {
  SetDecorations(0);
  // A popup over the menu that opened it, or over the window of the click or key.
  const NDEventRec* e = NDEvent::Current();
  SetRole(display::SurfaceRole::Popup, Kit().seized ? Kit().seized : e ? e->win : nullptr);
  const NDRect16 box{menu->GetOrigin(), menu->GetExtent()};
  SetBox(&box);
}

int NDMnuWin::ItemAt(int y) const {
  int top = 1;
  const auto& items = mMenu->Items();
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].visible) continue;
    if (y >= top && y < top + Height(items[i])) return int(i);
    top += Height(items[i]);
  }
  return ND_NOT_FOUND;
}

void NDMnuWin::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  display::Fill fill;
  fill.fg = FaceColor();
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, GetBox().ext.y});
  DrawBevel(canvas, {0, 0, w, GetBox().ext.y}, false);
  canvas.SetFont(&WgtFont(*this));
  int top = 1;
  const auto& items = mMenu->Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const NDMnu::Item& item = items[i];
    if (!item.visible) continue;
    const int h = Height(item);
    if (h == kSeparatorHeight) {
      DrawBevel(canvas, {4, top + 3, w - 8, 2}, true);
      top += h;
      continue;
    }
    const bool lit = int(i) == mMenu->GetCursor() && Selectable(item);
    if (lit) {
      fill.fg = HighlightColor();
      canvas.SetFill(fill);
      canvas.FillRect({2, top, w - 4, h});
    }
    const display::Color ink = lit ? FieldColor() : TextColor(item.enabled);
    if (item.checked) {
      canvas.SetPen({display::PenKind::Solid, 2, ink});
      canvas.Line({6, top + 10}, {9, top + 14});
      canvas.Line({9, top + 14}, {15, top + 6});
    }
    canvas.SetTextColor(ink);
    DrawMenuLabel(canvas, WgtFont(*this), {20, top, w - 40, h}, ParseMenuLabel(item.label),
                  display::text_flag::kLeft | display::text_flag::kVCenter);
    if (item.submenu) {
      fill.fg = ink;
      canvas.SetFill(fill);
      canvas.FillPolygon({{w - 12, top + 6}, {w - 12, top + 14}, {w - 8, top + 10}});
    }
    top += h;
  }
}

void NDMnuWin::Choose(int index) {
  if (index < 0 || index >= int(mMenu->Items().size()) || !Selectable(mMenu->Items()[size_t(index)])) return;
  NDMnu::Item& item = mMenu->Items()[size_t(index)];
  mMenu->SetCursor(index);
  if (!item.submenu) {
    mMenu->SetChosenData(item.clientData);
    EndModal(reinterpret_cast<void*>(std::intptr_t(item.id)));
    return;
  }
  int top = 1;
  for (int i = 0; i < index; ++i)
    if (mMenu->Items()[size_t(i)].visible) top += Height(mMenu->Items()[size_t(i)]);
  NDMnu* sub = item.submenu;
  const int mode = sub->GetPosMode();
  sub->SetPosMode(NDMnu::kPosOrigin);
  sub->SetOrigin({std::int16_t(GetBox().ori.x + GetBox().ext.x - 2), std::int16_t(GetBox().ori.y + top)});
  const int id = sub->Popup();
  sub->SetPosMode(mode);
  mMenu->SetChosenData(sub->GetChosenData());
  if (id) EndModal(reinterpret_cast<void*>(std::intptr_t(id)));
}

void NDMnuWin::NfyMouseClick(NDEventRec* event) {
  MouseHandled();
  const NDRect16 local{{0, 0}, GetBox().ext};
  if (!local.Contains(event->loc)) {
    EndModal(nullptr);
    return;
  }
  Choose(ItemAt(event->loc.y));
}

void NDMnuWin::MoveCursor(int step) {
  const int n = int(mMenu->Items().size());
  int at = mMenu->GetCursor();
  for (int tries = 0; tries < n; ++tries) {
    at = at == ND_NOT_FOUND ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    if (Selectable(mMenu->Items()[size_t(at)])) {
      mMenu->SetCursor(at);
      MarkDirty();
      return;
    }
  }
}

void NDMnuWin::NfyKeyCirc(NDEventRec* event) {
  namespace kc = display::key_code;
  KeyHandled();
  switch (event->key) {
    case kc::kUp: MoveCursor(-1); break;
    case kc::kDown: MoveCursor(1); break;
    case kc::kEscape: EndModal(nullptr); break;
    // A sub-menu closes back to its menu; a bar's title menu goes over to its neighbour's.
    case kc::kLeft: LeaveAside(-1); break;
    case kc::kRight:
      if (mMenu->GetCursor() != ND_NOT_FOUND && mMenu->Items()[size_t(mMenu->GetCursor())].submenu)
        Choose(mMenu->GetCursor());
      else if (mMenu->OpenedFromBar())
        LeaveAside(1);
      break;
    case kc::kReturn:
    case kc::kEnter: Choose(mMenu->GetCursor()); break;
    default: ChooseByMnemonic(event->ch); break;
  }
}

void NDMnuWin::LeaveAside(int side) {
  if (mMenu->OpenedFromBar()) mMenu->SetLeftBy(side);
  EndModal(nullptr);
}

void NDMnuWin::ChooseByMnemonic(char32_t ch) {
  if (!ch) return;
  const auto& items = mMenu->Items();
  for (size_t i = 0; i < items.size(); ++i)
    if (Selectable(items[i]) && MnemonicMatches(ParseMenuLabel(items[i].label), ch)) {
      Choose(int(i));
      return;
    }
}
