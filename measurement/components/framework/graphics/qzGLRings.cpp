// qzGLRings.cpp - hollow ring marks: coloured points with clear-coloured centres
#include "qzframework/graphics/qzGLRings.h"

#include "gl/gl.h"

namespace NqzTools {

namespace {

// Each mark is drawn twice, first as a coloured point and then as a smaller one in the clear
// colour.
void DrawRingPoints(const double* xy, std::size_t count) {
  gl::glBegin(gl::GL_POINTS);
  for (std::size_t k = 0; k < count; ++k) gl::glVertex2dv(xy + 2 * k);
  gl::glEnd();
}

}  // namespace

void DrawRings(const double* xy, std::size_t count, const double (&rgba)[4], float size) {
  if (count == 0) return;
  gl::glColor4dv(rgba);
  gl::glPointSize(size);
  DrawRingPoints(xy, count);
  double clear[4] = {1, 1, 1, 1};
  gl::glGetDoublev(gl::GL_COLOR_CLEAR_VALUE, clear);
  // The centre is fixed at 3, so only a larger size leaves a visible ring.
  gl::glPointSize(3);
  gl::glColor4dv(clear);
  DrawRingPoints(xy, count);
}

}  // namespace NqzTools
