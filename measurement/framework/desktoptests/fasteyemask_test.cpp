// fasteyemask_test.cpp - the fast eye mask on the desktop: its Parameters page's mask-point
// table painted readable, scrolled to its last point and edited by a click, and after a run its
// graph's titles, axes and context menu and its grid's mask and verdicts
#include <string>
#include <vector>

#include "fasteyemaskdesktop.h"

namespace {

using namespace femdesk;

// The Parameters page's table shows the six mask points as dark texts on white cells, and a
// click on a threshold cell opens its editor with the text selected; the entry typed there is
// what the measurement's grid shows for that point after the run.
TEST_F(GaugedeskFastEyeMask, TheMaskPointTableIsReadableAndACellIsEditedByAClick) {
  const unsigned long sheet = NewFastEyeMask();
  ASSERT_NE(sheet, 0u) << session_.Output();
  ClickIn(sheet, kParametersTabX, kTabY);
  display::Image shot;
  const XSession::Box cells = In(sheet, kFirstPointX, kTimeRowY - 8, 4 * kPointWidth - 6, kThresholdRowY - kTimeRowY + 16);
  const int area = cells.w * cells.h;
  int white = 0;
  WaitUntil([&] { return ShotOf("FemParameters", shot) && (white = CountPixels(shot, cells, White)) > area / 2; }, 10);
  EXPECT_GT(white, area / 2) << "the cells' white ground";
  EXPECT_LT(CountPixels(shot, cells, Black), area / 5) << "no black cells";
  EXPECT_GT(DarkPixels(shot, cells), 100) << "the points' texts";
  // Points 3 and 4 share their threshold (200 mV), 3 and 5 do not (-200 mV).
  EXPECT_EQ(DarkPattern(shot, TableCell(sheet, 3, kThresholdRowY)), DarkPattern(shot, TableCell(sheet, 4, kThresholdRowY)));
  EXPECT_NE(DarkPattern(shot, TableCell(sheet, 3, kThresholdRowY)), DarkPattern(shot, TableCell(sheet, 5, kThresholdRowY)));

  ClickIn(sheet, kFirstPointX + 2 * kPointWidth + 20, kThresholdRowY);
  int selected = 0;
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("FemCellClicked", shot) && (selected = CountPixels(shot, TableCell(sheet, 3, kThresholdRowY), Highlight)) > 100; }, 10))
      << selected << " the editor over point 3 with its text selected";
  // A click on another cell writes the entry into its cell and edits that one.
  session_.X().Type("0.1");
  ClickIn(sheet, kFirstPointX + 20, kTimeRowY);
  EXPECT_TRUE(WaitUntil([&] {
    return ShotOf("FemCellEdited", shot) && CountPixels(shot, TableCell(sheet, 3, kThresholdRowY), Highlight) == 0 &&
           CountPixels(shot, TableCell(sheet, 1, kTimeRowY), Highlight) > 100 &&
           DarkPattern(shot, TableCell(sheet, 3, kThresholdRowY)) != DarkPattern(shot, TableCell(sheet, 4, kThresholdRowY));
  }, 10)) << "point 3 shows its new threshold, point 1's time is edited";
  ASSERT_TRUE(Confirmed(sheet)) << session_.Output();

  ASSERT_TRUE(RunsToItsEnd()) << session_.Output();
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("FemEditedRun", shot) && DarkPixels(shot, GridCell(4, kMaskThresholdY)) > 20; }, 10))
      << "the grid's mask thresholds";
  EXPECT_NE(DarkPattern(shot, GridCell(3, kMaskThresholdY)), DarkPattern(shot, GridCell(4, kMaskThresholdY)));
  EXPECT_EQ(DarkPattern(shot, GridCell(5, kMaskThresholdY)), DarkPattern(shot, GridCell(6, kMaskThresholdY)));
}

bool Greyed(int r, int g, int b) { return r == 0xC0 && g == 0xC0 && b == 0xC0; }

// The table's bar lies under its two rows; its thumb dragged to the end brings the last point
// columns, greyed beyond the six points, into view up to the pane's edge. A click on the last
// one edits point 32: the entry raises the number of points to 32, so no column stays grey.
TEST_F(GaugedeskFastEyeMask, ThePointTableScrollsToItsLastPointWhichAClickEdits) {
  const unsigned long sheet = NewFastEyeMask();
  ASSERT_NE(sheet, 0u) << session_.Output();
  ClickIn(sheet, kParametersTabX, kTabY);
  display::Image shot;
  const XSession::Box header = In(sheet, kFirstPointX, kTableHeaderY, kTablePaneRight - kFirstPointX, kTableHeaderHeight);
  const XSession::Box bar = In(sheet, kTableThumbX - 20, kTableBarY - 3, kTableTroughEndX - kTableThumbX, 6);
  ASSERT_TRUE(WaitUntil([&] { return ShotOf("FemTableStart", shot) && DarkPixels(shot, TableCell(sheet, 4, kThresholdRowY)) > 20; }, 10))
      << "the mask's points, the second row above the bar";
  EXPECT_LT(CountPixels(shot, bar, White), bar.w * bar.h / 10) << "the scroll bar under the table";
  const std::vector<bool> start = DarkPattern(shot, header);

  DragAlongRow(sheet, kTableThumbX, kTableTroughEndX + 40, kTableBarY);
  EXPECT_FALSE(SettledOtherThan("FemTableEnd", shot, header, start).empty()) << "other point columns shown";
  EXPECT_TRUE(EdgeAtRight(shot, In(sheet, kTablePaneRight - 6, kTableHeaderY, 6, kTableHeaderHeight)))
      << "the last column whole at the pane's edge";
  const int lastX = kTablePaneRight - kPointWidth;
  const auto last = [&](int rowY) { return In(sheet, lastX + 3, rowY - 7, kPointWidth - 6, 14); };
  const int area = last(kTimeRowY).w * last(kTimeRowY).h;
  EXPECT_GT(CountPixels(shot, last(kTimeRowY), Greyed), area / 2) << "a point beyond the six, greyed";

  ClickIn(sheet, lastX + 20, kTimeRowY);
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("FemLastCellClicked", shot) && CountPixels(shot, last(kTimeRowY), Highlight) > 100; }, 10))
      << "the editor over the clicked cell with its text selected";
  session_.X().Type("0.5");
  session_.X().Keys("Return");
  EXPECT_TRUE(WaitUntil([&] {
    return ShotOf("FemLastCellEdited", shot) && CountPixels(shot, last(kTimeRowY), Highlight) == 0 &&
           CountPixels(shot, last(kTimeRowY), Greyed) == 0 && CountPixels(shot, last(kThresholdRowY), Greyed) == 0;
  }, 10)) << "point 32 edited: every point valid, none grey";
  EXPECT_GT(DarkPixels(shot, last(kTimeRowY)), 20) << "the entry in its cell";
  ASSERT_TRUE(Confirmed(sheet)) << session_.Output();
}

// After a run the graph shows its plot frame and its titles; a right click opens its menu with
// the errors analysed and the time unit ticked, and choosing 1s Errors rewrites the right title
// and moves the tick. With a BER threshold below the measured one, the terminal's row of the grid
// marks every point failed.
TEST_F(GaugedeskFastEyeMask, AfterARunTheGraphsMenuSwitchesTheErrorsAndTheGridShowsTheVerdict) {
  const unsigned long sheet = NewFastEyeMask();
  ASSERT_NE(sheet, 0u) << session_.Output();
  ClickIn(sheet, kPassFailTabX, kTabY);
  WaitUntil([] { return false; }, 1);
  ClickIn(sheet, kUseThresholdX, kThresholdFieldY);
  ClickIn(sheet, kThresholdFieldX, kThresholdFieldY);
  session_.X().Keys("ctrl+a");
  session_.X().Type("1E-7");
  session_.Shot("FemPassFail");
  ASSERT_TRUE(Confirmed(sheet));
  ASSERT_TRUE(RunsToItsEnd()) << session_.Output();
  display::Image shot;
  // Once the grid shows the verdicts.
  WaitUntil([&] { return ShotOf("FemRun", shot) && ColouredPixels(shot, GridCell(6, kTerminalY)) > 10; }, 10);
  EXPECT_GT(DarkPixels(shot, In(main_, kPlotLeft, kPlotTop - 1, kPlotRight - kPlotLeft, 3)), 500) << "the plot's frame";
  EXPECT_GT(DarkPixels(shot, In(main_, kPlotLeft, kRightTitleY - 7, 100, 14)), 30) << "the left title";
  const XSession::Box title = In(main_, kRightTitleX, kRightTitleY - 7, 64, 14);
  EXPECT_GT(DarkPixels(shot, title), 30) << "the right title";
  for (int k = 1; k <= 6; ++k) EXPECT_GT(ColouredPixels(shot, GridCell(k, kTerminalY)), 10) << "point " << k << " failed";
  EXPECT_EQ(ColouredPixels(shot, GridCell(7, kTerminalY)), 0) << "no point 7";
  const std::vector<bool> allErrors = DarkPattern(shot, title);

  // The menu's rows: its title, the three kinds of errors, a separator and the time units.
  const auto tick = [&](unsigned long menu, int rowY) {
    const XSession::Box box = session_.X().Geometry(menu);
    return DarkPixels(shot, {box.x + 6, box.y + rowY - 5, 10, 10});
  };
  constexpr int kAllErrorsY = 30, k1sErrorsY = 48, kUnitIntervalY = 92;
  unsigned long menu = GraphMenu();
  ASSERT_NE(menu, 0u) << session_.Output();
  // Once the menu is painted.
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("FemGraphMenu", shot) && tick(menu, kAllErrorsY) > 5; }, 10))
      << "All Errors ticked";
  EXPECT_EQ(tick(menu, k1sErrorsY), 0);
  EXPECT_GT(tick(menu, kUnitIntervalY), 5) << "Unit Interval ticked";
  const XSession::Box items = session_.X().Geometry(menu);
  session_.X().ClickAt(items.x + 40, items.y + k1sErrorsY);
  ASSERT_TRUE(WaitUntil([&] { return session_.Popups().empty(); }, 20));
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("Fem1sErrors", shot) && DarkPattern(shot, title) != allErrors; }, 10))
      << "the right title names the 1s errors";

  menu = GraphMenu();
  ASSERT_NE(menu, 0u) << session_.Output();
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("FemGraphMenu1s", shot) && tick(menu, k1sErrorsY) > 5; }, 10))
      << "1s Errors ticked";
  EXPECT_EQ(tick(menu, kAllErrorsY), 0);
  session_.X().Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return session_.Popups().empty(); }, 20));
}

}  // namespace
