// ndstockpens.h - the kit's stock pens for cells that stand out (bump) or sink in (hole), and
// the border width a frame drawn with them takes
#pragma once

#include "display/canvas.h"

namespace nd_pen {

constexpr int kBorder = 1;

inline display::Pen Bump() { return {display::PenKind::Solid, kBorder, display::Color::Rgb(160, 160, 160)}; }
inline display::Pen Hole() { return {display::PenKind::Solid, kBorder, display::Color::Rgb(64, 64, 64)}; }
inline display::Pen Solid() { return {display::PenKind::Solid, 1, display::Color::Rgb(0, 0, 0)}; }

}  // namespace nd_pen
