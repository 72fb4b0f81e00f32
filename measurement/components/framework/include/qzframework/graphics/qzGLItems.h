// qzGLItems.h - the frame items: the outline of a viewport, the clear settings and the rendering
// mode that switches a frame between drawing and selection
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLLinkable.h"

namespace NqzTools {

// The edges (or corners) of the current viewport, whatever the data ranges.
class CqzGLOutline : public IqzGLDraw {
 public:
  CqzGLOutline(const CqzGLColor4d& colour, std::uint32_t primitive, double width)
      : colour(colour), primitive_(primitive), width_(width) {}
  // In the system's window colour for a filled primitive, its frame colour for points and lines.
  CqzGLOutline(std::uint32_t primitive, double width);

  CqzGLLinkable<CqzGLColor4d> colour;

 protected:
  bool OnDraw() override;

 private:
  std::uint32_t primitive_;
  double width_;
};

// A rectangle from (x0, y0) to (x1, y1) in the current data coordinates, drawn in a primitive
// mode (GL_QUADS fills it); points and lines take the size.
class CqzGLFillArea : public IqzGLDraw {
 public:
  CqzGLFillArea(std::uint32_t primitive, double size, double x0, double x1, double y0, double y1)
      : x0(x0), x1(x1), y0(y0), y1(y1), primitive_(primitive), size_(size) {}

  CqzGLLinkable<CqzGLColor4d> colour;
  double x0, x1, y0, y1;

 protected:
  bool OnDraw() override;

 private:
  std::uint32_t primitive_;
  double size_;
};

// Clears the buffers of the mask with a colour and a depth.
class CqzGLClearSettings : public IqzGLDraw {
 public:
  CqzGLClearSettings(std::uint32_t mask, const CqzGLColor4d& colour, double depth)
      : mask(mask), colour(colour), depth(depth) {}

  std::uint32_t mask;
  CqzGLClearColor4d colour;
  double depth;

 protected:
  bool OnDraw() override;
};

// Starts every frame from identity matrices in the chosen mode; after a selection frame the hit
// list holds the records that named something, and the mode is back to rendering.
class CqzGLRenderingMode : public IqzGLDraw {
 public:
  struct Hit {
    double minimumDepth;
    double maximumDepth;
    std::vector<std::uint32_t> names;  // outermost first
  };
  static constexpr int kBufferSize = 1024;

  CqzGLRenderingMode();
  const std::vector<Hit>& Hits() const { return hits_; }

  std::uint32_t mode;

 protected:
  bool OnDraw() override;
  bool OnDrawOverlay() override;

 private:
  std::vector<Hit> hits_;
  std::array<std::uint32_t, kBufferSize> buffer_{};
};

}  // namespace NqzTools
