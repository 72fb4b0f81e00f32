// qzGLViewport.cpp - viewport calls, conversions and the moving viewport
#include "qzframework/graphics/qzGLViewport.h"

#include "gl/gl.h"

namespace NqzTools {

using namespace gl;

namespace {
// Viewport rectangles are kept in GL coordinates, with y counted upwards, and converted to and
// from window and normalized coordinates. The shared code reaches the rectangle through GetRect,
// so a viewport with several rectangles works on the selected one. OnDraw applies the rectangle
// and OnDrawOverlay takes back the optional scissor.
const CqzGLRect kNoRect;
}  // namespace

const CqzGLRect& CqzGLViewportBase::Rect() const {
  const CqzGLRect* rect = GetRect();
  // The fallback spares callers a null check.
  return rect ? *rect : kNoRect;
}

void CqzGLViewportBase::ReadCurrent() {
  CqzGLRect* rect = GetRect();
  if (!rect) return;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  *rect = {viewport[0], viewport[1], viewport[2], viewport[3]};
}

CqzWindowRect CqzGLViewportBase::GetClampedRect() const {
  if (windowHeight_ < 0) return {};
  const CqzGLRect& r = Rect();
  // Window y counts downwards: in a window 600 high, y 100 and height 200 give top 300 and bottom
  // 500.
  return {r.x, windowHeight_ - r.Height() - r.y, r.Right(), windowHeight_ - r.y};
}

std::pair<double, double> CqzGLViewportBase::WindowToNormalized(int x, int y) const {
  const CqzGLRect& r = Rect();
  return {double(x - r.x) / r.width, double((r.height - y) - r.y) / r.height};
}

std::pair<double, double> CqzGLViewportBase::ToNormalized(double x, double y) const {
  const CqzGLRect& r = Rect();
  return {(x - r.x) / r.width, (y - r.y) / r.height};
}

std::pair<double, double> CqzGLViewportBase::FromNormalized(double u, double v) const {
  const CqzGLRect& r = Rect();
  // Inverse of ToNormalized: x 50, width 200 and u 0.25 give 100.
  return {r.x + r.width * u, r.y + r.height * v};
}

std::pair<int, int> CqzGLViewportBase::NormalizedToWindow(double u, double v) const {
  const CqzGLRect& r = Rect();
  return {int(r.x + r.width * u), int(r.height - (r.y + r.height * v))};
}

std::pair<int, int> CqzGLViewportBase::GraphToWindow(double x, double y) const {
  return {int(x), int(Rect().height - y)};
}

bool CqzGLViewportBase::Contains(double x, double y) const {
  const CqzGLRect& r = Rect();
  // All four edges count as inside.
  return x >= r.x && y >= r.y && x <= r.Right() && y <= r.Top();
}

bool CqzGLViewportBase::ContainsWindowPoint(int x, int y) const {
  return Contains(x, Rect().height - y);
}

bool CqzGLViewportBase::OnDraw() {
  const CqzGLRect& r = Rect();
  // A negative size reads as 0: GL refuses negative sizes.
  glViewport(r.x, r.y, r.Width(), r.Height());
  if (scissor) {
    // Saves the scissor test and box for the glPopAttrib in OnDrawOverlay; the scissor flag must
    // not change between the two calls.
    glPushAttrib(GL_SCISSOR_BIT);
    glEnable(GL_SCISSOR_TEST);
    // The box reaches one pixel past each edge: x 100 with width 200 becomes 99 with 202.
    glScissor(r.x - 1, r.y - 1, r.Width() + 2, r.Height() + 2);
  }
  return true;
}

bool CqzGLViewportBase::OnDrawOverlay() {
  if (scissor) glPopAttrib();
  return true;
}

std::pair<double, double> CqzGLViewport::WindowToGraph(int x, int y) const {
  return {double(x), double(rect_.height - y)};
}

CqzGLSelectableViewport::CqzGLSelectableViewport(int count)
    : rects_(std::size_t(count < 1 ? 1 : count)) {
  ReadCurrent();
}

void CqzGLSelectableViewport::Select(int i) {
  const int count = int(rects_.size());
  // Wraps both ways: with 3 rectangles, -1 becomes 2 and 3 becomes 0.
  current_ = ((i % count) + count) % count;
}

bool CqzGLSelectableViewport::MoveAwayFrom(double x, double y) {
  const int start = current_;
  for (std::size_t tried = 0; tried < rects_.size(); ++tried) {
    // False can mean that no move was needed or that every try contained the point; in the latter
    // case the starting selection is restored.
    if (!Contains(x, y)) return current_ != start;
    Next();
  }
  Select(start);
  return false;
}

}  // namespace NqzTools
