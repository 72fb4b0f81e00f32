// qzGLDraw.cpp - the two passes of a drawable with its pick name, and the GL calls of the lists
#include "qzframework/graphics/qzGLDraw.h"

#include <cstddef>

#include "gl/gl.h"
#include "qzframework/graphics/qzGLVertex.h"

namespace NqzTools {

bool IqzGLDraw::Pass(bool (IqzGLDraw::*pass)()) {
  if (!enabled_) return false;
  if (pickName) gl::glPushName(pickName);
  // An exception passes to the caller with the name left on the stack.
  const bool result = (this->*pass)();
  if (pickName) gl::glPopName();
  return result;
}

bool IqzGLDraw::Draw() { return Pass(&IqzGLDraw::OnDraw); }

bool IqzGLDraw::DrawOverlay() { return Pass(&IqzGLDraw::OnDrawOverlay); }

bool IqzGLDraw::DrawAll() {
  Draw();
  DrawOverlay();
  return true;
}

namespace gldraw {

void BeginPrimitive(std::uint32_t mode) { gl::glBegin(mode); }

void EndPrimitive() { gl::glEnd(); }

void MarkerStipple(bool on) {
  if (on) {
    gl::glEnable(gl::GL_LINE_STIPPLE);
    gl::glLineStipple(4, 0x5555);
  } else {
    gl::glDisable(gl::GL_LINE_STIPPLE);
  }
}

void Vertex(const double* coordinates, std::size_t count) {
  if (count == 2) gl::glVertex2dv(coordinates);
  else if (count == 3) gl::glVertex3dv(coordinates);
  else gl::glVertex4dv(coordinates);
}

}  // namespace gldraw

}  // namespace NqzTools
