// qzGridCellWriters.h - what the components' results grids write into their cells alike: the
// small pictures of fail marks, show boxes and clocks, the cell fonts and counts as text
#pragma once

#include <string>

#include "winlite/types.h"

class CqzGridWndBase;
namespace winlite {
struct GdiObject;
using HBITMAP = GdiObject*;
}  // namespace winlite

namespace NqzGridCells {

enum class Mark {
  kFail,       // red disc with a white cross: a value that fails its limit
  kChecked,    // box with a tick: shown on the graph
  kUnchecked,  // empty box: not shown
  kGrey,       // grey filled box: the show box that cannot be used
  kClock,      // small clock face: a clock terminal
};

// A 14 x 14 picture of the mark, painted in code.
winlite::HBITMAP MakeMark(winlite::HDC dc, Mark mark);
// The grid's cell fonts: "MS TImes New Roman" at its point size, normal and bold.
void UseTimesCellFonts(CqzGridWndBase& grid);
// "%.0G" above 1e9 (2E+09), else the whole number.
std::string FormatCount(double value);

}  // namespace NqzGridCells
