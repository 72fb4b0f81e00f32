// placement_test.cpp - gaugedesk's main window comes back where it was left, start after start
#include <string>

#include "desktopfixture.h"

namespace {

// Closed by the window manager's Alt+F4 and started again, the main window shows at the place it
// had, however often.
TEST_F(GaugedeskDesktop, TheMainWindowComesBackWhereItWasLeft) {
  const XSession::Box first = session_.X().Geometry(main_);
  for (int start = 2; start <= 3; ++start) {
    session_.X().Run({"xdotool", "windowactivate", "--sync", std::to_string(main_), "key", "alt+F4"});
    ASSERT_TRUE(session_.Restart()) << session_.Output();
    main_ = session_.MainWindow();
    ASSERT_NE(main_, 0u) << session_.Output();
    const XSession::Box box = session_.X().Geometry(main_);
    session_.Shot("Start" + std::to_string(start));
    EXPECT_EQ(box.x, first.x) << "start " << start;
    EXPECT_EQ(box.y, first.y) << "start " << start;
    EXPECT_EQ(box.w, first.w) << "start " << start;
    EXPECT_EQ(box.h, first.h) << "start " << start;
  }
}

}  // namespace
