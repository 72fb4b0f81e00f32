// fontengine_test.cpp - family names to font files, metrics, extents and text layout
#include <gtest/gtest.h>

#include "display/canvas.h"
#include "display/font.h"

namespace {

TEST(FontEngine, KitFamiliesResolveToTheFreeFamilies) {
  struct Case {
    const char* family;
    const char* file;
  } cases[] = {
      {"Arial", "LiberationSans-Regular"},
      {"Fixed", "LiberationMono-Regular"},
      {"No Such Family 42", "DejaVuSans"},
  };
  for (const Case& c : cases) {
    const display::Font* font = display::FontEngine::Instance().Get(c.family, 12);
    ASSERT_NE(nullptr, font) << c.family;
    EXPECT_NE(std::string::npos, font->File().find(c.file)) << c.family << " gave " << font->File();
  }
}

TEST(FontEngine, FixedFontHasEqualAdvancesAndLinesAddUp) {
  const display::Font* font = display::FontEngine::Instance().Get("Fixed", 20);
  ASSERT_NE(nullptr, font);
  EXPECT_EQ(font->TextWidth("iiii"), font->TextWidth("MMMM"));
  EXPECT_GT(font->Ascent(), 0);
  const display::Size one = display::FontEngine::Instance().TextExtent(*font, "ab", 1);
  const display::Size two = display::FontEngine::Instance().TextExtent(*font, "ab\nabc", 1);
  EXPECT_EQ(one.h * 2, two.h);
  EXPECT_EQ(font->TextWidth("abc"), two.w);
}

TEST(FontEngine, WrapKeepsLinesWithinTheBoxWhereWordsAllow) {
  const display::Font& font = *display::FontEngine::Instance().Get("Arial", 13);
  const std::string text = "one two three four five six seven";
  const int width = font.TextWidth("one two three");
  const auto lines = display::LayoutText(font, {0, 0, width, 200}, text, 0x211);
  ASSERT_GE(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_LE(font.TextWidth(line.text), width) << line.text;
  EXPECT_EQ(font.Height(), lines[1].baseline.y - lines[0].baseline.y);
}

TEST(FontEngine, PlacementFlagsCentreAndAlign) {
  const display::Font& font = *display::FontEngine::Instance().Get("Arial", 13);
  const display::Rect box{10, 20, 200, 40};
  const int w = font.TextWidth("Go");
  struct Case {
    int flags;
    int x;
    int baseline;
  } cases[] = {
      {1, 10, 20 + font.Ascent()},
      {0x41, 10, 20 + (40 - font.Height()) / 2 + font.Ascent()},
      {324, 10 + (200 - w) / 2, 20 + (40 - font.Height()) / 2 + font.Ascent()},
      {0x02 | 0x20, 10 + 200 - w, 20 + 40 - font.Height() + font.Ascent()},
  };
  for (const Case& c : cases) {
    const auto lines = display::LayoutText(font, box, "Go", c.flags);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(c.x, lines[0].baseline.x) << c.flags;
    EXPECT_EQ(c.baseline, lines[0].baseline.y) << c.flags;
  }
}

TEST(FontEngine, Utf8DecodingReplacesBadBytes) {
  EXPECT_EQ(U"a\u00e9\u20ac", display::DecodeUtf8("a\xc3\xa9\xe2\x82\xac"));
  EXPECT_EQ(U"\ufffdb", display::DecodeUtf8("\xff" "b"));
  EXPECT_EQ(U"\ufffd\ufffd", display::DecodeUtf8("\xe2\x82"));
}

}  // namespace
