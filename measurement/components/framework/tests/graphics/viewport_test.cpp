// viewport_test.cpp - viewport rectangles, conversions, scissor calls and the moving viewport
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gl/recorder.h"
#include "qzframework/graphics/qzGLViewport.h"

namespace {

using namespace NqzTools;

// A viewport whose rectangle the current GL viewport gave.
CqzGLViewport ViewportOf(std::vector<GLint> rect) {
  gl::Recorder recorder;
  recorder.integers[gl::GL_VIEWPORT] = std::move(rect);
  // The constructor reads the GL viewport, so it must run while this recorder lives. The recorder
  // ends with the function; tests that watch later calls need their own.
  return CqzGLViewport();
}

TEST(GlViewport, ClampedRectIsTopDownInTheWindow) {
  CqzGLViewport viewport = ViewportOf({10, 20, 100, 50});
  // GL counts y from the bottom, the window from the top. Until the window height is known the
  // flip can't be done and the rectangle is empty.
  EXPECT_EQ(viewport.GetClampedRect(), (CqzWindowRect{0, 0, 0, 0}));
  viewport.WindowHeight() = 300;
  // Top is 300 - 20 - 50 = 230 and bottom 300 - 20 = 280.
  EXPECT_EQ(viewport.GetClampedRect(), (CqzWindowRect{10, 230, 110, 280}));
}

TEST(GlViewport, NegativeSizesReadAsZero) {
  CqzGLViewport viewport = ViewportOf({7, 0, -5, 10});
  const CqzGLViewport& constant = viewport;
  EXPECT_EQ(constant.GetRect()->Width(), 0);
  EXPECT_EQ(constant.GetRect()->width, -5);  // the constant form stores nothing
  // The negative width counts as 0, so the right edge is 7 rather than 7 - 5 = 2.
  EXPECT_EQ(viewport.GetRect()->Right(), 7);
  gl::Recorder recorder;
  viewport.Draw();
  EXPECT_EQ(recorder.Calls()[0].args, (std::vector<double>{7, 0, 0, 10}));
  EXPECT_EQ(viewport.GetRect()->Width(), 0);
  EXPECT_EQ(viewport.GetRect()->width, 0);
}

TEST(GlViewport, ConversionsAndInclusiveContainment) {
  const CqzGLViewport viewport = ViewportOf({10, 20, 100, 50});
  EXPECT_EQ(viewport.ToNormalized(60, 45), (std::pair<double, double>{0.5, 0.5}));
  EXPECT_EQ(viewport.FromNormalized(0.5, 0.5), (std::pair<double, double>{60, 45}));
  // Window y is the viewport height minus graph y: normalized 1 is graph y 70, and 50 - 70 = -20.
  EXPECT_EQ(viewport.NormalizedToWindow(0.5, 1), (std::pair<int, int>{60, -20}));
  // Window coordinates are whole pixels and the fraction is cut off, so 3.9 becomes 3.
  EXPECT_EQ(viewport.GraphToWindow(3.9, 10), (std::pair<int, int>{3, 40}));
  EXPECT_EQ(viewport.WindowToGraph(3, 10), (std::pair<double, double>{3, 40}));
  EXPECT_EQ(viewport.WindowToNormalized(60, 5), (std::pair<double, double>{0.5, 0.5}));
  for (auto [x, y] : {std::pair{10, 20}, {110, 20}, {10, 70}, {110, 70}, {60, 45}})
    EXPECT_TRUE(viewport.Contains(x, y)) << x << "," << y;
  EXPECT_FALSE(viewport.Contains(9.99, 45));
  EXPECT_FALSE(viewport.Contains(60, 70.01));
  EXPECT_TRUE(viewport.ContainsWindowPoint(60, 5));
}

TEST(GlViewport, ScissorBoxIsOnePixelLargerAndItsStateRestored) {
  CqzGLViewport viewport = ViewportOf({10, 20, 100, 50});
  gl::Recorder recorder;
  viewport.DrawAll();
  EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"glViewport", "glPushAttrib", "glEnable",
                                                        "glScissor", "glPopAttrib"}));
  // The box grows by one pixel on each side, hence 9 and 19 for the origin and two more for each
  // size. Lines on the viewport's edge would otherwise lose pixels.
  EXPECT_EQ(recorder.Calls()[3].args, (std::vector<double>{9, 19, 102, 52}));
  recorder.Clear();
  viewport.scissor = false;
  viewport.DrawAll();
  EXPECT_EQ(recorder.Names(), std::vector<std::string>{"glViewport"});
}

TEST(GlSelectableViewport, MovesToTheFirstRectangleWithoutThePoint) {
  CqzGLSelectableViewport viewport(5);
  auto& rects = viewport.Rects();
  // Rectangles 0 to 2 contain the point 50, 50; numbers 3 and 4 are only 10 wide and don't.
  for (int i = 0; i < 5; ++i) rects[std::size_t(i)] = {0, 0, i < 3 ? 100 : 10, 100};
  EXPECT_TRUE(viewport.MoveAwayFrom(50, 50));
  EXPECT_EQ(viewport.Current(), 3);
  EXPECT_FALSE(viewport.MoveAwayFrom(50, 50));  // already clear of it
  for (auto& rect : rects) rect.width = 100;
  viewport.Select(1);
  // When every rectangle contains the point, the search finds no better place and the selection
  // stays at 1.
  EXPECT_FALSE(viewport.MoveAwayFrom(50, 50));
  EXPECT_EQ(viewport.Current(), 1);
  // The index wraps round: -1 selects the last of five, and Next goes from 4 to 0.
  viewport.Select(-1);
  EXPECT_EQ(viewport.Current(), 4);
  viewport.Next();
  EXPECT_EQ(viewport.Current(), 0);
}

}  // namespace
