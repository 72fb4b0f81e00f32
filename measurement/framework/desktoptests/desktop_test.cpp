// desktop_test.cpp - gaugedesk on a real X server under a window manager, driven as a person
// does with clicks and keys, checked with the X tools and kept as screenshots
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gaugedesksession.h"

namespace {

// The File title of the menu bar, in the main window's client area.
constexpr int kFileTitleX = 20, kFileTitleY = 10;
constexpr int kMeasurementTitleX = 110;
constexpr int kFirstItemY = 12;  // the middle of a popup menu's first row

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

namespace {

// Pixels of strong colour (the plot's colour scale and traces) in a box of a screenshot; the
// grey and white of a bare button or an empty area have none.
int ColouredPixels(const display::Image& shot, const XSession::Box& box) {
  int count = 0;
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, shot.height); ++y)
    for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, shot.width); ++x) {
      const std::uint32_t p = shot.At(x, y);
      const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
      if (std::max({r, g, b}) - std::min({r, g, b}) > 150) ++count;
    }
  return count;
}

// New Measurement by the menu, confirmed with its default type (eye opening): the measurement
// window shows the graph the GL window renders, not the button that marks its place, and the
// property sheet that opens with it is a dialog over the main window.
TEST_F(GaugedeskDesktop, ANewMeasurementWindowShowsItsGraph) {
  ClickIn(main_, kMeasurementTitleX, kFileTitleY);
  const unsigned long menu = WaitForPopup();
  ASSERT_NE(menu, 0u) << session_.Output();
  const XSession::Box items = session_.X().Geometry(menu);
  session_.X().ClickAt(items.x + 40, items.y + kFirstItemY);  // New Measurement...
  const unsigned long sheet = session_.WaitForWindow("Measurement");
  ASSERT_NE(sheet, 0u) << session_.Output();
  EXPECT_EQ(session_.X().TransientFor(sheet), main_);
  session_.Shot("NewMeasurement");
  session_.X().Keys("Return");
  const unsigned long properties = session_.WaitForWindow("MeasureEyeOpening Properties");
  ASSERT_NE(properties, 0u) << session_.Output();
  EXPECT_EQ(session_.X().TransientFor(properties), main_);
  session_.X().Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return session_.X().FindWindow("MeasureEyeOpening Properties") == 0; }, 20));
  const std::string path = session_.Shot("EyeOpeningWindow");
  display::Image shot;
  ASSERT_TRUE(display::ReadPng(path, shot));
  EXPECT_GT(ColouredPixels(shot, session_.X().Geometry(main_)), 200);
}

}  // namespace
