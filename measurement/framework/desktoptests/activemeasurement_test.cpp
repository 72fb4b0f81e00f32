// activemeasurement_test.cpp - several measurements open: the one brought up through the
// workspace tree, a tab or the window list is the one shown, and the one that the tab row, the
// Properties command and Run act on
#include <string>
#include <vector>

#include "desktopfixture.h"

namespace {

// The Window menu's title and its rows.
constexpr int kWindowTitleX = 235, kUseTabsY = 48, kWindowListY = 100;
// In the window list dialog's client pixels: its second entry and its Activate Window button.
constexpr int kSecondEntryX = 47, kSecondEntryY = 49;
constexpr int kActivateX = 284, kActivateY = 39;
// The tab row: the first and the second tab's middles, in the main window's client pixels.
constexpr int kFirstTabX = 200, kSecondTabX = 297, kTabsY = 736, kTabHalfWidth = 40;

class GaugedeskActiveMeasurement : public GaugedeskBerRoad {
protected:
  // A bit error ratio measurement, then an eye opening: the tree's first and second nodes.
  void SetUp() override {
    GaugedeskBerRoad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const unsigned long ber = NewBerMeasurement();
    ASSERT_NE(ber, 0u) << session_.Output();
    ASSERT_TRUE(ConfirmedSheetCloses(ber));
    const unsigned long eye = NewEyeMeasurementAfterAnother();
    ASSERT_NE(eye, 0u) << session_.Output();
    ASSERT_TRUE(ConfirmedSheetCloses(eye));
  }

  // Whether the measurement area shows the eye opening's graph, which has a colour scale; the
  // bit error ratio's window has none.
  bool EyeShown(const std::string& shotName) const {
    display::Image shot;
    if (!ShotOf(shotName, shot)) return false;
    const XSession::Box frame = session_.X().Geometry(main_);
    return ColouredPixels(shot, {frame.x + 200, frame.y + 100, frame.w - 200, 400}) > 1000;
  }
  // The title of the sheet that Measurement > Properties... opens, which Escape closes again.
  std::string PropertiesTitle() {
    if (!ChooseMenuItem(kMeasurementTitleX, kPropertiesY)) return "no menu";
    std::string title;
    WaitUntil(
        [&] {
          for (unsigned long w : session_.X().ManagedWindows()) {
            const std::string text = session_.X().Title(w);
            if (text.size() > 11 && text.substr(text.size() - 11) == " Properties") title = text;
          }
          return !title.empty();
        },
        20);
    session_.Shot("ActiveProperties");
    session_.X().Keys("Escape");
    WaitUntil([&] { return session_.X().FindWindow(title) == 0; }, 20);
    return title;
  }
  void DoubleClickNode(int index) const {
    const XSession::Box client = session_.X().Geometry(main_);
    session_.X().Run({"xdotool", "mousemove", std::to_string(client.x + kTreeNodeX),
                      std::to_string(client.y + kFirstTreeNodeY + index * kTreeNodeStep)});
    session_.X().Run({"xdotool", "click", "--repeat", "2", "--delay", "60", "1"});
  }
  // The dark pixels of the bit error ratio window's title line (its run state), on a fresh shot.
  int BerTitleLine(const std::string& shotName) const {
    display::Image shot;
    if (!ShotOf(shotName, shot)) return -1;
    const XSession::Box frame = session_.X().Geometry(main_);
    return DarkPixels(shot, {frame.x + 150, frame.y + 80, frame.w - 160, 14});
  }
  // The white (highlighted) pixels of the tab around that middle.
  int TabHighlight(const display::Image& shot, int middleX) const {
    const XSession::Box frame = session_.X().Geometry(main_);
    return CountPixels(shot, {frame.x + middleX - kTabHalfWidth, frame.y + kTabsY - 7, 2 * kTabHalfWidth, 14}, White);
  }
  // Whether the second tab, the eye opening's, is the highlighted one, both read on one fresh
  // shot. Before the tab row shows, the list below lies there, whiter under the first.
  bool SecondTabHighlighted(const std::string& shotName) const {
    display::Image shot;
    if (!ShotOf(shotName, shot)) return false;
    return TabHighlight(shot, kSecondTabX) > TabHighlight(shot, kFirstTabX);
  }
};

// Without tabs: a double click on a tree node and the window list's Activate Window each bring
// that measurement's window to the front, and Properties opens that measurement's sheet.
TEST_F(GaugedeskActiveMeasurement, TheTreeAndTheWindowListBringUpTheMeasurementThatPropertiesActsOn) {
  EXPECT_TRUE(WaitUntil([&] { return EyeShown("ActiveEyeNew"); }, 20));
  EXPECT_EQ(PropertiesTitle().rfind("Eye Opening", 0), 0u);

  DoubleClickNode(0);
  EXPECT_TRUE(WaitUntil([&] { return !EyeShown("ActiveTreeBer"); }, 20)) << "the bit error ratio in front";
  EXPECT_EQ(PropertiesTitle().rfind("Bit Error Rate", 0), 0u);

  ASSERT_TRUE(ChooseMenuItem(kWindowTitleX, kWindowListY));
  const unsigned long list = session_.WaitForWindow("Measurement Windows", 20);
  ASSERT_NE(list, 0u) << session_.Output();
  ClickIn(list, kSecondEntryX, kSecondEntryY);  // the second title, the eye opening's
  session_.Shot("ActiveWindowList");
  ClickIn(list, kActivateX, kActivateY);
  EXPECT_TRUE(WaitUntil([&] { return session_.X().FindWindow("Measurement Windows") == 0; }, 20));
  EXPECT_TRUE(WaitUntil([&] { return EyeShown("ActiveListEye"); }, 20)) << "the eye opening in front";
  EXPECT_EQ(PropertiesTitle().rfind("Eye Opening", 0), 0u);
}

// With tabs: the clicked tab's measurement is the one Properties and Run act on; a double click
// on a tree node shows that measurement and moves the tab highlight to its tab.
TEST_F(GaugedeskActiveMeasurement, WithTabsTheClickedTabAndTheTreeChooseTheMeasurementThatPropertiesAndRunActOn) {
  ASSERT_TRUE(ChooseMenuItem(kWindowTitleX, kUseTabsY));
  EXPECT_TRUE(WaitUntil([&] { return EyeShown("ActiveTabsEye"); }, 20));
  // The eye opening was in front before the tab row came, which is waited for.
  EXPECT_TRUE(WaitUntil([&] { return SecondTabHighlighted("ActiveTabsEye"); }, 20)) << "the eye opening's tab highlighted";

  ClickIn(main_, kFirstTabX, kTabsY);
  EXPECT_TRUE(WaitUntil([&] { return !EyeShown("ActiveTabBer"); }, 20)) << "the bit error ratio shown";
  EXPECT_EQ(PropertiesTitle().rfind("Bit Error Rate", 0), 0u);
  // Run on the toolbar runs the bit error ratio: its title line tells the run's start.
  const int notRun = BerTitleLine("ActiveBerNotRun");
  ClickIn(main_, kRunButtonX, kToolBarY);
  int running = notRun;
  EXPECT_TRUE(WaitUntil([&] { return (running = BerTitleLine("ActiveBerRunning")) != notRun; }, 30))
      << notRun << " " << running;
  ClickIn(main_, kStopButtonX, kToolBarY);
  EXPECT_TRUE(WaitUntil([&] { return OpenWorkspaceEnabled(); }, 30)) << "the run stopped";

  DoubleClickNode(1);
  EXPECT_TRUE(WaitUntil([&] { return EyeShown("ActiveTreeEye"); }, 20)) << "the eye opening shown";
  EXPECT_TRUE(WaitUntil([&] { return SecondTabHighlighted("ActiveTreeEye"); }, 20)) << "the eye opening's tab highlighted";
  EXPECT_EQ(PropertiesTitle().rfind("Eye Opening", 0), 0u);
}

}  // namespace
