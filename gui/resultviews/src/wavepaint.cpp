// wavepaint.cpp - pens, patterns, clips and primitives of the waveform display
#include "wavepaint.h"

#include <algorithm>
#include <climits>

#include "display/font.h"

namespace wavecolor {
display::Color Foreground() { return display::Color::Rgb(0, 0, 0); }
display::Color Background() { return display::Color::Rgb(255, 255, 255); }
display::Color Red() { return display::Color::Rgb(255, 0, 0); }
display::Color Blue() { return display::Color::Rgb(0, 0, 255); }
display::Color LightRed() { return display::Color::Rgb(255, 160, 160); }
display::Color LightGray() { return display::Color::Rgb(192, 192, 192); }
}  // namespace wavecolor

namespace {
// Error runs are hatched diagonally, don't-care runs cross-hatched.
constexpr std::uint8_t kErrorRows[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
constexpr std::uint8_t kDontCareRows[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

int Clamp(long v) { return int(std::clamp<long>(v, INT_MIN / 2, INT_MAX / 2)); }
}  // namespace

display::Pen WavePainter::CanvasPen() const {
  switch (mState.pen) {
    case WavePen::Invisible: return {display::PenKind::Invisible, 1, mState.fg};
    case WavePen::Dash1x3:
    case WavePen::Dash2x2: return {display::PenKind::Dashed, 1, mState.fg};
    case WavePen::Dash2x2Wide: return {display::PenKind::Dashed, 2, mState.fg};
    case WavePen::Heavy: return {display::PenKind::Solid, 3, mState.fg};
    case WavePen::Solid: break;
  }
  return {display::PenKind::Solid, 1, mState.fg};
}

display::Fill WavePainter::CanvasFill() const {
  display::Fill fill;
  fill.kind = display::Fill::Kind::Pattern;
  fill.fg = mState.fg;
  // The canvases paint a pattern's clear bits opaque: the area's background stands in for
  // transparent, which it is under every shape the display hatches.
  fill.bg = wavecolor::Background();
  const std::uint8_t* rows = mState.pattern == WavePattern::Error ? kErrorRows : kDontCareRows;
  std::copy(rows, rows + 8, fill.rows);
  return fill;
}

display::Point WavePainter::At(long x, long y) const { return {Clamp(x + mDx), Clamp(y + mDy)}; }

void WavePainter::ClipBegin() {
  mSaved.push_back(mState);
  mClipped.push_back(false);
}

bool WavePainter::ClipBegin(const display::Rect& widgetBox) {
  if (widgetBox.Empty()) return false;
  mSaved.push_back(mState);
  mClipped.push_back(true);
  mCanvas.SetClip(widgetBox.Intersected(mPartClip));
  return true;
}

void WavePainter::ClipEnd() {
  if (mSaved.empty()) return;
  mState = mSaved.back();
  mSaved.pop_back();
  if (mClipped.back()) mCanvas.SetClip(mPartClip);
  mClipped.pop_back();
}

void WavePainter::Line(long x1, long y1, long x2, long y2) { WidgetLine(At(x1, y1), At(x2, y2)); }

void WavePainter::WidgetLine(display::Point from, display::Point to) {
  if (mState.pen == WavePen::Invisible) return;
  // A line wholly outside the part would be clipped away anyway.
  const display::Rect& c = mPartClip;
  if ((from.x < c.x && to.x < c.x) || (from.x >= c.x + c.w && to.x >= c.x + c.w) || (from.y < c.y && to.y < c.y) ||
      (from.y >= c.y + c.h && to.y >= c.y + c.h))
    return;
  const display::Pen pen = CanvasPen();
  const bool same = mLast.valid && mLast.pen == pen &&
                    ((mLast.a == from && mLast.b == to) || (mLast.a == to && mLast.b == from));
  if (same) return;
  mLast = {from, to, pen, true};
  mCanvas.SetPen(pen);
  mCanvas.Line(from, to);
}

void WavePainter::Box(long x1, long y1, long x2, long y2) {
  mLast.valid = false;
  const display::Point a = At(std::min(x1, x2), std::min(y1, y2));
  const display::Rect box{a.x, a.y, Clamp(std::abs(x2 - x1)), Clamp(std::abs(y2 - y1))};
  if (mState.pattern != WavePattern::Empty) {
    mCanvas.SetFill(CanvasFill());
    mCanvas.FillRect(box);
  }
  if (mState.pen != WavePen::Invisible) {
    mCanvas.SetPen(CanvasPen());
    mCanvas.FrameRect(box);
  }
}

void WavePainter::Polygon(const std::vector<display::Point>& docPoints) {
  mLast.valid = false;
  std::vector<display::Point> points;
  points.reserve(docPoints.size());
  for (const display::Point& p : docPoints) points.push_back(At(p.x, p.y));
  if (mState.pattern != WavePattern::Empty) {
    mCanvas.SetFill(CanvasFill());
    mCanvas.FillPolygon(points);
  }
  if (mState.pen == WavePen::Invisible) return;
  mCanvas.SetPen(CanvasPen());
  for (std::size_t i = 0; i < points.size(); ++i) mCanvas.Line(points[i], points[(i + 1) % points.size()]);
}

void WavePainter::Text(const display::Rect& widgetBox, std::string_view text, int flags) {
  mLast.valid = false;
  mCanvas.SetTextColor(mState.fg);
  mCanvas.Text(widgetBox, text, flags);
}

int WavePainter::TextWidth(std::string_view text) { return display::FontEngine::Instance().Default().TextWidth(text); }
