// qzGLPixelLine.cpp - line strips thinned to the points that fall on new pixels
#include <cmath>
#include <vector>

#include "gl/gl.h"
#include "qzframework/graphics/qzGLPixelLine.h"

namespace NqzTools {

namespace {

// A long line strip is cut down before it reaches GL. Each point is mapped to its window pixel
// using the matrices and viewport in force at the call; points that stay on the last pixel are
// dropped, and straight horizontal or vertical runs shrink to their ends. The kept points are
// drawn with their original coordinates, so the current transformation still applies.
struct Pixel {
  long x = 0, y = 0;
  bool operator==(const Pixel& o) const { return x == o.x && y == o.y; }
};

// Object coordinates to window pixels for orthographic matrices: the combined matrix's rows of
// x and y and the viewport.
class PixelMap {
 public:
  PixelMap() {
    // Identity matrices and a one-pixel viewport are the starting values in case a query writes
    // nothing.
    double projection[16] = {}, modelview[16] = {};
    projection[0] = projection[5] = projection[10] = projection[15] = 1;
    modelview[0] = modelview[5] = modelview[10] = modelview[15] = 1;
    GLint viewport[4] = {0, 0, 1, 1};
    gl::glGetDoublev(gl::GL_PROJECTION_MATRIX, projection);
    gl::glGetDoublev(gl::GL_MODELVIEW_MATRIX, modelview);
    gl::glGetIntegerv(gl::GL_VIEWPORT, viewport);
    for (int row = 0; row < 2; ++row) {
      // Column-major: element (row, column) at [column * 4 + row].
      for (int column = 0; column < 4; ++column) {
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += projection[k * 4 + row] * modelview[column * 4 + k];
        m_[row][column] = sum;
      }
    }
    origin_[0] = viewport[0], origin_[1] = viewport[1];
    half_[0] = viewport[2] / 2.0, half_[1] = viewport[3] / 2.0;
  }
  Pixel operator()(const double* p) const {
    double at[2];
    for (int row = 0; row < 2; ++row) {
      // Points have z 0 and w 1, so the third column drops out, and an orthographic matrix needs
      // no division by w.
      const double ndc = m_[row][0] * p[0] + m_[row][1] * p[1] + m_[row][3];
      // With origin 0 and width 200, a normalized 0.5 gives 1.5 * 100 = 150.
      at[row] = origin_[row] + (ndc + 1) * half_[row];
    }
    return {Whole(at[0]), Whole(at[1])};
  }

 private:
  // Far-off and undefined coordinates keep their own points.
  static long Whole(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? long(std::floor(v)) : 0x7fffffffL; }

  double m_[2][4] = {};
  double origin_[2] = {}, half_[2] = {};
};

int Sign(long v) { return (v > 0) - (v < 0); }

}  // namespace

void DrawPixelLineStrip(const double* xy, std::size_t count) {
  if (count == 0) return;
  // The map is built before glBegin because GL does not allow these queries between glBegin and
  // glEnd.
  const PixelMap map;
  // Both lists run in parallel: pixels[k] is where point drawn[k] falls.
  std::vector<std::size_t> drawn{0};
  std::vector<Pixel> pixels{map(xy)};
  for (std::size_t i = 1; i < count; ++i) {
    const Pixel p = map(xy + 2 * i);
    if (p == pixels.back()) continue;
    const std::size_t n = pixels.size();
    // After pixels 2 and 3 on one row, 6 continues the run and replaces 3. A following 4 turns
    // back and is added, so the peak at 6 survives.
    const bool alongRow = n >= 2 && p.y == pixels[n - 1].y && pixels[n - 2].y == p.y &&
                          Sign(p.x - pixels[n - 1].x) == Sign(pixels[n - 1].x - pixels[n - 2].x);
    const bool alongColumn = n >= 2 && p.x == pixels[n - 1].x && pixels[n - 2].x == p.x &&
                             Sign(p.y - pixels[n - 1].y) == Sign(pixels[n - 1].y - pixels[n - 2].y);
    if (alongRow || alongColumn) {
      drawn.back() = i;
      pixels.back() = p;
    } else {
      drawn.push_back(i);
      pixels.push_back(p);
    }
  }
  gl::glBegin(gl::GL_LINE_STRIP);
  for (std::size_t i : drawn) gl::glVertex2dv(xy + 2 * i);
  gl::glEnd();
}

}  // namespace NqzTools
