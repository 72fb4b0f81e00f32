// showncolour.h - the colour a COLORREF (0x00BBGGRR) shows as in a painted frame (0x00RRGGBB)
#pragma once

#include <cstdint>

inline std::uint32_t Shown(std::uint32_t colorref) {
  return (colorref & 0xFF) << 16 | (colorref & 0xFF00) | (colorref >> 16 & 0xFF);
}
