// gridprint_test.cpp - print colours on devices with few colours, the mapping of client
// rectangles onto printed bounds and the grid marks published as bitmap resources for printing
#include <gtest/gtest.h>

#include <vector>

#include "qzframework/grid/qzGridMarks.h"
#include "qzframework/grid/qzGridPrint.h"
#include "winlite/dib.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace {

using winlite::RGB;

TEST(GridPrint, FewColourDevicesPrintGreys) {
  winlite::HDC dc = winlite::CreateCompatibleDC(nullptr);
  // The expected greys match weights of 30, 59 and 11 percent for red, green and blue, rounded:
  // 255 * 0.59 = 150.45 gives 150, 255 * 0.30 = 76.5 gives 77. Counts from 0 to 8 turn grey; -1
  // and 9 keep the colour. System colours are resolved on either kind of device.
  const struct {
    int numColours;
    winlite::COLORREF in, out;
  } cases[] = {
      {2, RGB(0, 255, 0), RGB(150, 150, 150)},
      {8, RGB(255, 0, 0), RGB(77, 77, 77)},
      {0, RGB(0, 0, 255), RGB(28, 28, 28)},
      {-1, RGB(0, 255, 0), RGB(0, 255, 0)},
      {9, RGB(0, 255, 0), RGB(0, 255, 0)},
      {-1, 0x8000000Fu, RGB(212, 208, 200)},  // the button face
      {-1, 0x80000010u, RGB(128, 128, 128)},
      {2, 0x80000005u, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) {
    // Set before the map is built, since the map is given the device only in its constructor.
    winlite::SetDeviceColors(dc, c.numColours);
    const CqzPrintColorMap map(dc);
    EXPECT_EQ(map.FewColours(), c.numColours >= 0 && c.numColours <= 8);
    EXPECT_EQ(map.Map(c.in), c.out) << c.numColours << " " << c.in;
  }
  winlite::DeleteDC(dc);
}

TEST(GridPrint, RectanglesMapLinearlyOntoTheBounds) {
  // The scale is 3000 / 400 = 7.5 across and 1250 / 200 = 6.25 down, so left is 200 * 7.5 + 100 =
  // 1600 and top is 100 * 6.25 + 50 = 675.
  const winlite::RECT client{0, 0, 400, 200}, bounds{100, 50, 3100, 1300};
  winlite::RECT cell{200, 100, 400, 200};
  NqzGridPrint::MapRect(client, bounds, cell);
  EXPECT_EQ(cell.left, 1600);
  EXPECT_EQ(cell.top, 675);
  EXPECT_EQ(cell.right, 3100);
  EXPECT_EQ(cell.bottom, 1300);
  winlite::RECT third{133, 0, 0, 0};  // 133 * 7.5 + 100 = 1097.5: truncated
  NqzGridPrint::MapRect(client, bounds, third);
  EXPECT_EQ(third.left, 1097);
}

// The bits of a 14 x 14 24-bit DIB section.
std::vector<unsigned char> MarkBits(winlite::HBITMAP bitmap) {
  winlite::DIBSECTION section;
  // GetObject fills a whole DIBSECTION only for a DIB section. Anything else, or a null handle,
  // gives an empty vector.
  if (!bitmap || winlite::GetObject(bitmap, sizeof section, &section) != int(sizeof section)) return {};
  EXPECT_EQ(section.dsBm.bmWidth, 14);
  EXPECT_EQ(section.dsBm.bmHeight, 14);
  const auto* bits = static_cast<const unsigned char*>(section.dsBm.bmBits);
  // Rows are padded to four bytes: 14 * 3 = 42 becomes 44, so 616 bytes are compared.
  return std::vector<unsigned char>(bits, bits + std::size_t(section.dsBm.bmWidthBytes) * 14);
}

TEST(GridPrint, EveryMarkLoadsBackFromItsResourceAsTheSamePicture) {
  CqzGridMarkSet marks;
  marks.Create();
  const winlite::HBITMAP all[] = {marks.Fail(),  marks.Checked(),       marks.Empty(),       marks.Grey(),
                                  marks.Clock(), marks.ResetReleased(), marks.ResetPressed()};
  int id = 300;
  for (const winlite::HBITMAP mark : all) {
    HINSTANCE module = nullptr;
    // Has to run before LoadImage, as it supplies the module to load from. The marks take the
    // numbers 301 to 307.
    ASSERT_TRUE(marks.Resource(mark, ++id, module)) << id;
    ASSERT_NE(module, nullptr);
    const winlite::HBITMAP loaded = winlite::LoadImage(module, winlite::MAKEINTRESOURCE(id), winlite::IMAGE_BITMAP, 0, 0,
                                                       winlite::LR_CREATEDIBSECTION);
    ASSERT_NE(loaded, nullptr) << id;
    const std::vector<unsigned char> painted = MarkBits(mark);
    // Two unreadable bitmaps would both give empty vectors and compare equal.
    EXPECT_FALSE(painted.empty());
    EXPECT_EQ(MarkBits(loaded), painted) << id;
    winlite::DeleteObject(loaded);
  }
  // A bitmap of no mark, no bitmap, or no resource number: nothing to print from.
  CqzGridMarkSet other;
  // The second set is created the same way, so the handle decides whether a bitmap is a mark, not
  // its picture.
  other.Create();
  HINSTANCE module = nullptr;
  EXPECT_FALSE(marks.Resource(other.Fail(), 400, module));
  EXPECT_FALSE(marks.Resource(nullptr, 400, module));
  EXPECT_FALSE(marks.Resource(marks.Fail(), 0, module));
  // None of the three refused calls wrote to the module argument.
  EXPECT_EQ(module, nullptr);
}

}  // namespace
