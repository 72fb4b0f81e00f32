// memdc_test.cpp - memory contexts, DIB sections, blits, resolution, font objects and MulDiv
#include <gtest/gtest.h>

#include <cstdint>

#include "dibcontext.h"
#include "winlite/memdc.h"

namespace {

using namespace winlite;
using winlite_test::DibContext;

TEST(WinliteMemDC, DibSectionRowsArePaddedAndBottomUp) {
  DibContext c(101, 3);
  ASSERT_NE(c.bitmap, nullptr);
  EXPECT_EQ(GetDIBHeader(c.bitmap)->biSizeImage, 304u * 3);
  c.At(0, 0)[2] = 0xAB;  // the top row lies last in memory
  EXPECT_EQ(static_cast<BYTE*>(c.bits)[304 * 2 + 2], 0xAB);
  EXPECT_EQ(GetSelectedBitmap(c.dc), c.bitmap);
  EXPECT_EQ(GetDeviceCaps(c.dc, HORZRES), 101);
  EXPECT_FALSE(DeleteObject(c.bitmap));  // still selected

  BITMAPINFO bad{};
  bad.bmiHeader = {40, 0, 0, 1, 24, BI_RGB};
  void* bits = &bad;
  EXPECT_EQ(CreateDIBSection(c.dc, &bad, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
}

TEST(WinliteMemDC, BitBltCopiesABlockAndLeavesTheRest) {
  DibContext source(4, 4), target(6, 6);
  source.Fill(200);
  target.Fill(10);
  ASSERT_TRUE(BitBlt(target.dc, 1, 1, 2, 3, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(target.At(1, 1)[0], 200);
  EXPECT_EQ(target.At(2, 3)[1], 200);
  EXPECT_EQ(target.At(3, 1)[0], 10);
  EXPECT_EQ(target.At(1, 4)[0], 10);
  EXPECT_TRUE(BitBlt(target.dc, 0, 0, 0, 0, source.dc, 0, 0, SRCCOPY));  // empty: copies nothing
  EXPECT_EQ(target.At(0, 0)[0], 10);
}

TEST(WinliteMemDC, HalftoneStretchAveragesOtherwiseTheNearestPixel) {
  DibContext source(2, 2), target(4, 4);
  source.At(0, 0)[0] = 200;  // one bright pixel in four
  EXPECT_EQ(SetStretchBltMode(target.dc, HALFTONE), COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(target.dc, 0, 0, 1, 1, source.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(target.At(0, 0)[0], 50);
  SetStretchBltMode(target.dc, COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(target.dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(target.At(1, 1)[0], 200);
  EXPECT_EQ(target.At(2, 2)[0], 0);
  POINT previous{7, 7};
  EXPECT_TRUE(SetBrushOrgEx(target.dc, 0, 0, &previous));
  EXPECT_EQ(previous.x, 0);
}

TEST(WinliteMemDC, ResolutionIsSettableAndTheScreenIs96) {
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  SetDeviceResolution(screen, 300, 600);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 600);
  ReleaseDC(nullptr, screen);
  EXPECT_FALSE(IsMemoryDC(screen));
}

TEST(WinliteMemDC, FontsAreSelectedBesideBitmaps) {
  HDC screen = GetDC(nullptr);
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_THIN, 0, 0, 0, ANSI_CHARSET, OUT_OUTLINE_PRECIS,
                           CLIP_TT_ALWAYS, PROOF_QUALITY, 0, "Arial");
  HGDIOBJ old = SelectObject(screen, font);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(GetSelectedFont(screen), font);
  int height = 0;
  const char* face = nullptr;
  ASSERT_TRUE(GetFontRequest(font, &height, &face));
  EXPECT_EQ(height, -11);
  EXPECT_STREQ(face, "Arial");
  EXPECT_EQ(SelectObject(screen, old), font);
  EXPECT_EQ(GetSelectedFont(screen), nullptr);
  EXPECT_TRUE(DeleteObject(font));
  ReleaseDC(nullptr, screen);
}

TEST(WinliteMemDC, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    int a, b, c, result;
  } cases[] = {{8, 96, 72, 11},  {8, 120, 72, 13}, {5, 1, 2, 3},   {-5, 1, 2, -3}, {5, 1, -2, -3},
               {7, 1, 4, 2},     {5, 1, 4, 1},     {1, 1, 0, -1},  {0x40000000, 4, 1, -1},
               {0x40000000, 4, 8, 0x20000000}};
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

}  // namespace
