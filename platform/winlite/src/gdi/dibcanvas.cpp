// dibcanvas.cpp - rasterising canvas operations into a memory context's DIB
#include "dibcanvas.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include "display/font.h"
#include "display/glyphs.h"
#include "display/image.h"

namespace winlite {

namespace {

std::uint32_t Rgb(display::Color c) { return c.argb & 0xFFFFFFu; }

// The glyphs of Latin-1 of a font, rendered once per process.
const std::vector<display::GlyphBitmap>& GlyphsOf(const display::Font& font) {
  static std::mutex lock;
  static std::map<const display::Font*, std::vector<display::GlyphBitmap>> cache;
  std::lock_guard guard(lock);
  auto found = cache.find(&font);
  if (found == cache.end()) found = cache.emplace(&font, display::RenderGlyphs(font, 0, 256)).first;
  // The reference stays good after the lock is released, because adding fonts to a std::map does
  // not move its other entries and a finished glyph list is not changed.
  return found->second;
}

// Glyph rows are stored bottom-up in whole bytes with the leftmost pixel in the highest bit. In a
// glyph 10 wide a row takes 2 bytes, and column 9 is the bit 0x40 of the second.
bool GlyphBit(const display::GlyphBitmap& glyph, int column, int rowFromTop) {
  const std::size_t rowBytes = std::size_t(glyph.width + 7) / 8;
  const std::size_t row = std::size_t(glyph.height - 1 - rowFromTop);
  return glyph.rows[row * rowBytes + std::size_t(column) / 8] & (0x80 >> (column % 8));
}

}  // namespace

// The drawing operations here write their pixels through this, so bounds, clip and limit are
// tested in one place. y counts from the top while the DIB's rows run from the bottom, hence the
// turned row.
void DibCanvas::Plot(const DibPixels& pixels, int x, int y, std::uint32_t rgb, const display::Rect* limit) {
  if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return;
  if (clipped_ && !clip_.Contains({x, y})) return;
  if (limit && !limit->Contains({x, y})) return;
  std::uint8_t* p = pixels.bits + std::size_t(pixels.height - 1 - y) * pixels.stride + std::size_t(x) * 3;
  p[0] = std::uint8_t(rgb), p[1] = std::uint8_t(rgb >> 8), p[2] = std::uint8_t(rgb >> 16);
}

// One row of the current fill from x0 to x1 inclusive.
void DibCanvas::Span(const DibPixels& pixels, int x0, int x1, int y) {
  const display::Fill& fill = GetFill();
  // Cutting the range to the target is more than a saving: the invert case below reads the pixel
  // before Plot makes its own checks.
  for (int x = std::max(x0, 0); x <= std::min(x1, pixels.width - 1); ++x) {
    if (y < 0 || y >= pixels.height) return;
    std::uint32_t rgb = Rgb(fill.fg);
    // The 8 by 8 pattern is fixed to the target's origin and not to the shape, so neighbouring
    // fills join without a seam.
    if (fill.kind == display::Fill::Kind::Pattern)
      rgb = fill.rows[y & 7] & (0x80 >> (x & 7)) ? Rgb(fill.fg) : Rgb(fill.bg);
    if (fill.kind == display::Fill::Kind::Invert) {
      const std::uint8_t* p = pixels.bits + std::size_t(pixels.height - 1 - y) * pixels.stride + std::size_t(x) * 3;
      // Flips the 24 colour bits, so filling the same area twice brings back the old pixels.
      rgb = ~(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16) & 0xFFFFFFu;
    }
    Plot(pixels, x, y, rgb);
  }
}

void DibCanvas::DoLine(display::Point from, display::Point to) {
  const DibPixels pixels = target_();
  if (!pixels.bits) return;
  const std::uint32_t rgb = Rgb(GetPen().color);
  const bool dashed = GetPen().kind == display::PenKind::Dashed;
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  // Bresenham's method: error tells when to step along each axis, with integers only. From (0,0)
  // to (3,1) it starts at 2 and plots (0,0), (1,0), (2,1) and (3,1). Both ends are drawn.
  int error = dx + dy, step = 0;
  for (display::Point p = from;; ++step) {
    if (!dashed || step % 2 == 0) Plot(pixels, p.x, p.y, rgb);
    if (p.x == to.x && p.y == to.y) break;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, p.x += sx;
    if (twice <= dx) error += dx, p.y += sy;
  }
}

void DibCanvas::DoFrameRect(const display::Rect& box) {
  // The last column and row lie inside the box, and DoLine includes its end points: x = 2 and w =
  // 5 give a right edge at 6.
  const int right = box.x + box.w - 1, bottom = box.y + box.h - 1;
  DoLine({box.x, box.y}, {right, box.y});
  DoLine({right, box.y}, {right, bottom});
  DoLine({right, bottom}, {box.x, bottom});
  DoLine({box.x, bottom}, {box.x, box.y});
}

void DibCanvas::DoFillRect(const display::Rect& box) {
  const DibPixels pixels = target_();
  if (!pixels.bits) return;
  for (int y = box.y; y < box.y + box.h; ++y) Span(pixels, box.x, box.x + box.w - 1, y);
}

// Even-odd scanline fill through the pixel centres.
void DibCanvas::DoFillPolygon(const std::vector<display::Point>& points) {
  const DibPixels pixels = target_();
  if (!pixels.bits) return;
  const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                               [](display::Point a, display::Point b) { return a.y < b.y; });
  for (int y = std::max(low->y, 0); y <= std::min(high->y, pixels.height - 1); ++y) {
    // Corners have whole coordinates, so a scanline at a half never passes through one, and
    // horizontal edges never count as crossed.
    const double cy = y + 0.5;
    std::vector<double> crossings;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const display::Point a = points[i], b = points[(i + 1) % points.size()];
      if ((a.y <= cy) == (b.y <= cy)) continue;
      crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / double(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes the pixels whose centres lie between the two crossings: 2.0 and 5.0 fill 2 to 4, so
      // a shape that starts at 5.0 does not overlap this one.
      const int x0 = int(crossings[i] + 0.5), x1 = int(crossings[i + 1] + 0.5) - 1;
      if (x1 >= x0) Span(pixels, x0, x1, y);
    }
  }
}

void DibCanvas::DoText(const display::Rect& box, std::string_view, int flags,
                       const std::vector<display::TextLine>& lines) {
  const DibPixels pixels = target_();
  if (!pixels.bits) return;
  const display::Font& font = GetFont() ? *GetFont() : display::FontEngine::Instance().Default();
  const std::vector<display::GlyphBitmap>& glyphs = GlyphsOf(font);
  const std::uint32_t rgb = Rgb(TextColor());
  // Without the clip flag the text may run past its box, held only by the canvas clip and the
  // target's edges.
  const display::Rect* limit = flags & display::text_flag::kClip ? &box : nullptr;
  for (const display::TextLine& line : lines) {
    const std::u32string chars = display::DecodeUtf8(line.text);
    const std::vector<int> pens = font.PenPositions(line.text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      // Only the first 256 characters have glyphs. Others are not drawn, but the following ones
      // keep their places, since pens is indexed by character.
      if (chars[i] >= glyphs.size()) continue;
      const display::GlyphBitmap& glyph = glyphs[chars[i]];
      const int left = line.baseline.x + pens[i] + glyph.left, top = line.baseline.y - glyph.top;
      for (int row = 0; row < glyph.height; ++row)
        for (int column = 0; column < glyph.width; ++column)
          if (GlyphBit(glyph, column, row)) Plot(pixels, left + column, top + row, rgb, limit);
    }
  }
}

// The image scaled to the box by nearest pixels; transparent pixels leave the target.
void DibCanvas::DoImage(const display::Rect& box, const display::Image& image) {
  const DibPixels pixels = target_();
  if (!pixels.bits || image.width <= 0 || image.height <= 0) return;
  for (int j = 0; j < box.h; ++j)
    for (int i = 0; i < box.w; ++i) {
      // Scaling picks a source pixel by integer division: a 2-pixel row in a box 4 wide gives
      // columns 0, 0, 1, 1.
      const std::uint32_t argb = image.At(i * image.width / box.w, j * image.height / box.h);
      // There is no blending: a pixel with any alpha above zero replaces the target fully.
      if (argb >> 24) Plot(pixels, box.x + i, box.y + j, argb & 0xFFFFFFu);
    }
}

// Copies the box, so the caller's need not live on; null lifts the clip.
void DibCanvas::DoClip(const display::Rect* box) {
  clipped_ = box != nullptr;
  if (box) clip_ = *box;
}

}  // namespace winlite
