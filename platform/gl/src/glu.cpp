// glu.cpp - the pick matrix and the window-to-object unprojection, as GLU defines them
#include <array>
#include <cmath>

#include "gl/gl.h"

namespace gl {

namespace {

using Matrix = std::array<double, 16>;  // column-major, as GL keeps matrices

// Returns a * b, so the product applies b to a point first and a second. Element (row, col) lies
// at col * 4 + row.
Matrix Multiply(const GLdouble* a, const GLdouble* b) {
  Matrix out{};
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
      out[col * 4 + row] = sum;
    }
  return out;
}

// Gauss-Jordan elimination with partial pivoting; false for a singular matrix.
bool Invert(Matrix m, Matrix& inverse) {
  // Starts as the identity and receives each row operation done on m, so it holds the inverse once
  // m has been reduced to the identity.
  inverse = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const auto at = [](Matrix& x, int row, int col) -> double& { return x[col * 4 + row]; };
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row)
      if (std::fabs(at(m, row, col)) > std::fabs(at(m, pivot, col))) pivot = row;
    // The pivot is the largest remaining entry of the column, so a zero here means that no row can
    // supply one. The test is for exact zero: a nearly singular matrix passes.
    if (at(m, pivot, col) == 0.0) return false;
    for (int k = 0; k < 4; ++k) {
      std::swap(at(m, col, k), at(m, pivot, k));
      std::swap(at(inverse, col, k), at(inverse, pivot, k));
    }
    const double scale = 1.0 / at(m, col, col);
    for (int k = 0; k < 4; ++k) at(m, col, k) *= scale, at(inverse, col, k) *= scale;
    for (int row = 0; row < 4; ++row) {
      if (row == col) continue;
      // Copied before the loop, which clears this very entry at k == col; reading it afresh would
      // leave the later columns unreduced.
      const double factor = at(m, row, col);
      for (int k = 0; k < 4; ++k) {
        at(m, row, k) -= factor * at(m, col, k);
        at(inverse, row, k) -= factor * at(inverse, col, k);
      }
    }
  }
  return true;
}

}  // namespace

// Multiplies the current matrix, so it is called on the projection matrix before the projection
// itself is multiplied in. An empty pick region leaves the matrix alone.
void gluPickMatrix(GLdouble x, GLdouble y, GLdouble width, GLdouble height, const GLint viewport[4]) {
  if (width <= 0 || height <= 0) return;
  // With viewport {0, 0, 400, 300} and a 4 x 4 region at (100, 150), this translates by (50, 0)
  // and scales by (100, 75). The pick point, at -0.5 in normalised x, lands on -0.5 * 100 + 50 =
  // 0, the centre.
  glTranslated((viewport[2] - 2 * (x - viewport[0])) / width,
               (viewport[3] - 2 * (y - viewport[1])) / height, 0);
  glScaled(viewport[2] / width, viewport[3] / height, 1.0);
}

bool gluUnProject(GLdouble winX, GLdouble winY, GLdouble winZ, const GLdouble model[16],
                  const GLdouble projection[16], const GLint viewport[4], GLdouble* objX,
                  GLdouble* objY, GLdouble* objZ) {
  Matrix inverse;
  if (!Invert(Multiply(projection, model), inverse)) return false;
  // Maps window coordinates to -1 .. 1: in a viewport 400 wide starting at 0, winX = 300 gives
  // 0.5. Depth goes from 0 .. 1 to the same range.
  const double in[4] = {(winX - viewport[0]) / viewport[2] * 2 - 1,
                        (winY - viewport[1]) / viewport[3] * 2 - 1, winZ * 2 - 1, 1};
  double out[4];
  for (int row = 0; row < 4; ++row)
    out[row] = inverse[row] * in[0] + inverse[4 + row] * in[1] + inverse[8 + row] * in[2] +
               inverse[12 + row] * in[3];
  // A zero w has no finite object point; the outputs stay unwritten, as for a singular matrix.
  if (out[3] == 0.0) return false;
  *objX = out[0] / out[3];
  *objY = out[1] / out[3];
  *objZ = out[2] / out[3];
  return true;
}

}  // namespace gl
