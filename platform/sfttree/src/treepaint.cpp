// treepaint.cpp - a pane of the split tree-grid control paints its columns' header cells and
// the rows' texts
#include "treestate.h"
#include "winlite/gdi.h"

namespace sfttree {

namespace {

winlite::UINT TextFormat(int align) {
  const winlite::UINT horizontal = align & 1 ? winlite::DT_CENTER : align & 2 ? winlite::DT_RIGHT : winlite::DT_LEFT;
  return horizontal | winlite::DT_VCENTER | winlite::DT_SINGLELINE | winlite::DT_NOPREFIX;
}

winlite::RECT Moved(winlite::RECT box, int dx) { return {box.left + dx, box.top, box.right + dx, box.bottom}; }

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
    winlite::DrawText(dc, column.title, {cell.left + 3, cell.top, cell.right - 3, cell.bottom}, TextFormat(column.align));
  }
  // The rows' texts stand in the first column of the left pane.
  if (left && first < last) {
    const winlite::RECT column = Moved(HeaderCell(state, 0), dx);
    for (int row = 0; row < int(state.rows.size()); ++row) {
      const int top = kHeaderHeight + row * kRowHeight;
      const int indent = state.rows[std::size_t(row)].level * 12;
      winlite::DrawText(dc, state.rows[std::size_t(row)].text,
                        {column.left + 3 + indent, top, column.right, top + kRowHeight}, TextFormat(0));
    }
  }
  winlite::EndPaint(pane);
}

}  // namespace sfttree
