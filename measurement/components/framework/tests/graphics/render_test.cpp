// render_test.cpp - frames of framework items drawn by the off-screen renderer
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "gl/gl.h"
#include "gl/mesa.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLItems.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLVertex.h"
#include "qzframework/graphics/qzGLViewport.h"

namespace {

using namespace NqzTools;

constexpr int kWidth = 400, kHeight = 300;

// A bound 400 x 300 BGRA context; pixels are read bottom row first.
class GlRender : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = gl::MesaContext::Create();
    ASSERT_NE(context_, nullptr);
    ASSERT_TRUE(context_->Bind(pixels_.data(), kWidth, kHeight));
    gl::glViewport(0, 0, kWidth, kHeight);
  }
  void TearDown() override {
    if (context_) context_->Unbind();
  }
  std::uint32_t Rgb(int x, int y) const { return pixels_[std::size_t(y) * kWidth + x] & 0xFFFFFF; }

  std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(kWidth * kHeight);
  std::unique_ptr<gl::MesaContext> context_;
};

// A filled square with a pick name, drawn completely.
class Square : public IqzGLDraw {
 public:
  Square(double x0, double y0, double z, std::uint32_t name) : x0_(x0), y0_(y0), z_(z) { pickName = name; }

 protected:
  bool OnDraw() override {
    CqzGLBeginEnd<CqzGLDisplayEachOwnedList<CqzGLVertex4d>> quad(gl::GL_QUADS);
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
      quad.Append(CqzGLVertex4d(x0_ + dx, y0_ + dy, z_, 1));
    quad.DrawAll();
    return true;
  }

 private:
  double x0_, y0_, z_;
};

TEST_F(GlRender, OutlineLiesOnTheViewportsEdges) {
  CqzGLRenderingMode mode;
  CqzGLClearSettings clear(gl::GL_COLOR_BUFFER_BIT, CqzGLColor4d(0x00FFFFFFu, true), 1);
  CqzGLViewport viewport;
  viewport.GetRect()->x = 50;
  viewport.GetRect()->y = 40;
  viewport.GetRect()->width = 300;
  viewport.GetRect()->height = 200;
  CqzGLOutline outline(CqzGLColor4d(1, 0, 0, 1), gl::GL_LINE_LOOP, 1);
  CqzGLDrawEachList<IqzGLDraw> frame;
  for (IqzGLDraw* item : std::initializer_list<IqzGLDraw*>{&mode, &clear, &viewport, &outline})
    frame.Append(item);
  frame.DrawAll();
  gl::glFinish();
  const std::uint32_t red = 0xFF0000, white = 0xFFFFFF;
  // A line on an edge falls on the pixel at either side of it: the scissor box keeps both.
  const auto redNear = [&](int x, int y, int dx, int dy) {
    return Rgb(x, y) == red || Rgb(x + dx, y + dy) == red;
  };
  EXPECT_TRUE(redNear(49, 140, 1, 0));   // left edge at x 50
  EXPECT_TRUE(redNear(349, 140, 1, 0));  // right edge at x 350
  EXPECT_TRUE(redNear(200, 39, 0, 1));   // bottom edge at y 40
  EXPECT_TRUE(redNear(200, 239, 0, 1));  // top edge at y 240
  EXPECT_EQ(Rgb(200, 140), white);
  EXPECT_EQ(Rgb(47, 140), white);
  EXPECT_EQ(Rgb(352, 140), white);
  EXPECT_EQ(Rgb(200, 242), white);
  EXPECT_EQ(Rgb(200, 37), white);
}

TEST_F(GlRender, SelectionPassReturnsBothNamedSquaresWithTheirDepths) {
  CqzGLRenderingMode mode;
  CqzGLPickMatrix pick(true, true);
  CqzGLOrthographicMatrix ortho(0, 4, 0, 3, -1, 1, true, false, gl::GL_PROJECTION);
  Square near(1, 1, 0.5, 11), far(1.5, 1.5, -0.5, 22), elsewhere(3, 0, 0, 33);
  CqzGLDrawEachList<IqzGLDraw> frame;
  for (IqzGLDraw* item : std::initializer_list<IqzGLDraw*>{&mode, &pick, &ortho, &near, &far, &elsewhere})
    frame.Append(item);
  mode.mode = gl::GL_SELECT;
  pick.SetPoint(175, 175, 5);  // data (1.75, 1.75): inside both overlapping squares
  frame.DrawAll();
  ASSERT_EQ(mode.Hits().size(), 2u);
  EXPECT_EQ(mode.Hits()[0].names, std::vector<std::uint32_t>{11});
  EXPECT_EQ(mode.Hits()[1].names, std::vector<std::uint32_t>{22});
  // glOrtho takes the negated z range as near and far, so depth grows with z: over -1..1, z 0.5
  // lies at depth 0.75 and z -0.5 at 0.25 of the 32-bit depth range.
  EXPECT_NEAR(mode.Hits()[0].minimumDepth / 4294967295.0, 0.75, 1e-3);
  EXPECT_NEAR(mode.Hits()[1].minimumDepth / 4294967295.0, 0.25, 1e-3);
  EXPECT_EQ(mode.mode, gl::GL_RENDER);
}

}  // namespace
