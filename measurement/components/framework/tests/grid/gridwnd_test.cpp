// gridwnd_test.cpp - the grid window base on the split tree-grid control in a test window: the
// splitter rule, presses, menus and keys reaching the rows, the top-edge handle of the pane hooks,
// tips, the clipboard and the persisted column layout
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../winlitefixture.h"
#include "cellrow.h"
#include "gridwndfixture.h"
#include "com/stream.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/dialogkeys.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

namespace NqzTools::gridtest {
namespace {

TEST_F(GridWndTest, TheSplitterFollowsTheLockedColumnsUntilTheUserDragsIt) {
  EXPECT_EQ(grid_.GetSplitterPosition(), 180);
  Resize(184);  // 180 >= 184 - 5: no right pane
  EXPECT_EQ(grid_.GetSplitterPosition(), -1);
  Resize(300);
  EXPECT_EQ(grid_.GetSplitterPosition(), 180);

  Press(tree_, winlite::WM_LBUTTONDOWN, 181, 50);
  Press(tree_, winlite::WM_MOUSEMOVE, 150, 50);
  Press(tree_, winlite::WM_MOUSEMOVE, 150, 50, 0);
  EXPECT_EQ(grid_.GetSplitterPosition(), 150);
  EXPECT_FALSE(grid_.IsAutomaticSplitter());
  Resize(400);
  EXPECT_EQ(grid_.GetSplitterPosition(), 150);
}

TEST_F(GridWndTest, PressesAndMenusReachTheRowUnderThePointer) {
  Press(grid_.GetRightPane(), winlite::WM_LBUTTONDOWN, 10, RowTop(0) + 5);  // x 194: column 2 of row 0
  winlite::SendMessage(tree_, winlite::WM_LBUTTONUP, 0, 0);
  winlite::SendMessage(tree_, winlite::WM_LBUTTONUP, 0, 0);  // nothing pressed any more
  EXPECT_EQ(row0_.calls, (Calls{"Down 2", "Up 2"}));

  Press(grid_.GetLeftPane(), winlite::WM_RBUTTONDOWN, 5, RowTop(1) + 7, 0);  // row 1, column 0
  EXPECT_EQ(row1_.calls, (Calls{"Menu 0"}));
  Press(grid_.GetLeftPane(), winlite::WM_RBUTTONDOWN, 5, 150, 0);  // below the rows
  EXPECT_EQ(grid_.outside, 1);
  Press(grid_.GetLeftPane(), winlite::WM_LBUTTONDOWN, 5, 150);  // no current row: nobody is called
  EXPECT_EQ(row0_.calls.size() + row1_.calls.size(), 3u);
}

TEST_F(GridWndTest, KeysActOnTheCurrentRow) {
  grid_.SetCurrent(0, 0);
  Key(winlite::VK_SPACE);
  Key(winlite::VK_RIGHT);
  Key(winlite::VK_RIGHT, winlite::LPARAM(winlite::MK_CONTROL));
  Key(winlite::VK_LEFT);  // collapsed: nothing to collapse
  grid_.SetExpanded(0, true);
  Key(winlite::VK_LEFT);
  Key(winlite::VK_RIGHT);  // expanded: nothing to expand
  EXPECT_EQ(row0_.calls, (Calls{"Down -1", "Expand 10", "Expand 11", "Collapse 1"}));

  grid_.SetCurrent(0, 1);
  Key(winlite::VK_RIGHT);  // only in the first column
  EXPECT_EQ(row0_.calls.size(), 4u);
  Key(winlite::VK_DOWN);  // the control still moves its selection
  EXPECT_EQ(grid_.GetCurrentRow(), 1);
  grid_.SetCurrent(-1, -1);
  Key(winlite::VK_SPACE);
  EXPECT_TRUE(row1_.calls.empty());
}

TEST_F(GridWndTest, TheExpandButtonTogglesTheCurrentRowWithTheCtrlKeyHeldThen) {
  const auto expandButton = [this](sfttree::Notification pane) {
    winlite::SendMessage(tree_, sfttree::kNotify, winlite::WPARAM(pane), 0);
  };
  grid_.SetCurrent(0, 1);
  expandButton(sfttree::kExpandCollapseLeft);
  winlite::SetKeyHeld(winlite::VK_CONTROL, true);
  expandButton(sfttree::kExpandCollapseRight);
  Key(winlite::VK_RIGHT);
  grid_.SetCurrent(0, 0);
  Key(winlite::VK_RIGHT);
  winlite::SetKeyHeld(winlite::VK_CONTROL, false);
  grid_.SetExpanded(0, true);
  expandButton(sfttree::kExpandCollapseLeft);
  EXPECT_EQ(row0_.calls, (Calls{"Expand 10", "Expand 11", "Expand 11", "Collapse 1"}));
}

TEST_F(GridWndTest, TheTopBandOfAPaneAsksTheParentToDragTheBar) {
  Press(grid_.GetLeftPane(), winlite::WM_LBUTTONDOWN, 10, 5);
  const auto asked = Posted(CGridWndMsgHandler::kStartDrag);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].message, 1035u);
  EXPECT_EQ(winlite::GET_Y_LPARAM(asked[0].lParam), 5);
  Press(grid_.GetRightPane(), winlite::WM_MOUSEMOVE, 10, 2, 0);
  EXPECT_EQ(winlite::CursorShape(winlite::GetCursor()), winlite::IDC_SIZENS);

  wintest::OwnMessages().clear();
  Press(grid_.GetLeftPane(), winlite::WM_LBUTTONDOWN, 10, 6);  // below the band: the pane's own press
  EXPECT_TRUE(Posted(CGridWndMsgHandler::kStartDrag).empty());
  grid_.SetTopEdgeResize(false);
  Press(grid_.GetLeftPane(), winlite::WM_LBUTTONDOWN, 10, 5);
  EXPECT_TRUE(Posted(CGridWndMsgHandler::kStartDrag).empty());

  // A press into a pane of a grid that has the focus activates at once.
  winlite::SetFocus(tree_);
  EXPECT_EQ(winlite::SendMessage(grid_.GetRightPane(), winlite::WM_MOUSEACTIVATE, 0, 0), winlite::MA_ACTIVATE);
  winlite::SetCursor(nullptr);
}

TEST_F(GridWndTest, TipsClipboardAndTheWindowsEnd) {
  EXPECT_EQ(grid_.CSftTreeSplit::GetToolTipText(sfttree::kAreaCell, 1, 2), "tip g");
  EXPECT_EQ(grid_.CSftTreeSplit::GetToolTipText(sfttree::kAreaHeader, 0, 2), "Value\r\n100 %");
  EXPECT_EQ(grid_.CSftTreeSplit::GetToolTipText(5, 0, 2), "");
  EXPECT_EQ(grid_.CSftTreeSplit::GetToolTipText(sfttree::kAreaCell, 7, 2), "");

  EXPECT_FALSE(grid_.IsPasteAvailable());
  EXPECT_EQ(grid_.Paste(true), S_OK);
  grid_.SetCurrent(1, 0);
  EXPECT_TRUE(grid_.IsPasteAvailable());
  EXPECT_EQ(grid_.Paste(true), S_FALSE);
  EXPECT_EQ(row1_.calls, (Calls{"Paste false"}));
  EXPECT_EQ(grid_.Copy(true), S_OK);
  EXPECT_EQ(row1_.copies, 1);

  const winlite::HWND left = grid_.GetLeftPane();
  winlite::DestroyWindow(tree_);
  EXPECT_EQ(CqzMsgHookMap::Instance().Lookup(left), nullptr);
}

TEST_F(GridWndTest, AGridObjectGoneBeforeItsWindowLeavesNoHookBehind) {
  const winlite::HWND other = winlite::CreateWindow(sfttree::kClassName, "", winlite::WS_CHILD, {0, 0, 100, 50}, window_, 203);
  winlite::HWND pane = nullptr;
  {
    TestGrid shortLived;
    ASSERT_TRUE(shortLived.SubclassDlgItem(203, window_));
    pane = shortLived.GetLeftPane();
    EXPECT_NE(CqzMsgHookMap::Instance().Lookup(pane), nullptr);
  }
  EXPECT_EQ(CqzMsgHookMap::Instance().Lookup(pane), nullptr);
  Press(pane, winlite::WM_LBUTTONDOWN, 10, 2);  // the pane's own press again: no drag request
  EXPECT_TRUE(Posted(CGridWndMsgHandler::kStartDrag).empty());
  EXPECT_FALSE(grid_.SubclassDlgItem(299, window_));  // no such item
  winlite::DestroyWindow(other);
}

TEST_F(GridWndTest, PrintingAtAnotherResolutionScalesTheWindowToTheBounds) {
  Resize(400);
  winlite::HDC printer = winlite::CreateCompatibleDC(nullptr);
  winlite::SetDeviceResolution(printer, 600, 600);
  // 400 pixels at 96 dpi print 2,500 device pixels wide; the bounds are 3,000 wide.
  winlite::RECT client = grid_.GetClientRect();
  EXPECT_TRUE(grid_.ScaleWindowForPrint(printer, client, {0, 0, 3000, 1250}));
  EXPECT_EQ(client.right, 480);
  EXPECT_EQ(client.bottom, 200);
  EXPECT_EQ(grid_.GetClientRect().right, 480);
  EXPECT_EQ(winlite::GetWindowRect(tree_).top, 100);
  client = grid_.GetClientRect();
  EXPECT_FALSE(grid_.ScaleWindowForPrint(printer, client, {0, 0, 3000, 1250}));
  winlite::DeleteDC(printer);
}

// A stream holding the 32-bit values, at its start.
IStream* StreamOf(const std::vector<std::int32_t>& values) {
  IStream* stream = nullptr;
  CreateStreamOnMemory(&stream);
  for (std::int32_t v : values) com::WriteAll(stream, &v, sizeof v);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  return stream;
}

std::uint64_t Position(IStream* stream) {
  ULARGE_INTEGER at{};
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &at);
  return at.QuadPart;
}

std::vector<int> Widths(const CSftTreeSplit& grid) {
  std::vector<int> widths;
  for (const sfttree::Column& c : grid.GetColumns()) widths.push_back(c.width);
  return widths;
}

TEST_F(GridWndTest, TheColumnLayoutComesBackOnlyIntoTheSameColumns) {
  auto columns = grid_.GetColumns();
  columns[3].layout2 = 7;
  columns[3].layout3 = -9;
  grid_.SetColumns(columns);
  IStream* saved = nullptr;
  CreateStreamOnMemory(&saved);
  ASSERT_EQ(grid_.PersistSave(saved), S_OK);
  EXPECT_EQ(Position(saved), 4u + 4 * 12);

  columns[0].width = 1;
  columns[3].layout3 = 0;
  grid_.SetColumns(columns);
  saved->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  ASSERT_EQ(grid_.PersistLoad(saved), S_OK);
  EXPECT_EQ(Widths(grid_), (std::vector<int>{100, 80, 50, 40}));
  EXPECT_EQ(grid_.GetColumns()[3].layout3, -9);
  saved->Release();

  // Five columns saved, six now: all 64 bytes read, nothing changed.
  columns.push_back({"More", 30});
  columns.push_back({"Most", 20});
  grid_.SetColumns(columns);
  const auto before = Widths(grid_);
  std::vector<std::int32_t> five{5};
  for (int k = 0; k < 15; ++k) five.push_back(k + 1);
  IStream* other = StreamOf(five);
  EXPECT_EQ(grid_.PersistLoad(other), S_OK);
  EXPECT_EQ(Position(other), 64u);
  EXPECT_EQ(Widths(grid_), before);
  other->Release();

  // A record that ends early: the stream's failure, the columns as they were.
  IStream* cut = StreamOf({6, 11, 12, 13, 14});
  EXPECT_TRUE(FAILED(grid_.PersistLoad(cut)));
  EXPECT_EQ(Widths(grid_), before);
  cut->Release();
}

}  // namespace
}  // namespace NqzTools::gridtest
