// vyrmltarea.cpp - the multi-line text area whose height follows its wrapped text
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrtextlabel.h"

namespace {

// The kit's string drawing flags of a multi-line area: wrapped, clipped, top left.
constexpr int kMultiLineFlags = 0x211;

}  // namespace

NDPFld VyrMLTArea::OiFields[] = {{"Label", 0, nd_field::kString, 2, 0, 0}, {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrMLTArea::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrMLTArea, mLabelText);
  RegisterAs("VyrMLTArea", VyrWgt::Class());
}
VyrMLTArea::VyrMLTArea() : VyrMLTArea(Class(), nullptr) {}
VyrMLTArea::VyrMLTArea(NDRClas* klass, const NDResConstruct* c) : VyrKitClass<VyrMLTArea, VyrWgt>(klass, c) {}
VyrMLTArea::VyrMLTArea(const char* module, const char* name) : VyrKitClass<VyrMLTArea, VyrWgt>(module, name) { ApplyLayoutFields(Class()); }

void VyrMLTArea::SetLabel(const char* text) {
  mLabelText.SetStr(text ? text : "");
  if (IsInitialized()) AdjustExtY();
  Invalidate();
}

void VyrMLTArea::SetExtX(short width) {
  NDRect16 box = GetBox();
  box.ext.x = width;
  SetBox(&box);
}

void VyrMLTArea::AdjustExtY() {
  const display::Font& font = GetFont() ? GetFont()->Face() : display::FontEngine::Instance().Default();
  const display::Size needed =
      display::FontEngine::Instance().TextExtent(font, mLabelText.Str(), kMultiLineFlags, GetBox().ext.x);
  if (needed.h == GetBox().ext.y) return;
  NDRect16 box = GetBox();
  box.ext.y = std::int16_t(needed.h);
  SetBox(&box);
}

void VyrMLTArea::NfyRedraw(display::Canvas& canvas) {
  VyrWgt::NfyRedraw(canvas);
  canvas.SetFont(GetFont() ? &GetFont()->Face() : nullptr);
  canvas.SetTextColor(GetFgColor() ? GetFgColor()->Get() : display::Color::Rgb(0, 0, 0));
  canvas.Text({0, 0, GetBox().ext.x, GetBox().ext.y}, mLabelText.Str(), kMultiLineFlags);
}
