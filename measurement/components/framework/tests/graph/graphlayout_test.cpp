// graphlayout_test.cpp - the graph's areas at 96 and 150 dpi, the draw lists' order and the
// titles that give way
#include <gtest/gtest.h>

#include <string>

#include "graphfixture.h"

namespace NqzTools::graphtest {
namespace {

// The friend comparison lets EXPECT_EQ check all four numbers at once.
struct Box {
  int x, y, width, height;
  friend bool operator==(const Box&, const Box&) = default;
};
Box BoxOf(const CqzGLRect& r) { return {r.x, r.y, r.width, r.height}; }

// gtest finds this operator through Box's own namespace, so a failed comparison prints readable
// numbers.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x << ", " << b.y << ", " << b.width << ", " << b.height << ")";
}

TEST_F(GraphTest, LayoutAt400By300And96Dpi) {
  TestGraph& g = *graph_;
  EXPECT_EQ(g.UnitX(), 16.0);
  EXPECT_EQ(g.UnitY(), 16.0);
  // Margins in units of 16 pixels: 4 on the left, 2 below, 1 each on the right and above, which
  // leaves 400 - 64 - 16 = 320 by 300 - 32 - 16 = 252.
  EXPECT_EQ(BoxOf(*g.GetPlotViewport().GetRect()), (Box{64, 32, 320, 252}));
  EXPECT_EQ(BoxOf(*g.GetXLabelViewport().GetRect()), (Box{64, 0, 320, 32}));
  EXPECT_EQ(BoxOf(*g.GetYLabelViewport().GetRect()), (Box{0, 32, 64, 252}));
  EXPECT_EQ(BoxOf(*g.GetTitleViewport().GetRect()), (Box{64, 284, 320, 16}));
  EXPECT_EQ(BoxOf(*g.GetCornerViewport().GetRect()), (Box{0, 0, 64, 32}));
  // The order is top left, top right, bottom left, bottom right, centre, with y counted upwards;
  // 100 x 75 is a quarter of the window each way.
  const Box zoom[5] = {{80, 197, 100, 75}, {268, 197, 100, 75}, {80, 44, 100, 75}, {268, 44, 100, 75},
                       {174, 121, 100, 75}};
  const Box readout[5] = {{100, 210, 216, 64}, {132, 210, 216, 64}, {100, 42, 216, 64}, {132, 42, 216, 64},
                          {116, 126, 216, 64}};
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(BoxOf(g.GetZoomViewport().Rects()[std::size_t(p)]), zoom[p]) << p;
    EXPECT_EQ(BoxOf(g.GetReadoutViewport().Rects()[std::size_t(p)]), readout[p]) << p;
  }
  // Both windows start top-left; the plot's window height is the window's.
  EXPECT_EQ(g.GetZoomViewport().Current(), 0);
  // This rectangle counts rows down from the top, so the edges flip: top 300 - 284 = 16, bottom
  // 300 - 32 = 268.
  EXPECT_EQ(g.GetPlotViewport().GetClampedRect(), (CqzWindowRect{64, 16, 384, 268}));
  EXPECT_EQ(g.GetFont().PixelsPerInch(), 96);
}

TEST_F(GraphTest, LayoutAt150DpiKeepsTheSelectedPositions) {
  TestGraph& g = *graph_;
  g.GetZoomViewport().Select(3);
  g.Resize(0, 0, 1600, 1200, 150, 150);
  EXPECT_EQ(g.UnitX(), 25.0);
  EXPECT_EQ(BoxOf(*g.GetPlotViewport().GetRect()), (Box{100, 50, 1475, 1125}));
  EXPECT_EQ(g.GetZoomViewport().Current(), 3);
  // About two inches, at most a quarter of the window.
  EXPECT_EQ(g.GetZoomViewport().GetRect()->width, 300);
  // Two inches at 150 dpi and a quarter of 1200 both come to 300; in the 400 x 300 window below
  // the quarter is smaller and wins.
  EXPECT_EQ(g.GetZoomViewport().GetRect()->height, 300);
  g.Resize(0, 0, 400, 300, 150, 150);
  EXPECT_EQ(g.GetZoomViewport().GetRect()->width, 100);
  // 2.25 x 150 = 337.5 loses its fraction, and no quarter limit holds this window back.
  EXPECT_EQ(g.GetReadoutViewport().GetRect()->width, 337);  // 2.25 inches
  EXPECT_EQ(g.GetReadoutViewport().GetRect()->height, 100);
  EXPECT_EQ(g.GetFont().PixelsPerInch(), 150);
}

TEST_F(GraphTest, SideTitlesGiveWayToALongCentreTitle) {
  TestGraph& g = *graph_;
  ASSERT_TRUE(g.Frame());
  EXPECT_TRUE(g.GetLeftTitle().Enabled());
  EXPECT_TRUE(g.GetRightTitle().Enabled());
  // A label's text is fixed at construction; a new label replaces the centre title.
  g.GetCentreTitle() = CqzGLLabel(&g.GetFont(), std::string(120, 'W'), CqzGLVertex4d(0, 0, 0, 1), 0.5, 0, false);
  // The side titles are switched while a frame is drawn, so each new centre title needs a frame
  // before the checks.
  ASSERT_TRUE(g.Frame());
  EXPECT_FALSE(g.GetLeftTitle().Enabled());
  EXPECT_FALSE(g.GetRightTitle().Enabled());
  g.GetCentreTitle() = CqzGLLabel(&g.GetFont(), "short", CqzGLVertex4d(0, 0, 0, 1), 0.5, 0, false);
  ASSERT_TRUE(g.Frame());
  EXPECT_TRUE(g.GetLeftTitle().Enabled());
  EXPECT_TRUE(g.GetRightTitle().Enabled());
}

// A drawable that fails.
class Throwing : public IqzGLDraw {
 protected:
  // An int is no std::exception, so Frame returns false only if it catches values of other types
  // as well.
  bool OnDraw() override { throw 1; }
};

TEST_F(GraphTest, AFailingDrawableEndsTheFrameWithFalse) {
  Throwing bad;
  TestGraph& g = *graph_;
  g.GetDataPlotList().Append(&bad);
  EXPECT_FALSE(g.Frame());
}

}  // namespace
}  // namespace NqzTools::graphtest
