// desktop_test.cpp - gaugedesk on a real X server under a window manager, driven as a person
// does with clicks and keys, checked with the X tools and kept as screenshots
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/image.h"
#include "gaugedesksession.h"

namespace {

// The File title of the menu bar, in the main window's client area.
constexpr int kFileTitleX = 20, kFileTitleY = 10;

class GaugedeskDesktop : public ::testing::Test {
protected:
  void SetUp() override {
    if (!session_.Ready()) GTEST_SKIP() << session_.Why();
    ASSERT_TRUE(session_.Started()) << session_.Output();
    main_ = session_.MainWindow();
    ASSERT_NE(main_, 0u) << session_.Output();
  }
  void ClickIn(unsigned long window, int x, int y) const {
    const XSession::Box box = session_.X().Geometry(window);
    session_.X().ClickAt(box.x + x, box.y + y);
  }
  unsigned long WaitForPopup() const {
    std::vector<unsigned long> popups;
    WaitUntil([&] { return !(popups = session_.Popups()).empty(); }, 20);
    return popups.empty() ? 0 : popups.back();
  }

  GaugedeskSession session_;
  unsigned long main_ = 0;
};

// A menu of the menu bar opens as a popup the window manager leaves alone, just below its
// title in the main window, not as a managed window of its own.
TEST_F(GaugedeskDesktop, MenuOpensAsAPopupBelowItsTitle) {
  const std::vector<unsigned long> managedBefore = session_.X().ManagedWindows();
  ClickIn(main_, kFileTitleX, kFileTitleY);
  const unsigned long menu = WaitForPopup();
  session_.Shot("FileMenu");
  ASSERT_NE(menu, 0u) << session_.Output();
  EXPECT_EQ(session_.X().ManagedWindows().size(), managedBefore.size());
  const XSession::Box frame = session_.X().Geometry(main_);
  const XSession::Box box = session_.X().Geometry(menu);
  EXPECT_GE(box.x, frame.x);
  EXPECT_LT(box.x, frame.x + 100);
  EXPECT_GT(box.y, frame.y);
  EXPECT_LT(box.y, frame.y + 60);
  session_.X().Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return session_.Popups().empty(); }, 20));
}

}  // namespace
