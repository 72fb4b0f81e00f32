// cimagelist_test.cpp - images cut from a bitmap resource, their mask colour transparent
#include <gtest/gtest.h>

#include <cstdint>

#include "mfclite/cimagelist.h"
#include "winlite/dib.h"

namespace {

constexpr int kStrip = 7001;
constexpr std::uint32_t kMagenta = 0xFF00FF;

// Three 4 x 2 images: red, green, blue, each with its top-left pixel magenta.
std::uint32_t StripPixel(int x, int y) {
  // Column 4 of row 0 starts the second image, so it is magenta; column 5 gives index 5 / 4 = 1,
  // which is green.
  if (x % 4 == 0 && y == 0) return kMagenta;
  const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
  return colours[x / 4];
}

// The 0x00RRGGBB pixel of a 24-bit bottom-up DIB section.
std::uint32_t PixelOf(winlite::HBITMAP bitmap, int x, int y) {
  const winlite::BITMAPINFOHEADER* header = winlite::GetDIBHeader(bitmap);
  const auto* bits = static_cast<const std::uint8_t*>(winlite::GetDIBBits(bitmap));
  // Rows are padded to a multiple of 4 bytes and stored last row first. In an 8 x 4 bitmap a row
  // takes (24 + 3) & ~3 = 24 bytes, so pixel (2, 1) lies at (4 - 1 - 1) * 24 + 2 * 3 = 54.
  const std::uint8_t* pixel = bits + (header->biHeight - 1 - y) * ((header->biWidth * 3 + 3) & ~3) + x * 3;
  return std::uint32_t(pixel[2]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[0];
}

class ImageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::AddBitmapResource(nullptr, kStrip, winlite::BitmapFileBytes(12, 2, 24, {}, StripPixel));
  }
};

TEST_F(ImageListTest, TheBitmapIsCutIntoImagesOfTheWidthAndTheMaskColourIsTransparent) {
  mfclite::CImageList images;
  // A strip 12 pixels wide cut at every 4 gives the three images; the height of 2 comes from the
  // bitmap.
  ASSERT_TRUE(images.Create(kStrip, 4, 25, winlite::RGB(255, 0, 255)));
  EXPECT_EQ(images.GetImageCount(), 3);
  EXPECT_EQ(images.GetImageWidth(), 4);
  EXPECT_EQ(images.GetImageHeight(), 2);
  // -1 stands for a transparent pixel, and below also for an image index or a column past the end:
  // image 3 of 3, and column 4 of a width of 4.
  EXPECT_EQ(images.GetPixel(0, 0, 0), -1);
  EXPECT_EQ(images.GetPixel(0, 1, 0), 0xFF0000);
  EXPECT_EQ(images.GetPixel(2, 3, 1), 0x0000FF);
  EXPECT_EQ(images.GetPixel(3, 0, 1), -1);
  EXPECT_EQ(images.GetPixel(1, 4, 0), -1);
}

TEST_F(ImageListTest, DrawingPutsTheImageAtThePointWithTheBackgroundWhereItIsTransparent) {
  mfclite::CImageList images;
  ASSERT_TRUE(images.Create(kStrip, 4, 25, winlite::RGB(255, 0, 255)));
  winlite::BITMAPINFO info;
  info.bmiHeader.biSize = sizeof(winlite::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 8;
  // A positive height makes the section bottom-up, which PixelOf relies on.
  info.bmiHeader.biHeight = 4;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  winlite::HBITMAP target = winlite::CreateDIBSection(nullptr, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  winlite::HDC dc = winlite::CreateCompatibleDC(nullptr);
  winlite::SelectObject(dc, target);
  // Image 1 drawn at (2, 1) covers columns 2 to 5 and rows 1 to 2. Its own pixel (0, 0) is masked,
  // so the background colour shows at (2, 1).
  ASSERT_TRUE(images.Draw(dc, 1, {2, 1}, winlite::RGB(0x11, 0x22, 0x33)));
  EXPECT_FALSE(images.Draw(dc, 3, {0, 0}, 0));
  EXPECT_EQ(PixelOf(target, 2, 1), 0x112233u);
  EXPECT_EQ(PixelOf(target, 3, 1), 0x00FF00u);
  EXPECT_EQ(PixelOf(target, 5, 2), 0x00FF00u);
  // A new section starts out zeroed, so 0 on either side shows that drawing stayed within the
  // image's width.
  EXPECT_EQ(PixelOf(target, 1, 1), 0u);
  EXPECT_EQ(PixelOf(target, 6, 1), 0u);
  // The bitmap is still selected into the DC, so the DC has to go first.
  winlite::DeleteDC(dc);
  winlite::DeleteObject(target);
}

TEST_F(ImageListTest, AMissingBitmapOrAWidthPastItMakesNoList) {
  mfclite::CImageList images;
  EXPECT_FALSE(images.Create(7999, 4, 25, 0));
  // 13 is one more than the strip's 12 pixels, so not even one image fits.
  EXPECT_FALSE(images.Create(kStrip, 13, 25, 0));
  EXPECT_FALSE(images.Create(kStrip, 0, 25, 0));
  EXPECT_EQ(images.GetImageCount(), 0);
  EXPECT_FALSE(images.Draw(nullptr, 0, {0, 0}, 0));
}

}  // namespace
