// treestate.h - the per-window state of the split tree-grid control and its geometry
#pragma once
#include <string>
#include <vector>

#include "sfttree/cells.h"
#include "sfttree/sfttree.h"
#include "winlite/window.h"

namespace sfttree {

// The room a cell's text keeps from the cell's edges; the first column's indent per row level.
constexpr int kTextMargin = 3;
constexpr int kLevelIndent = 12;

struct Row {
  std::string text;
  int level = 0;
  void* data = nullptr;
  bool expanded = false;
  std::vector<CellInfo> cells;  // by column, made on first use
};

struct TreeState : winlite::WindowState {
  std::vector<Column> columns;
  int locked = 0;
  std::vector<Row> rows;
  int currentRow = -1;
  int currentColumn = -1;
  int splitter = -1;
  int scroll = 0;  // how far the right pane's columns are scrolled to the left
  bool draggingSplitter = false;
  winlite::HWND left = nullptr;
  winlite::HWND right = nullptr;
  winlite::HFONT font = nullptr;
  ToolTipCallback tip = nullptr;
  void* tipUser = nullptr;
  // The widths the columns show at, fitted to their texts; made again after texts changed.
  mutable std::vector<int> shownWidths;
  mutable bool shownWidthsStale = true;
};

TreeState* StateOf(winlite::HWND tree);
// The header row's height: a one-line header's, or more where a title has more lines.
int HeaderHeight(const TreeState& state);
// The width a column shows at: its own, widened to its title's longest line and to its cells'
// texts with their indents and bitmaps in the display's font; a hidden column (width 0) stays
// hidden.
int ShownWidth(const TreeState& state, int column);
// The column titles or cell texts changed: the shown widths are fitted again when next asked.
inline void TextsChanged(TreeState& state) { state.shownWidthsStale = true; }
// One row's cell text of the column changed: its column widens to it where needed.
void CellTextChanged(TreeState& state, int row, int column);
winlite::RECT HeaderCell(const TreeState& state, int column);
winlite::RECT RowBox(winlite::HWND tree, const TreeState& state, int row);
// The column whose header cell spans x; -1 for none.
int ColumnAt(const TreeState& state, int x);
// Paints a pane's header cells and rows (WM_PAINT).
void PaintPane(winlite::HWND pane, const TreeState& state);
// Places the panes on both sides of the splitter, the right one with a horizontal scroll bar
// while its columns are wider than it.
void LayOutPanes(winlite::HWND tree, TreeState& state);
// The right pane's bar after a change of its columns or of the scroll: shown while the columns
// do not fit, the scroll kept within them.
void UpdateScrollBar(TreeState& state);

}  // namespace sfttree
