// dibtarget.cpp - a memory context over its own DIB section
#include "winlite/dibtarget.h"

namespace winlite {

// Creates a memory context, selects a 24-bit bitmap of its own into it and reads pixels back
// straight from the bitmap's bytes.
DibTarget::DibTarget(int width, int height) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader = {40, width, height, 1, 24, BI_RGB};
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
  previous_ = SelectObject(dc_, bitmap_);
}

DibTarget::~DibTarget() {
  // The bitmap must leave the context first: DeleteObject refuses one that is still selected.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

std::uint32_t DibTarget::Pixel(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Rows are padded to 4 bytes: width 5 takes 15, stored as 16.
  const std::size_t row = (std::size_t(width_) * 3 + 3) & ~std::size_t(3);
  const auto* p = static_cast<const std::uint8_t*>(bits_) + std::size_t(height_ - 1 - y) * row + std::size_t(x) * 3;
  return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

}  // namespace winlite
