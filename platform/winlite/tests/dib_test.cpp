// dib_test.cpp - BMP images into DIB sections (24-bit and with colour tables, files and
// resources), their records, DIB bits drawn scaled, and palettes
#include <cstdio>
#include <fstream>
#include <string>

#include "winfixture.h"
#include "winlite/dib.h"
#include "winlite/dibtarget.h"

namespace {

using winlite::RGBQUAD;

using Target = winlite::DibTarget;

std::vector<RGBQUAD> Grey16() {
  std::vector<RGBQUAD> colours(16);
  // Entry i is the grey i * 16, so 3 is 0x30 and 15 is 0xF0. A pixel's colour thus names its table
  // index.
  for (int i = 0; i < 16; ++i) colours[i] = {BYTE(i * 16), BYTE(i * 16), BYTE(i * 16), 0};
  return colours;
}

TEST(Dib, A24BitFileLoadsWithItsPixelsTopRowFirst) {
  const std::string path = ::testing::TempDir() + "winlite_dib_24.bmp";
  // Every pixel holds its own column and row: (4, 2) is 0x040207. Loading the rows upside down
  // would change the middle byte. Five pixels take 15 bytes, so each row also has one byte of
  // padding to step over.
  const auto bytes = winlite::BitmapFileBytes(5, 3, 24, {}, [](int x, int y) { return std::uint32_t(x << 16 | y << 8 | 7); });
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  winlite::HBITMAP bitmap = winlite::LoadImage(nullptr, path.c_str(), winlite::IMAGE_BITMAP, 0, 0, winlite::LR_LOADFROMFILE);
  // The file goes before the bitmap is used, so the pixels must have been read in full by
  // LoadImage.
  std::remove(path.c_str());
  ASSERT_NE(bitmap, nullptr);
  winlite::DIBSECTION section;
  // The size passed in selects the record: a DIBSECTION here, the shorter BITMAP below. The result
  // is the number of bytes written.
  ASSERT_EQ(winlite::GetObject(bitmap, sizeof section, &section), int(sizeof section));
  EXPECT_EQ(section.dsBm.bmWidth, 5);
  EXPECT_EQ(section.dsBm.bmHeight, 3);
  EXPECT_EQ(section.dsBm.bmBitsPixel, 24);
  EXPECT_EQ(section.dsBmih.biBitCount, 24);
  winlite::BITMAP record;
  EXPECT_EQ(winlite::GetObject(bitmap, sizeof record, &record), int(sizeof record));
  Target target(5, 3);
  winlite::HDC memory = winlite::CreateCompatibleDC(nullptr);
  winlite::HGDIOBJ old = winlite::SelectObject(memory, bitmap);
  RGBQUAD table[4];
  // A 24-bit image holds its colours in the pixels and has no table to report.
  EXPECT_EQ(winlite::GetDIBColorTable(memory, 0, 4, table), 0u);
  winlite::BitBlt(target.Context(), 0, 0, 5, 3, memory, 0, 0, winlite::SRCCOPY);
  EXPECT_EQ(target.Pixel(0, 0), 0x000007u);
  EXPECT_EQ(target.Pixel(4, 2), 0x040207u);
  // The old bitmap is selected again first, because a bitmap cannot be deleted while a context
  // holds it. Once deleted, its handle gives no record.
  winlite::SelectObject(memory, old);
  winlite::DeleteDC(memory);
  EXPECT_TRUE(winlite::DeleteObject(static_cast<winlite::HGDIOBJ>(bitmap)));
  EXPECT_EQ(winlite::GetObject(bitmap, sizeof record, &record), 0);
}

TEST(Dib, AResourceWithAColourTableKeepsTheTable) {
  // The module serves only as a key for the resources. The next test uses another value, so their
  // ids do not meet.
  auto* module = reinterpret_cast<HINSTANCE>(std::uintptr_t(0x4000));
  for (WORD bits : {8, 4}) {
    // The depth doubles as the resource id. The largest index is 6 + 8 * 1 = 14, which stays
    // within the 16 colours.
    winlite::AddBitmapResource(module, bits, winlite::BitmapFileBytes(7, 2, bits, Grey16(), [](int x, int y) {
                                 return std::uint32_t(x + 8 * y);
                               }));
    winlite::HBITMAP bitmap =
        winlite::LoadImage(module, winlite::MAKEINTRESOURCE(bits), winlite::IMAGE_BITMAP, 0, 0, 0);
    ASSERT_NE(bitmap, nullptr) << bits;
    winlite::HDC memory = winlite::CreateCompatibleDC(nullptr);
    winlite::HGDIOBJ old = winlite::SelectObject(memory, bitmap);
    RGBQUAD table[256];
    EXPECT_EQ(winlite::GetDIBColorTable(memory, 0, 256, table), 16u) << bits;
    // Only entries 14 and 15 are left from this start, whatever the count asked for. They are
    // written from the front of the array, so table[1] is entry 15, 0xF0.
    EXPECT_EQ(winlite::GetDIBColorTable(memory, 14, 256, table), 2u) << bits;
    EXPECT_EQ(table[1].rgbRed, 0xF0) << bits;
    Target target(7, 2);
    winlite::BitBlt(target.Context(), 0, 0, 7, 2, memory, 0, 0, winlite::SRCCOPY);
    // Index 3 gives 0x30 and index 14 gives 0xE0, so the blit went through the table.
    EXPECT_EQ(target.Pixel(3, 0), 0x303030u) << bits;
    EXPECT_EQ(target.Pixel(6, 1), 0xE0E0E0u) << bits;
    winlite::SelectObject(memory, old);
    winlite::DeleteDC(memory);
    winlite::DeleteObject(static_cast<winlite::HGDIOBJ>(bitmap));
  }
  EXPECT_EQ(winlite::LoadImage(module, winlite::MAKEINTRESOURCE(99), winlite::IMAGE_BITMAP, 0, 0, 0), nullptr);
}

TEST(Dib, MalformedOrMissingImagesLoadNothing) {
  auto* module = reinterpret_cast<HINSTANCE>(std::uintptr_t(0x5000));
  auto good = winlite::BitmapFileBytes(4, 4, 24, {}, [](int, int) { return 0u; });
  auto cut = good;
  // One byte short of the last row, so the pixel data has to be measured against the size before
  // it is read.
  cut.resize(good.size() - 1);
  auto compressed = good;
  // Byte 30 is the low byte of biCompression: 14 bytes of file header and 16 into the info header.
  // Any value but BI_RGB is refused.
  compressed[30] = 1;
  auto notBmp = good;
  notBmp[0] = 'X';
  int id = 1;
  // The last image, ten zero bytes, is shorter than the file header itself. Each one gets a fresh
  // id, so no result can come from the image before.
  for (const auto& bytes : {cut, compressed, notBmp, std::vector<BYTE>(10)}) {
    winlite::AddBitmapResource(module, id, bytes);
    EXPECT_EQ(winlite::LoadImage(module, winlite::MAKEINTRESOURCE(id), winlite::IMAGE_BITMAP, 0, 0, 0), nullptr) << id;
    ++id;
  }
  EXPECT_EQ(winlite::LoadImage(nullptr, "/no/such/file.bmp", winlite::IMAGE_BITMAP, 0, 0, winlite::LR_LOADFROMFILE), nullptr);
}

TEST(Dib, StretchDIBitsCountsSourceRowsFromTheBottom) {
  // A 2 x 2 image: top row red, green; bottom row blue, white (bottom-up in memory).
  const BYTE bits[] = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
  winlite::BITMAPINFO info{};
  info.bmiHeader = {40, 2, 2, 1, 24, winlite::BI_RGB};
  Target target(4, 4);
  // Each source pixel covers 2 x 2 target pixels, so (3, 1) shows the green of the top row and (1,
  // 3) the blue of the bottom one. The result counts target rows, 4, not the 2 of the source.
  EXPECT_EQ(winlite::StretchDIBits(target.Context(), 0, 0, 4, 4, 0, 0, 2, 2, bits, &info, winlite::DIB_RGB_COLORS, winlite::SRCCOPY), 4);
  EXPECT_EQ(target.Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(target.Pixel(3, 1), 0x00FF00u);
  EXPECT_EQ(target.Pixel(1, 3), 0x0000FFu);
  // The bottom row alone: source y 0, one row high.
  EXPECT_EQ(winlite::StretchDIBits(target.Context(), 0, 0, 2, 1, 0, 0, 2, 1, bits, &info, winlite::DIB_RGB_COLORS, winlite::SRCCOPY), 1);
  EXPECT_EQ(target.Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(target.Pixel(1, 0), 0xFFFFFFu);
  // Without bits no row is drawn, and the result is 0.
  EXPECT_EQ(winlite::StretchDIBits(target.Context(), 0, 0, 2, 1, 0, 0, 2, 1, nullptr, &info, winlite::DIB_RGB_COLORS, winlite::SRCCOPY), 0);
}

TEST(Dib, PalettesAreSelectedRealizedAndNotDeletedWhileSelected) {
  // LOGPALETTE already contains one entry, so three colours need room for two more.
  std::vector<BYTE> storage(sizeof(winlite::LOGPALETTE) + 2 * sizeof(winlite::PALETTEENTRY));
  auto* logical = reinterpret_cast<winlite::LOGPALETTE*>(storage.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = 3;
  logical->palPalEntry[2] = {9, 8, 7, 0};
  winlite::HPALETTE three = winlite::CreatePalette(logical);
  ASSERT_NE(three, nullptr);
  winlite::PALETTEENTRY entries[3];
  EXPECT_EQ(winlite::GetPaletteEntries(three, 0, 3, entries), 3u);
  EXPECT_EQ(entries[2].peRed, 9);
  logical->palVersion = 0x200;
  // The same record with another version number is refused; 0x300 is the one Windows defines.
  EXPECT_EQ(winlite::CreatePalette(logical), nullptr);
  winlite::HPALETTE halftone = winlite::CreateHalftonePalette(nullptr);
  // With no buffer the call only counts, and a request for 300 is cut to the 256 entries there
  // are.
  EXPECT_EQ(winlite::GetPaletteEntries(halftone, 0, 300, nullptr), 256u);

  Target target(1, 1);
  // With the default palette there is nothing to map; after the selection the three new entries
  // are.
  EXPECT_EQ(winlite::RealizePalette(target.Context()), 0u);
  winlite::HPALETTE first = winlite::SelectPalette(target.Context(), three, FALSE);
  ASSERT_NE(first, nullptr);  // the default palette
  EXPECT_EQ(winlite::RealizePalette(target.Context()), 3u);
  // The context still holds the palette, so deletion fails until the first one is selected back.
  // The halftone palette was never selected and goes at once, but a second deletion finds no
  // object.
  EXPECT_FALSE(winlite::DeleteObject(three));
  EXPECT_EQ(winlite::SelectPalette(target.Context(), first, TRUE), three);
  EXPECT_TRUE(winlite::DeleteObject(three));
  EXPECT_TRUE(winlite::DeleteObject(halftone));
  EXPECT_FALSE(winlite::DeleteObject(halftone));
}

}  // namespace
