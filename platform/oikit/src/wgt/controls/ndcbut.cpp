// ndcbut.cpp - the kit's check and radio buttons, drawn and tracked by the kit
#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"

using namespace oikit_detail;

NDPFld NDCBut::OiFields[] = {{"state", ND_FIELD_OFFSET(NDCBut, mState), nd_field::kShort, 2, 0, 0},
                             {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDCBut::OiNew(const NDResConstruct* c) { return new NDCBut(Class(), c); }

NDRClas* NDCBut::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDCBut", NDCBut::OiNew, NDResDelete, nullptr, NDWgt::Class(), OiFields);
  return klass;
}

NDCBut::NDCBut() : NDCBut(Class(), nullptr) {}
NDCBut::NDCBut(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDCBut::NDCBut(NDRClas* klass, const char* module, const char* name) : NDWgt(klass, module, name) {}
NDCBut::NDCBut(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

void NDCBut::SetState(int state) {
  mState = short(state ? 1 : 0);
  Invalidate();
}

void NDCBut::Hit() {
  SetState(!mState);
  SendNfyData(kNfyHit, nullptr);
}

namespace {
// The mark box at the left, centred on the height; its label follows it.
display::Rect MarkBox(const NDWgt& w) { return {0, (w.GetBox().ext.y - 13) / 2, 13, 13}; }

// The label right of the mark, drawn by the button's NfyDrawLabel, then the focus frame.
void DrawLabel(NDCBut& w, display::Canvas& canvas) {
  const NDRect16 box{{18, 0}, {std::int16_t(w.GetBox().ext.x - 18), w.GetBox().ext.y}};
  w.NfyDrawLabel(canvas, &box);
  if (w.HasFocus()) {
    canvas.SetPen({display::PenKind::Dashed, 1, TextColor(true)});
    canvas.FrameRect({16, 0, w.GetBox().ext.x - 16, w.GetBox().ext.y});
  }
}

void FillBox(display::Canvas& canvas, const display::Rect& box, display::Color color) {
  display::Fill fill;
  fill.fg = color;
  canvas.SetFill(fill);
  canvas.FillRect(box);
}
}  // namespace

void NDCBut::NfyRedraw(display::Canvas& canvas) {
  DrawBackground(canvas, false);
  const display::Rect box = MarkBox(*this);
  FillBox(canvas, box, mPressed ? FaceColor() : FieldColor());
  DrawBevel(canvas, box, true);
  if (mState) {
    canvas.SetPen({display::PenKind::Solid, 2, TextColor(IsEnabled())});
    canvas.Line({box.x + 3, box.y + 6}, {box.x + 5, box.y + 9});
    canvas.Line({box.x + 5, box.y + 9}, {box.x + 10, box.y + 3});
  }
  DrawLabel(*this, canvas);
}

void NDCBut::NfyDrawLabel(display::Canvas& canvas, const NDRect16* box) {
  canvas.SetFont(&WgtFont(*this));
  // An enabled button's own foreground colour, else the kit's.
  const NDColor* fg = IsEnabled() ? GetFgColor() : nullptr;
  canvas.SetTextColor(fg ? fg->Get() : TextColor(IsEnabled()));
  canvas.Text({box->ori.x, box->ori.y, box->ext.x, box->ext.y}, GetLabel(),
              display::text_flag::kLeft | display::text_flag::kVCenter | display::text_flag::kClip);
}

void NDCBut::NfyMouseClick(NDEventRec* event) {
  if (!IsEnabled() || event->button != 1) return;
  MouseHandled();
  const bool inside = TrackPress(this, &mPressed);
  if (inside) Hit();
}

void NDCBut::NfyKeyCirc(NDEventRec* event) {
  if (!IsEnabled() || event->ch != U' ') return;
  KeyHandled();
  Hit();
}

NDRes* NDRBut::OiNew(const NDResConstruct* c) { return new NDRBut(Class(), c); }

NDRClas* NDRBut::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDRBut", NDRBut::OiNew, NDResDelete, nullptr, NDCBut::Class(), nullptr);
  return klass;
}

NDRBut::NDRBut() : NDRBut(Class(), nullptr) {}
NDRBut::NDRBut(NDRClas* klass, const NDResConstruct* construct) : NDCBut(klass, construct) {}
NDRBut::NDRBut(const char* module, const char* name) : NDCBut(Class(), module, name) { ApplyKnownFields(); }

void NDRBut::SetState(int state) {
  NDCBut::SetState(state);
  if (!state || !GetParent()) return;
  for (int i = 0; i < GetParent()->GetWgtCount(); ++i) {
    auto* other = dynamic_cast<NDRBut*>(GetParent()->GetWgt(i));
    if (other && other != this && other->GetState()) other->NDCBut::SetState(0);
  }
}

void NDRBut::Hit() {
  SetState(1);
  SendNfyData(kNfyHit, nullptr);
}

void NDRBut::NfyRedraw(display::Canvas& canvas) {
  DrawBackground(canvas, false);
  const display::Rect box = MarkBox(*this);
  const int cx = box.x + 6;
  const int cy = box.y + 6;
  const std::vector<display::Point> ring{{cx, cy - 6}, {cx + 6, cy}, {cx, cy + 6}, {cx - 6, cy}};
  display::Fill fill;
  fill.fg = mPressed ? FaceColor() : FieldColor();
  canvas.SetFill(fill);
  canvas.FillPolygon(ring);
  canvas.SetPen({display::PenKind::Solid, 1, TextColor(false)});
  for (size_t i = 0; i < ring.size(); ++i) canvas.Line(ring[i], ring[(i + 1) % ring.size()]);
  if (mState) FillBox(canvas, {cx - 2, cy - 2, 5, 5}, TextColor(IsEnabled()));
  DrawLabel(*this, canvas);
}
