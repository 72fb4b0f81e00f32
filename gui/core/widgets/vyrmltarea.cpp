// vyrmltarea.cpp - the multi-line text area whose height follows its wrapped text
#include "classmemory.h"
#include "display/canvas.h"
#include "display/font.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "panelcore/vyrtextlabel.h"

namespace {

// The kit's string drawing flags of a multi-line area: wrapped, clipped, top left.
constexpr int kMultiLineFlags = 0x211;

}  // namespace

NDRClas* VyrMLTArea::OiClass = nullptr;
NDPFld VyrMLTArea::OiFields[] = {{"Label", 0, nd_field::kString, 2, 0, 0}, {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void VyrMLTArea::CppRegister() {
  OiFields[0].offset = ND_FIELD_OFFSET(VyrMLTArea, mLabelText);
  OiClass = NDRClas::CPlusRegister("VyrMLTArea", OiNew, NDResDelete, nullptr, VyrWgt::Class(), OiFields);
}
NDRClas* VyrMLTArea::Class() {
  if (!OiClass) CppRegister();
  return OiClass;
}
NDRes* VyrMLTArea::OiNew(const NDResConstruct* c) { return new VyrMLTArea(Class(), c); }
void* VyrMLTArea::operator new(std::size_t size) { return VyrClassNew(Class(), size); }
void VyrMLTArea::operator delete(void* memory) { Class()->OperatorDelete(memory); }
VyrMLTArea::VyrMLTArea() : VyrMLTArea(Class(), nullptr) {}
VyrMLTArea::VyrMLTArea(NDRClas* klass, const NDResConstruct* c) : VyrWgt(klass, c) {}
VyrMLTArea::VyrMLTArea(const char* module, const char* name) : VyrWgt(module, name) { ApplyLayoutFields(Class()); }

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
