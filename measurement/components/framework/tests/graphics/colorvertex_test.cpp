// colorvertex_test.cpp - colour conversions and arithmetic, vertex arithmetic and order, bounds
#include <gtest/gtest.h>

#include <cstdint>

#include "gl/recorder.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLLinkable.h"
#include "qzframework/graphics/qzGLVertex.h"
#include "qzframework/graphics/qzOptionalBound.h"

namespace {

using namespace NqzTools;

// Expected colours are packed as 0x00BBGGRR, so pure red is 0x000000FF. A channel of one half
// truncates: 0.5 * 255 = 127.5 gives 0x7F, as in the blue of the -30 and 60 degree cases.
TEST(GlColor, HsvToRgbTable) {
  const struct {
    double h, s, v;
    std::uint32_t rgb;
  } cases[] = {
      {360, 1, 1, 0x00FF00FF},  // sector 6 takes sector 5's rule with f = 0
      {0, 1, 1, 0x000000FF},    {120, 1, 1, 0x0000FF00}, {240, 1, 1, 0x00FF0000},
      {0, 0, 1, 0x00FFFFFF},    {-30, 1, 1, 0x007F00FF},  // negative sectors take sector 5
      {60, 0.5, 1, 0x007FFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(HsvToRgb(c.h, c.s, c.v), c.rgb) << c.h << " " << c.s;
}

TEST(GlColor, PackedAndColorRefForms) {
  // The top byte is read as alpha and bits 16 to 23 as blue, so 0x80FF0000 is blue at 128/255.
  const CqzGLColor4d packed(0x80FF0000u, true);
  EXPECT_EQ(packed.red, 0);
  EXPECT_EQ(packed.green, 0);
  EXPECT_EQ(packed.blue, 1);
  EXPECT_DOUBLE_EQ(packed.alpha, 128.0 / 255);
  EXPECT_EQ(CqzGLColor4d(0x00123456u, true).alpha, 0);  // a Windows colour has no alpha
  // Conversion does not clamp: 1.5 * 255 truncates to 382, which is 0x17E, and only 0x7E stays in
  // the red byte.
  EXPECT_EQ(CqzGLColor4d(1.5, 0, 1, 1).ToColorRef(), 0x00FF007Eu);  // 382 keeps its low 8 bits
  EXPECT_EQ(CqzGLColor4d(0x00123456u, true).ToColorRef(), 0x00123456u);
}

TEST(GlColor, HsvSaturationZeroIsGreyAndArithmeticActsOnAllFour) {
  CqzGLColor4d c;
  c.SetHSV(200, 0, 0.25, 0.5);
  EXPECT_EQ(c.red, 0.25);
  EXPECT_EQ(c.blue, 0.25);
  EXPECT_EQ(c.alpha, 0.5);
  // Nothing is clamped to 1 here: green is (1 + 0.5) * 0.8 = 1.2, and alpha is scaled like the
  // colours.
  const CqzGLColor4d sum = (CqzGLColor4d(1, 1, 1, 0.5) + CqzGLColor4d(0, 0.5, 1, 1)) * 0.8;
  EXPECT_DOUBLE_EQ(sum.green, 1.2);
  EXPECT_DOUBLE_EQ(sum.alpha, 1.2);
  // Subtracting through a reference to the same object checks that aliasing is harmless, with
  // alpha going from 0.5 to 0.
  const CqzGLColor4d& same = c;
  c -= same;
  EXPECT_EQ(c.alpha, 0);
}

TEST(GlColor, AssignFromStateFillsWhatTheStateHasAndLeavesOnes) {
  gl::Recorder recorder;
  // The state offers only two values, so blue and alpha must keep their starting 1.0.
  recorder.doubles[gl::GL_COLOR_CLEAR_VALUE] = {0.25, 0.5};
  const CqzGLColor4d c(gl::GL_COLOR_CLEAR_VALUE, false);
  EXPECT_EQ(c.red, 0.25);
  EXPECT_EQ(c.green, 0.5);
  EXPECT_EQ(c.blue, 1.0);
  EXPECT_EQ(c.alpha, 1.0);
}

TEST(GlVertex, FourComponentArithmeticKeepsW) {
  const CqzGLVertex4d sum = CqzGLVertex4d(1, 2, 3, 4) + CqzGLVertex4d(1, 1, 1, 1);
  // The w of 4 comes from the left operand; adding it like the others would give 5.
  EXPECT_EQ(sum, CqzGLVertex4d(2, 3, 4, 4));
  EXPECT_EQ(CqzGLVertex4d(1, 2, 3, 4) * 2.0, CqzGLVertex4d(2, 4, 6, 4));
  EXPECT_EQ(CqzGLVertex2d(6, 8) / CqzGLVertex2d(2, 4), CqzGLVertex2d(3, 2));
  const double values[2] = {5, 6};
  EXPECT_EQ(CqzGLVertex4d(values, 2), CqzGLVertex4d(5, 6, 0, 1));
  CqzGLVertex4d v;
  EXPECT_EQ(v[9], 1.0);  // index clamped to w
  EXPECT_EQ(v[-1], 0.0);
}

TEST(GlVertex, OrderIsLexicographicOverEveryComponent) {
  // a and b are decided by z although b has the smaller w; a and c differ in w alone.
  const CqzGLVertex4d a(1, 2, 3, 5), b(1, 2, 4, 0), c(1, 2, 3, 4);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(c < c);
  EXPECT_TRUE(c <= c);
  EXPECT_TRUE(b > a);
  EXPECT_TRUE(c >= c);
  EXPECT_TRUE(a != c);
}

TEST(GlLinkable, ReadsFollowTheLinkCopiesTakeTheResolvedValue) {
  CqzGLLinkable<CqzGLVertex2d> shared(CqzGLVertex2d(1, 1)), follower;
  follower.Link(&shared.Own());
  EXPECT_EQ(follower.Get(), CqzGLVertex2d(1, 1));
  // Copy construction takes the value and drops the link, whereas the assignment below carries the
  // link over.
  const CqzGLLinkable<CqzGLVertex2d> copy(follower);
  EXPECT_EQ(copy.Linked(), nullptr);
  EXPECT_EQ(copy.Get(), CqzGLVertex2d(1, 1));
  CqzGLLinkable<CqzGLVertex2d> assigned;
  assigned = follower;
  EXPECT_EQ(assigned.Linked(), &shared.Own());
}

TEST(GlOptionalBound, FirstIncludeSetsLaterOnesKeepTheExtreme) {
  OptionalMax high;
  OptionalMin low;
  // A maximum that started from a plain 0 would ignore both negative values, so the first one has
  // to be taken unconditionally.
  high.Include(-3).Include(-5);
  low.Include(4).Include(2).Include(3);
  EXPECT_EQ(high.value, -3);
  EXPECT_TRUE(high.set);
  EXPECT_EQ(low.value, 2);
}

}  // namespace
