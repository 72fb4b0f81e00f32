// ndiarea.cpp - the kit's image area
#include "../kitstate.h"
#include "display/canvas.h"
#include "display/image.h"
#include "oikit/ndfield.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"

NDPFld NDIArea::OiFields[] = {{"icon", ND_FIELD_OFFSET(NDIArea, mIcon), nd_field::kRef, 2, 0, 0},
                              {nullptr, 0, nd_field::kEnd, 0, 0, 0}};

NDRes* NDIArea::OiNew(const NDResConstruct* c) { return new NDIArea(Class(), c); }

NDRClas* NDIArea::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDIArea", NDIArea::OiNew, NDResDelete, nullptr, NDWgt::Class(), OiFields);
  return klass;
}

NDIArea::NDIArea() : NDIArea(Class(), nullptr) {}
NDIArea::NDIArea(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDIArea::NDIArea(NDRClas* klass, const char* module, const char* name) : NDWgt(klass, module, name) {}
NDIArea::NDIArea(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

NDIcon* NDIArea::GetIcon() const { return dynamic_cast<NDIcon*>(mIcon); }

void NDIArea::SetIcon(NDIcon* icon) {
  mIcon = icon;
  Invalidate();
}

void NDIArea::NfyRedraw(display::Canvas& canvas) {
  DrawBackground(canvas, false);
  const NDIcon* icon = GetIcon();
  if (!icon) return;
  const display::Image& image = icon->Image();
  canvas.DrawImage({(GetBox().ext.x - image.width) / 2, (GetBox().ext.y - image.height) / 2,
                    image.width, image.height},
                   image);
}
