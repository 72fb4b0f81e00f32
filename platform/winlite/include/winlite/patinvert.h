// patinvert.h - inverting a rectangle through the 50 % halftone pattern (PATINVERT of a
// checkerboard brush), the band that drags draw and erase by drawing it twice
#pragma once
#include "winlite/memdc.h"

namespace winlite {

constexpr DWORD PATINVERT = 0x005A0049;

// Inverts every second pixel of box (those where x + y is odd, the pattern fixed to the
// context's origin) in the bitmap selected into a memory context; parts outside the bitmap are
// left alone. Inverting the same box twice restores it. False when dc has no bitmap (a window's
// context: nothing drawn).
BOOL PatInvertHalftone(HDC dc, const RECT& box);

}  // namespace winlite
