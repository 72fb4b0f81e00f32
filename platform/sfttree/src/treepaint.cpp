// treepaint.cpp - a pane of the split tree-grid control paints its columns' header cells and
// the rows' texts with their first cells' bitmaps
#include <algorithm>

#include "treestate.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace sfttree {

namespace {

winlite::UINT TextFormat(int align) {
  const winlite::UINT horizontal = align & 1 ? winlite::DT_CENTER : align & 2 ? winlite::DT_RIGHT : winlite::DT_LEFT;
  return horizontal | winlite::DT_VCENTER | winlite::DT_SINGLELINE | winlite::DT_NOPREFIX;
}

// A header title keeps its line breaks: each of its lines shows on a line of its own.
winlite::UINT HeaderFormat(int align) { return TextFormat(align) & ~winlite::DT_SINGLELINE; }

winlite::RECT Moved(winlite::RECT box, int dx) { return {box.left + dx, box.top, box.right + dx, box.bottom}; }

// A row's first-cell bitmap (a check mark, a state picture) at the left of its box, centred in
// the row's height; the width the text has to leave it.
int PaintRowBitmap(winlite::HDC dc, const Row& row, int left, int top) {
  const winlite::HBITMAP bitmap = row.cells.empty() ? nullptr : row.cells.front().bitmap;
  const winlite::BITMAPINFOHEADER* header = bitmap ? winlite::GetDIBHeader(bitmap) : nullptr;
  if (!header) return 0;
  const int w = std::min(int(header->biWidth), kCellBitmapWidth), h = std::min(int(header->biHeight), kRowHeight);
  const winlite::HDC memory = winlite::CreateCompatibleDC(dc);
  winlite::SelectObject(memory, bitmap);
  winlite::BitBlt(dc, left, top + (kRowHeight - h) / 2, w, h, memory, 0, 0, winlite::SRCCOPY);
  winlite::DeleteDC(memory);
  return kCellBitmapWidth;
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
    winlite::DrawText(dc, column.title, {cell.left + 3, cell.top, cell.right - 3, cell.bottom}, HeaderFormat(column.align));
  }
  // The rows' texts stand in the first column of the left pane.
  if (left && first < last) {
    const winlite::RECT column = Moved(HeaderCell(state, 0), dx);
    for (int row = 0; row < int(state.rows.size()); ++row) {
      const int top = HeaderHeight(state) + row * kRowHeight;
      const Row& shown = state.rows[std::size_t(row)];
      const int left = column.left + 3 + shown.level * 12;
      const int bitmap = PaintRowBitmap(dc, shown, left, top);
      winlite::DrawText(dc, shown.text, {left + bitmap, top, column.right, top + kRowHeight}, TextFormat(0));
    }
  }
  winlite::EndPaint(pane);
}

}  // namespace sfttree
