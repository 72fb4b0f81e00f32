// pixelline_test.cpp - line strips thinned to the points that fall on new pixels: flat and steep
// runs keep their ends, turns and far-off points stay, points on one pixel go
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gl/recorder.h"
#include "qzframework/graphics/qzGLPixelLine.h"

namespace {

// Identity matrices over a 100 x 100 viewport: object coordinates -1..1 span 100 pixels.
class PixelLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<double> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    recorder_.doubles[gl::GL_PROJECTION_MATRIX] = identity;
    recorder_.doubles[gl::GL_MODELVIEW_MATRIX] = identity;
    recorder_.integers[gl::GL_VIEWPORT] = {0, 0, 100, 100};
  }
  // The vertices drawn for the points, as (x, y) pairs.
  std::vector<double> Drawn(const std::vector<double>& xy) {
    recorder_.Clear();
    NqzTools::DrawPixelLineStrip(xy.data(), xy.size() / 2);
    std::vector<double> drawn;
    for (const gl::Recorder::Call& call : recorder_.Calls())
      if (call.name == "glVertex2dv") drawn.insert(drawn.end(), call.values.begin(), call.values.begin() + 2);
    return drawn;
  }

  gl::Recorder recorder_;
};

TEST_F(PixelLineTest, RunsAlongARowOrAColumnKeepTheirEndsAndTurnsStay) {
  std::vector<double> flat, steep, turn;
  for (int k = 0; k <= 1000; ++k) {
    flat.insert(flat.end(), {-1 + 2.0 * k / 1000, 0.005});
    steep.insert(steep.end(), {0.005, -1 + 2.0 * k / 1000});
  }
  EXPECT_EQ(Drawn(flat), (std::vector<double>{-1, 0.005, 1, 0.005}));
  EXPECT_EQ(Drawn(steep), (std::vector<double>{0.005, -1, 0.005, 1}));
  // Along a row and back: the far end stays, the point inside the run goes.
  turn = {-0.5, 0.005, 0, 0.005, 0.5, 0.005, 0.1, 0.005};
  EXPECT_EQ(Drawn(turn), (std::vector<double>{-0.5, 0.005, 0.5, 0.005, 0.1, 0.005}));
  // A diagonal keeps a point per pixel.
  std::vector<double> diagonal;
  for (int k = 0; k < 50; ++k) diagonal.insert(diagonal.end(), {-1 + 0.02 * k + 0.001, -1 + 0.02 * k + 0.001});
  EXPECT_EQ(Drawn(diagonal), diagonal);
}

TEST_F(PixelLineTest, PointsOnOnePixelGoButUndefinedOnesStay) {
  EXPECT_EQ(Drawn({0.001, 0.001, 0.002, 0.002, 0.003, 0.003}), (std::vector<double>{0.001, 0.001}));
  EXPECT_TRUE(Drawn({}).empty());
  const std::vector<double> far{0, 0, 1e12, 0, 0.5, 0.5};
  EXPECT_EQ(Drawn(far), far);
  // The strip is one line strip.
  Drawn({0, 0, 0.5, 0.5});
  EXPECT_EQ(recorder_.Names().front(), "glGetDoublev");
  EXPECT_EQ(recorder_.Names()[3], "glBegin");
  EXPECT_EQ(recorder_.Names().back(), "glEnd");
}

}  // namespace
