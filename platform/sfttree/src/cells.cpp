// cells.cpp - the cell-information records of the rows, the cells' rectangles, emptying the rows
#include "sfttree/cells.h"

#include <algorithm>

#include "treestate.h"
#include "winlite/window.h"

namespace sfttree {

namespace {

// The record of an existing cell (its text unused for column 0), made on first use; null for a missing row or column.
CellInfo* CellOf(winlite::HWND tree, int row, int column) {
  TreeState* state = StateOf(tree);
  if (!state || row < 0 || row >= int(state->rows.size()) || column < 0 || column >= int(state->columns.size()))
    return nullptr;
  std::vector<CellInfo>& cells = state->rows[std::size_t(row)].cells;
  if (cells.size() <= std::size_t(column)) cells.resize(std::size_t(column) + 1);
  return &cells[std::size_t(column)];
}

}  // namespace

// Column 0's text is the row's own text, the one the tree shows indented.
bool GetCellInfo(winlite::HWND tree, int row, int column, CellInfo& cell) {
  const CellInfo* found = CellOf(tree, row, column);
  if (!found) return false;
  cell = *found;
  if (column == 0) cell.text = StateOf(tree)->rows[std::size_t(row)].text;
  return true;
}

bool SetCellInfo(winlite::HWND tree, int row, int column, const CellInfo& cell) {
  CellInfo* found = CellOf(tree, row, column);
  if (!found) return false;
  *found = cell;
  TreeState& state = *StateOf(tree);
  if (column == 0) state.rows[std::size_t(row)].text = cell.text;
  CellTextChanged(state, row, column);
  return true;
}

CellRects GetCellRects(winlite::HWND tree, int row, int column) {
  const CellInfo* found = CellOf(tree, row, column);
  if (!found) return {};
  const TreeState& state = *StateOf(tree);
  const winlite::RECT header = HeaderCell(state, column);
  const winlite::RECT line = RowBox(tree, state, row);
  CellRects rects;
  rects.cell = {header.left, line.top, header.right, line.bottom};
  rects.text = rects.cell;
  if (found->bitmap) {
    rects.bitmap = {header.left, line.top, std::min(header.right, header.left + kCellBitmapWidth), line.bottom};
    rects.text.left = rects.bitmap.right;
  }
  return rects;
}

void DeleteAllRows(winlite::HWND tree) {
  TreeState* state = StateOf(tree);
  if (!state) return;
  state->rows.clear();
  TextsChanged(*state);
  UpdateScrollBar(*state);  // the columns narrow to their titles, and the bar's range with them
  state->currentRow = -1;
  winlite::InvalidateRect(tree);
}

}  // namespace sfttree
