// gridcellwriters.cpp - counts as the results grids show them and the cells of judged values
#include <cstdio>

#include "qzframework/grid/qzGridCellWriters.h"
#include "qzframework/grid/qzGridRowBase.h"

namespace NqzGridCells {

std::string FormatCount(double value) {
  char text[64];
  if (value > 1e9) std::snprintf(text, sizeof text, "%.0G", value);
  else std::snprintf(text, sizeof text, "%ld", long(value));
  return text;
}

}  // namespace NqzGridCells

void CqzGridRowBase::SetCellVerdict(int column, const std::string& text, bool passed, winlite::HBITMAP failMark) {
  SetCellText(column, text);
  SetCellTextColor(column, passed ? 0u : kFailTextColor);
  SetCellBitmap(column, passed ? nullptr : failMark, 0);
}
