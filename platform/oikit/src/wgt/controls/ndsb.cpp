// ndsb.cpp - the kit's scroll bar: arrows, paging and the dragged thumb
#include <algorithm>

#include "../../kitstate.h"
#include "../kitdraw.h"
#include "../kitlook.h"
#include "display/canvas.h"
#include "oikit/ndevent.h"
#include "oikit/ndscroll.h"

using namespace oikit_detail;

NDRes* NDSb::OiNew(const NDResConstruct* c) { return new NDSb(Class(), c); }

NDRClas* NDSb::Class() {
  static NDRClas* klass = NDRClas::CPlusRegister("NDSb", NDSb::OiNew, NDResDelete, nullptr, NDWgt::Class(), nullptr);
  return klass;
}

NDSb::NDSb() : NDSb(Class(), nullptr) {}
NDSb::NDSb(NDRClas* klass, const NDResConstruct* construct) : NDWgt(klass, construct) {}
NDSb::NDSb(const char* module, const char* name) : NDWgt(Class(), module, name) { ApplyKnownFields(); }

void NDSb::SetInfo(const NDSbInfo& info) {
  mInfo = info;
  mInfo.max = std::max(mInfo.max, mInfo.min);
  mInfo.thumb = std::max(1L, std::min(mInfo.thumb, mInfo.max - mInfo.min));
  mInfo.pos = std::max(mInfo.min, std::min(mInfo.pos, mInfo.max - mInfo.thumb));
  Invalidate();
}

void NDSb::SetPos(long pos, int notify) {
  const long limited = std::max(mInfo.min, std::min(pos, mInfo.max - mInfo.thumb));
  if (limited == mInfo.pos) return;
  mInfo.pos = limited;
  Invalidate();
  if (notify) SendNfyData(kNfyScroll, &mInfo);
}

void NDSb::ThumbSpan(int& at, int& length) const {
  const int travel = (IsVertical() ? GetBox().ext.y : GetBox().ext.x) - 2 * kArrow;
  const long range = std::max(1L, mInfo.max - mInfo.min);
  length = std::max(8, int(travel * mInfo.thumb / range));
  const long free = std::max(1L, range - mInfo.thumb);
  at = kArrow + int((travel - length) * (mInfo.pos - mInfo.min) / free);
}

void NDSb::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  const int h = GetBox().ext.y;
  display::Fill fill;
  fill.fg = StockColor("Color", "White", display::Color::Rgb(255, 255, 255));
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, h});
  const bool v = IsVertical();
  const int along = v ? h : w;
  int at = 0, length = 0;
  ThumbSpan(at, length);
  const display::Rect boxes[] = {v ? display::Rect{0, 0, w, kArrow} : display::Rect{0, 0, kArrow, h},
                                 v ? display::Rect{0, along - kArrow, w, kArrow} : display::Rect{along - kArrow, 0, kArrow, h},
                                 v ? display::Rect{0, at, w, length} : display::Rect{at, 0, length, h}};
  fill.fg = FaceColor();
  canvas.SetFill(fill);
  for (const display::Rect& r : boxes) {
    canvas.FillRect(r);
    DrawBevel(canvas, r, false);
  }
  fill.fg = TextColor(IsEnabled());
  canvas.SetFill(fill);
  const int c = (v ? w : h) / 2;
  if (v) {
    canvas.FillPolygon({{c - 4, 10}, {c + 4, 10}, {c, 5}});
    canvas.FillPolygon({{c - 4, along - 10}, {c + 4, along - 10}, {c, along - 5}});
  } else {
    canvas.FillPolygon({{10, c - 4}, {10, c + 4}, {5, c}});
    canvas.FillPolygon({{along - 10, c - 4}, {along - 10, c + 4}, {along - 5, c}});
  }
}

void NDSb::NfyMouseClick(NDEventRec* event) {
  NDPoint16 loc;
  if (!TakeLeftPress(*this, *event, &loc)) return;
  const int p = IsVertical() ? loc.y : loc.x;
  const int along = IsVertical() ? GetBox().ext.y : GetBox().ext.x;
  int at = 0, length = 0;
  ThumbSpan(at, length);
  if (p < kArrow) SetPos(mInfo.pos - mInfo.step, 1);
  else if (p >= along - kArrow) SetPos(mInfo.pos + mInfo.step, 1);
  else if (p < at) SetPos(mInfo.pos - mInfo.thumb, 1);
  else if (p >= at + length) SetPos(mInfo.pos + mInfo.thumb, 1);
  else {  // the thumb follows the mouse while the button is held
    const int travel = std::max(1, along - 2 * kArrow - length);
    const long start = mInfo.pos;
    const long free = std::max(1L, mInfo.max - mInfo.min - mInfo.thumb);
    NDPoint16 now;
    NDEvent::TrackDownBegin(this);
    while (NDEvent::TrackDown(&now)) SetPos(start + ((IsVertical() ? now.y : now.x) - p) * free / travel, 1);
    NDEvent::TrackDownEnd();
  }
}
