// qzGLMatrix.cpp - applying and undoing the matrix items
#include "qzframework/graphics/qzGLMatrix.h"

#include "gl/gl.h"

namespace NqzTools {

using namespace gl;

// Matrix items change the GL matrix stacks in OnDraw and undo the change in OnDrawOverlay, so what
// they affect is drawn between the two calls. The base selects a mode, pushes and loads identity
// as configured; derived items then multiply their own matrix onto the current one. The pop relies
// on the same mode and push settings as the push. Orthographic ranges can also be projected by the
// zoom item, which borrows them through a pointer.
bool CqzGLMatrixBase::OnDraw() {
  if (mode_) glMatrixMode(mode_);
  if (push_) glPushMatrix();
  if (loadIdentity_) glLoadIdentity();
  if (returnToModelView_ && mode_ != GL_MODELVIEW) glMatrixMode(GL_MODELVIEW);
  return true;
}

bool CqzGLMatrixBase::OnDrawOverlay() {
  // The pop works on the current mode's stack, so the mode must be selected again first. A mode of
  // 0 means whichever matrix is current.
  if (mode_) glMatrixMode(mode_);
  if (push_) glPopMatrix();
  if (mode_ && mode_ != GL_MODELVIEW) glMatrixMode(GL_MODELVIEW);
  return push_;
}

bool CqzGLMatrixTransform::OnDraw() {
  CqzGLMatrixBase::OnDraw();
  Multiply();
  return true;
}

// The base returns whether it pushed; that result is dropped here and true is returned instead.
bool CqzGLMatrixTransform::OnDrawOverlay() {
  CqzGLMatrixBase::OnDrawOverlay();
  return true;
}

void CqzGLMatrixScale::Multiply() { glScaled(x_, y_, z_); }

void CqzGLMatrixTranslate::Multiply() { glTranslated(x_, y_, z_); }

void CqzGLMatrixRotate::Multiply() { glRotated(angle_, x_, y_, z_); }

CqzGLOrthographicMatrix::CqzGLOrthographicMatrix(bool push, bool loadIdentity, std::uint32_t mode,
                                                 bool defaultRange)
    : CqzGLMatrixBase(push, loadIdentity, mode, true) {
  if (!defaultRange) return;
  // Both ends are offered to both extremes of each axis. Without the default range the axes
  // receive no values here.
  for (auto& axis : axes_) {
    axis.Own().maximum.Include(-1).Include(1);
    axis.Own().minimum.Include(-1).Include(1);
  }
}

CqzGLOrthographicMatrix::CqzGLOrthographicMatrix(double left, double right, double bottom,
                                                 double top, double nearZ, double farZ, bool push,
                                                 bool loadIdentity, std::uint32_t mode)
    : CqzGLMatrixBase(push, loadIdentity, mode, true) {
  const double ends[3][2] = {{left, right}, {bottom, top}, {nearZ, farZ}};
  for (int i = 0; i < 3; ++i)
    for (double end : ends[i]) {
      axes_[i].Own().maximum.Include(end);
      axes_[i].Own().minimum.Include(end);
    }
}

CqzGLOrthographicMatrix::CqzGLOrthographicMatrix(const CqzGLOrthographicMatrix* source, bool push,
                                                 bool loadIdentity, std::uint32_t mode)
    : CqzGLMatrixBase(push, loadIdentity, mode, true) {
  // A null source is allowed and leaves the axes as constructed.
  if (!source) return;
  for (int i = 0; i < 3; ++i) axes_[i].Own() = source->GetAxis(i);
}

CqzGLOrthographicMatrix::CqzGLOrthographicMatrix(const CqzGLOrthographicMatrix& source, bool push,
                                                 bool loadIdentity, std::uint32_t mode)
    : CqzGLOrthographicMatrix(&source, push, loadIdentity, mode) {}

void CqzGLOrthographicMatrix::ResetRanges(bool includeLinked) {
  for (auto& axis : axes_) {
    if (axis.Linked() && !includeLinked) continue;
    // Only the set flags are cleared; the old values stay readable. Linked axes are passed over
    // unless asked for.
    axis.Get().maximum.set = false;
    axis.Get().minimum.set = false;
  }
}

void CqzGLOrthographicMatrix::Project() const {
  const CqzGLAxisRange &x = GetAxis(0), &y = GetAxis(1), &z = GetAxis(2);
  // glOrtho takes near and far as distances along negative z, hence the signs. With z from -1 to 1
  // they are 1 and -1, so the minimum z maps to the near plane.
  glOrtho(x.minimum.value, x.maximum.value, y.minimum.value, y.maximum.value, -z.minimum.value,
          -z.maximum.value);
}

bool CqzGLOrthographicMatrix::OnDraw() {
  CqzGLMatrixBase::OnDraw();
  Project();
  glMatrixMode(GL_MODELVIEW);
  return true;
}

CqzGLPickMatrix::CqzGLPickMatrix(double x, double y, double width, double height, bool push,
                                 bool loadIdentity)
    : CqzGLMatrixBase(push, loadIdentity, GL_PROJECTION, true),
      x_(x), y_(y), width_(width), height_(height) {}

// Setting a point arms the item for one pass and keeps the earlier width and height.
void CqzGLPickMatrix::SetPoint(double x, double y) {
  x_ = x, y_ = y;
  active_ = true;
}

void CqzGLPickMatrix::SetPoint(double x, double y, double size) { Set(x, y, size, size); }

void CqzGLPickMatrix::Set(double x, double y, double width, double height) {
  x_ = x, y_ = y, width_ = width, height_ = height;
  active_ = true;
}

bool CqzGLPickMatrix::OnDraw() {
  // OnDrawOverlay tests the same flag, so an unarmed item neither pushes nor pops.
  if (!active_) return true;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  CqzGLMatrixBase::OnDraw();
  // The pick region has to be multiplied in before the projection it narrows, and a later identity
  // load on the projection matrix would discard it.
  gluPickMatrix(x_, y_, width_, height_, viewport);
  glMatrixMode(GL_MODELVIEW);
  return true;
}

bool CqzGLPickMatrix::OnDrawOverlay() {
  if (active_) CqzGLMatrixBase::OnDrawOverlay();
  // Disarmed after each pass; picking again needs a new SetPoint or Set.
  active_ = false;
  return true;
}

bool CqzGLMouseZoomMatrix::OnDraw() {
  if (!ranges_) return false;
  SetMode(GL_PROJECTION);
  CqzGLMatrixBase::OnDraw();
  SetMode(GL_MODELVIEW);
  CqzGLMatrixBase::OnDraw();
  // Vertices meet these steps in reverse: projected to -1 to 1, shifted, then scaled. A centre of
  // 0.75 shifts by -0.5, so with zoom 2 a projected 0.5 lands at 0 and 1 stays at 1.
  glScaled(zoom, zoom, 1);
  glTranslated(-(2 * centreX_ - 1), -(2 * centreY_ - 1), 0);
  ranges_->Project();
  return true;
}

bool CqzGLMouseZoomMatrix::OnDrawOverlay() {
  // The ranges must stay set from OnDraw to here, or the pushed matrices would not be popped.
  if (!ranges_) return false;
  SetMode(GL_MODELVIEW);
  CqzGLMatrixBase::OnDrawOverlay();
  SetMode(GL_PROJECTION);
  CqzGLMatrixBase::OnDrawOverlay();
  return true;
}

}  // namespace NqzTools
