// ndsarea.cpp - the kit's scrolled drawing area: parts, view, mapping and hand scrolling
#include "oikit/ndsarea.h"

#include <algorithm>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "display/canvas.h"
#include "oikit/ndevent.h"

using namespace oikit_detail;

NDRes* NDSArea::OiNew(const NDResConstruct* c) { return new NDSArea(Class(), c); }

NDRClas* NDSArea::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDSArea", NDSArea::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDSArea::NDSArea() : NDSArea(Class(), nullptr) {}
NDSArea::NDSArea(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}

void NDSArea::SetHeaderSizes(int rowHeaderWidth, int columnHeaderHeight) {
  mRowHeader = std::max(0, rowHeaderWidth);
  mColumnHeader = std::max(0, columnHeaderHeight);
  ScrollTo(mViewX, mViewY);
  Invalidate();
}

void NDSArea::SetDocExtent(std::int32_t width, std::int32_t height) {
  mDocW = std::max<std::int32_t>(0, width);
  mDocH = std::max<std::int32_t>(0, height);
  ScrollTo(mViewX, mViewY);
}

NDRect32 NDSArea::GetView() const {
  const NDRect16 data = GetPartBox(1);
  return {mViewX, mViewY, data.ext.x, data.ext.y};
}

void NDSArea::ScrollTo(std::int32_t x, std::int32_t y) {
  const NDRect32 view = GetView();
  x = std::max<std::int32_t>(0, std::min<std::int32_t>(x, mDocW - view.w));
  y = std::max<std::int32_t>(0, std::min<std::int32_t>(y, mDocH - view.h));
  const bool h = x != mViewX;
  const bool v = y != mViewY;
  mViewX = x;
  mViewY = y;
  if (!h && !v) return;
  Invalidate();
  NDRect32 now = GetView();
  if (h) SendNfyData(kNfyHScroll, &now);
  if (v) SendNfyData(kNfyVScroll, &now);
}

void NDSArea::DrawScrollRect(std::int32_t dx, std::int32_t dy) { ScrollTo(mViewX + dx, mViewY + dy); }

NDRect16 NDSArea::GetPartBox(int part) const {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  auto box = [](int x, int y, int bw, int bh) {
    return NDRect16{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(std::max(0, bw)), std::int16_t(std::max(0, bh))}};
  };
  switch (part) {
    case 0: return box(0, 0, mRowHeader, mColumnHeader);
    case 1: return box(mRowHeader, mColumnHeader, w - mRowHeader, h - mColumnHeader);
    case 2: return box(mRowHeader, 0, w - mRowHeader, mColumnHeader);
    case 3: return box(0, mColumnHeader, mRowHeader, h - mColumnHeader);
    default: return {};
  }
}

int NDSArea::Rect32PartToRects(const NDRect32& doc, int part, NDRect16* text, NDRect16* clip) const {
  if (part < 0 || part > 3) return 0;
  const NDRect16 pb = GetPartBox(part);
  // The corner does not scroll; the headers scroll along one axis, the data part along both.
  const long dx = (part == 1 || part == 2) ? mViewX : 0;
  const long dy = (part == 1 || part == 3) ? mViewY : 0;
  const long x = pb.ori.x + doc.x - dx;
  const long y = pb.ori.y + doc.y - dy;
  const long cx = std::max<long>(x, pb.ori.x);
  const long cy = std::max<long>(y, pb.ori.y);
  const long cr = std::min<long>(x + doc.w, pb.ori.x + pb.ext.x);
  const long cb = std::min<long>(y + doc.h, pb.ori.y + pb.ext.y);
  auto clamp16 = [](long v) { return std::int16_t(std::clamp<long>(v, INT16_MIN, INT16_MAX)); };
  if (text) *text = {{clamp16(x), clamp16(y)}, {clamp16(doc.w), clamp16(doc.h)}};
  if (cr <= cx || cb <= cy) {
    if (clip) *clip = {};
    return 0;
  }
  if (clip) *clip = {{clamp16(cx), clamp16(cy)}, {clamp16(cr - cx), clamp16(cb - cy)}};
  return 1;
}

void NDSArea::HandScrollCurs() {
  NDPoint16 start;
  if (!QueryUserEventLoc(&start)) return;
  const std::int32_t x0 = mViewX;
  const std::int32_t y0 = mViewY;
  NDPoint16 at;
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at)) ScrollTo(x0 - (at.x - start.x), y0 - (at.y - start.y));
  NDEvent::TrackDownEnd();
}

void NDSArea::NfyDrawPart(display::Canvas& canvas, int part, const NDRect16& box) {
  display::Fill fill;
  fill.fg = part == 1 ? FieldColor() : FaceColor();
  canvas.SetFill(fill);
  canvas.FillRect({box.ori.x, box.ori.y, box.ext.x, box.ext.y});
}

void NDSArea::NfyRedraw(display::Canvas& canvas) {
  for (int part = 0; part < 4; ++part) {
    const NDRect16 box = GetPartBox(part);
    if (box.ext.x <= 0 || box.ext.y <= 0) continue;
    canvas.SetClip({box.ori.x, box.ori.y, box.ext.x, box.ext.y});
    NfyDrawPart(canvas, part, box);
  }
  canvas.SetClip({0, 0, GetBox().ext.x, GetBox().ext.y});
  DrawBevel(canvas, {0, 0, GetBox().ext.x, GetBox().ext.y}, true);
}
