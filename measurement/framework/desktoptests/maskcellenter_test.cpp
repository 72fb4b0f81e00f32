// maskcellenter_test.cpp - Enter in the fast eye mask's mask-point cell editor ends the cell's
// edit and leaves the property sheet open; Enter then, on the table, is the sheet's OK
#include "fasteyemaskdesktop.h"

namespace {

using namespace femdesk;

TEST_F(GaugedeskFastEyeMask, EnterInAMaskPointCellCommitsTheCellAndKeepsTheSheetOpen) {
  const unsigned long sheet = NewFastEyeMask();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const std::string title = session_.X().Title(sheet);
  ClickIn(sheet, kParametersTabX, kTabY);
  display::Image shot;
  ClickIn(sheet, kFirstPointX + 2 * kPointWidth + 20, kThresholdRowY);
  ASSERT_TRUE(WaitUntil([&] { return ShotOf("FemEnterEditing", shot) && CountPixels(shot, TableCell(sheet, 3, kThresholdRowY), Highlight) > 100; }, 10))
      << "the editor over point 3 with its text selected";
  session_.X().Type("0.1");
  session_.X().Keys("Return");
  EXPECT_TRUE(WaitUntil([&] {
    return ShotOf("FemEnterCommitted", shot) && CountPixels(shot, TableCell(sheet, 3, kThresholdRowY), Highlight) == 0 &&
           DarkPattern(shot, TableCell(sheet, 3, kThresholdRowY)) != DarkPattern(shot, TableCell(sheet, 4, kThresholdRowY));
  }, 10)) << "point 3 shows its new threshold (no longer point 4's 200 mV), its editor closed";
  EXPECT_NE(session_.X().FindWindow(title), 0u) << "Enter in the cell editor closed the sheet";
  // On the table Enter is the sheet's OK.
  session_.X().Keys("Return");
  EXPECT_TRUE(WaitUntil([&] { return session_.X().FindWindow(title) == 0; }, 20)) << session_.Output();
}

}  // namespace
