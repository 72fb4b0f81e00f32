// qzGridCellWriters.h - what the components' results grids write into their cells alike beside
// the marks and tips: counts as text
#pragma once

#include <string>

namespace NqzGridCells {

// "%.0G" above 1e9 (2E+09), else the whole number.
std::string FormatCount(double value);

}  // namespace NqzGridCells
