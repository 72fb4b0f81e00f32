// sfttree_test.cpp - the split tree-grid control: geometry of columns, rows, splitter and panes,
// presses in the panes making a cell current with their notifications, the editing gestures,
// keys, tooltips, and the right pane's columns scrolled by its bar
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "display/headless.h"
#include "sfttree/cells.h"
#include "sfttree/sfttree.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/scrollbar.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using winlite::RECT;

class SftTreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    winlite::Startup(backend_);
    ASSERT_TRUE(sfttree::RegisterClasses());
    parent_ = winlite::CreateWindow(sfttree::kClassName, "", winlite::WS_POPUP, {0, 0, 400, 200}, nullptr, 0);
    tree_.Attach(winlite::CreateWindow(sfttree::kClassName, "", winlite::WS_CHILD, {0, 0, 300, 110}, parent_, 202));
    tree_.OnMessage(sfttree::kNotify, [this](winlite::WPARAM code, winlite::LPARAM) -> winlite::LRESULT {
      notes_.push_back(int(code));
      return 0;
    });
    tree_.SetColumns({{"Name", 100, 1, 2}, {"Port", 80, 3, 4}, {"Value", 50, 5, 6}, {"Unit", 40, 7, 8}});
    tree_.SetLockedColumns(2);
    for (int i = 0; i < 3; ++i) tree_.AddRow("row" + std::to_string(i), i, &data_[i]);
  }
  void TearDown() override {
    tree_.Detach();
    winlite::Shutdown();
  }
  static bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }

  display::HeadlessBackend backend_;
  winlite::HWND parent_ = nullptr;
  CSftTreeSplit tree_;
  std::vector<int> notes_;
  int data_[3] = {};
  winlite::TestDriver driver_{backend_};
};

TEST_F(SftTreeTest, ColumnsLieInTheirPanesBesideTheSplitter) {
  // Without a right pane the columns run on from the left.
  EXPECT_EQ(tree_.GetSplitterPosition(), -1);
  EXPECT_TRUE(Same(tree_.GetHeaderCellRect(2), {180, 0, 230, sfttree::kHeaderHeight}));
  EXPECT_TRUE(Same(tree_.GetSplitterRect(), {}));
  EXPECT_TRUE(Same(winlite::GetWindowRect(tree_.GetLeftPane()), {0, 0, 300, 110}));

  tree_.SetSplitterPosition(180);
  EXPECT_TRUE(Same(tree_.GetHeaderCellRect(1), {100, 0, 180, 20}));
  EXPECT_TRUE(Same(tree_.GetHeaderCellRect(2), {184, 0, 234, 20}));
  EXPECT_TRUE(Same(tree_.GetHeaderCellRect(3), {234, 0, 274, 20}));
  EXPECT_TRUE(Same(tree_.GetHeaderCellRect(4), {}));
  EXPECT_TRUE(Same(tree_.GetSplitterRect(), {180, 0, 184, 110}));
  EXPECT_TRUE(Same(winlite::GetWindowRect(tree_.GetLeftPane()), {0, 0, 180, 110}));
  EXPECT_TRUE(Same(winlite::GetWindowRect(tree_.GetRightPane()), {184, 0, 300, 110}));

  EXPECT_TRUE(Same(tree_.GetRowRect(1), {0, 38, 300, 56}));
  EXPECT_TRUE(Same(tree_.GetRowRect(3), {}));
  const struct {
    int y, row;
  } rows[] = {{19, -1}, {20, 0}, {37, 0}, {38, 1}, {73, 2}, {74, -1}};
  for (const auto& r : rows) EXPECT_EQ(tree_.GetRowFromPoint({10, r.y}), r.row) << r.y;

  // Column records come back as set; locked columns stay within the count.
  const auto columns = tree_.GetColumns();
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[3].layout3, 8);
  tree_.SetColumns({{"Only", 10}});
  EXPECT_EQ(tree_.GetLockedColumns(), 1);
}

// A column narrower than what it shows takes the width of its title's longest line or of its
// widest cell in the display's font, the first column's indent and a cell's bitmap counted; the
// column records keep the widths given, and a hidden column stays hidden.
TEST_F(SftTreeTest, ColumnsWidenToTheirTitlesAndCellTexts) {
  const auto width = [](std::string_view text) { return winlite::GetTextExtent(nullptr, text).x; };
  tree_.SetColumns({{"Port/Terminal", 20}, {"Short \r\nAccumulative", 20}, {"Hidden", 0}, {"Value", 20}, {"Wide", 400}});
  sfttree::CellInfo cell;
  cell.text = "1.2345678e-06";
  ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, 0, 3, cell));
  const int levelTwo = tree_.AddRow("Measurement", 2, nullptr);
  EXPECT_EQ(tree_.GetHeaderCellRect(0).Width(), std::max(width("Port/Terminal"), 2 * 12 + width("Measurement")) + 6);
  EXPECT_EQ(tree_.GetHeaderCellRect(1).Width(), width("Accumulative") + 6);
  EXPECT_EQ(tree_.GetHeaderCellRect(2).Width(), 0);
  EXPECT_EQ(tree_.GetHeaderCellRect(3).Width(), width("1.2345678e-06") + 6);
  EXPECT_EQ(tree_.GetHeaderCellRect(4).Width(), 400);

  cell.bitmap = reinterpret_cast<winlite::HBITMAP>(&data_[0]);
  ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, levelTwo, 3, cell));
  EXPECT_EQ(tree_.GetHeaderCellRect(3).Width(), 16 + width("1.2345678e-06") + 6);
  EXPECT_EQ(tree_.GetColumns()[3].width, 20);
  sfttree::DeleteAllRows(tree_.m_hWnd);
  EXPECT_EQ(tree_.GetHeaderCellRect(3).Width(), width("Value") + 6);
}

TEST_F(SftTreeTest, CellRecordsKeepTheirFieldsAndColumnZeroIsTheRowText) {
  sfttree::CellInfo cell;
  ASSERT_TRUE(sfttree::GetCellInfo(tree_.m_hWnd, 1, 2, cell));
  EXPECT_EQ(cell.text, "");
  EXPECT_EQ(cell.textColor, sfttree::kCellDefault);
  EXPECT_EQ(cell.backColor, sfttree::kCellDefault);
  EXPECT_EQ(cell.bitmap, nullptr);
  cell.text = "1.5 ps";
  cell.backColor = 0x0000EBEB;
  cell.bitmapFlags = 3;
  ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, 1, 2, cell));
  sfttree::CellInfo back;
  ASSERT_TRUE(sfttree::GetCellInfo(tree_.m_hWnd, 1, 2, back));
  EXPECT_EQ(back.text, "1.5 ps");
  EXPECT_EQ(back.backColor, 0x0000EBEBu);
  EXPECT_EQ(back.bitmapFlags, 3);

  ASSERT_TRUE(sfttree::GetCellInfo(tree_.m_hWnd, 2, 0, back));
  EXPECT_EQ(back.text, "row2");
  back.text = "Port 1";
  ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, 2, 0, back));
  EXPECT_EQ(tree_.GetRowText(2), "Port 1");

  // Missing rows and columns have no record and no rectangles.
  EXPECT_FALSE(sfttree::GetCellInfo(tree_.m_hWnd, 3, 0, back));
  EXPECT_FALSE(sfttree::SetCellInfo(tree_.m_hWnd, 0, 4, back));
  EXPECT_FALSE(sfttree::SetCellInfo(tree_.m_hWnd, -1, 0, back));
  EXPECT_TRUE(Same(sfttree::GetCellRects(tree_.m_hWnd, 0, 4).cell, {}));

  // A bitmap takes the left of the cell; the text the rest.
  EXPECT_TRUE(Same(sfttree::GetCellRects(tree_.m_hWnd, 1, 1).cell, {100, 38, 180, 56}));
  EXPECT_TRUE(Same(sfttree::GetCellRects(tree_.m_hWnd, 1, 1).bitmap, {}));
  cell.bitmap = reinterpret_cast<winlite::HBITMAP>(&data_[0]);
  ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, 1, 1, cell));
  const sfttree::CellRects rects = sfttree::GetCellRects(tree_.m_hWnd, 1, 1);
  EXPECT_TRUE(Same(rects.bitmap, {100, 38, 116, 56}));
  EXPECT_TRUE(Same(rects.text, {116, 38, 180, 56}));

  tree_.SetCurrent(1, 1);
  sfttree::DeleteAllRows(tree_.m_hWnd);
  EXPECT_EQ(tree_.GetRowCount(), 0);
  EXPECT_EQ(tree_.GetCurrentRow(), -1);
  EXPECT_FALSE(sfttree::GetCellInfo(tree_.m_hWnd, 1, 2, back));
}

TEST_F(SftTreeTest, PressesMakeTheCellCurrentAndNotifyPerPane) {
  tree_.SetSplitterPosition(180);
  winlite::SendMessage(tree_.GetRightPane(), winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(60, 40));  // x 244
  EXPECT_EQ(tree_.GetCurrentRow(), 1);
  EXPECT_EQ(tree_.GetCurrentColumn(), 3);
  winlite::SendMessage(tree_.GetLeftPane(), winlite::WM_RBUTTONDOWN, 0, winlite::MAKELPARAM(5, 25));
  EXPECT_EQ(tree_.GetCurrentRow(), 0);
  EXPECT_EQ(tree_.GetCurrentColumn(), 0);
  winlite::SendMessage(tree_.GetLeftPane(), winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(5, 100));  // below the rows
  EXPECT_EQ(tree_.GetCurrentRow(), -1);
  EXPECT_EQ(notes_, (std::vector<int>{sfttree::kTextClickRight, sfttree::kContextMenu, sfttree::kTextClickLeft}));
  EXPECT_EQ(tree_.GetItemData(2), &data_[2]);
  EXPECT_EQ(tree_.GetRowLevel(2), 2);
  EXPECT_EQ(tree_.GetRowText(1), "row1");

  // Arrow keys move the current row within the rows.
  tree_.SetCurrent(1, 0);
  winlite::SendMessage(tree_.m_hWnd, winlite::WM_KEYDOWN, winlite::VK_DOWN, 0);
  winlite::SendMessage(tree_.m_hWnd, winlite::WM_KEYDOWN, winlite::VK_DOWN, 0);
  EXPECT_EQ(tree_.GetCurrentRow(), 2);
  tree_.SetExpanded(2, true);
  EXPECT_TRUE(tree_.IsExpanded(2));
  EXPECT_FALSE(tree_.IsExpanded(7));
}

TEST_F(SftTreeTest, ADoubleClickBeginsEditingTheCellEscapeCancelsAndEnterCommits) {
  tree_.SetSplitterPosition(180);
  winlite::SendMessage(tree_.GetRightPane(), winlite::WM_LBUTTONDBLCLK, 0, winlite::MAKELPARAM(60, 60));  // x 244
  EXPECT_EQ(tree_.GetCurrentRow(), 2);
  EXPECT_EQ(tree_.GetCurrentColumn(), 3);
  winlite::SendMessage(tree_.GetLeftPane(), winlite::WM_LBUTTONDBLCLK, 0, winlite::MAKELPARAM(120, 25));
  EXPECT_EQ(tree_.GetCurrentRow(), 0);
  EXPECT_EQ(tree_.GetCurrentColumn(), 1);
  winlite::SendMessage(tree_.m_hWnd, winlite::WM_KEYDOWN, winlite::VK_ESCAPE, 0);
  winlite::SendMessage(tree_.m_hWnd, winlite::WM_KEYDOWN, winlite::VK_RETURN, 0);
  EXPECT_EQ(notes_, (std::vector<int>{sfttree::kBeginEditRight, sfttree::kBeginEditLeft, sfttree::kCancelEdit,
                                      sfttree::kCommitEdit}));
  EXPECT_EQ(tree_.GetCurrentRow(), 0) << "keys leave the current cell";
}

TEST_F(SftTreeTest, TipsComeFromTheCallbackUnchanged) {
  EXPECT_EQ(tree_.GetToolTipText(sfttree::kAreaCell, 0, 0), "");
  std::string suffix = "!";
  tree_.SetToolTipCallback(
      [](std::string& buffer, int area, int row, int column, void* user) {
        if (area == sfttree::kAreaCell) buffer = "100 % at " + std::to_string(row) + "," + std::to_string(column) + *static_cast<std::string*>(user);
      },
      &suffix);
  EXPECT_EQ(tree_.GetToolTipText(sfttree::kAreaCell, 2, 3), "100 % at 2,3!");
  EXPECT_EQ(tree_.GetToolTipText(sfttree::kAreaHeader, 0, 1), "");
}

}  // namespace

namespace {

// The texts of the last paint of the parent's surface, with their boxes in its coordinates.
std::vector<display::RecordedOp> PaintedTexts(winlite::HWND top) {
  winlite::UpdateWindow(top);
  std::vector<display::RecordedOp> texts;
  const auto* surface = dynamic_cast<display::HeadlessSurface*>(winlite::GetSurface(top));
  if (!surface) return texts;
  for (const display::RecordedOp& op : surface->Ops())
    if (op.kind == display::RecordedOp::Kind::Text) texts.push_back(op);
  return texts;
}

TEST_F(SftTreeTest, EachPanePaintsItsHeaderCellsAndTheLeftOneTheRowTexts) {
  winlite::ShowWindow(parent_, winlite::SW_SHOW);
  winlite::ShowWindow(tree_.m_hWnd, winlite::SW_SHOW);
  tree_.SetSplitterPosition(180);
  const std::vector<display::RecordedOp> texts = PaintedTexts(parent_);
  std::vector<std::string> seen;
  for (const display::RecordedOp& op : texts) seen.push_back(op.text + "@" + std::to_string(op.box.x));
  // Name and Port in the left pane, Value and Unit right of the splitter (184); the rows'
  // texts indented by their levels in the first column.
  EXPECT_EQ(seen, (std::vector<std::string>{"Name@3", "Port@103", "row0@3", "row1@15", "row2@27", "Value@187",
                                            "Unit@237"}));
  EXPECT_EQ(texts[2].box.y, sfttree::kHeaderHeight);
}

// A two-line title ("...\r\n...") makes the header one text line taller, so that its second
// line shows; the rows, their hit tests and the header cells move down with it.
TEST_F(SftTreeTest, TheHeaderIsAsTallAsItsTitlesLines) {
  EXPECT_EQ(tree_.GetHeaderHeight(), sfttree::kHeaderHeight);
  const int line = winlite::GetTextExtent(nullptr, "Ag").y;
  tree_.SetColumns({{"Name", 100}, {"Total Power\r\n[dBm]", 80}, {"Unit", 40}});
  const int header = tree_.GetHeaderHeight();
  EXPECT_EQ(header, sfttree::kHeaderHeight + line);
  EXPECT_EQ(tree_.GetHeaderCellRect(0).bottom, header);
  EXPECT_EQ(tree_.GetRowRect(0).top, header);
  EXPECT_EQ(tree_.GetRowFromPoint({10, header - 1}), -1);
  EXPECT_EQ(tree_.GetRowFromPoint({10, header + 1}), 0);
  winlite::ShowWindow(parent_, winlite::SW_SHOW);
  winlite::ShowWindow(tree_.m_hWnd, winlite::SW_SHOW);
  winlite::SendMessage(tree_.GetLeftPane(), winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(10, header + 1));
  EXPECT_EQ(tree_.GetCurrentRow(), 0);
  const std::vector<display::RecordedOp> texts = PaintedTexts(parent_);
  bool twoLines = false;
  for (const display::RecordedOp& op : texts)
    if (op.text.find("[dBm]") != std::string::npos) twoLines = op.box.h >= 2 * line;
  EXPECT_TRUE(twoLines);
  tree_.SetColumns({{"Name", 100}});
  EXPECT_EQ(tree_.GetHeaderHeight(), sfttree::kHeaderHeight);
}

// A row whose first cell holds a bitmap (the check mark of a selection grid) shows it at the
// left of the row, and its text follows it.
TEST_F(SftTreeTest, ARowsFirstCellBitmapIsPaintedBeforeItsText) {
  winlite::ShowWindow(parent_, winlite::SW_SHOW);
  winlite::ShowWindow(tree_.m_hWnd, winlite::SW_SHOW);
  winlite::BITMAPINFO info{};
  info.bmiHeader = {40, 14, 14, 1, 24, winlite::BI_RGB};
  void* bits = nullptr;
  const winlite::HBITMAP mark = winlite::CreateDIBSection(nullptr, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(mark, nullptr);
  sfttree::CellInfo cell;
  ASSERT_TRUE(sfttree::GetCellInfo(tree_.m_hWnd, 0, 0, cell));
  cell.bitmap = mark;
  ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, 0, 0, cell));
  winlite::InvalidateRect(tree_.m_hWnd);
  winlite::UpdateWindow(parent_);
  const auto* surface = dynamic_cast<display::HeadlessSurface*>(winlite::GetSurface(parent_));
  ASSERT_NE(surface, nullptr);
  const display::RecordedOp* image = nullptr;
  const display::RecordedOp* text = nullptr;
  for (const display::RecordedOp& op : surface->Ops()) {
    if (op.kind == display::RecordedOp::Kind::Image && !text) image = &op;
    if (op.kind == display::RecordedOp::Kind::Text && op.text == "row0") text = &op;
  }
  ASSERT_NE(image, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(image->imageWidth, 14);
  EXPECT_EQ(image->box.x, 3);
  EXPECT_EQ(image->box.y, sfttree::kHeaderHeight + 2);
  EXPECT_EQ(text->box.x, 3 + sfttree::kCellBitmapWidth);
  winlite::DeleteObject(mark);
}

// The other cells show their texts in their columns, right-aligned where the column is, in
// their own colours over their own backgrounds; without locked columns the right pane holds the
// first column too, and so the rows' own texts.
TEST_F(SftTreeTest, CellsShowTheirTextsInTheirColumnsAndColoursInTheirPane) {
  winlite::ShowWindow(parent_, winlite::SW_SHOW);
  winlite::ShowWindow(tree_.m_hWnd, winlite::SW_SHOW);
  tree_.SetColumns({{"Name", 100}, {"Port", 80}, {"Value", 50, 0, 0, 2}, {"Unit", 40}});
  sfttree::CellInfo cell;
  ASSERT_TRUE(sfttree::GetCellInfo(tree_.m_hWnd, 1, 2, cell));
  cell.text = "1.00e-06";
  cell.textColor = 0x0000FF;
  cell.backColor = 0x80000000u | 15;  // the button face
  ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, 1, 2, cell));
  tree_.SetLockedColumns(0);
  tree_.SetSplitterPosition(0);
  const std::vector<display::RecordedOp> texts = PaintedTexts(parent_);
  const display::RecordedOp* value = nullptr;
  std::vector<std::string> rows;
  for (const display::RecordedOp& op : texts) {
    if (op.text == "1.00e-06") value = &op;
    if (op.text.rfind("row", 0) == 0) rows.push_back(op.text);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"row0", "row1", "row2"}));
  ASSERT_NE(value, nullptr);
  const RECT box = sfttree::GetCellRects(tree_.m_hWnd, 1, 2).cell;
  EXPECT_GT(value->box.x, box.left);
  EXPECT_LE(value->box.x + value->box.w, box.right);
  EXPECT_EQ(value->box.y, box.top);
  EXPECT_EQ(value->textColor, display::Color::Rgb(255, 0, 0));
  bool background = false;
  const auto* surface = dynamic_cast<display::HeadlessSurface*>(winlite::GetSurface(parent_));
  ASSERT_NE(surface, nullptr);
  const display::Color face = winlite::GetSysColor(winlite::COLOR_BTNFACE);
  for (const display::RecordedOp& op : surface->Ops())
    if (op.kind == display::RecordedOp::Kind::Fill && op.box.y == box.top && op.fill.fg == face) background = true;
  EXPECT_TRUE(background);
}

// Right of the splitter at 180 the pane is 116 pixels wide: two columns of 90 fit, three of 170
// get a horizontal bar under them (arrows at 0..15 and 100..115) that brings every column into
// view and back.
TEST_F(SftTreeTest, TheRightPaneScrollsColumnsWiderThanItByItsBar) {
  winlite::ShowWindow(parent_, winlite::SW_SHOW);
  winlite::ShowWindow(tree_.m_hWnd, winlite::SW_SHOW);
  tree_.SetSplitterPosition(180);
  const winlite::HWND right = tree_.GetRightPane();
  EXPECT_FALSE(winlite::IsScrollBarShown(right, winlite::SB_HORZ));
  tree_.SetLockedColumns(1);
  ASSERT_TRUE(winlite::IsScrollBarShown(right, winlite::SB_HORZ));
  EXPECT_EQ(winlite::GetClientRect(right).bottom, 110 - winlite::kScrollBarWidth);
  EXPECT_EQ(tree_.GetHeaderCellRect(3).right, 354) << "the last column runs past the pane";
  const int bar = 110 - winlite::kScrollBarWidth / 2;
  const auto scrolls = [this] { return std::count(notes_.begin(), notes_.end(), int(sfttree::kColumnsScrolled)); };
  notes_.clear();
  driver_.ClickAt(right, {110, bar});
  EXPECT_EQ(tree_.GetHeaderCellRect(1).left, 184 - 20) << "a line";
  EXPECT_EQ(scrolls(), 1) << "the move told";
  driver_.DragFromTo(right, {50, bar}, {115, bar});
  EXPECT_EQ(tree_.GetHeaderCellRect(3).right, 300) << "the thumb at the end shows the last column whole";
  EXPECT_EQ(winlite::GetScrollPos(right, winlite::SB_HORZ), 54);
  notes_.clear();
  driver_.ClickAt(right, {110, bar});
  EXPECT_EQ(scrolls(), 0) << "a line past the end moves nothing";
  driver_.ClickAt(right, {18, bar});
  EXPECT_EQ(tree_.GetHeaderCellRect(1).left, 184) << "a page back to the start";
  // A title wider than its column widens it, and the thumb at the end shows that column whole.
  tree_.SetColumns({{"Name", 100}, {"Port", 50}, {"Accumulative number of errors", 50}});
  ASSERT_TRUE(winlite::IsScrollBarShown(right, winlite::SB_HORZ));
  driver_.DragFromTo(right, {50, bar}, {115, bar});
  EXPECT_EQ(tree_.GetHeaderCellRect(2).right, 300);
  // Columns narrowed to fit take the bar away.
  tree_.SetColumns({{"Name", 100}, {"Port", 50}, {"Value", 50}});
  EXPECT_FALSE(winlite::IsScrollBarShown(right, winlite::SB_HORZ));
}

// The bar's range follows the columns' widths as cell texts change them: a text wider than its
// column widens the range with the column, emptied rows narrow both again. After each change
// pages through the trough end with the last column whole at the pane's right end.
TEST_F(SftTreeTest, TheBarsRangeFollowsColumnsWidenedByTheirCellTexts) {
  winlite::ShowWindow(parent_, winlite::SW_SHOW);
  winlite::ShowWindow(tree_.m_hWnd, winlite::SW_SHOW);
  tree_.SetSplitterPosition(180);
  tree_.SetLockedColumns(1);
  const winlite::HWND right = tree_.GetRightPane();
  const auto setText = [&](int row, int column) {
    sfttree::CellInfo cell;
    cell.text = "a text far wider than its column";
    ASSERT_TRUE(sfttree::SetCellInfo(tree_.m_hWnd, row, column, cell));
  };
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"the last column widened", [&] { setText(0, 3); }},
      {"a middle column widened", [&] { setText(2, 2); }},
      {"the rows emptied", [&] { sfttree::DeleteAllRows(tree_.m_hWnd); }},
      {"a new row's cell widened", [&] {
         tree_.AddRow("again", 0, nullptr);
         setText(0, 1);
       }},
  };
  const int bar = 110 - winlite::kScrollBarWidth / 2;
  for (const auto& change : changes) {
    change.make();
    int shown = 0;
    for (int k = 1; k < 4; ++k) shown += tree_.GetHeaderCellRect(k).Width();
    // Page clicks just left of the right arrow, until the thumb lies under the pointer.
    for (int page = 0; page < 12; ++page) driver_.ClickAt(right, {98, bar});
    EXPECT_EQ(winlite::GetScrollPos(right, winlite::SB_HORZ), shown - 116) << change.change;
    EXPECT_EQ(tree_.GetHeaderCellRect(3).right, 300) << change.change;
    for (int page = 0; page < 12; ++page) driver_.ClickAt(right, {18, bar});
  }
}

}  // namespace
