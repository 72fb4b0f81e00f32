// plotrender_test.cpp - the eye plot and the colour bar rendered off screen: the contour view's
// lines around the clear eye centre, the pseudo-colour view's fill, the equal-BER view's single
// line, the bar's stops from BER 1 down; the contour view saved as PNG
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "gl/gl.h"
#include "gl/wgl.h"
#include "glsurface.h"
#include "graph/showncolour.h"
#include "irisgauge/qzEYEEnums.h"
#include "ploteye.h"
#include "vyrbuildtree.h"

namespace {

using NqzTools::kSurfaceHeight;
using NqzTools::kSurfaceWidth;

constexpr std::uint32_t kWhite = 0xFFFFFF;

class PlotRenderTest : public PlotEyeTest {
protected:
  // The data range 0..1 ns by 0..1 V over the whole surface: 400 pixels a nanosecond, 300 a volt.
  void Render(CqzEYEDataPlot& plot) {
    ASSERT_TRUE(surface_.Begin());
    gl::glMatrixMode(gl::GL_PROJECTION);
    gl::glLoadIdentity();
    gl::glOrtho(0, 1e-9, 0, 1, -1, 1);
    gl::glMatrixMode(gl::GL_MODELVIEW);
    plot.DrawAll();
    gl::glFinish();
  }
  // Non-white pixels of row y between x0 and x1.
  int RowInk(int y, int x0, int x1) {
    int count = 0;
    for (int x = x0; x <= x1; ++x) count += surface_.Pixel(x, y) != kWhite;
    return count;
  }
  // The terminal's colour as the surface shows it (0x00RRGGBB).
  std::uint32_t TraceColour() const { return Shown(terminal_->GetColor()); }
  // The outermost columns of the threshold line on the centre row, left and right of the
  // centre. Traced in linear BER, the line hugs the grid: on a grid row it may run along it.
  std::pair<int, int> ThresholdCrossings() {
    const int row = kSurfaceHeight / 2;
    int left = -1, right = -1;
    for (int x = 100; x < 200 && left < 0; ++x)
      if (surface_.Pixel(x, row) == TraceColour()) left = x;
    for (int x = 300; x > 200 && right < 0; --x)
      if (surface_.Pixel(x, row) == TraceColour()) right = x;
    return {left, right};
  }
  void TearDown() override { gl::wglMakeCurrent(nullptr, nullptr); }

  NqzTools::GlSurface surface_;
};

TEST_F(PlotRenderTest, TheContourViewRingsTheClearEyeCentreAndIsSavedAsPng) {
  CqzEYEDataPlot plot(terminal_);
  plot.Initalize(&context_);
  Settle(plot);
  Render(plot);
  // The levels are traced in linear BER between points a decade or more apart, so lines lie
  // up to one grid step (20 pixels) inside their true rings. The centre row (0.5 V) is clear
  // around the centre; the threshold line (1e-6, the terminal's colour) crosses it within one
  // grid step of the eye's edges at 0.38 and 0.62 ns (152 and 248 pixels).
  const int row = kSurfaceHeight / 2;
  EXPECT_EQ(RowInk(row, 180, 220), 0);
  const auto [left, right] = ThresholdCrossings();
  EXPECT_NEAR(left, 152, 20);
  EXPECT_NEAR(right, 248, 20);
  // Level lines outside it on both sides; none beyond the outermost level (0.1 at 0.5 -/+ 0.22 ns).
  EXPECT_GT(RowInk(row, 100, 140), 0);
  EXPECT_GT(RowInk(row, 260, 300), 0);
  EXPECT_EQ(RowInk(row, 0, 90), 0);
  EXPECT_EQ(RowInk(row, 310, kSurfaceWidth - 1), 0);

  display::Image image;
  image.width = kSurfaceWidth;
  image.height = kSurfaceHeight;
  gl::glFinish();
  for (int y = kSurfaceHeight - 1; y >= 0; --y)
    for (int x = 0; x < kSurfaceWidth; ++x) image.argb.push_back(0xFF000000u | surface_.FinishedPixel(x, y));
  const std::string directory = VyrBuildTreePath("gui-shots");
  std::filesystem::create_directories(directory);
  EXPECT_TRUE(display::WritePng(image, directory + "/irisgauge_eye_contour.png"));
}

TEST_F(PlotRenderTest, ThePseudoColourViewFillsAndTheEqualBERViewDrawsOneLine) {
  SetView(PseudoColorPlot);
  CqzEYEDataPlot plot(terminal_);
  plot.Initalize(&context_);
  Settle(plot);
  Render(plot);
  // Filled everywhere; the centre (BER 1e-12, between the 0 and 1e-5 stops) is nearly black,
  // the corners (BER 0.5) red.
  EXPECT_EQ(surface_.Ink(0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1) > kSurfaceWidth * kSurfaceHeight / 4, true);
  EXPECT_EQ(RowInk(150, 2, 397), 396);
  EXPECT_LT(surface_.Pixel(200, 150) & 0xFFu, 0x20u);
  EXPECT_EQ(surface_.Pixel(2, 2), 0xFF0000u);

  SetView(EqualBERatThreshold);
  Render(plot);
  // Only the threshold line: clear at the centre and outside the ring, meeting the centre row
  // within one grid step of 152 and 248 pixels.
  const int row = kSurfaceHeight / 2;
  EXPECT_EQ(RowInk(row, 0, 128), 0);
  EXPECT_EQ(RowInk(row, 180, 220), 0);
  EXPECT_EQ(RowInk(row, 272, kSurfaceWidth - 1), 0);
  const auto [left, right] = ThresholdCrossings();
  EXPECT_NEAR(left, 152, 20);
  EXPECT_NEAR(right, 248, 20);
}

TEST_F(PlotRenderTest, TheColourBarShowsRainbowsStopsFromBEROneDown) {
  ASSERT_TRUE(surface_.Begin());
  gradient_.SetAxisMinimum(-7);
  gl::glMatrixMode(gl::GL_PROJECTION);
  gl::glLoadIdentity();
  gl::glOrtho(0, 1, -7, 0, -1, 1);
  gl::glMatrixMode(gl::GL_MODELVIEW);
  gradient_.DrawAll();
  gl::glFinish();
  // Decade d of the axis lies at row 300 * (7 + d) / 7; the stops' colours in order from the top.
  const struct {
    double decade;
    std::uint32_t colour;
  } stops[] = {{-0.301, 0xFF0000}, {-1, 0xFFFF00}, {-2, 0x00FF00}, {-3, 0x00FFFF}, {-4, 0x0000FF}, {-5, 0xFF00FF}};
  for (const auto& stop : stops) {
    const int y = int(300 * (7 + stop.decade) / 7);
    const std::uint32_t got = surface_.Pixel(200, std::min(y, kSurfaceHeight - 1));
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(int((got >> shift) & 0xFF), int((stop.colour >> shift) & 0xFF), 24) << stop.decade << " " << std::hex << got;
  }
  // The map hidden (equal-BER view): only the outline round the bar.
  gradient_.ColorMapShown() = false;
  ASSERT_TRUE(surface_.Begin());
  gradient_.DrawAll();
  EXPECT_EQ(surface_.Ink(3, 3, kSurfaceWidth - 4, kSurfaceHeight - 4), 0);
  EXPECT_GT(surface_.Ink(0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1), 0);
}

}  // namespace
