// qzGLMatrix.h - matrix items: scale, translation, rotation, orthographic projection, the pick
// projection of one selection frame and the mouse-zoom projection
#pragma once

#include <cstdint>

#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLLinkable.h"
#include "qzframework/graphics/qzGLVertex.h"
#include "qzframework/graphics/qzOptionalBound.h"

namespace NqzTools {

// The range of one axis: set on a side when that side's flag is set.
struct CqzGLAxisRange {
  OptionalMax maximum;
  OptionalMin minimum;

  // Widens both ends to take in v.
  void Include(double v) {
    maximum.Include(v);
    minimum.Include(v);
  }
  double Span() const { return maximum.value - minimum.value; }
};

// Applying selects the mode (0 keeps the current one), pushes, loads identity and returns to the
// model-view matrix as flagged; the second pass pops what was pushed.
class CqzGLMatrixBase : public IqzGLDraw {
 public:
  CqzGLMatrixBase(bool push, bool loadIdentity, std::uint32_t mode, bool returnToModelView)
      : push_(push), loadIdentity_(loadIdentity), mode_(mode), returnToModelView_(returnToModelView) {}

 protected:
  bool OnDraw() override;
  bool OnDrawOverlay() override;
  void SetMode(std::uint32_t mode) { mode_ = mode; }

 private:
  bool push_;
  bool loadIdentity_;
  std::uint32_t mode_;
  bool returnToModelView_;
};

// A transform of the model-view matrix: the base's apply, then Multiply; the base's undo.
class CqzGLMatrixTransform : public CqzGLMatrixBase {
 public:
  CqzGLMatrixTransform(bool push, bool loadIdentity) : CqzGLMatrixBase(push, loadIdentity, 0, true) {}

 protected:
  bool OnDraw() override;
  bool OnDrawOverlay() override;
  virtual void Multiply() = 0;
};

// Multiplies the model-view matrix by a scale (glScaled).
class CqzGLMatrixScale : public CqzGLMatrixTransform {
 public:
  CqzGLMatrixScale(bool push, bool loadIdentity) : CqzGLMatrixTransform(push, loadIdentity) {}
  CqzGLMatrixScale(double x, double y, double z, bool push, bool loadIdentity)
      : CqzGLMatrixScale(push, loadIdentity) { Set(x, y, z); }
  CqzGLMatrixScale(const CqzGLVertex3d& v, bool push, bool loadIdentity)
      : CqzGLMatrixScale(v.x(), v.y(), v.z(), push, loadIdentity) {}
  CqzGLMatrixScale(double factor, bool push, bool loadIdentity)
      : CqzGLMatrixScale(factor, factor, factor, push, loadIdentity) {}
  void Set(double x, double y, double z) { x_ = x, y_ = y, z_ = z; }
  void Set(const CqzGLVertex3d& v) { Set(v.x(), v.y(), v.z()); }
  void Set(double factor) { Set(factor, factor, factor); }

 protected:
  void Multiply() override;

 private:
  double x_ = 0, y_ = 0, z_ = 0;
};

// Multiplies the model-view matrix by a translation (glTranslated).
class CqzGLMatrixTranslate : public CqzGLMatrixTransform {
 public:
  CqzGLMatrixTranslate(bool push, bool loadIdentity) : CqzGLMatrixTransform(push, loadIdentity) {}
  CqzGLMatrixTranslate(double x, double y, double z, bool push, bool loadIdentity)
      : CqzGLMatrixTranslate(push, loadIdentity) { Set(x, y, z); }
  CqzGLMatrixTranslate(const CqzGLVertex3d& v, bool push, bool loadIdentity)
      : CqzGLMatrixTranslate(v.x(), v.y(), v.z(), push, loadIdentity) {}
  void Set(double x, double y, double z) { x_ = x, y_ = y, z_ = z; }
  void Set(const CqzGLVertex3d& v) { Set(v.x(), v.y(), v.z()); }

 protected:
  void Multiply() override;

 private:
  double x_ = 0, y_ = 0, z_ = 0;
};

// Multiplies the model-view matrix by a rotation of angle degrees about an axis (glRotated).
class CqzGLMatrixRotate : public CqzGLMatrixTransform {
 public:
  CqzGLMatrixRotate(bool push, bool loadIdentity) : CqzGLMatrixTransform(push, loadIdentity) {}
  CqzGLMatrixRotate(double angle, double x, double y, double z, bool push, bool loadIdentity)
      : CqzGLMatrixRotate(push, loadIdentity) { Set(angle, x, y, z); }
  CqzGLMatrixRotate(double angle, const CqzGLVertex3d& axis, bool push, bool loadIdentity)
      : CqzGLMatrixRotate(angle, axis.x(), axis.y(), axis.z(), push, loadIdentity) {}
  void Set(double angle, double x, double y, double z) { angle_ = angle, x_ = x, y_ = y, z_ = z; }
  void Set(double angle, const CqzGLVertex3d& axis) { Set(angle, axis.x(), axis.y(), axis.z()); }

 protected:
  void Multiply() override;

 private:
  double angle_ = 0, x_ = 0, y_ = 0, z_ = 0;
};

// An orthographic projection over three axis ranges, each of which may follow another matrix's.
class CqzGLOrthographicMatrix : public CqzGLMatrixBase {
 public:
  // With defaultRange every axis spans -1..1; otherwise the ranges are unset.
  CqzGLOrthographicMatrix(bool push, bool loadIdentity, std::uint32_t mode, bool defaultRange);
  // Each axis spans the smaller to the larger of its two values.
  CqzGLOrthographicMatrix(double left, double right, double bottom, double top, double nearZ,
                          double farZ, bool push, bool loadIdentity, std::uint32_t mode);
  // Copies the source's resolved ranges, unlinked; null leaves them unset.
  CqzGLOrthographicMatrix(const CqzGLOrthographicMatrix* source, bool push, bool loadIdentity,
                          std::uint32_t mode);
  CqzGLOrthographicMatrix(const CqzGLOrthographicMatrix& source, bool push, bool loadIdentity,
                          std::uint32_t mode);

  // The resolved range of an axis (index clamped to 0..2).
  CqzGLAxisRange& GetAxis(int axis) { return axes_[Clamp(axis)].Get(); }
  const CqzGLAxisRange& GetAxis(int axis) const { return axes_[Clamp(axis)].Get(); }
  // The own range record, ignoring a link: where links are set up.
  CqzGLLinkable<CqzGLAxisRange>& GetOwnAxis(int axis) { return axes_[Clamp(axis)]; }
  // Clears the ranges; a linked axis only with includeLinked (then the linked range is cleared).
  void ResetRanges(bool includeLinked);
  // glOrtho over the resolved ranges (z negated, as the near and far planes take it).
  void Project() const;

 protected:
  bool OnDraw() override;

 private:
  static int Clamp(int axis) { return axis < 0 ? 0 : axis > 2 ? 2 : axis; }
  CqzGLLinkable<CqzGLAxisRange> axes_[3];
};

// The pick projection around a window point: applies in exactly one frame after each request.
class CqzGLPickMatrix : public CqzGLMatrixBase {
 public:
  CqzGLPickMatrix(double x, double y, double width, double height, bool push, bool loadIdentity);
  CqzGLPickMatrix(double width, double height, bool push, bool loadIdentity)
      : CqzGLPickMatrix(0, 0, width, height, push, loadIdentity) {}
  CqzGLPickMatrix(bool push, bool loadIdentity) : CqzGLPickMatrix(9.0, 9.0, push, loadIdentity) {}

  void SetPoint(double x, double y);
  void SetPoint(double x, double y, double size);
  void Set(double x, double y, double width, double height);
  bool Active() const { return active_; }

 protected:
  bool OnDraw() override;
  bool OnDrawOverlay() override;

 private:
  double x_, y_, width_, height_;
  bool active_ = false;
};

// Magnifies the projection of an orthographic matrix by the zoom factor around a point given as
// fractions 0..1 of the view, which lands in the middle of the view.
class CqzGLMouseZoomMatrix : public CqzGLMatrixBase {
 public:
  CqzGLMouseZoomMatrix(const CqzGLOrthographicMatrix* ranges, double zoom, bool push)
      : CqzGLMatrixBase(push, true, 0, true), zoom(zoom), ranges_(ranges) {}
  void SetCentre(double x, double y) { centreX_ = x, centreY_ = y; }
  double CentreX() const { return centreX_; }
  double CentreY() const { return centreY_; }

  double zoom;

 protected:
  bool OnDraw() override;
  bool OnDrawOverlay() override;

 private:
  const CqzGLOrthographicMatrix* ranges_;
  double centreX_ = 0, centreY_ = 0;
};

}  // namespace NqzTools
