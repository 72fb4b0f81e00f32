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

// The pixels of a box of a screenshot for which the test on red, green and blue holds.
int CountPixels(const display::Image& shot, const XSession::Box& box, bool (*counts)(int r, int g, int b)) {
  int count = 0;
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, shot.height); ++y)
    for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, shot.width); ++x) {
      const std::uint32_t p = shot.At(x, y);
      if (counts(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF))) ++count;
    }
  return count;
}

// Pixels of strong colour (the plot's colour scale and traces); the grey and white of a bare
// button or an empty area have none.
int ColouredPixels(const display::Image& shot, const XSession::Box& box) {
  return CountPixels(shot, box, [](int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 150; });
}

// Pixels near black (lines, marks and texts on a light ground).
int DarkPixels(const display::Image& shot, const XSession::Box& box) {
  return CountPixels(shot, box, [](int r, int g, int b) { return r < 80 && g < 80 && b < 80; });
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
  // The property sheet is titled as the new measurement, named after its type.
  const unsigned long properties = session_.WaitForWindow("Eye Opening");
  ASSERT_NE(properties, 0u) << session_.Output();
  const std::string title = session_.X().Title(properties);
  EXPECT_EQ(title.substr(title.size() - std::string(" Properties").size()), " Properties");
  EXPECT_EQ(session_.X().TransientFor(properties), main_);
  session_.X().Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return session_.X().FindWindow(title) == 0; }, 20));
  const std::string path = session_.Shot("EyeOpeningWindow");
  display::Image shot;
  ASSERT_TRUE(display::ReadPng(path, shot));
  EXPECT_GT(ColouredPixels(shot, session_.X().Geometry(main_)), 200);
}

}  // namespace

namespace {

// Places in the windows of a bit error ratio measurement, in client coordinates.
constexpr int kTypeComboX = 227, kTypeComboY = 73;  // the New Measurement sheet's Type
constexpr int kSecondListRowY = 30;                 // Bit Error Rate in the Type list
constexpr int kPortsTabX = 90, kTabY = 17;          // the property sheet's Ports tab
constexpr int kFirstPortRowY = 86;                  // the Ports grid's first row
constexpr int kRunButtonX = 245, kToolBarY = 33;    // Run on the main window's toolbar
constexpr int kStopButtonX = 300;                   // and Stop
constexpr int kSecondItemY = 30;                    // the middle of a popup menu's second row

class GaugedeskBerRoad : public GaugedeskDesktop {
protected:
  // Measurement > New Measurement..., Type Bit Error Rate, OK: the measurement's property
  // sheet, 0 when it did not open.
  unsigned long NewBerMeasurement() {
    ClickIn(main_, kMeasurementTitleX, kFileTitleY);
    const unsigned long menu = WaitForPopup();
    if (menu == 0) return 0;
    const XSession::Box items = session_.X().Geometry(menu);
    session_.X().ClickAt(items.x + 40, items.y + kFirstItemY);
    const unsigned long sheet = session_.WaitForWindow("Measurement");
    if (sheet == 0) return 0;
    ClickIn(sheet, kTypeComboX, kTypeComboY);
    const unsigned long list = WaitForPopup();
    if (list == 0) return 0;
    const XSession::Box rows = session_.X().Geometry(list);
    session_.X().ClickAt(rows.x + 20, rows.y + kSecondListRowY);
    WaitUntil([&] { return session_.Popups().empty(); }, 20);
    session_.X().Keys("Return");
    // The property sheet is titled as the new measurement, named after its type.
    return session_.WaitForWindow("Bit Error Rate");
  }
  // Whether File > Open Workspace... shows enabled: its text is black, a greyed one's is not.
  bool OpenWorkspaceEnabled() {
    ClickIn(main_, kFileTitleX, kFileTitleY);
    const unsigned long menu = WaitForPopup();
    display::Image shot;
    const bool read = menu != 0 && display::ReadPng(session_.Shot("BerFileMenu"), shot);
    const XSession::Box box = session_.X().Geometry(menu);
    const int dark = read ? DarkPixels(shot, {box.x + 15, box.y + kSecondItemY - 8, 90, 16}) : 0;
    session_.X().Keys("Escape");
    WaitUntil([&] { return session_.Popups().empty(); }, 20);
    return dark > 20;
  }
  // The dark pixels of the first port row's check mark, on a fresh screenshot.
  int PortMark(unsigned long sheet, const std::string& shotName) const {
    display::Image shot;
    if (!display::ReadPng(session_.Shot(shotName), shot)) return -1;
    const XSession::Box client = session_.X().Geometry(sheet);
    return DarkPixels(shot, {client.x + 18, client.y + kFirstPortRowY - 9, 20, 18});
  }
};

// The measurement's property sheet opens centred over the main window; its Ports page lists
// the cabled receiver port with its terminals involved, shows it with a check mark, and a click
// on the row takes the mark away.
TEST_F(GaugedeskBerRoad, ThePortsPageShowsTheInvolvedPortCheckedAndAClickUnchecksIt) {
  const unsigned long sheet = NewBerMeasurement();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const XSession::Box frame = session_.X().Geometry(main_), box = session_.X().Geometry(sheet);
  EXPECT_NEAR(box.x + box.w / 2, frame.x + frame.w / 2, 40);
  EXPECT_NEAR(box.y + box.h / 2, frame.y + frame.h / 2, 40);
  ClickIn(sheet, kPortsTabX, kTabY);
  int checked = 0;
  WaitUntil([&] { return (checked = PortMark(sheet, "BerPortsChecked")) > 30; }, 20);
  EXPECT_GT(checked, 30) << "the box and its tick";
  ClickIn(sheet, 60, kFirstPortRowY);
  int unchecked = checked;
  WaitUntil([&] { return (unchecked = PortMark(sheet, "BerPortsUnchecked")) < checked; }, 20);
  EXPECT_LT(unchecked, checked) << "the tick is gone";
  EXPECT_GT(unchecked, 20) << "the empty box stays";
  session_.X().Keys("Escape");
}

}  // namespace

namespace {

// A run greys the workspace commands; Stop ends it and gives them back; and a second run after
// the stopped one runs until it is stopped in its turn.
TEST_F(GaugedeskBerRoad, RunAndStopTwiceAndTheWorkspaceCommandsComeBackEachTime) {
  const unsigned long sheet = NewBerMeasurement();
  ASSERT_NE(sheet, 0u) << session_.Output();
  const std::string title = session_.X().Title(sheet);
  session_.X().Keys("Return");
  ASSERT_TRUE(WaitUntil([&] { return session_.X().FindWindow(title) == 0; }, 20));
  ASSERT_TRUE(OpenWorkspaceEnabled());
  for (int run = 1; run <= 2; ++run) {
    ClickIn(main_, kRunButtonX, kToolBarY);
    EXPECT_TRUE(WaitUntil([&] { return !OpenWorkspaceEnabled(); }, 20)) << "run " << run;
    ClickIn(main_, kStopButtonX, kToolBarY);
    EXPECT_TRUE(WaitUntil([&] { return OpenWorkspaceEnabled(); }, 20)) << "run " << run;
  }
}

}  // namespace
