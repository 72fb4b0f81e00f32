// showncolour.h - the colour a COLORREF (0x00BBGGRR) shows as in a painted frame (0x00RRGGBB)
#pragma once

#include <cstdint>

#include "winlite/colorref.h"

inline std::uint32_t Shown(std::uint32_t colorref) { return winlite::DisplayColor(colorref).argb & 0xFFFFFFu; }
