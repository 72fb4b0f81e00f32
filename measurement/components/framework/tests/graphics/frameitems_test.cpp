// frameitems_test.cpp - projections, the one-frame pick, mouse zoom, outline and selection records
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gl/recorder.h"
#include "qzframework/graphics/qzGLItems.h"
#include "qzframework/graphics/qzGLMatrix.h"

namespace {

using namespace NqzTools;
using Names = std::vector<std::string>;

// Checks how ranges, projections, picking, zoom, outline and selection turn settings into GL
// calls, and GL answers into results. Where calls matter, a gl::Recorder answers the queries from
// values stored beforehand and keeps the names and arguments in order. DrawAll applies an item and
// undoes it again, while Draw alone leaves the zoom's matrices pushed until DrawOverlay. The pick
// and the selection mode are one-shot requests that a single DrawAll uses up.
TEST(GlOrthographic, RangesSpanSmallerToLargerAndCopyUnlinked) {
  const CqzGLOrthographicMatrix ortho(1, -1, -0.5, 1.5, -1, 1, false, true, gl::GL_PROJECTION);
  EXPECT_EQ(ortho.GetAxis(0).minimum.value, -1);
  EXPECT_EQ(ortho.GetAxis(0).maximum.value, 1);
  EXPECT_EQ(ortho.GetAxis(1).minimum.value, -0.5);
  EXPECT_EQ(ortho.GetAxis(7).maximum.value, 1);  // axis index clamped

  CqzGLOrthographicMatrix follower(nullptr, false, true, gl::GL_PROJECTION);
  EXPECT_FALSE(follower.GetAxis(0).maximum.set);
  CqzGLOrthographicMatrix source(false, true, gl::GL_PROJECTION, true);
  // The follower has no ranges of its own; through the link it reads the source's axis, here with
  // minimum -1.
  follower.GetOwnAxis(1).Link(&source.GetOwnAxis(1).Own());
  EXPECT_EQ(follower.GetAxis(1).minimum.value, -1);
  // With false, a linked range is left alone; with true the reset reaches through the link and
  // unsets the source's own range.
  follower.ResetRanges(false);
  EXPECT_TRUE(source.GetAxis(1).minimum.set);
  follower.ResetRanges(true);
  EXPECT_FALSE(source.GetAxis(1).minimum.set);
}

TEST(GlOrthographic, AppliesOrthoWithNegatedDepthAndUndoesThePush) {
  gl::Recorder recorder;
  CqzGLOrthographicMatrix ortho(0, 8, 0, 6, -2, 3, true, true, gl::GL_PROJECTION);
  ortho.DrawAll();
  EXPECT_EQ(recorder.Names(), (Names{"glMatrixMode", "glPushMatrix", "glLoadIdentity", "glMatrixMode",
                                     "glOrtho", "glMatrixMode", "glMatrixMode", "glPopMatrix",
                                     "glMatrixMode"}));
  // Depth -2..3 is passed as near 2 and far -3. GL looks along negative z, so the negation puts z
  // = -2 at the near plane and z = 3 at the far one.
  EXPECT_EQ(recorder.Calls()[4].args, (std::vector<double>{0, 8, 0, 6, 2, -3}));
}

TEST(GlPickMatrix, AppliesInOneFrameOnlyPerRequest) {
  gl::Recorder recorder;
  // The pick scales by the viewport's size, so the recorder must have an answer ready for this
  // query.
  recorder.integers[gl::GL_VIEWPORT] = {0, 0, 400, 300};
  CqzGLPickMatrix pick(true, true);
  pick.SetPoint(100, 150);
  pick.DrawAll();
  const Names picked = recorder.Names();
  EXPECT_EQ(picked, (Names{"glGetIntegerv", "glMatrixMode", "glPushMatrix", "glLoadIdentity",
                           "glMatrixMode", "glTranslated", "glScaled", "glMatrixMode",
                           "glMatrixMode", "glPopMatrix", "glMatrixMode"}));
  // Without a size argument the pick area is 9 pixels square; scaling by 400/9 and 300/9 makes it
  // fill the viewport.
  EXPECT_EQ(recorder.Calls()[6].args, (std::vector<double>{400 / 9.0, 300 / 9.0, 1}));
  recorder.Clear();
  pick.DrawAll();
  EXPECT_TRUE(recorder.Calls().empty());
  EXPECT_FALSE(pick.Active());
}

TEST(GlMouseZoom, CentresTheZoomPointAndNeedsItsRanges) {
  gl::Recorder recorder;
  CqzGLMouseZoomMatrix none(nullptr, 2, true);
  EXPECT_FALSE(none.Draw());
  EXPECT_FALSE(none.DrawOverlay());
  EXPECT_TRUE(recorder.Calls().empty());

  const CqzGLOrthographicMatrix ranges(0, 8, 0, 6, -1, 1, false, true, gl::GL_PROJECTION);
  CqzGLMouseZoomMatrix zoom(&ranges, 4, true);
  zoom.SetCentre(0.75, 0.25);
  EXPECT_TRUE(zoom.Draw());
  const auto& calls = recorder.Calls();
  // GL applies the last multiplied matrix to a vertex first: glOrtho maps the data to -1..1, the
  // translation centres the chosen point, and the scale enlarges around it. Both pushes are still
  // open here.
  ASSERT_EQ(recorder.Names(), (Names{"glMatrixMode", "glPushMatrix", "glLoadIdentity", "glMatrixMode",
                                     "glMatrixMode", "glPushMatrix", "glLoadIdentity", "glScaled",
                                     "glTranslated", "glOrtho"}));
  EXPECT_EQ(calls[0].args[0], gl::GL_PROJECTION);
  EXPECT_EQ(calls[7].args, (std::vector<double>{4, 4, 1}));
  // The centre is a fraction of 0..1, the shift is in -1..1: 1 - 2 * 0.75 = -0.5 and 1 - 2 * 0.25
  // = 0.5.
  EXPECT_EQ(calls[8].args, (std::vector<double>{-0.5, 0.5, 0}));
  recorder.Clear();
  EXPECT_TRUE(zoom.DrawOverlay());
  const Names undone = recorder.Names();
  // One pop for each push made by Draw, so the two calls must come in pairs to keep the matrix
  // stacks level.
  EXPECT_EQ(std::count(undone.begin(), undone.end(), "glPopMatrix"), 2);
}

TEST(GlOutline, FramesTheWholeViewportInItsColourAndWidth) {
  gl::Recorder recorder;
  CqzGLOutline outline(CqzGLColor4d(1, 0, 0, 1), gl::GL_LINE_LOOP, 3);
  outline.Draw();
  std::vector<std::vector<double>> corners, widths;
  for (const auto& call : recorder.Calls()) {
    if (call.name == "glVertex2i") corners.push_back(call.args);
    if (call.name == "glLineWidth") widths.push_back(call.args);
  }
  EXPECT_EQ(corners, (std::vector<std::vector<double>>{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}));
  // The width goes back to 1, GL's default, so later lines don't inherit the 3.
  EXPECT_EQ(widths, (std::vector<std::vector<double>>{{3}, {1}}));
  // Filled primitives take the window colour, lines the frame colour of the classic scheme.
  EXPECT_EQ(CqzGLOutline(gl::GL_QUADS, 1).colour.Get().ToColorRef(), 0x00FFFFFFu);
  EXPECT_EQ(CqzGLOutline(gl::GL_LINE_LOOP, 1).colour.Get().ToColorRef(), 0x00000000u);
}

TEST(GlRenderingMode, SelectionRecordsBecomeHitsZeroNameRecordsAreSkipped) {
  const struct {
    const char* what;
    // Each record is a name count, the minimum and maximum depth, then the names. {2, 1, 2, 3, 4}
    // thus means two names, depths 1 and 2, names 3 and 4.
    std::vector<GLuint> buffer;
    GLint hits;
    std::vector<std::vector<std::uint32_t>> names;
  } cases[] = {
      {"no hits", {}, 0, {}},
      {"zero-name record", {0, 5, 6, 1, 10, 20, 42}, 2, {{42}}},
      {"nested names", {2, 1, 2, 3, 4}, 1, {{3, 4}}},
      // An overflowed buffer: whole records are read, a truncated last one is dropped.
      {"overflow", {1, 1, 1, 9}, -1, {{9}}},
  };
  for (const auto& c : cases) {
    gl::Recorder recorder;
    recorder.selection = c.buffer;
    if (std::string(c.what) == "overflow") {
      // The zeros after the first record read as records of three values without names, so they
      // add no hits.
      recorder.selection.resize(CqzGLRenderingMode::kBufferSize, 0);
      recorder.selection[CqzGLRenderingMode::kBufferSize - 3] = 5;  // claims 5 names, 2 fit
    }
    recorder.hits = c.hits;
    CqzGLRenderingMode mode;
    mode.mode = gl::GL_SELECT;
    mode.DrawAll();
    EXPECT_EQ(mode.mode, gl::GL_RENDER) << c.what;
    std::vector<std::vector<std::uint32_t>> names;
    for (const auto& hit : mode.Hits()) names.push_back(hit.names);
    EXPECT_EQ(names, c.names) << c.what;
  }
}

TEST(GlRenderingMode, HitDepthsAreTheRawValues) {
  gl::Recorder recorder;
  // Both depths exceed 2147483647 and would turn negative in a signed 32-bit integer; a double
  // holds them exactly.
  recorder.selection = {1, 4000000000u, 4100000000u, 7};
  recorder.hits = 1;
  CqzGLRenderingMode mode;
  mode.mode = gl::GL_SELECT;
  mode.DrawAll();
  ASSERT_EQ(mode.Hits().size(), 1u);
  EXPECT_EQ(mode.Hits()[0].minimumDepth, 4000000000.0);
  EXPECT_EQ(mode.Hits()[0].maximumDepth, 4100000000.0);
}

}  // namespace
