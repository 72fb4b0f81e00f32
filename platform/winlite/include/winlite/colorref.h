// colorref.h - the Windows colour value 0x00BBGGRR and its conversion from a display colour
#pragma once

#include "display/geometry.h"
#include "winlite/wintypes.h"

namespace winlite {

using COLORREF = DWORD;

constexpr COLORREF RGB(int r, int g, int b) {
  return COLORREF(r & 255) | COLORREF(g & 255) << 8 | COLORREF(b & 255) << 16;
}

// A system colour (GetSysColor) as Windows code takes it.
inline COLORREF ColorRef(display::Color color) { return RGB(color.R(), color.G(), color.B()); }
// A colour value as the display layer draws it.
inline display::Color DisplayColor(COLORREF c) {
  return display::Color::Rgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

}  // namespace winlite
