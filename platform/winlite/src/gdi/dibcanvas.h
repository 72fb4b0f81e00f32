// dibcanvas.h - a canvas that draws into the 24-bit DIB selected in a memory context
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "display/canvas.h"

namespace winlite {

// The pixels a canvas draws into: 24-bit rows, bottom-up, each stride bytes; null bits: none.
struct DibPixels {
  std::uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
};

// Draws lines, frames, fills (solid, pattern, inverting), polygons, text from the font's glyph
// bitmaps and images into the pixels that target gives at the time of each call (the bitmap
// selected then). Lines include both end points, frames lie inside their box, as the Qt
// backend draws them.
class DibCanvas : public display::Canvas {
public:
  explicit DibCanvas(std::function<DibPixels()> target) : target_(std::move(target)) {}

protected:
  void DoLine(display::Point from, display::Point to) override;
  void DoFrameRect(const display::Rect& box) override;
  void DoFillRect(const display::Rect& box) override;
  void DoFillPolygon(const std::vector<display::Point>& points) override;
  void DoText(const display::Rect& box, std::string_view text, int flags,
              const std::vector<display::TextLine>& lines) override;
  void DoImage(const display::Rect& box, const display::Image& image) override;
  void DoClip(const display::Rect* box) override;
  void DoInvalidate(const display::Rect&, bool) override {}

private:
  // Sets pixel (x, y) of the pixels to 0x00RRGGBB when inside them and the clip.
  void Plot(const DibPixels& pixels, int x, int y, std::uint32_t rgb, const display::Rect* limit = nullptr);
  void Span(const DibPixels& pixels, int x0, int x1, int y);

  std::function<DibPixels()> target_;
  bool clipped_ = false;
  display::Rect clip_;
};

}  // namespace winlite
