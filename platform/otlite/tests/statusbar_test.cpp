// statusbar_test.cpp - the kit's status bar: panes, their texts, tips, icons, styles and boxes
#include <gtest/gtest.h>

#include <string>

#include "otlite/seccustomstatusbar.h"
#include "otlitefixture.h"
#include "winlite/dib.h"

namespace {

using namespace otlite;

// Tests a status bar created in the fixture's frame, first for what its panes hold and then for
// how they share its width. SetPanes turns a list of ids into panes, and from then on calls and
// messages name a pane by its place in that list, not by its id.
TEST_F(OtliteTest, PanesStartEmptyAndTakeTextsTipsAndIconsByIndex) {
  SECCustomStatusBar bar;
  ASSERT_TRUE(bar.Create(frame_, winlite::WS_VISIBLE, 0xE801));
  EXPECT_EQ(winlite::GetDlgCtrlID(bar.m_hWnd), 0xE801);
  const UINT ids[] = {ID_SEPARATOR, 202, 200, 201};
  ASSERT_TRUE(bar.SetPanes(ids, 4));
  EXPECT_EQ(bar.GetCount(), 4);
  // Id 201 stands fourth in the list, so its index is 3; an unknown id gives -1.
  EXPECT_EQ(bar.CommandToIndex(201), 3);
  EXPECT_EQ(bar.CommandToIndex(999), -1);
  for (int index = 0; index < 4; ++index) EXPECT_EQ(bar.GetPaneText(index), "");

  EXPECT_TRUE(bar.SetPaneText(3, "Connected"));
  // Four panes have indexes 0 to 3, so 4 is refused.
  EXPECT_FALSE(bar.SetPaneText(4, "nowhere"));
  EXPECT_EQ(bar.GetPaneText(3), "Connected");
  // The message carries the pane's index in wParam and the text's address in lParam, and its
  // result tells whether that pane exists.
  EXPECT_EQ(bar.SendMessage(SB_SETTIPTEXT, 3, reinterpret_cast<winlite::LPARAM>("System Connected")), TRUE);
  EXPECT_EQ(bar.GetTipText(3), "System Connected");
  EXPECT_EQ(bar.SendMessage(SB_SETTIPTEXT, 7, reinterpret_cast<winlite::LPARAM>("x")), FALSE);

  // The bitmap is built in memory and registered under an id, so LoadImage finds it without a
  // resource file.
  winlite::AddBitmapResource(nullptr, 162, winlite::BitmapFileBytes(16, 16, 24, {}, [](int, int) { return 0xFF0000u; }));
  winlite::HBITMAP icon = winlite::LoadImage(nullptr, winlite::MAKEINTRESOURCE(162), winlite::IMAGE_BITMAP, 0, 0, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(bar.SendMessage(SB_SETICON, 3, reinterpret_cast<winlite::LPARAM>(icon)), TRUE);
  EXPECT_EQ(bar.GetIcon(3), icon);
  // A null icon is a valid request that clears the pane's icon.
  EXPECT_EQ(bar.SendMessage(SB_SETICON, 3, 0), TRUE);
  EXPECT_EQ(bar.GetIcon(3), nullptr);
  winlite::UpdateWindow(frame_);
}

TEST_F(OtliteTest, TheSeparatorPaneStretchesOverWhatTheFixedPanesLeave) {
  SECCustomStatusBar bar;
  ASSERT_TRUE(bar.Create(frame_, winlite::WS_VISIBLE, 0xE801));
  const UINT ids[] = {ID_SEPARATOR, 202, 201};
  ASSERT_TRUE(bar.SetPanes(ids, 3));
  bar.SetPaneWidth(1, 470);
  bar.SetPaneStyle(1, bar.GetPaneStyle(1) | SBPS_NOBORDERS);
  // The result is exactly the added flag, so the pane had no other style bits before.
  EXPECT_EQ(bar.GetPaneStyle(1), SBPS_NOBORDERS);
  // Nothing here sets this style: the separator pane has it from SetPanes.
  EXPECT_EQ(bar.GetPaneStyle(0), SBPS_STRETCH);
  const winlite::RECT client = winlite::GetClientRect(bar.m_hWnd);
  EXPECT_EQ(client.Height(), SECCustomStatusBar::kHeight);
  const winlite::RECT first = bar.GetItemRect(0), second = bar.GetItemRect(1), third = bar.GetItemRect(2);
  EXPECT_EQ(first.left, 0);
  EXPECT_EQ(second.left, first.right);
  EXPECT_EQ(second.Width(), 470);
  EXPECT_EQ(third.left, second.right);
  EXPECT_EQ(third.right, client.right);
  // The third pane was given no width and keeps the default. On a bar 800 wide, the first pane
  // gets 330 less that default.
  EXPECT_EQ(first.Width(), client.Width() - 470 - SECCustomStatusBar::kDefaultPaneWidth);
  // The bar lies along the bottom of its frame.
  EXPECT_EQ(winlite::GetWindowRect(bar.m_hWnd).bottom, winlite::GetClientRect(frame_).bottom);
}

}  // namespace
