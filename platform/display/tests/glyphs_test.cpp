// glyphs_test.cpp - glyph bitmaps: ink where the glyph is, advances as the font measures text
#include <gtest/gtest.h>

#include <numeric>

#include "display/font.h"
#include "display/glyphs.h"

namespace {

using namespace display;

TEST(DisplayGlyphs, GlyphsHaveInkAndTheFontsAdvances) {
  const Font* font = FontEngine::Instance().Get("Arial", 11);
  ASSERT_NE(font, nullptr);
  const auto glyphs = RenderGlyphs(*font, U'0', 10);
  ASSERT_EQ(glyphs.size(), 10u);
  int advances = 0;
  for (const GlyphBitmap& g : glyphs) {
    EXPECT_GT(g.width, 0);
    EXPECT_GT(g.top, 5);  // digits stand on the baseline
    EXPECT_EQ(g.rows.size(), std::size_t((g.width + 7) / 8 * g.height));
    EXPECT_GT(std::accumulate(g.rows.begin(), g.rows.end(), 0), 0);
    advances += g.advance26;
  }
  EXPECT_NEAR(advances / 64.0, font->TextWidth("0123456789"), 1.0);
  const auto space = RenderGlyphs(*font, U' ', 1);
  ASSERT_EQ(space.size(), 1u);
  EXPECT_EQ(std::accumulate(space[0].rows.begin(), space[0].rows.end(), 0), 0);  // no ink
  EXPECT_GT(space[0].advance26, 0);
  EXPECT_TRUE(RenderGlyphs(*font, U'a', 0).empty());
}

}  // namespace
