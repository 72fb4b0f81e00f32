// ndpbut.cpp - the kit's push button, drawn and tracked by the kit
#include "../kitstate.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "kitdraw.h"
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
  canvas.Text({shift, shift, w, h}, GetLabel(), display::text_flag::kHCenter | display::text_flag::kVCenter |
                                                    display::text_flag::kClip);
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
