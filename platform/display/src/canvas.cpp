// canvas.cpp - the canvas operations in window coordinates
#include "display/canvas.h"

#include "display/font.h"

namespace display {

void Canvas::Line(Point from, Point to) {
  if (pen_.kind != PenKind::Invisible) DoLine(Abs(from), Abs(to));
}

void Canvas::FrameRect(const Rect& box) {
  if (pen_.kind != PenKind::Invisible && !box.Empty()) DoFrameRect(Abs(box));
}

void Canvas::FillRect(const Rect& box) {
  if (!box.Empty()) DoFillRect(Abs(box));
}

void Canvas::FillPolygon(const std::vector<Point>& points) {
  if (points.size() < 3) return;
  std::vector<Point> moved;
  moved.reserve(points.size());
  for (Point p : points) moved.push_back(Abs(p));
  DoFillPolygon(moved);
}

void Canvas::Text(const Rect& box, std::string_view text, int flags) {
  const Font& font = font_ ? *font_ : FontEngine::Instance().Default();
  const Rect abs = Abs(box);
  DoText(abs, text, flags, LayoutText(font, abs, text, flags));
}

void Canvas::DrawImage(const Rect& box, const Image& image) { DoImage(Abs(box), image); }

void Canvas::SetClip(const Rect& box) {
  const Rect abs = Abs(box);
  ClipInBound(&abs);
}

void Canvas::ClearClip() { ClipInBound(nullptr); }

void Canvas::PushBound(const Rect& box) {
  const Rect abs = Abs(box);
  bounds_.push_back(bounds_.empty() ? abs : abs.Intersected(bounds_.back()));
  ClipInBound(nullptr);
}

void Canvas::PopBound() {
  if (!bounds_.empty()) bounds_.pop_back();
  ClipInBound(nullptr);
}

void Canvas::ClipInBound(const Rect* box) {
  if (bounds_.empty()) {
    DoClip(box);
    return;
  }
  Rect clip = box ? box->Intersected(bounds_.back()) : bounds_.back();
  // An empty intersection keeps its place: nothing is drawn, rather than everything.
  if (clip.Empty()) clip = {bounds_.back().x, bounds_.back().y, 0, 0};
  DoClip(&clip);
}

void Canvas::Invalidate(const Rect& box) { DoInvalidate(Abs(box), false); }

void Canvas::Validate(const Rect& box) { DoInvalidate(Abs(box), true); }

}  // namespace display
