// kitdraw.cpp - bevels, stock colours, widget fonts and press tracking of the kit's controls
#include "kitdraw.h"

#include "display/canvas.h"
#include "display/font.h"
#include "kitlook.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndwgt.h"

namespace oikit_detail {

void DrawBevel(display::Canvas& canvas, const display::Rect& box, bool sunken, bool bottom) {
  const display::Color light = StockColor("TBut", "Light", display::Color::Rgb(255, 255, 255));
  const display::Color dark = StockColor("TBut", "Shadow", display::Color::Rgb(128, 128, 128));
  const int r = box.x + box.w - 1;
  const int b = box.y + box.h - 1;
  canvas.SetPen({display::PenKind::Solid, 1, sunken ? dark : light});
  canvas.Line({box.x, box.y}, {r, box.y});
  canvas.Line({box.x, box.y}, {box.x, b});
  canvas.SetPen({display::PenKind::Solid, 1, sunken ? light : dark});
  canvas.Line({r, box.y}, {r, b});
  if (bottom) canvas.Line({box.x, b}, {r, b});
}

display::Color FaceColor() { return StockColor("TBut", "Face", display::Color::Rgb(212, 208, 200)); }

display::Color TextColor(bool enabled) {
  return enabled ? StockColor("TBut", "Text", display::Color::Rgb(0, 0, 0))
                 : StockColor("TBut", "Shadow", display::Color::Rgb(128, 128, 128));
}

display::Color FieldColor() { return StockColor("LBox", "Face", display::Color::Rgb(255, 255, 255)); }

display::Color HighlightColor() { return StockColor("LBox", "Select", display::Color::Rgb(10, 36, 106)); }

const display::Font& WgtFont(const NDWgt& wgt) {
  return wgt.GetFont() ? wgt.GetFont()->Face() : display::FontEngine::Instance().Default();
}

bool TakeLeftPress(NDWgt& wgt, const NDEventRec& event, NDPoint16* loc) {
  if (!wgt.IsEnabled() || event.button != 1) return false;
  NDWgt::MouseHandled();
  wgt.QueryUserEventLoc(loc);
  return true;
}

bool TrackPress(NDWgt* wgt, int* pressed) {
  const NDRect16 local{{0, 0}, wgt->GetBox().ext};
  NDPoint16 loc;
  *pressed = 1;
  wgt->Invalidate();
  NDEvent::TrackDownBegin(wgt);
  while (NDEvent::TrackDown(&loc)) {
    const int inside = local.Contains(loc) ? 1 : 0;
    if (inside == *pressed) continue;
    *pressed = inside;
    wgt->Invalidate();
  }
  NDEvent::TrackDownEnd();
  *pressed = 0;
  wgt->Invalidate();
  return local.Contains(loc);
}

}  // namespace oikit_detail
