// treepaint.cpp - a pane of the split tree-grid control paints its columns' header cells and
// the rows' cells: backgrounds, bitmaps and texts, the first column's indented by the row's level
#include <algorithm>

#include "treestate.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/syscolorindex.h"

namespace sfttree {

namespace {

winlite::UINT TextFormat(int align) {
  const winlite::UINT horizontal = align & 1 ? winlite::DT_CENTER : align & 2 ? winlite::DT_RIGHT : winlite::DT_LEFT;
  return horizontal | winlite::DT_VCENTER | winlite::DT_SINGLELINE | winlite::DT_NOPREFIX;
}

// A header title keeps its line breaks: each of its lines shows on a line of its own.
winlite::UINT HeaderFormat(int align) { return TextFormat(align) & ~winlite::DT_SINGLELINE; }

winlite::RECT Moved(winlite::RECT box, int dx) { return {box.left + dx, box.top, box.right + dx, box.bottom}; }

// A cell's bitmap (a check mark, a state picture) at the left of its box, centred in the row's
// height; the width the text has to leave it.
int PaintRowBitmap(winlite::HDC dc, const CellInfo& cell, int left, int top) {
  const winlite::HBITMAP bitmap = cell.bitmap;
  const winlite::BITMAPINFOHEADER* header = bitmap ? winlite::GetDIBHeader(bitmap) : nullptr;
  if (!header) return 0;
  const int w = std::min(int(header->biWidth), kCellBitmapWidth), h = std::min(int(header->biHeight), kRowHeight);
  const winlite::HDC memory = winlite::CreateCompatibleDC(dc);
  winlite::SelectObject(memory, bitmap);
  winlite::BitBlt(dc, left, top + (kRowHeight - h) / 2, w, h, memory, 0, 0, winlite::SRCCOPY);
  winlite::DeleteDC(memory);
  return kCellBitmapWidth;
}

// A cell's colour: its own, else the system colour given.
display::Color CellColour(winlite::DWORD own, winlite::SysColor fallback) {
  return own == kCellDefault ? winlite::GetSysColor(fallback) : winlite::DisplayColor(winlite::ResolveSysColor(own));
}

// One cell of a row: its background where it has one of its own, its bitmap at its left and its
// text; the first column's is the row's text, indented by its level and aligned left.
void PaintCell(winlite::HDC dc, const TreeState& state, int row, int column, int dx) {
  const Row& shown = state.rows[std::size_t(row)];
  const CellInfo none;
  const CellInfo& cell = std::size_t(column) < shown.cells.size() ? shown.cells[std::size_t(column)] : none;
  const winlite::RECT header = Moved(HeaderCell(state, column), dx);
  const int top = HeaderHeight(state) + row * kRowHeight;
  const winlite::RECT box{header.left, top, header.right, top + kRowHeight};
  if (cell.backColor != kCellDefault) winlite::FillRect(dc, box, CellColour(cell.backColor, winlite::COLOR_WINDOW));
  const bool first = column == 0;
  const int left = box.left + kTextMargin + (first ? shown.level * kLevelIndent : 0);
  const int bitmap = PaintRowBitmap(dc, cell, left, top);
  if (!first && cell.text.empty()) return;
  dc->SetTextColor(CellColour(cell.textColor, winlite::COLOR_WINDOWTEXT));
  winlite::DrawText(dc, first ? shown.text : cell.text, {left + bitmap, top, box.right - kTextMargin, box.bottom},
                    TextFormat(first ? 0 : state.columns[std::size_t(column)].align));
}

}  // namespace

void PaintPane(winlite::HWND pane, const TreeState& state) {
  const winlite::HDC dc = winlite::BeginPaint(pane);
  if (!dc) return;
  const bool left = pane == state.left;
  const int dx = -winlite::GetWindowRect(pane).left;  // tree client to pane client
  const winlite::RECT client = winlite::GetClientRect(pane);
  winlite::FillRect(dc, client, winlite::GetSysColor(winlite::COLOR_WINDOW));
  const int first = left || state.splitter < 0 ? 0 : state.locked;
  const int last = left && state.splitter >= 0 ? state.locked : int(state.columns.size());
  for (int k = first; k < last; ++k) {
    const Column& column = state.columns[std::size_t(k)];
    const winlite::RECT cell = Moved(HeaderCell(state, k), dx);
    winlite::FillRect(dc, cell, winlite::GetSysColor(winlite::COLOR_BTNFACE));
    winlite::DrawEdge(dc, cell, winlite::EDGE_RAISED);
    dc->SetTextColor(winlite::GetSysColor(winlite::COLOR_WINDOWTEXT));
    winlite::DrawText(dc, column.title, {cell.left + kTextMargin, cell.top, cell.right - kTextMargin, cell.bottom}, HeaderFormat(column.align));
  }
  // Each row's cells of the pane's columns; the first column's text is the row's own.
  for (int row = 0; row < int(state.rows.size()); ++row)
    for (int k = first; k < last; ++k) PaintCell(dc, state, row, k, dx);
  winlite::EndPaint(pane);
}

}  // namespace sfttree
