// dibtarget.h - a memory context over a 24-bit DIB section of its own, for drawing into and
// reading back what was drawn
#pragma once

#include <cstdint>

#include "winlite/memdc.h"

namespace winlite {

class DibTarget {
 public:
  DibTarget(int width, int height);
  ~DibTarget();
  DibTarget(const DibTarget&) = delete;
  DibTarget& operator=(const DibTarget&) = delete;

  HDC Context() const { return dc_; }
  // 0x00RRGGBB of pixel (x, y), y counted from the top; 0 outside.
  std::uint32_t Pixel(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  void* bits_ = nullptr;
};

}  // namespace winlite
