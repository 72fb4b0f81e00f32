// outputlevel_test.cpp - an output level measurement on the desktop: its Ports page's check mark
// drawn as a tick inside its box, and its run's progress pane a blue bar on the button face
#include <algorithm>
#include <cstdint>
#include <string>

#include "desktopfixture.h"

namespace {

// The Type list's row of the output level with the five components registered.
constexpr int kOutputLevelRowY = 48;
// In the main window's client area: the status bar's progress pane.
constexpr int kProgressLeft = 310, kProgressTop = 750, kProgressWidth = 330, kProgressHeight = 14;

bool BlackBlock(int r, int g, int b) { return r < 40 && g < 40 && b < 40; }
// The bar's colour, the active caption's dark blue.
bool CaptionBlue(int r, int g, int b) { return r < 40 && g < 70 && b > 80 && b < 140; }

bool DarkAt(const display::Image& shot, int x, int y) {
  const std::uint32_t p = shot.At(x, y);
  return ((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
}

class GaugedeskOutputLevel : public GaugedeskDesktop {
protected:
  GaugedeskOutputLevel()
      : GaugedeskDesktop({"lib/liberrgauge_server.so", "lib/libirisgauge_server.so", "lib/libstencilgauge_server.so",
                          "lib/libskewgauge_server.so", "lib/libswinggauge_server.so"}) {}

  // The dark pixels inside the frame of the first port row's box (its frame not counted); -1
  // when no frame shows in the band the box takes.
  int TickPixels(const display::Image& shot, unsigned long sheet) const {
    const XSession::Box client = session_.X().Geometry(sheet);
    const int bandX = client.x + 10, bandY = client.y + kFirstPortRowY - 20;
    for (int x = bandX; x < bandX + 30; ++x)
      for (int y = bandY; y < bandY + 40; ++y) {
        // The frame's top left corner: a dark row and a dark column of twelve from there.
        bool corner = true;
        for (int k = 0; k < 12 && corner; ++k) corner = DarkAt(shot, x + k, y) && DarkAt(shot, x, y + k);
        if (!corner) continue;
        int inside = 0;
        for (int dy = 1; dy < 11; ++dy)
          for (int dx = 1; dx < 11; ++dx) inside += DarkAt(shot, x + dx, y + dy);
        return inside;
      }
    return -1;
  }
};

// The involved port's tick is the check mark of check boxes: two strokes three pixels wide inside
// the box, not one thin diagonal.
TEST_F(GaugedeskOutputLevel, ThePortsPageTicksTheInvolvedPortWithACheckMark) {
  const unsigned long sheet = NewMeasurement(kOutputLevelRowY, "Output Level");
  ASSERT_NE(sheet, 0u) << session_.Output();
  ClickIn(sheet, kPortsTabX, kTabY);
  display::Image shot;
  int tick = -1;
  WaitUntil([&] { return ShotOf("OlevPortsTick", shot) && (tick = TickPixels(shot, sheet)) >= 0; }, 20);
  EXPECT_GT(tick, 15) << "the check mark inside the box";
  EXPECT_LT(tick, 40) << "no filled box";
  session_.X().Keys("Escape");
}

// While the run's progress shows, its pane is the caption's blue bar over the button face, never
// a black block.
TEST_F(GaugedeskOutputLevel, TheRunsProgressPaneIsABlueBarNotABlackBlock) {
  const unsigned long sheet = NewMeasurement(kOutputLevelRowY, "Output Level");
  ASSERT_NE(sheet, 0u) << session_.Output();
  ASSERT_TRUE(SheetClosesBy(sheet, "Return"));
  ClickIn(main_, kRunButtonX, kToolBarY);
  const XSession::Box client = session_.X().Geometry(main_);
  const XSession::Box pane{client.x + kProgressLeft, client.y + kProgressTop, kProgressWidth, kProgressHeight};
  display::Image shot;
  int black = 0, blue = 0;
  // Once the bar shows, in either colour.
  WaitUntil(
      [&] {
        if (!ShotOf("OlevProgress", shot)) return false;
        black = CountPixels(shot, pane, BlackBlock);
        blue = CountPixels(shot, pane, CaptionBlue);
        return std::max(black, blue) > pane.w * pane.h / 10;
      },
      60);
  EXPECT_GT(blue, pane.w * pane.h / 10) << "the blue bar";
  EXPECT_LT(black, pane.w * pane.h / 20) << "no black block";
}

}  // namespace
