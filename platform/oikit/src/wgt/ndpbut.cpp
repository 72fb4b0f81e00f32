// ndpbut.cpp - the kit's push button, drawn and tracked by the kit
#include "../kitstate.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "kitdraw.h"
#include "menus/mnemonic.h"
#include "kitlook.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"

using namespace oikit_detail;

NDRes* NDPBut::OiNew(const NDResConstruct* c) { return new NDPBut(Class(), c); }

NDRClas* NDPBut::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDPBut", NDPBut::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDPBut::NDPBut() : NDPBut(Class(), nullptr) {}
NDPBut::NDPBut(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDPBut::NDPBut(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

void NDPBut::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  display::Fill face;
  face.fg = GetBgColor() ? GetBgColor()->Get() : FaceColor();
  canvas.SetFill(face);
  canvas.FillRect({0, 0, w, h});
  DrawBevel(canvas, {0, 0, w, h}, mPressed != 0);
  if (HasFocus()) {
    canvas.SetPen({display::PenKind::Dashed, 1, StockColor("Color", "Black", display::Color::Rgb(0, 0, 0))});
    canvas.FrameRect({3, 3, w - 6, h - 6});
  }
  canvas.SetFont(GetFont() ? &GetFont()->Face() : nullptr);
  canvas.SetTextColor(TextColor(IsEnabled()));
  const int shift = mPressed ? 1 : 0;
  DrawMenuLabel(canvas, WgtFont(*this), {shift, shift, w, h}, ParseMenuLabel(GetLabel()),
                display::text_flag::kHCenter | display::text_flag::kVCenter | display::text_flag::kClip);
}

bool NDPBut::PressByMnemonic(NDPanel* panel, char32_t ch) {
  struct Search {
    char32_t ch;
    NDPBut* found = nullptr;
  } search{ch};
  panel->Propagate([](NDWgt* w, void* data) {
    auto* s = static_cast<Search*>(data);
    auto* button = dynamic_cast<NDPBut*>(w);
    if (s->found || !button || !button->IsEnabled()) return;
    for (const NDWgt* p = button; p; p = p->GetParent())
      if (!p->IsVisible()) return;
    if (MnemonicMatches(ParseMenuLabel(button->GetLabel()), s->ch)) s->found = button;
  }, &search);
  if (!search.found) return false;
  search.found->SendNfyData(kNfyHit, nullptr);
  return true;
}

void NDPBut::NfyMouseClick(NDEventRec* event) {
  if (!IsEnabled() || event->button != 1) return;
  MouseHandled();
  const bool inside = TrackPress(this, &mPressed);
  if (inside) SendNfyData(kNfyHit, nullptr);
}

void NDPBut::NfyKeyCirc(NDEventRec* event) {
  if (!IsEnabled()) return;
  if (event->key == display::key_code::kReturn || event->key == display::key_code::kEnter || event->ch == U' ') {
    KeyHandled();
    SendNfyData(kNfyHit, nullptr);
  }
}
