// dib_test.cpp - the DIB wrapper: palettes from colour tables or halftone colours, drawing
// through DrawDib and through blits, equal and scaled sizes, and drawing with nothing attached
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "qzframework/grid/qzDib.h"
#include "winlite/dibtarget.h"

namespace {

// A made-up, non-null handle. It only has to be the same value where the bitmaps are registered
// and where LoadBitmap looks them up.
HINSTANCE const kModule = reinterpret_cast<HINSTANCE>(std::uintptr_t(0x7100));
constexpr int kQuarters = 1, kGreys = 2;

// A 4 x 2 image: left half red above blue, right half green above white.
std::uint32_t Quarter(int x, int y) {
  if (x < 2) return y == 0 ? 0xFF0000u : 0x0000FFu;
  return y == 0 ? 0x00FF00u : 0xFFFFFFu;
}

// The two bitmaps are registered once for the whole suite and only read afterwards. The 8 x 8
// target belongs to the fixture object, which gtest builds anew for each test, so no test sees
// pixels drawn by another.
class DibTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    winlite::AddBitmapResource(kModule, kQuarters, winlite::BitmapFileBytes(4, 2, 24, {}, Quarter));
    std::vector<winlite::RGBQUAD> greys(16);
    // RGBQUAD starts with blue, then green and red. The three different multiples make swapped
    // channels visible: entry 5 is blue 5, green 10, red 15.
    for (int i = 0; i < 16; ++i) greys[std::size_t(i)] = {BYTE(i), BYTE(i * 2), BYTE(i * 3), 0};
    // The pixel values x + 3 * y run from 0 to 8, so each stays inside the 16-entry colour table.
    winlite::AddBitmapResource(kModule, kGreys, winlite::BitmapFileBytes(3, 3, 8, greys, [](int x, int y) {
                                 return std::uint32_t(x + 3 * y);
                               }));
  }
  std::uint32_t Pixel(int x, int y) const { return target_.Pixel(x, y); }

  winlite::DibTarget target_{8, 8};
  // Initialised from target_, so it has to stay declared after it.
  const winlite::HDC dc_ = target_.Context();
};

TEST_F(DibTest, WithoutABitmapNothingIsDrawn) {
  CqzDib dib;
  winlite::RECT cell{0, 0, 4, 4};
  // Both drawing paths, DrawDib and blits, have to refuse, and neither may select a palette or
  // touch a pixel.
  EXPECT_FALSE(dib.Draw(dc_, &cell, nullptr, true, nullptr, false));
  EXPECT_FALSE(dib.Draw(dc_, &cell, nullptr, false, nullptr, true));
  EXPECT_EQ(winlite::GetSelectedPalette(dc_), nullptr);
  EXPECT_EQ(Pixel(0, 0), 0u);
  EXPECT_EQ(dib.GetSize().x, 0);
  EXPECT_FALSE(dib.LoadBitmap(kModule, winlite::MAKEINTRESOURCE(99)));
}

TEST_F(DibTest, APaletteFromTheColourTableOrTheHalftoneColours) {
  CqzDib full;
  ASSERT_TRUE(full.LoadBitmap(kModule, winlite::MAKEINTRESOURCE(kQuarters)));
  EXPECT_EQ(full.GetSize().x, 4);
  EXPECT_EQ(full.GetSize().y, 2);
  // A 24-bit image brings no colour table, so its palette is the one made of halftone colours.
  EXPECT_EQ(full.GetPalette().GetEntryCount(), 256);

  CqzDib indexed;
  ASSERT_TRUE(indexed.LoadBitmap(kModule, winlite::MAKEINTRESOURCE(kGreys)));
  // The count follows the 16 entries in the file, not the 256 that 8 bits per pixel could address.
  ASSERT_EQ(indexed.GetPalette().GetEntryCount(), 16);
  winlite::PALETTEENTRY entry;
  winlite::GetPaletteEntries(indexed.GetPalette().GetSafeHandle(), 5, 1, &entry);
  EXPECT_EQ(entry.peRed, 15);  // rgbRed of entry 5 is 3 * 5
  EXPECT_EQ(entry.peGreen, 10);
  EXPECT_EQ(entry.peBlue, 5);
}

TEST_F(DibTest, DrawDibAndBlitsPutTheImageInTheCell) {
  CqzDib dib;
  ASSERT_TRUE(dib.LoadBitmap(kModule, winlite::MAKEINTRESOURCE(kQuarters)));
  for (bool useDrawDib : {true, false}) {
    // The cell is 4 x 2 like the image, so image pixel (x, y) lands on (x + 2, y + 3): the green
    // (3, 0) on (5, 3), the blue (1, 1) on (3, 4).
    winlite::RECT cell{2, 3, 6, 5};
    ASSERT_TRUE(dib.Draw(dc_, &cell, nullptr, useDrawDib, nullptr, true)) << useDrawDib;
    EXPECT_EQ(Pixel(2, 3), 0xFF0000u) << useDrawDib;
    EXPECT_EQ(Pixel(5, 3), 0x00FF00u) << useDrawDib;
    EXPECT_EQ(Pixel(3, 4), 0x0000FFu) << useDrawDib;
    EXPECT_EQ(Pixel(5, 4), 0xFFFFFFu) << useDrawDib;
    EXPECT_EQ(Pixel(1, 3), 0u) << useDrawDib;
    // The palette chosen for the draw is not left selected.
    EXPECT_NE(winlite::GetSelectedPalette(dc_), dib.GetPalette().GetSafeHandle()) << useDrawDib;
  }
}

TEST_F(DibTest, BlitsCopyEqualSizesAndStretchOthersColourOnColour) {
  CqzDib dib;
  ASSERT_TRUE(dib.LoadBitmap(kModule, winlite::MAKEINTRESOURCE(kQuarters)));
  // HALFTONE serves as a marker. SetStretchBltMode returns the previous mode, so the same call
  // after a draw both reads what the draw left and sets the marker again.
  winlite::SetStretchBltMode(dc_, winlite::HALFTONE);
  winlite::RECT same{0, 0, 4, 2};
  ASSERT_TRUE(dib.Draw(dc_, &same, nullptr, false, nullptr, false));
  EXPECT_EQ(winlite::SetStretchBltMode(dc_, winlite::HALFTONE), winlite::HALFTONE);  // a plain copy

  // The right half (green above white) doubled into 4 x 4: nearest pixels, no averaging.
  winlite::RECT part{2, 0, 4, 2}, cell{0, 4, 4, 8};
  ASSERT_TRUE(dib.Draw(dc_, &cell, &part, false, nullptr, false));
  // The scaled draw sets its own mode and leaves it on the context.
  EXPECT_EQ(winlite::SetStretchBltMode(dc_, winlite::HALFTONE), winlite::COLORONCOLOR);
  // Each source pixel covers a 2 x 2 block: rows 4 and 5 come from image row 0, rows 6 and 7 from
  // image row 1.
  EXPECT_EQ(Pixel(0, 4), 0x00FF00u);
  EXPECT_EQ(Pixel(3, 5), 0x00FF00u);
  EXPECT_EQ(Pixel(1, 6), 0xFFFFFFu);
  EXPECT_EQ(Pixel(3, 7), 0xFFFFFFu);
}

TEST_F(DibTest, AFileLoadsAndDeletingLeavesNothingToDraw) {
  const std::string path = ::testing::TempDir() + "qzdib_test.bmp";
  const auto bytes = winlite::BitmapFileBytes(4, 2, 24, {}, Quarter);
  // The unnamed stream closes at the end of the statement, so the file is complete before Load
  // opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  CqzDib dib;
  ASSERT_TRUE(dib.Load(path.c_str()));
  std::remove(path.c_str());
  EXPECT_TRUE(dib.DeleteObject());
  EXPECT_EQ(dib.GetPalette().GetSafeHandle(), nullptr);
  EXPECT_FALSE(dib.Draw(dc_, nullptr, nullptr, false, nullptr, false));
  EXPECT_FALSE(dib.Load("/no/such/image.bmp"));
}

}  // namespace
