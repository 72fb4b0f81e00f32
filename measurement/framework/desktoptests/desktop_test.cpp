// desktop_test.cpp - gaugedesk on a real X server under a window manager, driven as a person
// does with clicks and keys, checked with the X tools and kept as screenshots
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktopfixture.h"

namespace {

// A menu of the menu bar opens as a popup the window manager leaves alone, just below its
// title in the main window, not as a managed window of its own.
TEST_F(GaugedeskDesktop, MenuOpensAsAPopupBelowItsTitle) {
  // A plain start offers a new workspace first; the menu works once the sheet is cancelled.
  EXPECT_TRUE(session_.StartSheetShown());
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

// The pointer resting over a toolbar button shows the button's tip, a window the window manager
// leaves alone, just below the pointer; moving away takes it off the screen.
TEST_F(GaugedeskDesktop, AToolbarButtonShowsItsTipWhileThePointerRestsOverIt) {
  constexpr int kNewWorkspaceX = 15, kToolBarButtonsY = 33;  // the File toolbar's first button
  const XSession::Box frame = session_.X().Geometry(main_);
  const int x = frame.x + kNewWorkspaceX, y = frame.y + kToolBarButtonsY;
  const std::size_t managedBefore = session_.X().ManagedWindows().size();
  session_.X().Run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)});
  session_.X().Run({"xdotool", "mousemove", "--sync", std::to_string(x + 1), std::to_string(y)});
  const unsigned long tip = WaitForPopup();
  session_.Shot("ToolbarTip");
  ASSERT_NE(tip, 0u) << session_.Output();
  EXPECT_EQ(session_.X().Title(tip), "New Workspace");
  EXPECT_EQ(session_.X().ManagedWindows().size(), managedBefore) << "the tip is no managed window";
  const XSession::Box box = session_.X().Geometry(tip);
  EXPECT_NEAR(box.x, x + 1, 2);
  EXPECT_GT(box.y, y);
  EXPECT_LT(box.y, y + 40);
  session_.X().Run({"xdotool", "mousemove", "--sync", std::to_string(frame.x + 500), std::to_string(frame.y + 400)});
  EXPECT_TRUE(WaitUntil([&] { return session_.Popups().empty(); }, 20));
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
  ASSERT_TRUE(ShotOf("EyeOpeningWindow", shot));
  EXPECT_GT(ColouredPixels(shot, session_.X().Geometry(main_)), 200);
}

}  // namespace

namespace {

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
