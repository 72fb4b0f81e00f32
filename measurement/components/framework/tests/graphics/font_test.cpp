// font_test.cpp - glyph lists per GL context, text extents against the font's advances, and
// labels placed by their alignment, drawn by the off-screen renderer
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <memory>
#include <string>

#include "display/font.h"
#include "gl/gl.h"
#include "gl/recorder.h"
#include "gl/wgl.h"
#include "../glsurface.h"
#include "qzframework/graphics/qzGLFont.h"

namespace {

using namespace NqzTools;

// Runs a font wrapper and its labels against two back ends: a GlSurface, whose Ink counts drawn
// pixels, and a gl::Recorder, which lists GL calls by name. The recorder is never handed to the
// font; it receives the calls simply by being alive. A surface must have begun before text is
// drawn on it or measured, and tests using one finish by making no context current, so nothing
// stays bound for the next test.
TEST(GlFont, ExtentIsTheSumOfTheFontsAdvancesAndOneLine) {
  GlSurface surface;
  ASSERT_TRUE(surface.Begin());
  CqzGLFontWrapper font("Arial", 8);
  const CqzGLVertex4d extent = font.TextExtent("0123456789");
  EXPECT_EQ(font.CharacterHeight(), -11);  // 8 points at 96 dpi
  const display::Font* arial = display::FontEngine::Instance().Get("Arial", 11);
  ASSERT_NE(arial, nullptr);
  EXPECT_NEAR(extent.x(), arial->TextWidth("0123456789"), 1.0);
  EXPECT_NEAR(extent.y(), 11, 1e-3);  // GL keeps raster positions as floats
  EXPECT_NEAR(extent.z(), 0, 1e-3);
  // Measuring draws nothing.
  EXPECT_EQ(surface.Ink(0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1), 0);
  // Even an empty text is one line high, 11, while its width is 0.
  const CqzGLVertex4d empty = font.TextExtent("");
  EXPECT_EQ(empty.x(), 0);
  EXPECT_NEAR(empty.y(), 11, 1e-3);
  EXPECT_EQ(font.TextWidth("~\x7f\x1f"), 0);  // no glyph outside 32..125
  gl::wglMakeCurrent(nullptr, nullptr);
}

TEST(GlFont, LabelsLeaveInkInsideTheirBoxAndOnlyThere) {
  GlSurface surface;
  ASSERT_TRUE(surface.Begin());
  CqzGLFontWrapper font("Arial", 8);
  const struct {
    double h, v;
    bool units;
  } cases[] = {{0, 0, false}, {0.5, 0.5, false}, {1, 0, false}, {1, 0, true}};
  for (const auto& c : cases) {
    // Ink is counted over the whole surface below, so pixels left from the previous case would
    // spoil the total.
    gl::glClear(gl::GL_COLOR_BUFFER_BIT);
    CqzGLLabel label(&font, "12.5 ms", CqzGLVertex4d(200, 150, 0, 1), c.h, c.v, c.units);
    CqzGLVertex4d low, high;
    ASSERT_TRUE(label.GetBox(low, high));
    EXPECT_TRUE(label.Draw());
    const int x0 = int(low.x()), y0 = int(low.y()), x1 = int(high.x()), y1 = int(high.y());
    const int all = surface.Ink(0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1);
    // Without this check a label that drew nothing would pass the next comparison with 0 equal to
    // 0.
    EXPECT_GT(all, 20) << c.h;
    // Descenders and the glyphs' bearings may reach a few pixels past the line box.
    EXPECT_EQ(surface.Ink(x0 - 1, y0 - 4, x1 + 1, y1 + 1), all) << c.h << "," << c.v;
    const double width = high.x() - low.x();
    // With units set, h counts average characters: the text has 7, so h = 1 moves it left by a
    // seventh of its width, not by all of it.
    const double shift = c.units ? width / 7 : width * c.h;
    EXPECT_NEAR(low.x(), 200 - shift, 1e-6) << c.h;
    EXPECT_NEAR(low.y(), 150 - (high.y() - low.y()) * c.v, 1e-6) << c.v;
  }
  CqzGLLabel none(nullptr, "x", CqzGLVertex4d(0, 0, 0, 1), 0, 0, false);
  CqzGLVertex4d a, b;
  EXPECT_FALSE(none.Draw());
  EXPECT_FALSE(none.GetBox(a, b));
  gl::wglMakeCurrent(nullptr, nullptr);
}

TEST(GlFont, OnlyAnAlignedLabelMeasuresItsText) {
  CqzGLFontWrapper font("Arial", 8);
  gl::Recorder recorder;
  CqzGLLabel plain(&font, "abc", CqzGLVertex4d(1, 2, 0, 1), 0, 0, false);
  EXPECT_TRUE(plain.Draw());
  const auto names = recorder.Names();
  // The integer query is the sign of measuring. Alignment 0, 0 starts the text at the anchor
  // itself, so no extent is needed.
  EXPECT_EQ(std::count(names.begin(), names.end(), "glGetIntegerv"), 0);
  ASSERT_EQ(std::count(names.begin(), names.end(), "glRasterPos4d"), 1);
  recorder.Clear();
  CqzGLLabel centred(&font, "abc", CqzGLVertex4d(1, 2, 0, 1), 0.5, 0, false);
  EXPECT_TRUE(centred.Draw());
  const auto measured = recorder.Names();
  EXPECT_EQ(std::count(measured.begin(), measured.end(), "glGetIntegerv"), 1);
  EXPECT_EQ(std::count(measured.begin(), measured.end(), "glPushAttrib"), 2);  // measure, draw
}

TEST(GlFont, WithoutGlyphListsNothingIsCalled) {
  GlSurface surface;
  ASSERT_TRUE(surface.Begin());
  CqzGLFontWrapper font("Arial", 8);
  gl::Recorder recorder;
  recorder.listsRefused = true;
  font.DrawString("abc");
  font.DrawString("abc", 1, 2, 0);
  EXPECT_EQ(font.TextExtent("abc").x(), 0);
  const auto names = recorder.Names();
  // Three text calls make a single attempt to get lists: the refusal is remembered, and no list is
  // called or deleted afterwards.
  EXPECT_EQ(std::count(names.begin(), names.end(), "glGenLists"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "glCallLists"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "glDeleteLists"), 0);
  gl::wglMakeCurrent(nullptr, nullptr);
}

TEST(GlFont, ListsAreRebuiltAtEachContextSwitch) {
  GlSurface first, second;
  CqzGLFontWrapper font("Arial", 8);
  // Going back to the first surface covers the return to a context that was used before, not just
  // the move to a new one.
  for (GlSurface* surface : {&first, &second, &first}) {
    ASSERT_TRUE(surface->Begin());
    // On the third round this removes the ink of the first visit, which would otherwise satisfy
    // the check below.
    gl::glClear(gl::GL_COLOR_BUFFER_BIT);
    font.DrawString("0123", 10, 10, 0);
    EXPECT_GT(surface->Ink(0, 0, 80, 40), 10);  // the glyphs exist in this context
    EXPECT_NE(font.ListBase(), 0u);
  }
  gl::wglMakeCurrent(nullptr, nullptr);
  // A new resolution rebuilds the glyphs at its size.
  ASSERT_TRUE(first.Begin());
  // 8 * 192 / 72 is 21.33, which gives a height of 21 where 96 dpi gave 11.
  font.SetPixelsPerInch(192);
  EXPECT_NEAR(font.TextExtent("0").y(), 21, 1e-3);  // 8 points at 192 dpi
  gl::wglMakeCurrent(nullptr, nullptr);
}

}  // namespace
