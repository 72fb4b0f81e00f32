// treecontrol.cpp - the window classes of the split tree-grid control: the control, its panes,
// its geometry, and the presses and keys it handles itself
#include <algorithm>

#include "treestate.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/scrollbar.h"

namespace sfttree {
namespace {

constexpr const char* kPaneClass = "SftTreePane";
constexpr int kScrollLine = 20;  // pixels a click on a scroll arrow moves the columns

winlite::LRESULT TreeProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (message == winlite::WM_CREATE) {
    auto* state = new TreeState;
    winlite::SetWindowState(hwnd, state);
    const winlite::RECT none{0, 0, 0, 0};
    state->left = winlite::CreateWindow(kPaneClass, "", winlite::WS_CHILD | winlite::WS_VISIBLE, none, hwnd, 1);
    state->right = winlite::CreateWindow(kPaneClass, "", winlite::WS_CHILD | winlite::WS_VISIBLE, none, hwnd, 2);
    LayOutPanes(hwnd, *state);
    return 0;
  }
  if (mfclite::CWnd* object = mfclite::CWnd::FromHandlePermanent(hwnd)) {
    winlite::LRESULT result = 0;
    if (object->OnWndMsg(message, wParam, lParam, result)) return result;
  }
  return DefaultProc(hwnd, message, wParam, lParam);
}

// A request of the right pane's scroll bar moves its columns: by a line, a page, to the thumb or
// to an end; a move tells the control, so that what lies over a cell can follow it.
void ScrollColumns(winlite::HWND pane, TreeState& state, int request, int thumb) {
  winlite::SCROLLINFO bar;
  bar.fMask = winlite::SIF_ALL;
  if (pane != state.right || !winlite::GetScrollInfo(pane, winlite::SB_HORZ, &bar)) return;
  const int page = std::max(1, int(bar.nPage));
  int to = state.scroll;
  switch (request) {
    case winlite::SB_LINEUP: to -= kScrollLine; break;
    case winlite::SB_LINEDOWN: to += kScrollLine; break;
    case winlite::SB_PAGEUP: to -= page; break;
    case winlite::SB_PAGEDOWN: to += page; break;
    case winlite::SB_THUMBTRACK:
    case winlite::SB_THUMBPOSITION: to = thumb; break;
    case winlite::SB_TOP: to = bar.nMin; break;
    case winlite::SB_BOTTOM: to = bar.nMax; break;
    default: return;
  }
  const int before = state.scroll;
  winlite::SetScrollPos(pane, winlite::SB_HORZ, to, TRUE);
  state.scroll = winlite::GetScrollPos(pane, winlite::SB_HORZ);
  winlite::InvalidateRect(pane);
  if (state.scroll != before) winlite::SendMessage(winlite::GetParent(pane), kNotify, kColumnsScrolled, 0);
}

// A press or a double click in a pane makes the row and column under it current and notifies
// the control.
winlite::LRESULT PaneProc(winlite::HWND pane, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  const bool doubleClick = message == winlite::WM_LBUTTONDBLCLK;
  const bool press = message == winlite::WM_LBUTTONDOWN || message == winlite::WM_RBUTTONDOWN || doubleClick;
  if (message == winlite::WM_PAINT) {
    if (const TreeState* state = StateOf(winlite::GetParent(pane))) PaintPane(pane, *state);
    return 0;
  }
  if (message == winlite::WM_HSCROLL) {
    if (TreeState* state = StateOf(winlite::GetParent(pane))) ScrollColumns(pane, *state, winlite::LOWORD(wParam), winlite::HIWORD(wParam));
    return 0;
  }
  if (!press && message != winlite::WM_LBUTTONUP) return winlite::DefWindowProc(pane, message, wParam, lParam);
  const winlite::HWND tree = winlite::GetParent(pane);
  TreeState* state = StateOf(tree);
  if (!state) return 0;
  const winlite::RECT box = winlite::GetWindowRect(pane);
  const winlite::POINT point{box.left + winlite::GET_X_LPARAM(lParam), box.top + winlite::GET_Y_LPARAM(lParam)};
  if (message == winlite::WM_LBUTTONUP)
    return winlite::SendMessage(tree, message, wParam, winlite::MAKELPARAM(point.x, point.y));
  const int header = HeaderHeight(*state);
  const int row = point.y < header ? -1 : (point.y - header) / kRowHeight;
  state->currentRow = row < int(state->rows.size()) ? row : -1;
  state->currentColumn = ColumnAt(*state, point.x);
  const bool left = pane == state->left;
  const int code = message == winlite::WM_RBUTTONDOWN ? kContextMenu
                   : doubleClick                        ? (left ? kBeginEditLeft : kBeginEditRight)
                   : left                               ? kTextClickLeft
                                                        : kTextClickRight;
  winlite::SendMessage(tree, kNotify, winlite::WPARAM(code), winlite::MAKELPARAM(point.x, point.y));
  return 0;
}

// A press on the splitter starts moving it with the pointer; every move notifies a column resize;
// a move without the button ends the drag.
winlite::LRESULT DragSplitter(winlite::HWND tree, TreeState& state, winlite::UINT message, winlite::WPARAM keys,
                              winlite::LPARAM lParam) {
  const int x = winlite::GET_X_LPARAM(lParam);
  if (message == winlite::WM_LBUTTONDOWN) {
    state.draggingSplitter = state.splitter >= 0 && x >= state.splitter && x < state.splitter + kSplitterWidth;
    if (state.draggingSplitter) winlite::SetCapture(tree);
    return 0;
  }
  if (!state.draggingSplitter) return 0;
  if (!(keys & winlite::MK_LBUTTON)) {
    state.draggingSplitter = false;
    if (winlite::GetCapture() == tree) winlite::ReleaseCapture();
    return 0;
  }
  state.splitter = std::max(x, 0);
  LayOutPanes(tree, state);
  winlite::SendMessage(tree, kNotify, kColumnResize, lParam);
  return 0;
}

}  // namespace

bool RegisterClasses() {
  winlite::RegisterClass({kClassName, TreeProc, display::Color::Rgb(255, 255, 255)});
  winlite::RegisterClass({kPaneClass, PaneProc, display::Color::Rgb(255, 255, 255)});
  return true;
}

winlite::LRESULT DefaultProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  TreeState* state = StateOf(hwnd);
  if (state && message == winlite::WM_SIZE) {
    LayOutPanes(hwnd, *state);
    return 0;
  }
  if (state && (message == winlite::WM_LBUTTONDOWN || message == winlite::WM_MOUSEMOVE))
    return DragSplitter(hwnd, *state, message, wParam, lParam);
  if (state && message == winlite::WM_KEYDOWN && (wParam == winlite::VK_UP || wParam == winlite::VK_DOWN)) {
    const int last = int(state->rows.size()) - 1;
    state->currentRow = std::clamp(state->currentRow + (wParam == winlite::VK_UP ? -1 : 1), std::min(0, last), last);
    return 0;
  }
  if (state && message == winlite::WM_KEYDOWN && (wParam == winlite::VK_ESCAPE || wParam == winlite::VK_RETURN)) {
    winlite::SendMessage(hwnd, kNotify, wParam == winlite::VK_ESCAPE ? kCancelEdit : kCommitEdit, 0);
    return 0;
  }
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

TreeState* StateOf(winlite::HWND tree) { return winlite::StateOf<TreeState>(tree); }

int HeaderHeight(const TreeState& state) {
  int lines = 1;
  for (const Column& column : state.columns) lines = std::max(lines, 1 + int(std::count(column.title.begin(), column.title.end(), '\n')));
  const int lineHeight = winlite::GetTextExtent(nullptr, "Ag").y;
  return std::max(kHeaderHeight, lines * lineHeight + kHeaderHeight - lineHeight);
}

winlite::RECT HeaderCell(const TreeState& state, int column) {
  if (column < 0 || column >= int(state.columns.size())) return {};
  const bool split = state.splitter >= 0;
  const bool lockedColumn = column < state.locked;
  int x = split && !lockedColumn ? state.splitter + kSplitterWidth - state.scroll : 0;
  const int first = split && !lockedColumn ? state.locked : 0;
  for (int k = first; k < column; ++k) x += ShownWidth(state, k);
  return {x, 0, x + ShownWidth(state, column), HeaderHeight(state)};
}

namespace {

int TextWidth(std::string_view text) { return winlite::GetTextExtent(nullptr, text).x; }

// The widest line of a title, its line breaks ("\r\n" or "\n") taken as such.
int TitleWidth(std::string_view title) {
  int widest = 0;
  for (std::size_t start = 0; start <= title.size();) {
    std::size_t end = title.find('\n', start);
    if (end == std::string_view::npos) end = title.size();
    std::string_view line = title.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    widest = std::max(widest, TextWidth(line));
    start = end + 1;
  }
  return widest;
}

// What one row's cell of a column needs, with its indent and bitmap and the painting's margins;
// 0 for an empty cell.
int CellNeededWidth(const TreeState& state, int row, int column) {
  const Row& shown = state.rows[std::size_t(row)];
  const bool has = std::size_t(column) < shown.cells.size();
  const std::string& text = column == 0 ? shown.text : has ? shown.cells[std::size_t(column)].text : std::string();
  if (text.empty()) return 0;
  const int bitmap = has && shown.cells[std::size_t(column)].bitmap ? kCellBitmapWidth : 0;
  const int indent = column == 0 ? shown.level * kLevelIndent : 0;
  return indent + bitmap + TextWidth(text) + 2 * kTextMargin;
}

// What a column needs for its title and every row's cell of it.
int NeededWidth(const TreeState& state, int column) {
  int needed = TitleWidth(state.columns[std::size_t(column)].title) + 2 * kTextMargin;
  for (int row = 0; row < int(state.rows.size()); ++row) needed = std::max(needed, CellNeededWidth(state, row, column));
  return needed;
}

}  // namespace

// One cell's new text widens its column at once, so that filling a grid cell by cell measures
// each text once rather than every row after each change; a column it widens widens the scroll
// range with it. A column does not narrow again before the next full fitting.
void CellTextChanged(TreeState& state, int row, int column) {
  if (state.shownWidthsStale || state.shownWidths.size() != state.columns.size() ||
      std::size_t(column) >= state.columns.size())
    return;
  int& shown = state.shownWidths[std::size_t(column)];
  if (shown <= 0) return;
  const int needed = CellNeededWidth(state, row, column);
  if (needed <= shown) return;
  shown = needed;
  UpdateScrollBar(state);
}

int ShownWidth(const TreeState& state, int column) {
  if (state.shownWidthsStale || state.shownWidths.size() != state.columns.size()) {
    state.shownWidths.clear();
    for (int k = 0; k < int(state.columns.size()); ++k) {
      const int width = state.columns[std::size_t(k)].width;
      state.shownWidths.push_back(width <= 0 ? width : std::max(width, NeededWidth(state, k)));
    }
    state.shownWidthsStale = false;
  }
  return state.shownWidths[std::size_t(column)];
}

winlite::RECT RowBox(winlite::HWND tree, const TreeState& state, int row) {
  if (row < 0 || row >= int(state.rows.size())) return {};
  const int top = HeaderHeight(state) + row * kRowHeight;
  return {0, top, winlite::GetClientRect(tree).right, top + kRowHeight};
}

int ColumnAt(const TreeState& state, int x) {
  for (int k = 0; k < int(state.columns.size()); ++k) {
    const winlite::RECT cell = HeaderCell(state, k);
    if (x >= cell.left && x < cell.right) return k;
  }
  return -1;
}

void LayOutPanes(winlite::HWND tree, TreeState& state) {
  const winlite::RECT client = winlite::GetClientRect(tree);
  if (state.splitter < 0) {
    winlite::MoveWindow(state.left, client);
    winlite::MoveWindow(state.right, {client.right, 0, client.right, client.bottom});
  } else {
    winlite::MoveWindow(state.left, {0, 0, state.splitter, client.bottom});
    winlite::MoveWindow(state.right, {state.splitter + kSplitterWidth, 0, std::max(client.right, state.splitter + kSplitterWidth), client.bottom});
  }
  UpdateScrollBar(state);
}

void UpdateScrollBar(TreeState& state) {
  if (!state.right) return;
  int content = 0;
  // The widths the columns show at, widened to their texts, so that the bar reaches the last one whole.
  for (int k = state.locked; k < int(state.columns.size()); ++k) content += ShownWidth(state, k);
  const int visible = winlite::GetWindowRect(state.right).Width();
  if (state.splitter < 0 || content <= visible) {
    if (winlite::IsScrollBarShown(state.right, winlite::SB_HORZ)) winlite::ShowScrollBar(state.right, winlite::SB_HORZ, FALSE);
    state.scroll = 0;
    return;
  }
  winlite::SCROLLINFO bar;
  bar.fMask = winlite::SIF_ALL;
  bar.nMax = content - 1;
  bar.nPage = winlite::UINT(visible);
  bar.nPos = state.scroll;
  state.scroll = winlite::SetScrollInfo(state.right, winlite::SB_HORZ, &bar, TRUE);
}

}  // namespace sfttree
