// qzGLViewport.h - viewport items: the GL viewport and scissor box of what follows, and the
// conversions between window pixels, the viewport and fractions of it
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "qzframework/graphics/qzGLDraw.h"

namespace NqzTools {

// A rectangle in GL window coordinates (origin lower left, pixels).
struct CqzGLRect {
  std::int32_t x = 0, y = 0, width = 0, height = 0;

  // A negative stored size is raised to 0 (and stored so by the non-constant forms).
  std::int32_t& Width() { return width = width < 0 ? 0 : width; }
  std::int32_t& Height() { return height = height < 0 ? 0 : height; }
  std::int32_t Width() const { return width < 0 ? 0 : width; }
  std::int32_t Height() const { return height < 0 ? 0 : height; }
  std::int32_t Right() const { return x + Width(); }
  std::int32_t Top() const { return y + Height(); }
  std::int32_t CentreX() const { return x + Width() / 2; }
  std::int32_t CentreY() const { return y + Height() / 2; }
};

// Window rectangle, top-down: left, top, right, bottom.
struct CqzWindowRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const CqzWindowRect&, const CqzWindowRect&) = default;
};

// Sets the viewport of its rectangle and, with the scissor flag, a scissor box one pixel larger
// on every side, so lines on the viewport's edges stay visible; the second pass restores the
// scissor state.
class CqzGLViewportBase : public IqzGLDraw {
 public:
  virtual const CqzGLRect* GetRect() const { return nullptr; }
  virtual CqzGLRect* GetRect() { return nullptr; }

  // The rectangle from the current GL viewport.
  void ReadCurrent();
  std::int32_t& WindowHeight() { return windowHeight_; }
  // The rectangle top-down in the window; all 0 while the window height is not set.
  CqzWindowRect GetClampedRect() const;

  std::pair<double, double> WindowToNormalized(int x, int y) const;
  std::pair<double, double> ToNormalized(double x, double y) const;
  std::pair<double, double> FromNormalized(double u, double v) const;
  std::pair<int, int> NormalizedToWindow(double u, double v) const;
  std::pair<int, int> GraphToWindow(double x, double y) const;
  // Inside or on an edge.
  bool Contains(double x, double y) const;
  bool ContainsWindowPoint(int x, int y) const;

  bool scissor = true;

 protected:
  bool OnDraw() override;
  bool OnDrawOverlay() override;
  const CqzGLRect& Rect() const;

 private:
  std::int32_t windowHeight_ = -1;
};

// One rectangle, read from the current GL viewport at construction.
class CqzGLViewport : public CqzGLViewportBase {
 public:
  CqzGLViewport() { ReadCurrent(); }
  const CqzGLRect* GetRect() const override { return &rect_; }
  CqzGLRect* GetRect() override { return &rect_; }
  std::pair<double, double> WindowToGraph(int x, int y) const;

 private:
  CqzGLRect rect_;
};

// Several candidate rectangles of which one is in use: a small window that moves out of the
// pointer's way. The first is read from the current GL viewport at construction.
class CqzGLSelectableViewport : public CqzGLViewportBase {
 public:
  explicit CqzGLSelectableViewport(int count);
  const CqzGLRect* GetRect() const override { return &rects_[current_]; }
  CqzGLRect* GetRect() override { return &rects_[current_]; }
  std::vector<CqzGLRect>& Rects() { return rects_; }

  void Select(int i);
  void Next() { Select(current_ + 1); }
  int Current() const { return current_; }
  // Moves on while the current rectangle contains the point; true when it moved. When every
  // rectangle contains it, the one it started with stays and the answer is false.
  bool MoveAwayFrom(double x, double y);

 private:
  int current_ = 0;
  std::vector<CqzGLRect> rects_;
};

}  // namespace NqzTools
