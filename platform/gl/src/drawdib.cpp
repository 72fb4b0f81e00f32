// drawdib.cpp - DIB drawing handles over StretchDIBits
#include "gl/drawdib.h"

#include <cstdlib>

namespace gl {

struct DrawDibState {
  int draws = 0;
};

HDRAWDIB DrawDibOpen() { return new DrawDibState; }

bool DrawDibDraw(HDRAWDIB hdd, winlite::HDC dc, int x, int y, int w, int h, const winlite::BITMAPINFOHEADER* header,
                 const void* bits, int sx, int sy, int sw, int sh, unsigned) {
  if (!hdd || !header || !bits) return false;
  // A negative biHeight marks a top-down DIB, so the row count is its absolute value.
  const int width = header->biWidth, height = std::abs(header->biHeight);
  if (sw == -1) sw = width;
  if (sh == -1) sh = height;
  // The source sizes are settled first because the target falls back to them: with sw = 1 and w =
  // -1 one column is drawn, not the full image width.
  if (w == -1) w = sw;
  if (h == -1) h = sh;
  // Counts a draw even when StretchDIBits then fails, but not one refused above for a null
  // argument.
  ++hdd->draws;
  return winlite::StretchDIBits(dc, x, y, w, h, sx, sy, sw, sh, bits, reinterpret_cast<const winlite::BITMAPINFO*>(header),
                                winlite::DIB_RGB_COLORS, winlite::SRCCOPY) != 0;
}

bool DrawDibClose(HDRAWDIB hdd) {
  if (!hdd) return false;
  delete hdd;
  return true;
}

int DrawDibCount(HDRAWDIB hdd) { return hdd ? hdd->draws : 0; }

}  // namespace gl
