// qzGLItems.cpp - outline, clearing and the selection pass
#include "qzframework/graphics/qzGLItems.h"

#include "gl/gl.h"
#include "winlite/colorref.h"
#include "winlite/gdi.h"

namespace NqzTools {

using namespace gl;

// These drawing items each emit OpenGL calls straight into the current context. The outline and
// fill items draw a colour, a primitive and then a colour overlay, and put point size or line
// width back to 1. The rendering-mode item spans a whole pass: its OnDraw opens the pass, and its
// OnDrawOverlay closes it and turns a selection buffer into hits. What is to be selected must
// therefore be drawn between those two calls.
CqzGLOutline::CqzGLOutline(std::uint32_t primitive, double width)
    : primitive_(primitive), width_(width) {
  // GL_POINTS, GL_LINES and GL_LINE_LOOP are 0, 1 and 2 and get the window frame colour; higher
  // primitives get the window colour.
  const auto system = primitive > 2 ? winlite::COLOR_WINDOW : winlite::COLOR_WINDOWFRAME;
  colour.Own().Assign(winlite::ColorRef(winlite::GetSysColor(system)), true);
}

namespace {

// The point size or line width a primitive is drawn with.
void SetPrimitiveSize(std::uint32_t primitive, double size) {
  if (primitive == GL_POINTS) glPointSize(float(size));
  else if (primitive == GL_LINES || primitive == GL_LINE_LOOP) glLineWidth(float(size));
}

}  // namespace

bool CqzGLOutline::OnDraw() {
  // Identity matrices with a -1 to 1 box put the corners on the viewport's edges whatever the
  // caller's matrices hold. Both are pushed here and popped below.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  colour.Get().Draw();
  SetPrimitiveSize(primitive_, width_);
  glBegin(primitive_);
  glVertex2i(-1, -1);
  glVertex2i(-1, 1);
  glVertex2i(1, 1);
  glVertex2i(1, -1);
  glEnd();
  SetPrimitiveSize(primitive_, 1);
  colour.Get().DrawOverlay();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  return true;
}

bool CqzGLFillArea::OnDraw() {
  colour.Get().Draw();
  SetPrimitiveSize(primitive_, size_);
  glBegin(primitive_);
  glVertex2d(x0, y1);
  glVertex2d(x1, y1);
  glVertex2d(x1, y0);
  glVertex2d(x0, y0);
  // Repeating the first corner closes a line strip.
  glVertex2d(x0, y1);
  glEnd();
  SetPrimitiveSize(primitive_, 1);
  colour.Get().DrawOverlay();
  return true;
}

bool CqzGLClearSettings::OnDraw() {
  colour.Draw();
  glClearDepth(depth);
  glClear(mask);
  return true;
}

CqzGLRenderingMode::CqzGLRenderingMode() : mode(GL_RENDER) {}

bool CqzGLRenderingMode::OnDraw() {
  if (mode == GL_SELECT) {
    // Zeros matter after an overflow: unused slots then read as records without names and are
    // skipped. GL also requires glSelectBuffer before select mode is entered.
    buffer_.fill(0);
    glSelectBuffer(kBufferSize, buffer_.data());
    hits_.clear();
  }
  glRenderMode(mode);
  glInitNames();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return true;
}

bool CqzGLRenderingMode::OnDrawOverlay() {
  if (mode != GL_SELECT) return true;
  // Selection lasts for one pass; the next OnDraw renders normally and leaves the hits in place.
  mode = GL_RENDER;
  const GLint records = glRenderMode(GL_RENDER);
  // An overflowed buffer (-1) is read until it is used up; a record reaching past it is dropped.
  std::size_t at = 0;
  // A record is a name count, two depths and the names. Counts of 1 and 2 put the records at 0 and
  // 4 and end at 9.
  for (GLint n = 0; (records < 0 || n < records) && at + 3 <= buffer_.size(); ++n) {
    const std::size_t count = buffer_[at];
    if (at + 3 + count > buffer_.size()) break;
    if (count) {
      Hit hit{double(buffer_[at + 1]), double(buffer_[at + 2]), {}};
      hit.names.assign(buffer_.begin() + long(at) + 3, buffer_.begin() + long(at + 3 + count));
      hits_.push_back(std::move(hit));
    }
    at += count + 3;
  }
  return true;
}

}  // namespace NqzTools
