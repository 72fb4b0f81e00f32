// patinvert.cpp - the halftone inversion on a memory context's DIB section
#include "winlite/patinvert.h"

#include <algorithm>
#include <cstddef>

namespace winlite {

// Inverts every other pixel of a box in checkerboard order, directly in the bytes of the bitmap
// selected in a memory context, and returns FALSE when there is none.
BOOL PatInvertHalftone(HDC dc, const RECT& box) {
  HBITMAP bitmap = IsMemoryDC(dc) ? GetSelectedBitmap(dc) : nullptr;
  const BITMAPINFOHEADER* header = bitmap ? GetDIBHeader(bitmap) : nullptr;
  if (!header) return FALSE;
  auto* bits = static_cast<BYTE*>(GetDIBBits(bitmap));
  const int width = header->biWidth;
  const int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  const std::size_t rowBytes = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
  for (int y = std::max(0, int(box.top)); y < std::min(height, int(box.bottom)); ++y) {
    const int row = header->biHeight > 0 ? height - 1 - y : y;
    for (int x = std::max(0, int(box.left)); x < std::min(width, int(box.right)); ++x) {
      // Parity counts from the bitmap's top-left corner, not the box's, so overlapping boxes hit
      // the same pixels and a second identical call restores them.
      if ((x + y) % 2 == 0) continue;
      BYTE* pixel = bits + std::size_t(row) * rowBytes + std::size_t(x) * 3;
      for (int c = 0; c < 3; ++c) pixel[c] = BYTE(~pixel[c]);
    }
  }
  return TRUE;
}

}  // namespace winlite
