// csfttreesplit.cpp - the control's window object: its queries and settings over the control's state
#include <algorithm>

#include "treestate.h"
#include "winlite/scrollbar.h"

using sfttree::StateOf;
using sfttree::TreeState;

namespace {

// Answers the window object's queries and changes from the control's TreeState, looked up by
// window handle on every call; the object keeps no copy. Without a state, queries return a neutral
// value and setters do nothing. Changes to columns, locked count or splitter end by refreshing the
// scroll bar, directly or through LayOutPanes, so its range follows what the right pane shows.
sfttree::Row* RowOf(TreeState* state, int row) {
  return state && row >= 0 && row < int(state->rows.size()) ? &state->rows[std::size_t(row)] : nullptr;
}

}  // namespace

int CSftTreeSplit::GetRowFromPoint(winlite::POINT client) const {
  const TreeState* state = StateOf(m_hWnd);
  // The header test must precede the division: it truncates toward zero, so y 10 under a 20-pixel
  // header would otherwise count as row 0.
  if (!state || client.y < sfttree::HeaderHeight(*state) || client.x < 0 || client.x >= GetClientRect().right) return -1;
  // With a 20-pixel header, y 57 gives 37 / 18, row 2.
  const int row = (client.y - sfttree::HeaderHeight(*state)) / sfttree::kRowHeight;
  return row < int(state->rows.size()) ? row : -1;
}

int CSftTreeSplit::GetHeaderHeight() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? sfttree::HeaderHeight(*state) : sfttree::kHeaderHeight;
}

int CSftTreeSplit::GetCurrentRow() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? state->currentRow : -1;
}

int CSftTreeSplit::GetCurrentColumn() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? state->currentColumn : -1;
}

void CSftTreeSplit::SetCurrent(int row, int column) {
  if (TreeState* state = StateOf(m_hWnd)) {
    // Row and column are checked separately, so a bad one becomes -1 while the other still takes
    // effect.
    state->currentRow = row >= 0 && row < int(state->rows.size()) ? row : -1;
    state->currentColumn = column >= 0 && column < int(state->columns.size()) ? column : -1;
  }
}

int CSftTreeSplit::AddRow(const std::string& text, int level, void* itemData) {
  TreeState* state = StateOf(m_hWnd);
  if (!state) return -1;
  state->rows.push_back({text, level, itemData, false, {}});
  // Runs after the push because it measures the stored row; it can widen column 0 and with it the
  // scroll range.
  sfttree::CellTextChanged(*state, int(state->rows.size()) - 1, 0);
  return int(state->rows.size()) - 1;
}

int CSftTreeSplit::GetRowCount() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? int(state->rows.size()) : 0;
}

std::string CSftTreeSplit::GetRowText(int row) const {
  const sfttree::Row* r = RowOf(StateOf(m_hWnd), row);
  return r ? r->text : std::string();
}

int CSftTreeSplit::GetRowLevel(int row) const {
  const sfttree::Row* r = RowOf(StateOf(m_hWnd), row);
  // -1 tells a missing row from a top-level one at level 0.
  return r ? r->level : -1;
}

void* CSftTreeSplit::GetItemData(int row) const {
  const sfttree::Row* r = RowOf(StateOf(m_hWnd), row);
  return r ? r->data : nullptr;
}

bool CSftTreeSplit::IsExpanded(int row) const {
  const sfttree::Row* r = RowOf(StateOf(m_hWnd), row);
  return r && r->expanded;
}

void CSftTreeSplit::SetExpanded(int row, bool expanded) {
  if (sfttree::Row* r = RowOf(StateOf(m_hWnd), row)) r->expanded = expanded;
}

winlite::RECT CSftTreeSplit::GetRowRect(int row) const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? sfttree::RowBox(m_hWnd, *state, row) : winlite::RECT{};
}

void CSftTreeSplit::SetHorizontalScroll(int pixels) {
  if (TreeState* state = StateOf(m_hWnd)) {
    state->scroll = pixels;
    // Without a visible bar the given value stands unchecked until the next UpdateScrollBar.
    if (!winlite::IsScrollBarShown(state->right, winlite::SB_HORZ)) return;
    winlite::SetScrollPos(state->right, winlite::SB_HORZ, pixels, TRUE);
    // Reads the position back so that the state matches what the bar accepted. Unlike a scroll by
    // the user, this sends no kColumnsScrolled.
    state->scroll = winlite::GetScrollPos(state->right, winlite::SB_HORZ);
  }
}

winlite::HFONT CSftTreeSplit::GetFont() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? state->font : nullptr;
}

void CSftTreeSplit::SetFont(winlite::HFONT font) {
  if (TreeState* state = StateOf(m_hWnd)) state->font = font;
}

winlite::RECT CSftTreeSplit::GetHeaderCellRect(int column) const {
  const TreeState* state = StateOf(m_hWnd);
  // Columns right of the splitter are shifted by the scroll: splitter 200 and scroll 30 put the
  // first unlocked column at 200 + 4 - 30 = 174.
  return state ? sfttree::HeaderCell(*state, column) : winlite::RECT{};
}

std::vector<sfttree::Column> CSftTreeSplit::GetColumns() const {
  const TreeState* state = StateOf(m_hWnd);
  // A copy, with the widths as they were set; the control may show a column wider to fit its
  // texts.
  return state ? state->columns : std::vector<sfttree::Column>{};
}

void CSftTreeSplit::SetColumns(const std::vector<sfttree::Column>& columns) {
  if (TreeState* state = StateOf(m_hWnd)) {
    state->columns = columns;
    sfttree::TextsChanged(*state);
    // Fewer columns can lower the locked count: 3 locked with 2 new columns becomes 2.
    // UpdateScrollBar starts summing at this index, so it comes afterwards.
    state->locked = std::min(state->locked, int(columns.size()));
    sfttree::UpdateScrollBar(*state);
  }
}

int CSftTreeSplit::GetLockedColumns() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? state->locked : 0;
}

void CSftTreeSplit::SetLockedColumns(int count) {
  if (TreeState* state = StateOf(m_hWnd)) {
    state->locked = std::clamp(count, 0, int(state->columns.size()));
    sfttree::UpdateScrollBar(*state);
  }
}

winlite::RECT CSftTreeSplit::GetSplitterRect() const {
  const TreeState* state = StateOf(m_hWnd);
  // A negative position means there is no right pane, hence no splitter to report.
  if (!state || state->splitter < 0) return {};
  return {state->splitter, 0, state->splitter + sfttree::kSplitterWidth, GetClientRect().bottom};
}

int CSftTreeSplit::GetSplitterPosition() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? state->splitter : -1;
}

void CSftTreeSplit::SetSplitterPosition(int position) {
  if (TreeState* state = StateOf(m_hWnd)) {
    // Every negative position becomes -1, for which LayOutPanes gives the left pane the whole
    // client area and the right pane no width.
    state->splitter = std::max(position, -1);
    sfttree::LayOutPanes(m_hWnd, *state);
  }
}

winlite::HWND CSftTreeSplit::GetLeftPane() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? state->left : nullptr;
}

winlite::HWND CSftTreeSplit::GetRightPane() const {
  const TreeState* state = StateOf(m_hWnd);
  return state ? state->right : nullptr;
}

void CSftTreeSplit::SetToolTipCallback(sfttree::ToolTipCallback callback, void* user) {
  if (TreeState* state = StateOf(m_hWnd)) {
    // Only the pointers are stored, so user must stay valid while the callback is set; a null
    // callback turns tips off.
    state->tip = callback;
    state->tipUser = user;
  }
}

std::string CSftTreeSplit::GetToolTipText(int area, int row, int column) const {
  const TreeState* state = StateOf(m_hWnd);
  std::string buffer;
  // The buffer starts empty, so a callback that leaves it alone yields no tip.
  if (state && state->tip) state->tip(buffer, area, row, column, state->tipUser);
  return buffer;
}
