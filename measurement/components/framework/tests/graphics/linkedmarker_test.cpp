// linkedmarker_test.cpp - axes, fractions that follow the ranges, crossings and the drawn lines
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gl/recorder.h"
#include "qzframework/graphics/qzGLLinkedMarker.h"
#include "qzframework/graphics/qzGLMatrix.h"

namespace {

using namespace NqzTools;

// Builds ranges from 0 to the given maxima for markers that run along one axis and sit at a
// coordinate on another. A marker keeps a position vertex and, when linked, a fraction of the
// range from which UpdatePosition computes the coordinate anew; SetCoordinate works the other way
// and updates the fraction. The marker gets the ranges by pointer and sees later changes to them,
// so each test declares them first and they outlive it.
CqzGLOrthographicMatrix Ranges(double xMax, double yMax) {
  return CqzGLOrthographicMatrix(0, xMax, 0, yMax, -1, 1, false, true, gl::GL_PROJECTION);
}

TEST(GlLinkedMarker, AxesAreClampedAndNeverEqual) {
  CqzGLOrthographicMatrix ranges = Ranges(8, 8);
  const struct {
    // Indices are clamped to 0..2 first; if both axes then coincide, the position axis gives way,
    // as in {0, 0}, which becomes 0 and 1.
    int line, position, wantLine, wantPosition;
  } cases[] = {{0, 0, 0, 1}, {2, -1, 2, 0}, {5, 1, 2, 1}, {1, 2, 1, 2}, {1, 9, 1, 2}};
  for (const auto& c : cases) {
    const CqzGLLinkedMarker marker(c.line, &ranges, c.position);
    EXPECT_EQ(marker.LineAxis(), c.wantLine) << c.line << "," << c.position;
    EXPECT_EQ(marker.PositionAxis(), c.wantPosition) << c.line << "," << c.position;
  }
  CqzGLLinkedMarker unlinked(2, nullptr, 0);
  // Without ranges the constructor leaves the line axis at 0, whereas LinkAlways takes the axes
  // even then.
  EXPECT_EQ(unlinked.LineAxis(), 0);
  unlinked.LinkAlways(2, nullptr, 0);
  EXPECT_EQ(unlinked.LineAxis(), 2);
}

TEST(GlLinkedMarker, LinkedFractionFollowsTheRange) {
  CqzGLOrthographicMatrix ranges = Ranges(8, 8);
  CqzGLLinkedMarker marker(1, &ranges, 0);
  marker.SetPositionLink(0.25, true);
  EXPECT_EQ(marker.UpdatePosition(), 2);
  // The marker keeps the fraction, not the coordinate: 0.25 of 0..8 is 2, and of 0..16 it is 4.
  ranges.GetAxis(0).maximum.value = 16;
  EXPECT_EQ(marker.UpdatePosition(), 4);
  marker.SetCoordinate(12);
  EXPECT_EQ(marker.PositionFraction(), 0.75);
  marker.SetAnchorLink(0.5, true);
  // The anchor fraction applies along the line axis, whose range is still 0..8, so 0.5 gives 4.
  EXPECT_EQ(marker.GetPosition()[1], 4);
}

TEST(GlLinkedMarker, ALinkedVertexIgnoresTheFractions) {
  CqzGLOrthographicMatrix ranges = Ranges(8, 8);
  CqzGLVertex4d shared(3, 3, 0, 1);
  CqzGLLinkedMarker marker(1, &ranges, 0);
  marker.SetPositionLink(0.5, true);
  marker.position.Link(&shared);
  // The linked vertex wins: 0.5 of 0..8 would be 4, but the shared 3 stays. SetCoordinate then
  // writes 6 into the shared vertex and leaves the fraction alone.
  EXPECT_EQ(marker.UpdatePosition(), 3);
  marker.SetCoordinate(6);
  EXPECT_EQ(marker.PositionFraction(), 0.5);
  EXPECT_EQ(shared.x(), 6);
}

TEST(GlLinkedMarker, WithoutRangesNothingIsSetOrDrawn) {
  CqzGLLinkedMarker marker;
  marker.SetPositionFraction(0.5);
  marker.SetAnchorLink(0.5, true);
  EXPECT_EQ(marker.PositionFraction(), 0);
  EXPECT_EQ(marker.AnchorFraction(), 0);
  gl::Recorder recorder;
  // Having nothing to draw counts as success, and no GL call is made.
  EXPECT_TRUE(marker.Draw());
  EXPECT_TRUE(recorder.Calls().empty());
}

TEST(GlLinkedMarker, AFlatRangeGivesANonFiniteFraction) {
  CqzGLOrthographicMatrix ranges = Ranges(8, 0);
  CqzGLLinkedMarker marker(0, &ranges, 1);
  marker.SetPositionLink(0, true);
  // The range is 0..0, so 6 divided by its width has no finite result, and multiplying back by the
  // width doesn't restore one.
  marker.SetCoordinate(6);
  EXPECT_FALSE(std::isfinite(marker.PositionFraction()));
  EXPECT_FALSE(std::isfinite(marker.UpdatePosition()));
}

TEST(GlLinkedMarker, CrossingOfAVerticalAndAHorizontalMarker) {
  CqzGLOrthographicMatrix ranges = Ranges(8, 6);
  // The vertical marker supplies x and the horizontal one y, so the lines meet at 5, 2. Two
  // markers along the same axis have no single crossing.
  CqzGLLinkedMarker vertical(1, &ranges, 0), horizontal(0, &ranges, 1), other(1, &ranges, 0);
  vertical.SetCoordinate(5);
  horizontal.SetCoordinate(2);
  double point[3] = {};
  ASSERT_TRUE(vertical.Intersect(horizontal, point));
  EXPECT_EQ(point[0], 5);
  EXPECT_EQ(point[1], 2);
  EXPECT_FALSE(vertical.Intersect(other, point));  // same line axis
  horizontal.SetCoordinate(7);                      // outside the vertical range 0..6
  EXPECT_FALSE(vertical.Intersect(horizontal, point));
  horizontal.SetCoordinate(2);
  horizontal.position.Get().z() = 0.5;  // a different third coordinate
  EXPECT_FALSE(vertical.Intersect(horizontal, point));
}

TEST(GlLinkedMarker, FullLineHasAHaloTicksFadeIntoTheBackground) {
  CqzGLOrthographicMatrix ranges = Ranges(8, 6);
  CqzGLLinkedMarker marker(1, &ranges, 0);
  marker.colour.Own() = CqzGLColor4d(0, 0, 1, 1);
  marker.SetCoordinate(4);
  marker.dashed = true;
  gl::Recorder recorder;
  marker.Draw();
  std::vector<std::vector<double>> colours, vertices;
  for (const auto& call : recorder.Calls()) {
    if (call.name == "glColor4dv") colours.push_back(call.values);
    if (call.name == "glVertex4dv") vertices.push_back(call.values);
  }
  // The halo's colour comes first and the marker's own second, so the line is painted over its
  // halo.
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_DOUBLE_EQ(colours[0][2], 1.6);  // 0.8 * (1 + 1): the halo is not clamped
  EXPECT_DOUBLE_EQ(colours[0][3], 1.2);
  EXPECT_EQ(colours[1], (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(vertices.front(), (std::vector<double>{4, 0, 0, 1}));
  EXPECT_EQ(vertices.back(), (std::vector<double>{4, 6, 0, 1}));
  EXPECT_EQ(recorder.Names().front(), "glEnable");
  EXPECT_EQ(recorder.Names().back(), "glDisable");

  recorder.Clear();
  // Ticks fade towards the background, which the marker asks GL for as the clear colour.
  recorder.doubles[gl::GL_COLOR_CLEAR_VALUE] = {1, 1, 1, 1};
  marker.fullLine = false;
  marker.dashed = false;
  marker.Draw();
  vertices.clear();
  for (const auto& call : recorder.Calls())
    if (call.name == "glVertex4dv") vertices.push_back(call.values);
  ASSERT_EQ(vertices.size(), 4u);
  // Each end has a short tick of 0.15, a fortieth of the range 0..6; the second starts at 6 - 0.15
  // = 5.85.
  EXPECT_DOUBLE_EQ(vertices[1][1], 0.15);
  EXPECT_DOUBLE_EQ(vertices[2][1], 5.85);
}

}  // namespace
