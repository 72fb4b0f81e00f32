// graphrender_test.cpp - frames of the graph drawn by the off-screen renderer into a 400 x 300
// bitmap at 96 dpi: the plot frame, tick labels on their rows and the zoom window's background
#include <gtest/gtest.h>

#include "graphfixture.h"

namespace NqzTools::graphtest {
namespace {

constexpr std::uint32_t kInfoBackground = 0xFFFFE1;  // the system's tooltip colour

TEST_F(GraphTest, ThePlotFrameLiesOnThePlotsEdges) {
  ASSERT_TRUE(graph_->Frame());
  // Columns 64 and 384, rows 16 and 268 counted from the top: GL rows 284 and 32.
  for (int y = 50; y < 190; ++y) {
    EXPECT_GT(surface_.Ink(63, y, 65, y), 0) << "left edge, row " << y;
    EXPECT_GT(surface_.Ink(383, y, 385, y), 0) << "right edge, row " << y;
  }
  for (int x = 70; x < 378; ++x) {
    EXPECT_GT(surface_.Ink(x, 31, x, 33), 0) << "bottom edge, column " << x;
    EXPECT_GT(surface_.Ink(x, 283, x, 285), 0) << "top edge, column " << x;
  }
  // Nothing above the title band's top or left of the y labels' band.
  EXPECT_EQ(surface_.Ink(0, 0, 3, 299), 0);
}

TEST_F(GraphTest, TickLabelsLeaveInkOnTheirRows) {
  ASSERT_TRUE(graph_->Frame());
  // x: 0, 2, ..., 10 every 64 pixels; row 0 has its baseline at 5, row 1 at 16 in the band.
  // The label of the first tick starts left of the band, where GL takes no raster position.
  EXPECT_EQ(surface_.Ink(66, 0, 88, 29), 0);
  for (int k = 1; k < 6; ++k) {
    const int x = 64 + 64 * k;
    const int own = k % 2 ? 17 : 6, other = k % 2 ? 6 : 17;
    EXPECT_GT(surface_.Ink(x - 24, own, x + 24, own + 8), 10) << "x label " << k;
    EXPECT_EQ(surface_.Ink(x - 18, other, x + 18, other + 8), 0) << "x label " << k;
  }
  // y: one label per tick, left-aligned a tenth into the band, baseline on the tick.
  for (int v = 0; v <= 10; ++v) {
    const int baseline = int(32 + 25.2 * v);
    EXPECT_GT(surface_.Ink(6, baseline - 1, 63, baseline + 8), 10) << "y label " << v;
  }
  EXPECT_EQ(surface_.Ink(0, 0, 4, 299), 0);
}

TEST_F(GraphTest, TheZoomWindowsBackgroundSitsAtItsSelectedPosition) {
  TestGraph& g = *graph_;
  ASSERT_TRUE(g.Frame());
  EXPECT_EQ(surface_.Pixel(85, 265), kInfoBackground);  // position 0: (80, 197), 100 x 75
  EXPECT_EQ(surface_.Pixel(85, 190), 0xFFFFFFu);
  g.GetZoomViewport().Select(3);
  ASSERT_TRUE(g.Frame());
  EXPECT_EQ(surface_.Pixel(273, 50), kInfoBackground);  // position 3: (268, 44)
  EXPECT_EQ(surface_.Pixel(85, 265), 0xFFFFFFu);
  g.GetZoomList().Enabled() = false;
  ASSERT_TRUE(g.Frame());
  EXPECT_EQ(surface_.Pixel(273, 50), 0xFFFFFFu);
}

TEST_F(GraphTest, TheReadoutWindowShowsOnlyWithTheMarkers) {
  TestGraph& g = *graph_;
  ASSERT_TRUE(g.Frame());
  EXPECT_EQ(surface_.Pixel(250, 265), kInfoBackground);  // position 0: (100, 210), 216 x 64
  g.GetMarkerList().Enabled() = false;
  ASSERT_TRUE(g.Frame());
  EXPECT_EQ(surface_.Pixel(250, 265), 0xFFFFFFu);
  g.GetMarkerList().Enabled() = true;
  g.GetReadoutList().Enabled() = false;
  ASSERT_TRUE(g.Frame());
  EXPECT_EQ(surface_.Pixel(250, 265), 0xFFFFFFu);
}

}  // namespace
}  // namespace NqzTools::graphtest
