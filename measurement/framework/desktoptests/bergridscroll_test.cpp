// bergridscroll_test.cpp - a new bit-error-ratio measurement on the desktop: its results grid,
// wider than the window, has a horizontal scroll bar whose thumb and trough bring the last
// columns into view and back
#include <string>
#include <vector>

#include "desktopfixture.h"

namespace {

// In the main window's client area: the results grid's header row and the right end of its
// columns' pane; its scroll bar's row, the thumb's middle at the start and the ends of its trough.
constexpr int kGridLeft = 160, kGridWidth = 840, kHeaderY = 108, kHeaderHeight = 22, kPaneRight = 1020;
constexpr int kBarY = 736, kThumbX = 400, kTroughEndX = 1000, kTroughStartX = 180;

bool NotWhite(int r, int g, int b) { return !White(r, g, b); }

class GaugedeskBerGrid : public GaugedeskBerRoad {
 protected:
  XSession::Box Header() const { return In(main_, kGridLeft, kHeaderY, kGridWidth, kHeaderHeight); }
  // The last column is shown whole when its right edge lies within the pane's last pixels.
  bool LastColumnWhole(const display::Image& shot) const {
    return EdgeAtRight(shot, In(main_, kPaneRight - 6, kHeaderY, 6, kHeaderHeight));
  }
  void DragAlongBar(int fromX, int toX) const { DragAlongRow(main_, fromX, toX, kBarY); }
};

TEST_F(GaugedeskBerGrid, TheGridScrollsToItsLastColumnsAndBack) {
  const unsigned long sheet = NewBerMeasurement();
  ASSERT_NE(sheet, 0u) << session_.Output();
  ASSERT_TRUE(ConfirmedSheetCloses(sheet)) << session_.Output();
  display::Image shot;
  const XSession::Box bar = In(main_, kGridLeft + 20, kBarY - 3, kGridWidth - 40, 6);
  ASSERT_TRUE(WaitUntil([&] { return ShotOf("BerGridStart", shot) && DarkPixels(shot, Header()) > 100; }, 10));
  EXPECT_LT(CountPixels(shot, bar, White), bar.w * bar.h / 10) << "the scroll bar under the grid";
  EXPECT_GT(CountPixels(shot, bar, NotWhite), bar.w * bar.h / 2);
  const std::vector<bool> start = DarkPattern(shot, Header());

  DragAlongBar(kThumbX, kTroughEndX + 40);
  // Once the drag has settled: two looks in a row show the same other columns.
  const std::vector<bool> end = SettledOtherThan("BerGridEnd", shot, Header(), start);
  EXPECT_FALSE(end.empty()) << "the thumb dragged to the end shows other columns";
  EXPECT_TRUE(LastColumnWhole(shot)) << "the last column whole at the end";
  // At the end a click on the trough's end moves nothing more: the last column is in view.
  ClickIn(main_, kTroughEndX, kBarY);
  WaitUntil([] { return false; }, 1);
  ASSERT_TRUE(ShotOf("BerGridEndAgain", shot));
  EXPECT_EQ(DarkPattern(shot, Header()), end);
  // Pages back through the trough come to the first columns again.
  for (int page = 0; page < 6; ++page) ClickIn(main_, kTroughStartX, kBarY);
  EXPECT_TRUE(WaitUntil([&] { return ShotOf("BerGridBack", shot) && DarkPattern(shot, Header()) == start; }, 10))
      << "the first columns back";
}

}  // namespace
