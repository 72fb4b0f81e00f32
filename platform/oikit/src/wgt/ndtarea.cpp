// ndtarea.cpp - the kit's text area
#include "../kitstate.h"
#include "display/canvas.h"
#include "kitlook.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"

using namespace oikit_detail;

NDPFld NDTArea::OiFields[] = {{"flags", ND_FIELD_OFFSET(NDTArea, mTextFlags), nd_field::kShort, 2, 0, 0},
                              {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDTArea::OiNew(const NDResConstruct* c) { return new NDTArea(Class(), c); }

NDRClas* NDTArea::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDTArea", NDTArea::OiNew, NDResDelete, nullptr, NDWgt::Class(), OiFields);
  return klass;
}

NDTArea::NDTArea() : NDTArea(Class(), nullptr) {}
NDTArea::NDTArea(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDTArea::NDTArea(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

void NDTArea::NfyRedraw(display::Canvas& canvas) {
  DrawBackground(canvas, false);
  canvas.SetFont(GetFont() ? &GetFont()->Face() : nullptr);
  canvas.SetTextColor(GetFgColor() ? GetFgColor()->Get() : StockColor("Color", "Black", display::Color::Rgb(0, 0, 0)));
  canvas.Text({2, 1, GetBox().ext.x - 4, GetBox().ext.y - 2}, GetLabel(), mTextFlags);
}
