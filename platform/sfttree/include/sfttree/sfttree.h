// sfttree.h - the split tree-grid control "SftTreeSplit32": a left pane of locked columns, a
// right pane of the other columns, a splitter between them (position -1: no right pane), a
// header row as tall as its titles' lines and rows of fixed height below it. Mouse presses in a pane make the row and column
// under the pointer current and notify the control itself, as a parent reflects notifications:
//   sfttree::RegisterClasses();
//   HWND tree = winlite::CreateWindow(sfttree::kClassName, "", WS_CHILD, box, dialog, 202);
//   CSftTreeSplit grid;  grid.Attach(tree);  grid.SetColumns({{"Port", 100}, {"Value", 80}});
#pragma once
#include <string>
#include <vector>

#include "mfclite/cwnd.h"
#include "winlite/types.h"

namespace winlite {
struct GdiObject;
using HFONT = GdiObject*;
}  // namespace winlite

namespace sfttree {

constexpr const char* kClassName = "SftTreeSplit32";
// The height of a header of one-line titles; each further line of a title ("Power\r\n[dBm]")
// makes the header a text line taller.
constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 18;
constexpr int kSplitterWidth = 4;

// The notification message the control sends itself; wParam is the code, lParam the pointer in
// client coordinates (0 for keys). Dragging the splitter (a press between the panes) notifies
// kColumnResize. The editing gestures: a double click on a cell makes it current and begins
// editing it (kBeginEditLeft or kBeginEditRight by pane); Escape cancels the edit and Enter
// commits it (a cell editor passes these keys on to the control). A move of the right pane's
// columns by its scroll bar notifies kColumnsScrolled (lParam 0).
constexpr winlite::UINT kNotify = winlite::WM_USER + 100;
enum Notification {
  kColumnResize = 1,
  kContextMenu,
  kExpandCollapseLeft,
  kExpandCollapseRight,
  kTextClickLeft,
  kTextClickRight,
  kCancelEdit = 14,
  kCommitEdit = 15,
  kBeginEditLeft = 35,
  kBeginEditRight = 45,
  kColumnsScrolled = 60,
};

// Tooltip areas: a cell, a column header.
constexpr int kAreaCell = 2;
constexpr int kAreaHeader = 3;

// A column's colour that the control chooses itself.
constexpr winlite::DWORD kDefaultColour = 0xFFFFFFFFu;

// A column record: its title, its width in pixels and two more layout values the control keeps,
// the alignment of its title (bit 0 centred, bit 1 right, else left) and its header's
// background and text colours (0x00BBGGRR, or a system colour 0x80000000 | index).
struct Column {
  std::string title;
  int width = 64;
  int layout2 = 0;
  int layout3 = 0;
  int align = 0;
  winlite::DWORD headerBack = kDefaultColour;
  winlite::DWORD headerText = kDefaultColour;
};

// Fills buffer with the tip of the area, row and column; leaves it alone for no tip.
using ToolTipCallback = void (*)(std::string& buffer, int area, int row, int column, void* user);

// Registers "SftTreeSplit32" and its pane class once per window-layer start; true when both exist.
bool RegisterClasses();
// What the control does with a message that its window object did not take.
winlite::LRESULT DefaultProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);

}  // namespace sfttree

// The control's window object. Messages reach its message map first, then the control's own
// handling (sfttree::DefaultProc).
class CSftTreeSplit : public mfclite::CWnd {
public:
  // Row under a point of the control's client area; -1 for none.
  int GetRowFromPoint(winlite::POINT client) const;
  int GetCurrentRow() const;
  int GetCurrentColumn() const;
  void SetCurrent(int row, int column);
  // Appends a row; returns its index.
  int AddRow(const std::string& text, int level, void* itemData);
  int GetRowCount() const;
  std::string GetRowText(int row) const;
  int GetRowLevel(int row) const;
  void* GetItemData(int row) const;
  bool IsExpanded(int row) const;
  void SetExpanded(int row, bool expanded);
  // The header row's height, from the lines of the columns' titles.
  int GetHeaderHeight() const;
  // In client coordinates; an empty rectangle for a row or column that does not exist.
  winlite::RECT GetRowRect(int row) const;
  winlite::RECT GetHeaderCellRect(int column) const;
  std::vector<sfttree::Column> GetColumns() const;
  void SetColumns(const std::vector<sfttree::Column>& columns);
  int GetLockedColumns() const;
  void SetLockedColumns(int count);
  // Empty without a right pane.
  winlite::RECT GetSplitterRect() const;
  int GetSplitterPosition() const;
  void SetSplitterPosition(int position);
  // Scrolls the right pane's columns left by pixels (0: not scrolled).
  void SetHorizontalScroll(int pixels);
  winlite::HWND GetLeftPane() const;
  winlite::HWND GetRightPane() const;
  // The font the control shows its text in (null: the dialog font).
  winlite::HFONT GetFont() const;
  void SetFont(winlite::HFONT font);
  void SetToolTipCallback(sfttree::ToolTipCallback callback, void* user);
  // The tip the control shows for the area, row and column (empty: none).
  std::string GetToolTipText(int area, int row, int column) const;
};
