// menuswitch_test.cpp - with a menu of the menu bar open, the pointer moved onto another title
// opens that title's menu in its place
#include <string>

#include "desktopfixture.h"

namespace {

// Clicks the File title, then moves the pointer without another click and polls until a different
// popup stands alone.
TEST_F(GaugedeskDesktop, ThePointerMovedOntoAnotherTitleOpensItsMenu) {
  ClickIn(main_, kFileTitleX, kFileTitleY);
  const unsigned long file = WaitForPopup();
  ASSERT_NE(file, 0u) << session_.Output();
  const XSession::Box frame = session_.X().Geometry(main_);
  const XSession::Box fileBox = session_.X().Geometry(file);
  session_.X().Run({"xdotool", "mousemove", "--sync", std::to_string(frame.x + kMeasurementTitleX),
                    std::to_string(frame.y + kFileTitleY)});
  unsigned long measurement = 0;
  EXPECT_TRUE(WaitUntil(
      [&] {
        const std::vector<unsigned long> popups = session_.Popups();
        // No popup, two at once or still the File menu all give 0, so the wait polls on through
        // the switch.
        measurement = popups.size() == 1 && popups.back() != file ? popups.back() : 0;
        return measurement != 0;
      },
      20))
      << "one popup, not the File menu";
  session_.Shot("MenuSwitched");
  // A failed wait does not end the test, so this skips the geometry of window 0 and Escape is
  // still sent.
  if (measurement != 0) {
    const XSession::Box box = session_.X().Geometry(measurement);
    // Together the bounds put the popup's left edge right of File's but left of the pointer.
    EXPECT_GT(box.x, fileBox.x + 50) << "under the Measurement title";
    EXPECT_LT(box.x, frame.x + kMeasurementTitleX);
  }
  session_.X().Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return session_.Popups().empty(); }, 20));
}

}  // namespace
