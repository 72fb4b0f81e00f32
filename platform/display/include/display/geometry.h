// geometry.h - points, rectangles and colours of the display layer
#pragma once
#include <cstdint>

namespace display {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A box: origin and extent; a point on the right or bottom edge lies outside it.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  Rect Moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
  Rect Intersected(const Rect& o) const;
};

// A colour as 0xAARRGGBB.
struct Color {
  std::uint32_t argb = 0xff000000u;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Rgb(int r, int g, int b) {
    return {0xff000000u | (std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) |
            std::uint32_t(b & 255)};
  }
  int R() const { return int((argb >> 16) & 255); }
  int G() const { return int((argb >> 8) & 255); }
  int B() const { return int(argb & 255); }
  int A() const { return int(argb >> 24); }
};

}  // namespace display
