// tabwnd_test.cpp - the kit's tab window: the active page fills all but the tab row, the others
// are hidden, a click on a tab activates its page, and a tab's image stands before its label
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "mfclite/cimagelist.h"
#include "otlite/sectabwnd.h"
#include "otlitefixture.h"
#include "winlite/dib.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace otlite;

// Tests a tab window with plain child windows as pages: which page shows and how large it is, how
// an image widens a tab, and whether a label fits in the font in use. Pages are created as
// children of the tab window, then added and activated, and the window is resized last, so the
// boxes checked come from a layout with an active page. The frame is shown first, because a child
// counts as visible only while its parents are.
TEST_F(OtliteTest, TheActivePageFillsTheTabWindowAboveItsTabsAndAClickChangesIt) {
  winlite::ShowWindow(frame_, winlite::SW_SHOW);
  SECTabWnd tabs;
  ASSERT_TRUE(tabs.Create(frame_, winlite::WS_VISIBLE, 0xE900));
  const HWND first = winlite::CreateWindow("OtliteTestFrame", "", winlite::WS_CHILD, {}, tabs.m_hWnd, 5000);
  const HWND second = winlite::CreateWindow("OtliteTestFrame", "", winlite::WS_CHILD, {}, tabs.m_hWnd, 5001);
  EXPECT_EQ(tabs.AddTab(first, "Measurement"), 0);
  EXPECT_EQ(tabs.AddTab(second, "Other"), 1);
  // Adding pages activates none of them, so there is no active tab until ActivateTab is called.
  EXPECT_EQ(tabs.GetActiveTab(), -1);
  tabs.ActivateTab(0);
  tabs.MoveWindow({0, 0, 200, 300});
  EXPECT_EQ(tabs.GetTabLabel(0), "Measurement");
  EXPECT_EQ(tabs.GetTabLabel(2), "");
  EXPECT_TRUE(winlite::IsWindowVisible(first));
  EXPECT_FALSE(winlite::IsWindowVisible(second));
  const RECT page = winlite::GetWindowRect(first), frame = winlite::GetWindowRect(frame_);
  EXPECT_EQ(page.right - page.left, 200);
  // The page starts at the top and loses only the tab row's height, so the tabs lie below it, with
  // their bottom at 300.
  EXPECT_EQ(page.bottom - page.top, 300 - SECTabWnd::kTabHeight);
  EXPECT_EQ(page.top, frame.top);
  const RECT tab = tabs.GetTabRect(1);
  EXPECT_EQ(tab.bottom, 300);
  EXPECT_GT(tab.left, tabs.GetTabRect(0).left);
  // The click goes in client coordinates, 3 inside the tab's corner, and must swap the two pages'
  // visibility as well as the index.
  tabs.SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(tab.left + 3, tab.top + 3));
  EXPECT_EQ(tabs.GetActiveTab(), 1);
  EXPECT_FALSE(winlite::IsWindowVisible(first));
  EXPECT_TRUE(winlite::IsWindowVisible(second));
  // An index without a tab leaves the active one in place.
  tabs.ActivateTab(7);
  EXPECT_EQ(tabs.GetActiveTab(), 1);
}

TEST_F(OtliteTest, ATabWithAnImageShowsItBeforeItsLabelAndIsWiderByIt) {
  winlite::ShowWindow(frame_, winlite::SW_SHOW);
  SECTabWnd tabs;
  ASSERT_TRUE(tabs.Create(frame_, winlite::WS_VISIBLE, 0xE900));
  const HWND page = winlite::CreateWindow("OtliteTestFrame", "", winlite::WS_CHILD, {}, tabs.m_hWnd, 5000);
  tabs.AddTab(page, "Measurement");
  tabs.ActivateTab(0);
  tabs.MoveWindow({0, 0, 200, 300});
  // The width without an image is kept as the measure for both later comparisons.
  const int plain = tabs.GetTabRect(0).Width();
  winlite::AddBitmapResource(nullptr, 7133, winlite::BitmapFileBytes(16, 16, 24, {}, [](int, int) { return 0x336699u; }));
  mfclite::CImageList images;
  ASSERT_TRUE(images.Create(7133, 16, 25, winlite::RGB(255, 0, 255)));
  tabs.SetTabImage(0, 0);
  // Without a list the image index shows nothing.
  EXPECT_EQ(tabs.GetTabRect(0).Width(), plain);
  tabs.SetImageList(&images);
  EXPECT_EQ(tabs.GetTabImage(0), 0);
  // The tab grows by the image's width of 16 and a gap of 3 before the label.
  EXPECT_EQ(tabs.GetTabRect(0).Width(), plain + 16 + 3);
  winlite::UpdateWindow(frame_);
  const auto* surface = dynamic_cast<display::HeadlessSurface*>(winlite::GetSurface(frame_));
  ASSERT_NE(surface, nullptr);
  // The surface records every drawing operation, so the images are picked out; exactly one shows
  // that the tab's image was painted once.
  std::vector<display::RecordedOp> drawn;
  for (const display::RecordedOp& op : surface->Ops())
    if (op.kind == display::RecordedOp::Kind::Image) drawn.push_back(op);
  ASSERT_EQ(drawn.size(), 1u);
  // The image begins after the tab's left padding of 10. Frame and tab window both start at 0, so
  // surface and client coordinates agree here.
  EXPECT_EQ(drawn[0].box.x, tabs.GetTabRect(0).left + 10);
  EXPECT_EQ(drawn[0].imageWidth, 16);
  // There is no tab 1, and it reports no image.
  EXPECT_EQ(tabs.GetTabImage(1), -1);
}

// A tab holds its label between its paddings in the font the tabs paint with, also one wider than the
// dialogs' font.
TEST_F(OtliteTest, ATabHoldsItsLabelInTheFontTheTabsPaintWith) {
  winlite::ShowWindow(frame_, winlite::SW_SHOW);
  SECTabWnd tabs;
  ASSERT_TRUE(tabs.Create(frame_, winlite::WS_VISIBLE, 0xE900));
  tabs.AddTab(winlite::CreateWindow("OtliteTestFrame", "", winlite::WS_CHILD, {}, tabs.m_hWnd, 5000), "Measurement");
  tabs.ActivateTab(0);
  tabs.MoveWindow({0, 0, 200, 300});
  // The null pointer selects the default font, and its cast gives both list entries the same type,
  // which the loop's braced list needs.
  for (const display::Font* font : {static_cast<const display::Font*>(nullptr), winlite::CreateFont("Arial", 14)}) {
    winlite::SetWindowFont(tabs.m_hWnd, font);
    // The padding of 10 counts on both sides, so a label 80 wide needs a tab of at least 100.
    // Measuring with the other font would make the tab too narrow for the wider one.
    EXPECT_GE(tabs.GetTabRect(0).Width(), winlite::GetTextExtent(font, "Measurement").x + 2 * 10)
        << (font ? "Arial 14" : "default");  // the label between its paddings
  }
  winlite::SetWindowFont(tabs.m_hWnd, nullptr);
}

}  // namespace
