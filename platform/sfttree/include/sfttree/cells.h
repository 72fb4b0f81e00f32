// cells.h - the split tree-grid control's cell-information records: per row and column a text,
// a text colour, a background colour and a bitmap with its flags, the cell's rectangles, and
// emptying the control of its rows:
//   sfttree::CellInfo cell;  sfttree::GetCellInfo(tree, row, 2, cell);
//   cell.backColor = 0x0000FF;  sfttree::SetCellInfo(tree, row, 2, cell);
#pragma once
#include <cstdint>
#include <string>

#include "winlite/types.h"

namespace winlite {
struct GdiObject;
using HBITMAP = GdiObject*;
}  // namespace winlite

namespace sfttree {

// Colours are 0x00BBGGRR, a system colour 0x80000000 | index, or kCellDefault for the row's default.
constexpr winlite::DWORD kCellDefault = 0xFFFFFFFFu;
// The width the control gives a cell's bitmap at the left of the cell.
constexpr int kCellBitmapWidth = 16;

struct CellInfo {
  std::string text;
  winlite::DWORD textColor = kCellDefault;
  winlite::DWORD backColor = kCellDefault;
  winlite::HBITMAP bitmap = nullptr;
  std::uint16_t bitmapFlags = 0;
};

// False for a row or column the control does not have (the record is then left alone).
bool GetCellInfo(winlite::HWND tree, int row, int column, CellInfo& cell);
bool SetCellInfo(winlite::HWND tree, int row, int column, const CellInfo& cell);

// A cell's rectangles in the control's client coordinates: the whole cell, its bitmap area
// (empty without a bitmap) and its text area beside the bitmap; all empty for a missing cell.
struct CellRects {
  winlite::RECT cell{};
  winlite::RECT bitmap{};
  winlite::RECT text{};
};
CellRects GetCellRects(winlite::HWND tree, int row, int column);

// Removes every row with its cells; no row is current afterwards.
void DeleteAllRows(winlite::HWND tree);

}  // namespace sfttree
