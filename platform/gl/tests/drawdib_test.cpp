// drawdib_test.cpp - DIB drawing handles: whole-image sizes of -1, scaled parts, closed handles
#include <gtest/gtest.h>

#include "gl/drawdib.h"
#include "winlite/dibtarget.h"

namespace {

// A 2 x 2 image in a header with its bits: top row red, green; bottom row blue, white.
struct Image {
  winlite::BITMAPINFOHEADER header{40, 2, 2, 1, 24, winlite::BI_RGB};
  BYTE bits[16] = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
};

TEST(DrawDib, SizesOfMinusOneAreTheImagesOwn) {
  Image image;
  winlite::DibTarget target(4, 4);
  gl::HDRAWDIB hdd = gl::DrawDibOpen();
  ASSERT_NE(hdd, nullptr);
  ASSERT_TRUE(gl::DrawDibDraw(hdd, target.Context(), 1, 1, -1, -1, &image.header, image.bits, 0, 0, -1, -1, 0));
  EXPECT_EQ(target.Pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(target.Pixel(2, 2), 0xFFFFFFu);
  EXPECT_EQ(target.Pixel(3, 3), 0u);  // outside the 2 x 2 drawn
  // The whole image scaled to 4 x 4.
  ASSERT_TRUE(gl::DrawDibDraw(hdd, target.Context(), 0, 0, 4, 4, &image.header, image.bits, 0, 0, -1, -1, gl::DDF_BACKGROUNDPAL));
  EXPECT_EQ(target.Pixel(3, 0), 0x00FF00u);
  EXPECT_EQ(target.Pixel(0, 3), 0x0000FFu);
  EXPECT_EQ(gl::DrawDibCount(hdd), 2);
  EXPECT_FALSE(gl::DrawDibDraw(hdd, target.Context(), 0, 0, 4, 4, &image.header, nullptr, 0, 0, -1, -1, 0));
  EXPECT_TRUE(gl::DrawDibClose(hdd));
  EXPECT_FALSE(gl::DrawDibClose(nullptr));
  EXPECT_FALSE(gl::DrawDibDraw(nullptr, target.Context(), 0, 0, 4, 4, &image.header, image.bits, 0, 0, -1, -1, 0));
}

}  // namespace
